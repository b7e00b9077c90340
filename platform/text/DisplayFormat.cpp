/*
 * Turns display patterns into formatted numbers and date-times. The DisplayFormat constructor
 * splits a pattern into quoted literals and single characters, then groups these into sections at
 * each semicolon. formatFloat picks a section by sign and rounded value, has numberSection reduce
 * it to digit counts and surrounding text, and lets applySection write the digits. formatDateTime
 * ignores the sections and walks the flat token list, regrouping repeated letters into runs.
 * problem() is separate: the formatting functions do not call it, so a caller that wants a pattern
 * checked must ask for it.
 */
#include "platform/text/DisplayFormat.h"

#include "platform/text/Formats.h"

#include <QTime>

#include <cmath>

namespace vorna::text {

namespace {

bool isDigitPlaceholder(QChar c)
{
    return c == u'0' || c == u'#';
}

bool isDatePlaceholder(QChar c)
{
    return QStringLiteral("dmyhnsz").contains(c.toLower());
}

QString joined(const QList<DisplayFormat::Token> &tokens, qsizetype from, qsizetype to)
{
    QString out;
    for (qsizetype i = from; i < to; ++i)
        out += tokens[i].text;
    return out;
}

// One section of a number format: literal prefix and suffix around the digit pattern.
struct NumberSection
{
    QString prefix;
    QString suffix;
    int intMinDigits = 0;
    bool thousands = false;
    int decMin = 0;
    int decMax = 0;
};

// Finds the span from the first to the last digit placeholder, then counts within it. "R$
// #,##0.00" gives the prefix "R$ ", thousands on, at least one integer digit and exactly two
// decimals.
NumberSection numberSection(const QList<DisplayFormat::Token> &tokens)
{
    NumberSection s;
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const QChar c = tokens[i].ch();
        // A point or comma belongs to the digit pattern only after a digit placeholder; before
        // that it is prefix text.
        if (isDigitPlaceholder(c) || ((c == u'.' || c == u',') && first >= 0)) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0) {
        // With no digits required, applySection drops a lone 0, so a zero section such as "-"
        // prints just its text.
        s.prefix = joined(tokens, 0, tokens.size());
        return s;
    }
    s.prefix = joined(tokens, 0, first);
    s.suffix = joined(tokens, last + 1, tokens.size());
    bool afterPoint = false;
    for (qsizetype i = first; i <= last; ++i) {
        const QChar c = tokens[i].ch();
        if (c == u'.' && !afterPoint) {
            afterPoint = true;
        } else if (c == u',') {
            s.thousands = true;
        } else if (afterPoint && isDigitPlaceholder(c)) {
            // Both placeholders raise the maximum, while the minimum reaches to the last 0:
            // "0.00#" gives at least two decimals and at most three.
            ++s.decMax;
            if (c == u'0')
                s.decMin = s.decMax;
        } else if (!afterPoint && c == u'0') {
            ++s.intMinDigits;
        }
    }
    return s;
}

// Expects a magnitude without sign; formatFloat adds the minus or chooses a section that shows it.
QString applySection(const NumberSection &s, double magnitude, const FormatSettings &fs)
{
    // QString::number writes a point whatever the locale, so the split below can rely on it; the
    // separators from the settings come in afterwards.
    QString digits = QString::number(magnitude, 'f', s.decMax);
    QString intPart = digits.section(u'.', 0, 0);
    QString decPart = s.decMax > 0 ? digits.section(u'.', 1, 1) : QString();
    // Removes optional zeros only: under "0.0#", 1.5 starts as "1.50" and ends as "1.5", while 1
    // keeps "1.0".
    while (decPart.size() > s.decMin && decPart.endsWith(u'0'))
        decPart.chop(1);
    // Lets "#.00" show 0.5 as ".50".
    if (intPart == QLatin1String("0") && s.intMinDigits == 0)
        intPart.clear();
    while (intPart.size() < s.intMinDigits)
        intPart.prepend(u'0');
    if (s.thousands) {
        // Works from the right so that an insertion does not shift the positions still to come:
        // 1234567 is split at 4, then at 1.
        for (qsizetype i = intPart.size() - 3; i > 0; i -= 3)
            intPart.insert(i, fs.thousandSeparator);
    }
    QString out = s.prefix + intPart;
    if (!decPart.isEmpty())
        out += fs.decimalSeparator + decPart;
    return out + s.suffix;
}

// The text of one run of a date-time placeholder ("dd", "m", "yyyy", ...).
QString datePart(QChar placeholder, qsizetype run, bool minutes, const QDate &d, const QTime &t)
{
    // Pads only when the run is long enough: day 5 is "5" for "d" and "05" for "dd".
    auto number = [run](int v, int width) {
        return run >= width ? QString::number(v).rightJustified(width, u'0') : QString::number(v);
    };
    switch (placeholder.toLower().unicode()) {
    case 'd': return number(d.day(), 2);
    case 'm': return minutes ? number(t.minute(), 2) : number(d.month(), 2);
    case 'y': return run <= 2 ? QString::number(d.year() % 100).rightJustified(2, u'0')
                              : QString::number(d.year()).rightJustified(4, u'0');
    case 'h': return number(t.hour(), 2);
    case 'n': return number(t.minute(), 2);
    case 's': return number(t.second(), 2);
    default: return number(t.msec(), 3);
    }
}

} // namespace

