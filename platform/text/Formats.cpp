/*
 * Turns numbers and date-times into text and back under a FormatSettings. Reading rests on the try
 * functions, which check the whole text and answer false; the throwing forms turn that into a
 * ConversionError quoting the caller's text. Dates are written through formatDateTime with the
 * settings' format strings, but read by a fixed day, month, year pattern that takes only the
 * separators from the settings.
 */
#include "platform/text/Formats.h"

#include "platform/text/ConversionError.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace vorna::text {

const FormatSettings &standardFormats()
{
    static const FormatSettings settings;
    return settings;
}

QString floatToStr(double value, const FormatSettings &fs)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // 15 significant digits as the platform prints, then drop a trailing zero fraction.
    QString text = QString::number(value, 'g', 15);
    if (text.contains(u'e')) {
        text = text.toUpper();
    }
    // QString::number writes '.' and no thousands separators, so a '.' here is the decimal point:
    // 1234.5 becomes "1234,5" under the standard settings.
    text.replace(u'.', fs.decimalSeparator);
    return text;
}

namespace {

[[noreturn]] void badNumber(const QString &text, const char *kind)
{
    throw ConversionError(QStringLiteral("'%1' is not a valid %2").arg(text, QLatin1String(kind)));
}

} // namespace

bool tryStrToFloat(const QString &text, double *value, const FormatSettings &fs)
{
    QString t = text.trimmed();
    const QChar dec = fs.decimalSeparator;
    // With a decimal comma a '.' is refused rather than guessed at: "1.5" and "1.234,5" both fail.
    if (t.isEmpty() || (t.contains(u'.') && dec != u'.'))
        return false;
    t.replace(dec, u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    // "inf" and "nan" read as doubles, but no typed number is one: they stay texts.
    ok = ok && std::isfinite(v);
    if (ok && value)
        *value = v;
    return ok;
}

double strToFloat(const QString &text, const FormatSettings &fs)
{
    double value = 0;
    if (!tryStrToFloat(text, &value, fs))
        badNumber(text, "floating point value");
    return value;
}

bool tryStrToInt(const QString &text, qint64 *value)
{
    static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]+$"));
    // toLongLong alone would accept blanks around the digits. A text of the right shape can still
    // overflow: 9223372036854775808 matches, then fails in the conversion.
    if (!integer.match(text).hasMatch())
        return false;
    bool ok = false;
    qint64 v = text.toLongLong(&ok);
    if (ok && value)
        *value = v;
    return ok;
}

qint64 strToInt(const QString &text)
{
    qint64 value = 0;
    if (!tryStrToInt(text.trimmed(), &value))
        badNumber(text, "integer value");
    return value;
}

int strToInt32(const QString &text)
{
    const qint64 value = strToInt(text);
    // Compared in 64 bits before narrowing: 2147483648 is still exact here, so it throws instead
    // of wrapping in the cast.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        badNumber(text, "integer value");
    return int(value);
}

QString dateToStr(Days value, const FormatSettings &fs)
{
    return formatDateTime(fs.shortDateFormat, value, fs);
}

QString dateTimeToStr(Days value, const FormatSettings &fs)
{
    QString text = dateToStr(value, fs);
    const QTime t = fromDays(value).time();
    if (t.msecsSinceStartOfDay() != 0)
        text += u' ' + formatDateTime(fs.longTimeFormat, value, fs);
    return text;
}

bool tryStrToDateTime(const QString &text, Days *value, const FormatSettings &fs)
{
    // Escaped, as a separator such as '.' would otherwise match any character.
    const QString sep = QRegularExpression::escape(fs.dateSeparator);
    const QString tsep = QRegularExpression::escape(fs.timeSeparator);
    const QRegularExpression pattern(
        QStringLiteral("^\\s*(\\d{1,2})%1(\\d{1,2})%1(\\d{2}|\\d{4})"
                       "(?:\\s+(\\d{1,2})%2(\\d{1,2})(?:%2(\\d{1,2}))?)?\\s*$")
            .arg(sep, tsep));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return false;
    int year = m.captured(3).toInt();
    // Two digits mean 2000 to 2099: "05/03/99" is 5 March 2099.
    if (m.captured(3).size() == 2)
        year += 2000;
    const QDate date(year, m.captured(2).toInt(), m.captured(1).toInt());
    QTime time(0, 0);
    // Without seconds captured(6) is empty and toInt gives 0, so "10:30" reads as 10:30:00.
    if (m.capturedLength(4) > 0)
        time = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    // The pattern checks only digit counts: 31/02/2024 or 25:00 matches it and is refused here.
    if (!date.isValid() || !time.isValid())
        return false;
    if (value)
        *value = toDays(date) + double(time.msecsSinceStartOfDay()) / kMsecsPerDay;
    return true;
}

Days strToDateTime(const QString &text, const FormatSettings &fs)
{
    Days value = 0;
    if (!tryStrToDateTime(text, &value, fs)) {
        const bool hasTime = text.contains(fs.timeSeparator);
        throw ConversionError(QStringLiteral("'%1' is not a valid %2")
                                  .arg(text, hasTime ? QStringLiteral("date and time")
                                                     : QStringLiteral("date")));
    }
    return value;
}

} // namespace vorna::text
