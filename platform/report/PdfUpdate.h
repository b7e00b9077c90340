#pragma once
// What Qt's PDF writer cannot say: a finished PDF file gains its document information
// (title, author, subject, creator) and an outline through an incremental update appended to
// it. The file's own bytes stay as written; the update adds a new information dictionary,
// the outline's items, a catalog that names them, and a cross-reference section whose
// trailer points back at the file's own.

#include "platform/report/PageModel.h"

#include <QByteArray>
#include <QString>

#include <vector>

class QIODevice;

namespace vorna::report {

/// A PDF text string: printable ASCII as a literal string, parentheses and backslashes
/// escaped; any other text as UTF-16BE with its byte order mark, in hexadecimal.
QByteArray pdfTextString(const QString &text);

/// Appends the update to the complete PDF file open for reading and writing in file (as Qt
/// writes one: a cross-reference table, not a stream). Information fields left empty keep
/// what the file had; outline entries point at their page, at the height of their top, and
/// nest by level; an entry past the file's last page is left out. Throws ReportError when
/// the file cannot be read as such a PDF file or the update cannot be written.
void appendPdfUpdate(QIODevice &file, const DocumentInfo &info, const std::vector<OutlineEntry> &outline);

} // namespace vorna::report
