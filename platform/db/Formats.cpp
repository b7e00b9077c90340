/*
 * Turns numbers and dates into text and back, using the separators and formats of one settings
 * object shared by the whole process. For display, formatFloat picks a section of the format,
 * parseSection reads it into a NumberSection and applySection lays the digits out by it, while
 * formatDateTime walks its format once from left to right. Reading is strict: strToFloat, strToInt
 * and strToDateTime throw ConversionError on text that does not fit.
 */
#include "platform/db/Formats.h"

#include "platform/db/Error.h"

#include <QRegularExpression>

#include <cmath>

namespace vorna::db {

// Built on the first call; a change made through the reference affects later conversions
// throughout the process.
FormatSettings &formatSettings()
{
    static FormatSettings settings;
    return settings;
}

QString floatToStr(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // 15 significant digits as the platform prints, then drop a trailing zero fraction.
    QString text = QString::number(value, 'g', 15);
    // Very large and very small values come in exponent form, so 1e20 is written as 1E+20.
    if (text.contains(u'e')) {
        text = text.toUpper();
    }
    text.replace(u'.', formatSettings().decimalSeparator);
    return text;
}

namespace {

[[noreturn]] void badNumber(const QString &text, const char *kind)
{
    throw ConversionError(QStringLiteral("'%1' is not a valid %2").arg(text, QLatin1String(kind)));
}

} // namespace

double strToFloat(const QString &text)
{
    QString t = text.trimmed();
    const QChar dec = formatSettings().decimalSeparator;
    if (t.isEmpty() || (t.contains(u'.') && dec != u'.'))
        badNumber(text, "floating point value");
    t.replace(dec, u'.');
    bool ok = false;
    double value = t.toDouble(&ok);
    if (!ok)
        badNumber(text, "floating point value");
    return value;
}

bool tryStrToInt(const QString &text, qint64 *value)
{
    // The pattern checks only the form; toLongLong then refuses what exceeds 64 bits, such as
    // 9223372036854775808. On failure *value is left alone, and value may be null when just the
    // check is wanted.
    static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]+$"));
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

namespace {

// One section of a number format: literal prefix and suffix around the digit pattern.
struct NumberSection
{
    QString prefix;
    QString suffix;
    // The number of '0' marks before the point; shorter integer parts are padded with zeros to
    // this length.
    int intMinDigits = 0;
    bool thousands = false;
    // Decimals run from decMin to decMax: "0.0##" gives 1 and 3, so 2.5 stays 2.5 and 2.1234 is
    // cut to three decimals.
    int decMin = 0;
    int decMax = 0;
};

bool isDigitPlaceholder(QChar c)
{
    return c == u'0' || c == u'#';
}

// A quote closes only at the same character, so an apostrophe inside double quotes is kept. An
// unclosed quote runs to the end of the text.
QString unquote(const QString &text)
{
    QString out;
    QChar quote;
    for (QChar c : text) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                out += c;
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else {
            out += c;
        }
    }
    return out;
}

// Works in two passes: the first finds where the digit pattern starts and ends outside quotes, the
// second counts its marks. For "-#,0.000" the prefix is "-", and the pattern "#,0.000" gives
// thousands, one integer digit and exactly three decimals.
NumberSection parseSection(const QString &section)
{
    NumberSection s;
    int first = -1;
    int last = -1;
    QChar quote;
    for (int i = 0; i < section.size(); ++i) {
        QChar c = section[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'"' || c == u'\'') {
            quote = c;
            continue;
        }
        // A point or comma belongs to the pattern only after a first digit mark; before that it is
        // literal text of the prefix.
        if (isDigitPlaceholder(c) || ((c == u'.' || c == u',') && first >= 0)) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    // With no digit mark the whole section is literal. A zero section of "-" therefore prints just
    // "-", as applySection drops the lone 0.
    if (first < 0) {
        s.prefix = unquote(section);
        return s;
    }
    s.prefix = unquote(section.left(first));
    s.suffix = unquote(section.mid(last + 1));
    bool afterPoint = false;
    for (QChar c : section.mid(first, last - first + 1)) {
        if (c == u'.' && !afterPoint) {
            afterPoint = true;
        } else if (c == u',') {
            s.thousands = true;
        } else if (afterPoint && isDigitPlaceholder(c)) {
            ++s.decMax;
            // The last '0' sets the minimum, so a '#' before it becomes required too: "0.#0"
            // always shows two decimals.
            if (c == u'0')
                s.decMin = s.decMax;
        } else if (!afterPoint && c == u'0') {
            ++s.intMinDigits;
        }
    }
    return s;
}

// Expects a magnitude without sign; a minus comes from the section's prefix or from formatFloat.
QString applySection(const NumberSection &s, double magnitude)
{
    QString digits = QString::number(magnitude, 'f', s.decMax);
    QString intPart = digits.section(u'.', 0, 0);
    QString decPart = s.decMax > 0 ? digits.section(u'.', 1, 1) : QString();
    while (decPart.size() > s.decMin && decPart.endsWith(u'0'))
        decPart.chop(1);
    // Without a '0' before the point a zero integer part disappears: 0.5 through "#.00" gives
    // ",50" when the decimal separator is a comma.
    if (intPart == QLatin1String("0") && s.intMinDigits == 0)
        intPart.clear();
    while (intPart.size() < s.intMinDigits)
        intPart.prepend(u'0');
    if (s.thousands) {
        // Working from the right keeps the remaining positions valid: 1234567 gets separators at 4
        // and then at 1. Stopping above 0 avoids a leading separator.
        for (int i = intPart.size() - 3; i > 0; i -= 3)
            intPart.insert(i, formatSettings().thousandSeparator);
    }
    QString out = s.prefix + intPart;
    if (!decPart.isEmpty())
        out += formatSettings().decimalSeparator + decPart;
    return out + s.suffix;
}

} // namespace

QString formatFloat(const QString &format, double value)
{
    if (format.isEmpty())
        return floatToStr(value);
    const QStringList sections = format.split(u';');
    const NumberSection positive = parseSection(sections.value(0));
    const bool hasNegative = sections.size() > 1 && !sections[1].isEmpty();
    const bool hasZero = sections.size() > 2 && !sections[2].isEmpty();
    // The conditional yields a temporary NumberSection, which the const reference keeps alive
    // until the function returns.
    const NumberSection &shape = (value < 0 && hasNegative) ? parseSection(sections[1]) : positive;

    // The zero section (or an unsigned zero) applies when the value rounds to zero.
    const double scale = std::pow(10.0, shape.decMax);
    // Rounding comes before the sign is considered: -0.0004 with three decimals becomes 0 and
    // prints without a minus.
    const double rounded = std::round(std::fabs(value) * scale) / scale;
    if (rounded == 0.0) {
        return hasZero ? applySection(parseSection(sections[2]), 0.0)
                       : applySection(positive, 0.0);
    }
    // A negative section supplies its own sign, so it gets the bare magnitude: -1234.5 through
    // "#,0.000;-#,0.000" gives "-1.234,500" with the default separators. Without such a section
    // the minus goes in front of the positive text, prefix included.
    if (value < 0 && hasNegative)
        return applySection(shape, rounded);
    QString text = applySection(positive, rounded);
    return value < 0 ? QStringLiteral("-") + text : text;
}

QString formatDateTime(const QString &format, Days value)
{
    const QDateTime dt = fromDays(value);
    const QDate d = dt.date();
    const QTime t = dt.time();
    const FormatSettings &fs = formatSettings();
    QString out;
    bool lastWasHour = false;
    int i = 0;
    // Counts how often the letter repeats from position i, ignoring case. It does not move i; the
    // end of the loop does that by n.
    auto run = [&](QChar c) {
        int n = 0;
        while (i + n < format.size() && format[i + n].toLower() == c)
            ++n;
        return n;
    };
    auto pad = [](int v, int width) { return QString::number(v).rightJustified(width, u'0'); };
    while (i < format.size()) {
        const QChar c = format[i];
        const QChar lc = c.toLower();
        if (c == u'"' || c == u'\'') {
            int end = format.indexOf(c, i + 1);
            // An unclosed quote takes the rest of the format as literal text, and i then lands
            // past the end, which stops the loop.
            if (end < 0)
                end = format.size();
            out += format.mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        int n = 0;
        if (lc == u'd') {
            n = run(u'd');
            out += n >= 2 ? pad(d.day(), 2) : QString::number(d.day());
        } else if (lc == u'm') {
            n = run(u'm');
            // The letter m means minutes right after an hour and the month elsewhere, so
            // "dd/mm/yyyy hh:mm" uses both meanings; n always means minutes.
            if (lastWasHour)
                out += n >= 2 ? pad(t.minute(), 2) : QString::number(t.minute());
            else
                out += n >= 2 ? pad(d.month(), 2) : QString::number(d.month());
        } else if (lc == u'y') {
            n = run(u'y');
            out += n <= 2 ? pad(d.year() % 100, 2) : pad(d.year(), 4);
        } else if (lc == u'h') {
            n = run(u'h');
            out += n >= 2 ? pad(t.hour(), 2) : QString::number(t.hour());
        } else if (lc == u'n') {
            n = run(u'n');
            out += n >= 2 ? pad(t.minute(), 2) : QString::number(t.minute());
        } else if (lc == u's') {
            n = run(u's');
            out += n >= 2 ? pad(t.second(), 2) : QString::number(t.second());
        } else if (lc == u'z') {
            n = run(u'z');
            out += n >= 3 ? pad(t.msec(), 3) : QString::number(t.msec());
        } else {
            n = 1;
            out += c == u'/' ? fs.dateSeparator : c == u':' ? fs.timeSeparator : c;
        }
        // Blanks and colons leave the flag alone so that it survives from "hh" to the "mm" in
        // "hh:mm". Any other unquoted character or field resets it, while quoted text skips this
        // step and leaves it unchanged.
        if (lc != u' ' && lc != u':' )
            lastWasHour = lc == u'h';
        i += n;
    }
    return out;
}

QString dateToStr(Days value)
{
    return formatDateTime(formatSettings().shortDateFormat, value);
}

QString dateTimeToStr(Days value)
{
    QString text = dateToStr(value);
    const QTime t = fromDays(value).time();
    // Tested on the time after rounding to milliseconds, so a value within half a millisecond of
    // midnight shows the date alone.
    if (t.msecsSinceStartOfDay() != 0)
        text += u' ' + formatDateTime(formatSettings().longTimeFormat, value);
    return text;
}

Days strToDateTime(const QString &text)
{
    const FormatSettings &fs = formatSettings();
    const QString sep = QRegularExpression::escape(fs.dateSeparator);
    const QString tsep = QRegularExpression::escape(fs.timeSeparator);
    // Built on each call because the separators can change; they are escaped, as one like '.'
    // would otherwise match any character. Groups 1 to 3 are day, month and year, 4 to 6 the
    // optional hour, minute and second.
    const QRegularExpression pattern(
        QStringLiteral("^\\s*(\\d{1,2})%1(\\d{1,2})%1(\\d{2}|\\d{4})"
                       "(?:\\s+(\\d{1,2})%2(\\d{1,2})(?:%2(\\d{1,2}))?)?\\s*$")
            .arg(sep, tsep));
    const QRegularExpressionMatch m = pattern.match(text);
    bool valid = m.hasMatch();
    QDate date;
    QTime time(0, 0);
    if (valid) {
        int year = m.captured(3).toInt();
        // Two-digit years fall in 2000 to 2099, so "05/03/24" is 5 March 2024.
        if (m.captured(3).size() == 2)
            year += 2000;
        date = QDate(year, m.captured(2).toInt(), m.captured(1).toInt());
        // Missing seconds leave group 6 empty, which toInt() turns into 0.
        if (m.capturedLength(4) > 0)
            time = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
        // The pattern checks only digit counts; this refuses impossible values such as 31/02 or
        // 25:00.
        valid = date.isValid() && time.isValid();
    }
    if (!valid) {
        // A time separator anywhere in the text selects the "date and time" wording of the error.
        const bool hasTime = text.contains(fs.timeSeparator);
        throw ConversionError(QStringLiteral("'%1' is not a valid %2")
                                  .arg(text, hasTime ? QStringLiteral("date and time")
                                                     : QStringLiteral("date")));
    }
    // The time is added as a fraction of a day, so 06:00 adds 0.25.
    return toDays(date) + double(time.msecsSinceStartOfDay()) / kMsecsPerDay;
}

} // namespace vorna::db
