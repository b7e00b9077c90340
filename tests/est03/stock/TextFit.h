#pragma once
// Whether the texts of generated pages print whole and apart: measured with the engine's own
// text metrics, a text must fit its box (the painter clips what does not), no two texts may
// paint over each other, and no filled box or line painted after a text may hide its glyphs.
// Only the glyphs' block counts: boxes that merely touch or overlap where no glyph is are
// fine, and a box or line painted before a text lies under it as its background.

#include "platform/report/PageModel.h"

#include <QRectF>
#include <QStringList>

#include <vector>

namespace stocktest {

/// Where a text's glyphs print: its block (widest line by all its lines, as the engine
/// breaks them) placed in its box by its alignment, cut to the box as the painter cuts it.
QRectF paintedRect(const vorna::report::TextItem &text);

struct TextFault
{
    QString kind;    // "wide", "tall", "covered" or "overlaps <other element>": faults of one kind and
                     // element repeat on every record line, so they are told once
    QString element;
    QString message; // element, its text and the fault, in words
};

/// The faults of a page: a text wider or taller than its box, two texts painting over each
/// other, a shape painted over a text.
std::vector<TextFault> textFaults(const vorna::report::Page &page);

/// The faults of every page, one line per element and kind of fault: the first as
/// "<layout> page <n>: <message>", with how often it came back on the pages after.
QStringList textFaults(const vorna::report::ReportDocument &document, const QString &layout);

} // namespace stocktest
