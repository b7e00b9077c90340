#pragma once
// Display formats applied to the values of data fields and totals while pages are made
// (the syntax and its checks are platform/text's DisplayFormat).

#include "platform/report/DataCursor.h"
#include "platform/text/DisplayFormat.h"
#include "platform/text/FormatSettings.h"

#include <QString>

namespace vorna::report {

/// A value's text through a format. Null prints blank, as does a zero number when
/// blankWhenZero; a date format reads a number as days. Throws ReportError (reason only)
/// when the format does not apply to the value, such as a number format on text. Elements
/// keep their format read once, as values come by the thousand.
QString formatValue(const FieldValue &value, const text::DisplayFormat &format, bool blankWhenZero,
                    const text::FormatSettings &fs);

} // namespace vorna::report
