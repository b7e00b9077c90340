#pragma once
// Display formats of data fields and totals: numbers ("#,0.000;-#,0.000", in the library's
// number format) and date-times ("dd/mm/yyyy hh:nn"), checked when a layout is loaded and
// applied to values while pages are made.

#include "platform/report/DataCursor.h"

#include <QString>

namespace vorna::report {

enum class FormatKind { None, Number, DateTime };

/// What a format formats; FormatKind::None for the empty format.
FormatKind formatKind(const QString &format);

/// Why a format cannot be used (mixed number and date placeholders, no placeholder, more
/// than three sections, two decimal points, an unclosed quote), or an empty text.
QString formatProblem(const QString &format);

/// A value's text through a format. Null prints blank, as does a zero number when
/// blankWhenZero; a date format reads a number as days. Throws ReportError (reason only)
/// when the format does not apply to the value, such as a number format on text.
QString formatValue(const FieldValue &value, const QString &format, bool blankWhenZero);

} // namespace vorna::report
