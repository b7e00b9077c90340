#include "platform/db/sqlite/OracleNumbers.h"

#include "platform/db/sqlite/OracleError.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace vorna::db::sqlite {

using namespace Qt::StringLiterals;

namespace {

// Text longer than this is written in scientific notation by TO_CHAR without a model.
constexpr int kTextMinimumWidth = 64;
// Decimal places beyond which ROUND and TRUNC change nothing a double can hold.
constexpr int kPlacesLimit = 400;

// Significant digits of the decimal a computed double stands for. Arithmetic on doubles
// leaves noise in the 16th and 17th digits (0.7 + 0.1 is 0.7999999999999999); Oracle works on
// decimals, so the functions read a fraction at this precision and 0.7 + 0.1 is 0.8.
constexpr int kSignificantDigits = 15;

// Decimals past the kept ones that TRUNC, FLOOR and CEIL still read. Date arithmetic loses
// digits: two dates of today are known to about 1e-11 days, so 08:36 - 08:00 is
// 35.99999999 minutes or 2159.9999994 seconds. Read at this precision the noise is gone and
// the truncation keeps the whole unit the difference stands for.
constexpr int kNoiseDecimals = 5;

// The digits of the decimal a double stands for, as to_chars writes them ("1.5e+00"): a whole
// double is exact (its shortest text), any other is read at kSignificantDigits.
std::to_chars_result decimalText(char *begin, char *end, double magnitude)
{
    if (std::trunc(magnitude) == magnitude)
        return std::to_chars(begin, end, magnitude, std::chars_format::scientific);
    return std::to_chars(begin, end, magnitude, std::chars_format::scientific,
                         kSignificantDigits - 1);
}

// A double as the decimal it stands for: value = 0.digits x 10^point. Held in place, so
// reading and rounding a number allocates nothing.
struct Decimal
{
    static constexpr int kCapacity = 24; // the 17 digits of a double's shortest text and more

    bool negative = false;
    std::array<char, kCapacity> digits{}; // no leading or trailing zeros
    int count = 0;                        // 0 for zero
    int point = 0;

    static Decimal of(double value)
    {
        Decimal d;
        if (value == 0 || !std::isfinite(value))
            return d;
        char buf[64];
        const auto r = decimalText(buf, buf + sizeof buf, std::fabs(value));
        const char *e = std::find(buf, r.ptr, 'e');
        for (const char *c = buf; c != e; ++c)
            if (*c != '.')
                d.digits[size_t(d.count++)] = *c;
        int exponent = 0;
        std::from_chars(e + (e[1] == '+' ? 2 : 1), r.ptr, exponent);
        d.point = exponent + 1;
        d.negative = value < 0;
        d.normalize();
        return d;
    }

    bool isZero() const { return count == 0; }

    double toDouble() const
    {
        if (isZero())
            return 0;
        char text[kCapacity + 16];
        char *end = std::copy_n(digits.begin(), count, text);
        *end++ = 'e';
        end = std::to_chars(end, text + sizeof text, point - count).ptr;
        double v = 0;
        std::from_chars(text, end, v);
        return negative ? -v : v;
    }

    /// Keeps places decimals, rounding half away from zero.
    void roundTo(int places)
    {
        const int keep = point + places;
        if (keep >= count)
            return;
        if (keep < 0) {
            *this = {};
            return;
        }
        const bool up = digits[size_t(keep)] >= '5';
        count = keep;
        if (up) {
            int i = keep - 1;
            while (i >= 0 && digits[size_t(i)] == '9')
                digits[size_t(i--)] = '0';
            if (i < 0) { // 0.999 rounded up is 1.0
                digits[0] = '1';
                count = 1;
                ++point;
            } else {
                ++digits[size_t(i)];
            }
        }
        normalize();
    }

    /// Keeps places decimals, dropping the rest.
    void truncateTo(int places)
    {
        count = std::clamp(point + places, 0, count);
        normalize();
    }

    /// The digits left of the point; empty when the whole part is zero.
    QString wholeDigits() const
    {
        if (point <= 0)
            return {};
        QString out = QString::fromLatin1(digits.data(), std::min(point, count));
        return out.leftJustified(point, u'0');
    }

    /// Exactly count digits right of the point.
    QString fractionDigits(int wanted) const
    {
        QString out(wanted, u'0');
        for (int i = 0; i < wanted; ++i) {
            const int at = point + i;
            if (at >= 0 && at < count)
                out[i] = QLatin1Char(digits[size_t(at)]);
        }
        return out;
    }

    int fractionCount() const { return std::max(0, count - point); }

