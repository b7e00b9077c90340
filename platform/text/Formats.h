#pragma once
// Conversions between values and their text under a set of national formats: how fields
// show numbers and dates and how parameter values are written as text.

#include "platform/text/DateTime.h"
#include "platform/text/DisplayFormat.h"
#include "platform/text/FormatSettings.h"

#include <QString>

namespace vorna::text {

/// Shortest text that reads back as the same double, with the decimal separator.
QString floatToStr(double value, const FormatSettings &fs = standardFormats());

/// Text to a number with the decimal separator; blanks around are allowed. Throws
/// ConversionError "'x' is not a valid floating point value".
double strToFloat(const QString &text, const FormatSettings &fs = standardFormats());
/// strToFloat's reading without the exception: false, value untouched, when the text is not one.
bool tryStrToFloat(const QString &text, double *value, const FormatSettings &fs = standardFormats());

/// Throws ConversionError "'x' is not a valid integer value".
qint64 strToInt(const QString &text);
/// As strToInt, for an int: a number beyond its range throws too, never wraps.
int strToInt32(const QString &text);

/// Whether the text is a whole decimal integer (optional sign, digits only, no blanks).
bool tryStrToInt(const QString &text, qint64 *value);

/// The short date, followed by the long time when the time of day is not midnight.
QString dateTimeToStr(Days value, const FormatSettings &fs = standardFormats());
QString dateToStr(Days value, const FormatSettings &fs = standardFormats());

/// Reads a date in the short date's order with the date separator ("dd/mm/yyyy"),
/// optionally followed by "hh:nn[:ss]". Throws ConversionError "'x' is not a valid date"
/// (or "date and time").
Days strToDateTime(const QString &text, const FormatSettings &fs = standardFormats());
/// strToDateTime's reading without the exception: false, value untouched, when the text is not one.
bool tryStrToDateTime(const QString &text, Days *value, const FormatSettings &fs = standardFormats());

} // namespace vorna::text
