#pragma once
// Pure text routines of the library's helper module.

#include <QString>

namespace vorna::est03::shell {

/// Replaces every occurrence of search by replacement, scanning left to right and resuming
/// after each replaced occurrence, so replaced text is never scanned again and occurrences
/// never overlap. Case-sensitive. An empty search or text comes back unchanged.
QString SubstituiTodos(const QString &text, const QString &search, const QString &replacement);

} // namespace vorna::est03::shell