    /// The digit at index from the first significant one ('0' outside the digits held), so
    /// the whole part is digitAt(0 .. point - 1) and the first decimal digitAt(point).
    char digitAt(int at) const { return at >= 0 && at < count ? digits[size_t(at)] : '0'; }

private:
    void normalize()
    {
        while (count > 0 && digits[size_t(count - 1)] == '0')
            --count;
        int lead = 0;
        while (lead < count && digits[size_t(lead)] == '0')
            ++lead;
        if (lead > 0) {
            std::copy(digits.begin() + lead, digits.begin() + count, digits.begin());
            count -= lead;
            point -= lead;
        }
        if (count == 0) {
            negative = false;
            point = 0;
        }
    }
};

QString exponentText(int exponent)
{
    return (exponent < 0 ? u"E-"_s : u"E+"_s)
           + QString::number(std::abs(exponent)).rightJustified(2, u'0');
}

// Mantissa with one digit before the point and fractionCount after, then the exponent.
QString scientificText(Decimal d, int fractionCount, QChar decimal)
{
    int exponent = 0;
    if (!d.isZero()) {
        exponent = d.point - 1;
        d.point = 1;
        d.roundTo(fractionCount);
        if (d.point > 1) { // 9.99 rounded up to 10.0
            ++exponent;
            d.point = 1;
        }
    }
    QString out = d.isZero() ? QStringLiteral("0") : d.wholeDigits();
    if (fractionCount > 0)
        out += decimal + d.fractionDigits(fractionCount);
    return out + exponentText(exponent);
}

QString specialText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("Nan");
    return value < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");
}

QString formatHex(double value, const NumberModel &m)
{
    const int width = int(m.whole.size());
    const double rounded = std::round(value);
    QString digits = rounded < 0 || rounded >= 0x1p63
                         ? QString()
                         : QString::number(qint64(rounded), 16);
    if (digits.isEmpty() || digits.size() > width)
        return QString(width + 1, u'#');
    digits = m.hexLower ? digits.toLower() : digits.toUpper();
    if (!m.fill)
        return digits;
    return digits.rightJustified(width, m.whole.startsWith(u'0') ? u'0' : u' ');
}

// The digits and group separators left of the point. Positions from the model's first '0'
// on always print a digit; a separator prints once a digit stands left of it. False when the
// number has more whole digits than the model.
bool formatWhole(const Decimal &d, const NumberModel &m, QChar group, Utf8Text &out)
{
    const int digitCount = std::max(d.point, 0);
    const int positions = m.wholeDigits;
    if (digitCount > positions)
        return false;
    // B leaves a zero whole part blank, whatever '0's the model has.
    const bool blankWhole = m.blankZero && digitCount == 0;
    int shown = blankWhole ? 0 : std::max(digitCount, positions - m.firstZero);
    if (shown == 0 && m.fraction.isEmpty() && !blankWhole)
        shown = 1; // a zero with no decimals still prints "0"
    const int zeros = shown - digitCount; // the '0' positions left of the number's digits
    bool started = false;
    for (int i = 0, p = 0; i < m.whole.size(); ++i) {
        const QChar c = m.whole[i];
        if (c == u'9' || c == u'0') {
            const int k = p++ - (positions - shown);
            started = k >= 0;
            out.append(!started ? ' ' : k < zeros ? '0' : d.digitAt(k - zeros));
        } else if (!started) {
            out.append(' ');
        } else if (c == u'G') {
            out.append(group);
        } else {
            out.append(',');
        }
    }
    return true;
}

void formatFraction(const Decimal &d, const NumberModel &m, QChar decimal, Utf8Text &out)
{
    if (m.point.isNull())
        return;
    out.append(m.point == u'D' ? decimal : QChar(u'.'));
    int n = int(m.fraction.size());
    if (!m.fill) {
        while (n > 0 && m.fraction[n - 1] == u'9' && d.digitAt(d.point + n - 1) == '0')
            --n;
    }
    for (int i = 0; i < n; ++i)
        out.append(d.digitAt(d.point + i));
}

// The marks a sign element puts before and after the number: {before, after} for a negative
// number, then for a positive one ('\0': none), in the order of NumberModel::Sign.
struct SignMarks
{
    char negative[2];
    char positive[2];
};
constexpr SignMarks kSignMarks[] = {
    {{'-', 0}, {' ', 0}},     // Floating
    {{'-', 0}, {'+', 0}},     // LeadingS
    {{0, '-'}, {0, '+'}},     // TrailingS
    {{0, '-'}, {0, ' '}},     // TrailingMinus (MI)
    {{'<', '>'}, {' ', ' '}}, // Brackets (PR)
};