DisplayFormat::DisplayFormat(const QString &format)
    : m_format(format)
{
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'"' || c == u'\'') {
            qsizetype end = format.indexOf(c, i + 1);
            // An unclosed quote takes the rest of the pattern as literal text, so no later quote
            // can reset this flag.
            m_unclosedQuote = end < 0;
            if (end < 0)
                end = format.size();
            m_tokens.append({true, format.mid(i + 1, end - i - 1)});
            // Stops on the closing quote, which the loop's increment then passes.
            i = end;
            continue;
        }
        m_tokens.append({false, QString(c)});
        m_digits = m_digits || isDigitPlaceholder(c);
        m_dates = m_dates || isDatePlaceholder(c);
    }
    // There is at least one section, even for an empty pattern, and a trailing semicolon adds an
    // empty one, which formatFloat treats as absent.
    m_sections.resize(1);
    for (const Token &t : std::as_const(m_tokens)) {
        if (t.ch() == u';')
            m_sections.append(QList<Token>());
        else
            m_sections.last().append(t);
    }
}

FormatKind DisplayFormat::kind() const
{
    if (m_format.isEmpty())
        return FormatKind::None;
    // Digits win when a pattern has both kinds of placeholder; problem() is what reports the
    // mixture.
    return m_digits ? FormatKind::Number : FormatKind::DateTime;
}

QString DisplayFormat::problem() const
{
    if (m_format.isEmpty())
        return {};
    if (m_unclosedQuote)
        return QStringLiteral("display format '%1' has an unclosed quote").arg(m_format);
    if (m_digits && m_dates)
        return QStringLiteral("display format '%1' mixes number and date placeholders").arg(m_format);
    if (!m_digits && !m_dates)
        return QStringLiteral("display format '%1' has no number or date placeholder").arg(m_format);
    // The section rules below concern numbers only. In a date pattern an unquoted semicolon is
    // printed as it stands.
    if (!m_digits)
        return {};
    const QList<QList<Token>> &parts = sections();
    if (parts.size() > 3)
        return QStringLiteral("display format '%1' has more than three sections").arg(m_format);
    for (const QList<Token> &section : parts) {
        if (std::count_if(section.begin(), section.end(), [](const Token &t) { return t.ch() == u'.'; }) > 1)
            return QStringLiteral("display format '%1' has two decimal points in a section").arg(m_format);
    }
    return {};
}

FormatKind formatKind(const QString &format)
{
    return DisplayFormat(format).kind();
}

QString formatProblem(const QString &format)
{
    return DisplayFormat(format).problem();
}

QString formatFloat(const QString &format, double value, const FormatSettings &fs)
{
    // Parses the pattern on each call; a caller formatting many values can keep a DisplayFormat
    // and use the other overload.
    return formatFloat(DisplayFormat(format), value, fs);
}

QString formatFloat(const DisplayFormat &format, double value, const FormatSettings &fs)
{
    if (format.format().isEmpty())
        return floatToStr(value, fs);
    const QList<QList<DisplayFormat::Token>> &sections = format.sections();
    const NumberSection positive = numberSection(sections.value(0));
    const bool hasNegative = sections.size() > 1 && !sections[1].isEmpty();
    const bool hasZero = sections.size() > 2 && !sections[2].isEmpty();
    const NumberSection shape = (value < 0 && hasNegative) ? numberSection(sections[1]) : positive;

    // The zero section (or an unsigned zero) applies when the value rounds to zero.
    const double scale = std::pow(10.0, shape.decMax);
    // Rounding comes before the sign is considered, so -0.004 under "0.00" prints "0.00" without a
    // minus. Halves go away from zero: 0.125 becomes 0.13.
    const double rounded = std::round(std::fabs(value) * scale) / scale;
    if (rounded == 0.0)
        return applySection(hasZero ? numberSection(sections[2]) : positive, 0.0, fs);
    // The negative section must show the sign itself, so no minus is added: -5 under "0;(0)"
    // prints "(5)".
    if (value < 0 && hasNegative)
        return applySection(shape, rounded, fs);
    const QString text = applySection(positive, rounded, fs);
    // The minus goes before the prefix too: -5 under "R$ 0" prints "-R$ 5".
    return value < 0 ? QStringLiteral("-") + text : text;
}

QString formatDateTime(const QString &format, Days value, const FormatSettings &fs)
{
    return formatDateTime(DisplayFormat(format), value, fs);
}

QString formatDateTime(const DisplayFormat &format, Days value, const FormatSettings &fs)
{
    const QDateTime dt = fromDays(value);
    const QList<DisplayFormat::Token> &tokens = format.tokens();
    QString out;
    bool lastWasHour = false; // an 'm' right after an hour means minutes
    for (qsizetype i = 0; i < tokens.size();) {
        const QChar c = tokens[i].ch();
        if (tokens[i].literal) {
            out += tokens[i].text;
            ++i;
            continue;
        }
        qsizetype run = 1;
        if (isDatePlaceholder(c)) {
            // Case is ignored, so "Dd" is one run of two.
            while (i + run < tokens.size() && tokens[i + run].ch().toLower() == c.toLower())
                ++run;
            out += datePart(c, run, lastWasHour, dt.date(), dt.time());
        } else {
            // Unquoted slashes and colons stand for the configured separators; quoted ones were
            // already copied unchanged above.
            out += c == u'/' ? fs.dateSeparator : c == u':' ? fs.timeSeparator : c;
        }
        // Spaces and colons leave the flag as it was, so "hh:mm" prints minutes, while the slash
        // in "dd/mm" clears it and "mm" is the month. Quoted text skips this line as well, so the
        // hour still counts across it.
        if (c != u' ' && c != u':')
            lastWasHour = c.toLower() == u'h';
        i += run;
    }
    return out;
}

} // namespace vorna::text
