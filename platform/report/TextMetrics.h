#pragma once
// Text measured in millimetres, as it prints: metrics are taken at 300 dots per inch, the
// resolution PDF files are written at, so auto-sized and wrapped texts fit what the device
// draws. Needs a QGuiApplication.

#include <QFont>
#include <QSizeF>
#include <QString>

namespace vorna::report::metrics {

double widthMm(const QFont &font, const QString &text);
/// Height of the text broken into lines no wider than widthMm (when wrapping) or at its
/// own line breaks.
double heightMm(const QFont &font, const QString &text, double widthMm, bool wordWrap);
/// The block the text prints as, broken as heightMm breaks it: its widest line (wider than
/// widthMm when a word does not fit a line) and its height.
QSizeF blockMm(const QFont &font, const QString &text, double widthMm, bool wordWrap);

} // namespace vorna::report::metrics