// The body with its sign and currency: a leading sign or currency floats to the first
// printed character.
void applySign(const Utf8Text &body, bool negative, const NumberModel &m, Utf8Text &out)
{
    const SignMarks &marks = kSignMarks[int(m.sign)];
    const char *mark = negative ? marks.negative : marks.positive;
    const qsizetype blanks = body.leadingBlanks();
    out.appendRepeated(' ', blanks);
    if (mark[0])
        out.append(mark[0]);
    if (m.dollar)
        out.append('$');
    out.append(body.view().substr(size_t(blanks)));
    if (mark[1])
        out.append(mark[1]);
}


// The canonical digits of a number text ("-123.45e6"), for std::from_chars.
ParsedNumber readCanonical(const std::string &canonical, bool whole)
{
    const char *begin = canonical.data();
    const char *end = begin + canonical.size();
    if (whole) {
        qint64 n = 0;
        auto r = std::from_chars(begin, end, n);
        if (r.ec == std::errc() && r.ptr == end)
            return {double(n), true};
    }
    double v = 0;
    auto r = std::from_chars(begin, end, v);
    if (r.ec != std::errc() || r.ptr != end)
        throw OracleError(ora::kInvalidNumber);
    return {v, whole};
}

QStringView trimmedBlanks(QStringView text)
{
    while (!text.isEmpty() && text.front().isSpace())
        text = text.mid(1);
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

ParsedNumber parseHex(QStringView text, const NumberModel &m)
{
    if (text.isEmpty() || text.size() > m.whole.size())
        throw OracleError(ora::kInvalidNumber);
    bool ok = false;
    const qulonglong n = text.toULongLong(&ok, 16);
    if (!ok)
        throw OracleError(ora::kInvalidNumber);
    return {double(n), n <= qulonglong(std::numeric_limits<qint64>::max())};
}

// Takes the sign off a text by the model's sign element; returns whether it was negative.
bool takeSign(QStringView &text, NumberModel::Sign sign)
{
    using Sign = NumberModel::Sign;
    if (text.isEmpty())
        return false;
    switch (sign) {
    case Sign::Floating:
    case Sign::LeadingS:
        if (text.front() == u'-' || text.front() == u'+') {
            const bool negative = text.front() == u'-';
            text = text.mid(1);
            return negative;
        }
        return false;
    case Sign::TrailingS:
    case Sign::TrailingMinus:
        if (text.back() == u'-' || (sign == Sign::TrailingS && text.back() == u'+')) {
            const bool negative = text.back() == u'-';
            text.chop(1);
            return negative;
        }
        return false;
    case Sign::Brackets:
        if (text.size() >= 2 && text.front() == u'<' && text.back() == u'>') {
            text = text.mid(1, text.size() - 2);
            return true;
        }
        return false;
    }
    return false;
}

// Reads the exponent of a number text from its 'E' at i: the sign and digits go to the reader
// as written, so one too large for a double fails there, never through an integer conversion.
void appendExponent(QStringView t, qsizetype &i, std::string &canonical)
{
    canonical += 'e';
    ++i;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+'))
        canonical += char(t[i++].unicode());
    const qsizetype start = i;
    for (; i < t.size() && t[i].isDigit() && t[i].unicode() < 128; ++i)
        canonical += char(t[i].unicode());
    if (i == start)
        throw OracleError(ora::kInvalidNumber);
}

} // namespace

