#pragma once
// The library's format settings and the conversions between values and their text: how
// fields show numbers and dates, how parameter values are written as text, and the
// display formats of reports ("#,0.000;-#,0.000", "dd/mm/yyyy hh:nn").

#include "platform/db/DateTime.h"

#include <QChar>
#include <QString>

namespace vorna::db {

struct FormatSettings
{
    QChar decimalSeparator = u',';
    QChar thousandSeparator = u'.';
    QChar dateSeparator = u'/';
    QChar timeSeparator = u':';
    QString shortDateFormat = QStringLiteral("dd/mm/yyyy");
    QString longTimeFormat = QStringLiteral("hh:nn:ss");
};

/// The process's settings; the library sets its short date format once at load.
FormatSettings &formatSettings();

/// Shortest text that reads back as the same double, with the decimal separator.
QString floatToStr(double value);

/// Text to a number with the decimal separator; blanks around are allowed. Throws
/// ConversionError "'x' is not a valid floating point value".
double strToFloat(const QString &text);

/// Throws ConversionError "'x' is not a valid integer value".
qint64 strToInt(const QString &text);

/// Whether the text is a whole decimal integer (optional sign, digits only, no blanks).
bool tryStrToInt(const QString &text, qint64 *value);

/// A number through a display format of sections "positive;negative;zero" made of '#',
/// '0', ',' (thousands), '.' (decimal point) and literal text ("#,0.000;-#,0.000").
QString formatFloat(const QString &format, double value);

/// A date-time through a format of dd, d, mm, m, yyyy, yy, hh, h, nn, n, ss, s, zzz, '/'
/// (date separator), ':' (time separator) and quoted literals.
QString formatDateTime(const QString &format, Days value);

/// The short date, followed by the long time when the time of day is not midnight.
QString dateTimeToStr(Days value);
QString dateToStr(Days value);

/// Reads "dd/mm/yyyy" optionally followed by "hh:nn[:ss]". Throws ConversionError
/// "'x' is not a valid date" (or "date and time").
Days strToDateTime(const QString &text);

} // namespace vorna::db