std::optional<NumberModel> NumberModel::compile(const QString &text)
{
    NumberModel m;
    const QString up = text.toUpper();
    const auto at = [&](int i, const char *word) {
        return QStringView(up).mid(i).startsWith(QLatin1String(word));
    };
    int i = 0;
    if (at(i, "FM")) {
        m.fill = false;
        i += 2;
    }
    if (at(i, "TM")) {
        m.textMinimum = true;
        const QStringView rest = QStringView(up).mid(i + 2);
        if (rest == u"E")
            m.textScientific = true;
        else if (!rest.isEmpty() && rest != u"9")
            return std::nullopt;
        return m;
    }
    const auto atEnd = [&](int next) { return next == up.size(); };
    bool zeroSeen = false;
    while (i < up.size()) {
        const QChar c = up[i];
        if (at(i, "EEEE")) {
            if (!m.hasDigits() || m.scientific)
                return std::nullopt;
            m.scientific = true;
            i += 4;
        } else if (at(i, "MI") || at(i, "PR")) {
            if (!atEnd(i + 2)
                || !m.setSign(c == u'M' ? Sign::TrailingMinus : Sign::Brackets))
                return std::nullopt;
            i += 2;
        } else if (c == u'S') {
            const bool leading = !m.hasDigits() && !m.dollar;
            if ((!leading && !atEnd(i + 1)) || !m.setSign(leading ? Sign::LeadingS : Sign::TrailingS))
                return std::nullopt;
            ++i;
        } else if (c == u'$' || c == u'B') {
            bool &flag = c == u'$' ? m.dollar : m.blankZero;
            if (flag)
                return std::nullopt;
            flag = true;
            ++i;
        } else if (c == u'X') {
            m.hex = true;
            m.hexLower = text[i] == u'x';
            m.whole += c;
            ++i;
        } else if (m.scientific) {
            return std::nullopt;
        } else if (c == u'9' || c == u'0') {
            if (!m.point.isNull()) {
                m.fraction += c;
            } else {
                m.whole += c;
                if (c == u'0' && !zeroSeen)
                    m.firstZero = m.wholeDigits;
                zeroSeen = zeroSeen || c == u'0';
                ++m.wholeDigits;
            }
            ++i;
        } else if (c == u',' || c == u'G') {
            if (!m.point.isNull() || m.wholeDigits == 0)
                return std::nullopt;
            m.whole += c;
            ++i;
        } else if (c == u'.' || c == u'D') {
            if (!m.point.isNull())
                return std::nullopt;
            m.point = c;
            ++i;
        } else {
            return std::nullopt;
        }
    }
    if (m.hex) {
        const bool onlyHex = std::all_of(m.whole.cbegin(), m.whole.cend(),
                                         [](QChar h) { return h == u'X' || h == u'0'; });
        if (!onlyHex || !m.point.isNull() || m.signGiven || m.dollar || m.blankZero)
            return std::nullopt;
        return m;
    }
    if (!m.hasDigits())
        return std::nullopt;
    if (!zeroSeen)
        m.firstZero = m.wholeDigits;
    return m;
}

int NumberModel::width() const
{
    const int w = int(whole.size() + fraction.size()) + (point.isNull() ? 0 : 1) + (dollar ? 1 : 0);
    return w + (sign == Sign::Brackets ? 2 : 1);
}

bool NumberModel::setSign(Sign s)
{
    if (signGiven)
        return false;
    sign = s;
    signGiven = true;
    return true;
}

NumberModel NumberModel::compileOrThrow(const QString &model)
{
    auto m = compile(model);
    if (!m)
        throw OracleError(ora::kInvalidNumberFormat);
    return *m;
}

ParsedNumber parseNumber(const QString &text, NumericCharacters chars)
{
    const QStringView t = trimmedBlanks(text);
    std::string canonical;
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+'))
        canonical += t[i++] == u'-' ? "-" : "";
    int digits = 0;
    bool whole = true;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c.isDigit() && c.unicode() < 128) {
            canonical += char(c.unicode());
            ++digits;
        } else if (c == chars.decimal && whole) {
            canonical += '.';
            whole = false;
        } else {
            break;
        }
    }
    if (digits == 0)
        throw OracleError(ora::kInvalidNumber);
    if (i < t.size() && (t[i] == u'E' || t[i] == u'e')) {
        whole = false;
        appendExponent(t, i, canonical);
    }
    if (i != t.size())
        throw OracleError(ora::kInvalidNumber);
    if (!canonical.empty() && canonical.back() == '.')
        canonical.pop_back();
    return readCanonical(canonical, whole);
}

ParsedNumber parseNumber(const QString &text, const NumberModel &m, NumericCharacters chars)
{
    if (m.textMinimum)
        return parseNumber(text, chars);
    QStringView t = trimmedBlanks(text);
    if (m.hex)
        return parseHex(t, m);
    const bool negative = takeSign(t, m.sign);
    if (m.dollar && t.startsWith(u'$'))
        t = t.mid(1);
    const QChar group = m.whole.contains(u'G') ? chars.group : QChar(u',');
    const QChar decimal = m.point == u'D' ? chars.decimal : QChar(u'.');
    const bool hasGroups = m.whole.contains(u'G') || m.whole.contains(u',');
    std::string canonical = negative ? "-" : "";
    int wholeDigits = 0;
    int fractionDigits = 0;
    bool inFraction = false;
    qsizetype i = 0;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c.isDigit() && c.unicode() < 128) {
            canonical += char(c.unicode());
            ++(inFraction ? fractionDigits : wholeDigits);
        } else if (!m.point.isNull() && c == decimal && !inFraction) {
            canonical += '.';
            inFraction = true;
        } else if (hasGroups && c == group && !inFraction && wholeDigits > 0) {
            continue;
        } else {
            break;
        }
    }
    if (m.scientific && i < t.size() && (t[i] == u'E' || t[i] == u'e')) {
        appendExponent(t, i, canonical);
    }
    if (i != t.size() || wholeDigits + fractionDigits == 0
        || wholeDigits > m.wholeDigits || fractionDigits > m.fraction.size())
        throw OracleError(ora::kInvalidNumber);
    if (canonical.back() == '.')
        canonical.pop_back();
    return readCanonical(canonical, fractionDigits == 0 && !m.scientific);
}

QString numberToText(double value, NumericCharacters chars)
{
    if (!std::isfinite(value))
        return specialText(value);
    const Decimal d = Decimal::of(value);
    if (d.isZero())
        return QStringLiteral("0");
    const QString sign = d.negative ? QStringLiteral("-") : QString();
    QString fixed = sign + d.wholeDigits();
    if (d.fractionCount() > 0)
        fixed += chars.decimal + d.fractionDigits(d.fractionCount());
    if (fixed.size() <= kTextMinimumWidth)
        return fixed;
    return sign + scientificText(d, d.count - 1, chars.decimal);
}

void formatNumber(double value, const NumberModel &m, NumericCharacters chars, Utf8Text &out)
{
    if (!std::isfinite(value)) {
        out.append(specialText(value));
        return;
    }
    if (m.textMinimum) {
        if (!m.textScientific) {
            out.append(numberToText(value, chars));
            return;
        }
        const Decimal d = Decimal::of(value);
        const int decimals = std::max(0, d.count - 1);
        if (d.negative)
            out.append('-');
        out.append(scientificText(d, decimals, chars.decimal));
        return;
    }
    if (m.hex) {
        out.append(formatHex(value, m));
        return;
    }
    Decimal d = Decimal::of(value);
    Utf8Text body;
    if (m.scientific) {
        body.appendRepeated(' ', std::max(0, m.wholeDigits - 1));
        body.append(scientificText(d, int(m.fraction.size()),
                                   m.point == u'D' ? chars.decimal : QChar(u'.')));
        if (d.isZero())
            d.negative = false;
    } else {
        d.roundTo(int(m.fraction.size()));
        if (!formatWhole(d, m, chars.group, body)) {
            out.appendRepeated('#', m.width());
            return;
        }
        formatFraction(d, m, chars.decimal, body);
    }
    if (m.blankZero && d.isZero()) {
        if (m.fill)
            out.appendRepeated(' ', m.width());
        return;
    }
    applySign(body, d.negative, m, out);
    if (!m.fill)
        out.trimBlanks();
}

double decimalValue(double value)
{
    if (!std::isfinite(value) || std::trunc(value) == value)
        return value;
    char buf[64];
    const auto r = decimalText(buf, buf + sizeof buf, value);
    double v = value;
    std::from_chars(buf, r.ptr, v);
    return v;
}

// With no decimals the rounding of the decimal's nearest double is exact: the decimal has
// at most kSignificantDigits digits, so no whole number or half lies between the two.
double roundNumber(double value, int places)
{
    if (!std::isfinite(value))
        return value;
    if (places == 0)
        return std::round(decimalValue(value)) + 0.0;
    Decimal d = Decimal::of(value);
    d.roundTo(std::clamp(places, -kPlacesLimit, kPlacesLimit));
    return d.toDouble();
}

// The decimal a truncation reads: at most kNoiseDecimals past the places it keeps.
Decimal truncationDecimal(double value, int places)
{
    Decimal d = Decimal::of(value);
    d.roundTo(places + kNoiseDecimals);
    return d;
}

double truncNumber(double value, int places)
{
    if (!std::isfinite(value))
        return value;
    places = std::clamp(places, -kPlacesLimit, kPlacesLimit);
    Decimal d = truncationDecimal(value, places);
    d.truncateTo(places);
    return d.toDouble() + 0.0;
}

double floorNumber(double value)
{
    if (!std::isfinite(value))
        return value;
    return std::floor(truncationDecimal(value, 0).toDouble()) + 0.0;
}

double ceilNumber(double value)
{
    if (!std::isfinite(value))
        return value;
    return std::ceil(truncationDecimal(value, 0).toDouble()) + 0.0;
}

int decimalPlaces(double value)
{
    return std::isfinite(value) ? Decimal::of(value).fractionCount() : 0;
}

} // namespace vorna::db::sqlite
