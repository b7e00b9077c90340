/*
 * Converts dates held as day numbers to and from text under Oracle format models, and does
 * Oracle's date arithmetic. A model is compiled into a list of DateTokens, which format and parse
 * then walk. Formatting splits the value into a Moment and appends each element's text; parsing
 * collects DateFields with DateReader, then checks and combines them in resolveDate and
 * resolveTime. Truncating, rounding and month arithmetic go through dateTimeOf and back through
 * daysOf, which hold values to the supported range. Failures are thrown as OracleError with an
 * ORA- message.
 */
#include "platform/db/sqlite/OracleDates.h"

#include "platform/db/sqlite/OracleError.h"
#include "platform/db/sqlite/OracleText.h"

#include <QDate>
#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace vorna::db::sqlite {

using namespace Qt::StringLiterals;

namespace {

// A zone-less date-time (UTC, so no daylight-saving gap can shift it).
QDateTime naive(QDate date, QTime time = QTime(0, 0))
{
    return QDateTime(date, time, Qt::UTC);
}

// Oracle's DATE range as Julian day numbers: 01/01/4712 BC to 31/12/9999.
constexpr qint64 kFirstJulianDay = 1;
constexpr qint64 kLastJulianDay = 5'373'484;
constexpr const char *kYearOutOfRange =
    "ORA-01841: (full) year must be between -4713 and +9999, and not be 0";

// A day's calendar fields worked out from its Julian day number, with QDate's calendar
// (proleptic Gregorian, no year 0), so that formatting a row builds no date object.
struct CalendarDay
{
    qint64 julianDay = 0;
    int year = 0;
    int month = 0;
    int day = 0;

    // From julianDay >= 1 every quotient below is of non-negative numbers.
    static CalendarDay of(qint64 julianDay)
    {
        // Counts from a 1 March, so that the leap day ends the counted year. b is the century, d
        // the year within it, e the day of that year and m the month from March. Day 2451545 gives
        // b 67, c 36465, d 99, e 306 and m 10, hence 01/01/2000.
        const qint64 a = julianDay + 32044;
        const qint64 b = (4 * a + 3) / 146097;
        const qint64 c = a - 146097 * b / 4;
        const qint64 d = (4 * c + 3) / 1461;
        const qint64 e = c - 1461 * d / 4;
        const qint64 m = (5 * e + 2) / 153;
        const qint64 y = 100 * b + d - 4800 + m / 10;
        // The arithmetic has a year 0 and the calendar has none, so 0 becomes -1 and earlier years
        // shift with it.
        return {julianDay, int(y > 0 ? y : y - 1), int(m + 3 - 12 * (m / 10)),
                int(e - (153 * m + 2) / 5 + 1)};
    }

    // The inverse of of(). January and February count as months 10 and 11 of the year before, and
    // a negative year is moved up by one to undo the missing year 0. For 01/01/2000, y is 6799 and
    // m is 10, giving 2451545 again.
    static qint64 julianDayOf(int year, int month, int day)
    {
        const qint64 a = month < 3 ? 1 : 0;
        const qint64 y = qint64(year < 0 ? year + 1 : year) + 4800 - a;
        const qint64 m = month + 12 * a - 3;
        return day + (153 * m + 2) / 5 - 32045 + 365 * y + y / 4 - y / 100 + y / 400;
    }

    // Julian day 0 was a Monday. 2451545 % 7 is 5, so 01/01/2000 gives 6, a Saturday.
    int isoDayOfWeek() const { return int(julianDay % 7) + 1; } // Monday 1 .. Sunday 7
    int dayOfWeek() const { return isoDayOfWeek() % 7 + 1; }    // Sunday 1 .. Saturday 7
    int dayOfYear() const { return int(julianDay - julianDayOf(year, 1, 1)) + 1; }

    /// The ISO week; the Thursday of the week decides its year.
    int isoWeek(int *isoYear) const
    {
        // 01/01/2000 is a Saturday, so its week's Thursday is 30/12/1999, day 364 of that year:
        // the result is week 52 of 1999.
        const CalendarDay thursday = of(julianDay + 4 - isoDayOfWeek());
        *isoYear = thursday.year;
        return (thursday.dayOfYear() + 6) / 7;
    }
};

// A date value as its day and the milliseconds into it.
struct Moment
{
    CalendarDay date;
    int msecs = 0;
};

// A date value rounded to the millisecond, as text::fromDays rounds it; one outside Oracle's
// range fails rather than becoming an invalid date (a number such as 1e14 is far beyond any
// calendar).
Moment momentOf(text::Days days)
{
    constexpr double first = double(kFirstJulianDay - text::kJulianDayZero);
    constexpr double end = double(kLastJulianDay + 1 - text::kJulianDayZero);
    // Written as a negated "inside" test so that NaN, which fails both comparisons, is refused
    // too. It must come before llround, whose result is unspecified for values too large for it.
    if (!(days >= first && days < end))
        throw OracleError(kYearOutOfRange);
    const qint64 totalMs = std::llround(days * double(text::kMsecsPerDay));
    qint64 day = totalMs / text::kMsecsPerDay;
    qint64 ms = totalMs % text::kMsecsPerDay;
    // Division truncates toward zero, so a value before day 0 leaves a negative remainder. -0.25
    // gives day 0 and minus six hours, turned here into 18:00 of day -1.
    if (ms < 0) {
        ms += text::kMsecsPerDay;
        --day;
    }
    const qint64 julianDay = day + text::kJulianDayZero;
    if (julianDay > kLastJulianDay) // rounded up to the millisecond past the end
        throw OracleError(kYearOutOfRange);
    return {CalendarDay::of(julianDay), int(ms)};
}

QDateTime dateTimeOf(text::Days days)
{
    // Going through momentOf gives this path the same rounding and range check as formatting.
    const Moment at = momentOf(days);
    return naive(QDate::fromJulianDay(at.date.julianDay), QTime::fromMSecsSinceStartOfDay(at.msecs));
}

// A computed date-time as a date value; one past Oracle's range fails.
text::Days daysOf(const QDateTime &dt)
{
    // QDate reaches far beyond Oracle's range, so a valid result of date arithmetic can still be
    // refused here. An invalid one, such as a date built with year 0, fails the same way.
    const qint64 day = dt.date().toJulianDay();
    if (!dt.isValid() || day < kFirstJulianDay || day > kLastJulianDay)
        throw OracleError(kYearOutOfRange);
    return text::toDays(dt);
}

text::Days daysOf(QDate date)
{
    return daysOf(naive(date));
}

// Month and day names of one NLS_DATE_LANGUAGE, in upper case; days from Sunday.
struct DateNames
{
    // The full and abbreviated lists run in parallel: one index means the same month or day in
    // both.
    std::array<QString, 12> months;
    std::array<QString, 12> monthAbbreviations;
    std::array<QString, 7> days;
    std::array<QString, 7> dayAbbreviations;
};

// Whether text is the upper-case ASCII name with its letters in either case.
bool isAsciiNoCase(QStringView text, QLatin1StringView name)
{
    if (text.size() != name.size())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Folds a to z alone. A spelling with other letters is left to the slower comparison in
        // namesFor.
        const char16_t c = text[i].unicode();
        if (c != char16_t(name[i].unicode()) && !(c >= u'a' && c <= u'z' && c - 32 == name[i].unicode()))
            return false;
    }
    return true;
}

const DateNames &namesFor(QStringView language)
{
    // Static, so the references returned stay valid for the life of the program; DateReader keeps
    // one while it reads.
    static const DateNames portuguese{
        {u"JANEIRO"_s, u"FEVEREIRO"_s, u"MARÇO"_s, u"ABRIL"_s, u"MAIO"_s, u"JUNHO"_s,
         u"JULHO"_s, u"AGOSTO"_s, u"SETEMBRO"_s, u"OUTUBRO"_s, u"NOVEMBRO"_s,
         u"DEZEMBRO"_s},
        {u"JAN"_s, u"FEV"_s, u"MAR"_s, u"ABR"_s, u"MAI"_s, u"JUN"_s, u"JUL"_s, u"AGO"_s,
         u"SET"_s, u"OUT"_s, u"NOV"_s, u"DEZ"_s},
        {u"DOMINGO"_s, u"SEGUNDA-FEIRA"_s, u"TERÇA-FEIRA"_s, u"QUARTA-FEIRA"_s,
         u"QUINTA-FEIRA"_s, u"SEXTA-FEIRA"_s, u"SÁBADO"_s},
        {u"DOM"_s, u"SEG"_s, u"TER"_s, u"QUA"_s, u"QUI"_s, u"SEX"_s, u"SÁB"_s},
    };
    static const DateNames english{
        {u"JANUARY"_s, u"FEBRUARY"_s, u"MARCH"_s, u"APRIL"_s, u"MAY"_s, u"JUNE"_s,
         u"JULY"_s, u"AUGUST"_s, u"SEPTEMBER"_s, u"OCTOBER"_s, u"NOVEMBER"_s,
         u"DECEMBER"_s},
        {u"JAN"_s, u"FEB"_s, u"MAR"_s, u"APR"_s, u"MAY"_s, u"JUN"_s, u"JUL"_s, u"AUG"_s,
         u"SEP"_s, u"OCT"_s, u"NOV"_s, u"DEC"_s},
        {u"SUNDAY"_s, u"MONDAY"_s, u"TUESDAY"_s, u"WEDNESDAY"_s, u"THURSDAY"_s,
         u"FRIDAY"_s, u"SATURDAY"_s},
        {u"SUN"_s, u"MON"_s, u"TUE"_s, u"WED"_s, u"THU"_s, u"FRI"_s, u"SAT"_s},
    };
    // Read for every row: the usual spellings are matched without building a text.
    const QStringView given = language.trimmed();
    const auto is = [&](QLatin1StringView name) { return isAsciiNoCase(given, name); };
    if (is("BRAZILIAN PORTUGUESE"_L1) || is("PORTUGUESE"_L1))
        return portuguese;
    if (is("AMERICAN"_L1) || is("ENGLISH"_L1))
        return english;
    // What the quick test did not match is tried once more with full Unicode upper-casing before
    // it is refused.
    const QString name = language.trimmed().toString().toUpper();
    if (name == u"BRAZILIAN PORTUGUESE" || name == u"PORTUGUESE")
        return portuguese;
    if (name == u"AMERICAN" || name == u"ENGLISH")
        return english;
    throw OracleError("ORA-12705: Cannot access NLS data files or invalid environment specified");
}

} // namespace

// One element of a compiled date model.
struct DateToken
{
    // The same elements serve formatting and reading, though some are refused when reading.
    // FillMode does not become a token: compileModel turns it into the fill flag of the tokens
    // after it.
    enum class Element {
        SignedYear, Year4, Year3, Year2, Year1, CommaYear, RoundYear4, RoundYear2, IsoYear,
        Century, Quarter, Month, MonthAbbreviation, MonthName, RomanMonth, WeekOfYear, IsoWeek,
        WeekOfMonth, DayOfYear, Day, DayOfWeek, DayAbbreviation, DayName, Julian, Hour12, Hour24,
        Minute, Second, SecondsOfDay, Meridian, MeridianDots, FillMode, ExactMode, Punctuation,
        QuotedText
    };
    enum class LetterCase { Upper, Capital, Lower };

    Element element;
    QString text;    // punctuation or quoted text
    QByteArray utf8; // the same, as a result holds it
    LetterCase letterCase = LetterCase::Upper;
    bool fill = true; // false after an odd number of FM
};

namespace {

using Element = DateToken::Element;
using LetterCase = DateToken::LetterCase;
using Token = DateToken;

struct ElementName
{
    const char16_t *name;
    Element element;
};

// Longest names first, so that "MONTH" wins over "MON" and "MM" over "M...".
constexpr ElementName kElements[] = {
    {u"SSSSS", Element::SecondsOfDay}, {u"SYYYY", Element::SignedYear},
    {u"Y,YYY", Element::CommaYear},    {u"MONTH", Element::MonthName},
    {u"A.M.", Element::MeridianDots},  {u"P.M.", Element::MeridianDots},
    {u"HH24", Element::Hour24},        {u"HH12", Element::Hour12},
    {u"YYYY", Element::Year4},         {u"RRRR", Element::RoundYear4},
    {u"IYYY", Element::IsoYear},       {u"DDD", Element::DayOfYear},
    {u"DAY", Element::DayName},        {u"YYY", Element::Year3},
    {u"MON", Element::MonthAbbreviation}, {u"YY", Element::Year2},
    {u"RR", Element::RoundYear2},      {u"CC", Element::Century},
    {u"MM", Element::Month},           {u"RM", Element::RomanMonth},
    {u"WW", Element::WeekOfYear},      {u"IW", Element::IsoWeek},
    {u"DD", Element::Day},             {u"DY", Element::DayAbbreviation},
    {u"HH", Element::Hour12},          {u"MI", Element::Minute},
    {u"SS", Element::Second},          {u"AM", Element::Meridian},
    {u"PM", Element::Meridian},        {u"FM", Element::FillMode},
    {u"FX", Element::ExactMode},       {u"Y", Element::Year1},
    {u"Q", Element::Quarter},          {u"W", Element::WeekOfMonth},
    {u"D", Element::DayOfWeek},        {u"J", Element::Julian},
};

// The case a name element is written in: "MONTH", "Month" or "month".
LetterCase caseOf(QStringView written)
{
    // The first two letters decide and dots are skipped: "Month" and "A.m." are Capital, "MOnth"
    // is Upper, "mONTH" is Lower. A single capital letter is Upper.
    QList<QChar> letters;
    for (QChar c : written)
        if (c.isLetter())
            letters.append(c);
    if (letters.isEmpty() || letters[0].isLower())
        return letters.isEmpty() ? LetterCase::Upper : LetterCase::Lower;
    return letters.size() > 1 && letters[1].isLower() ? LetterCase::Capital : LetterCase::Upper;
}

// Returns nullopt for an unclosed quote or for a letter or digit that begins no known element; an
// empty model compiles to no tokens. "FMDD/MM" becomes DD without fill, "/" and MM without fill.
std::optional<std::vector<Token>> compileModel(const QString &model)
{
    std::vector<Token> tokens;
    bool fill = true;
    qsizetype i = 0;
    while (i < model.size()) {
        const QChar c = model[i];
        if (c == u'"') {
            const qsizetype end = model.indexOf(u'"', i + 1);
            if (end < 0)
                return std::nullopt;
            const QString quoted = model.mid(i + 1, end - i - 1);
            tokens.push_back({Element::QuotedText, quoted, quoted.toUtf8()});
            i = end + 1;
            continue;
        }
        // Each such character, a blank included, is its own token. The comma of "Y,YYY" and the
        // dots of "A.M." do not get here, as the table search that starts at their first letter
        // consumes them.
        if (!c.isLetterOrNumber()) {
            tokens.push_back({Element::Punctuation, QString(c), QString(c).toUtf8()});
            ++i;
            continue;
        }
        const QStringView rest = QStringView(model).mid(i);
        // The first match in table order wins, so "DDDD" is read as DDD followed by D.
        const auto match = std::find_if(std::begin(kElements), std::end(kElements),
                                        [&](const ElementName &e) {
                                            return rest.startsWith(QStringView(e.name),
                                                                   Qt::CaseInsensitive);
                                        });
        if (match == std::end(kElements))
            return std::nullopt;
        const qsizetype length = QStringView(match->name).size();
        // A second FM turns padding on again: with "FMDD FMMM", 5 March gives "5 03".
        if (match->element == Element::FillMode)
            fill = !fill;
        else
            tokens.push_back({match->element, {}, {}, caseOf(rest.left(length)), fill});
        i += length;
    }
    return tokens;
}

QString withCase(const QString &upper, LetterCase letterCase)
{
    switch (letterCase) {
    case LetterCase::Upper:
        return upper;
    case LetterCase::Lower:
        return upper.toLower();
    case LetterCase::Capital:
        return oratext::initCap(upper);
    }
    return upper;
}

// Counts characters, not UTF-8 bytes, so "MARÇO" counts as 5.
template <size_t N>
int longest(const std::array<QString, N> &names)
{
    int n = 0;
    for (const QString &s : names)
        n = std::max(n, int(s.size()));
    return n;
}

template <size_t N>
QString nameText(const std::array<QString, N> &names, int index, const Token &t, bool padToLongest)
{
    // Pads a full name to the longest of its list, so that columns line up: English "MAY" under
    // MONTH takes the 9 characters of "SEPTEMBER". FM turns this off, and abbreviations do not ask
    // for it.
    QString s = withCase(names[index], t.letterCase);
    return padToLongest && t.fill ? s.leftJustified(longest(names)) : s;
}

int dayOfWeek(const QDate &d) // Sunday 1 .. Saturday 7
{
    return d.dayOfWeek() % 7 + 1;
}

QString romanMonth(int month)
{
    // The month must be 1 to 12; it is used as an index unchecked.
    static const char *const kRoman[] = {"I", "II", "III", "IV", "V", "VI",
                                         "VII", "VIII", "IX", "X", "XI", "XII"};
    return QString::fromLatin1(kRoman[month - 1]);
}

void formatElement(const Token &t, const Moment &at, const DateNames &names, Utf8Text &out)
{
    const CalendarDay &d = at.date;
    // Most year elements show the year without its sign; SYYYY writes the sign itself.
    const int year = std::abs(d.year);
    const int hour = at.msecs / 3'600'000;
    // Under FM the width asked for is 0, which leaves the number without leading zeros.
    const auto padded = [&](qint64 value, int width) { out.appendPadded(value, t.fill ? width : 0); };
    switch (t.element) {
    case Element::SignedYear:
        // A positive year gets a blank where the minus would stand, so 2024 comes out as " 2024".
        out.append(d.year < 0 ? '-' : ' ');
        return padded(year, 4);
    case Element::Year4:
    case Element::RoundYear4: return padded(year, 4);
    case Element::Year3: return padded(year % 1000, 3);
    case Element::Year2:
    case Element::RoundYear2: return padded(year % 100, 2);
    case Element::Year1: return out.appendNumber(year % 10);
    case Element::CommaYear:
        // The last three digits keep their zeros even under FM, since they follow a comma: 2024
        // gives "2,024".
        out.appendNumber(year / 1000);
        out.append(',');
        return out.appendPadded(year % 1000, 3);
    case Element::IsoYear: {
        int isoYear = 0;
        d.isoWeek(&isoYear);
        return padded(isoYear, 4);
    }
    // A century ends with its round year: 2000 gives 20 and 2001 gives 21.
    case Element::Century: return padded((d.year + 99) / 100, 2);
    case Element::Quarter: return out.appendNumber((d.month - 1) / 3 + 1);
    case Element::Month: return padded(d.month, 2);
    case Element::MonthAbbreviation: return out.append(nameText(names.monthAbbreviations, d.month - 1, t, false));
    case Element::MonthName: return out.append(nameText(names.months, d.month - 1, t, true));
    case Element::RomanMonth: {
        // Padded to 4, the length of "VIII", the longest numeral.
        const QString roman = withCase(romanMonth(d.month), t.letterCase);
        return out.append(t.fill ? roman.leftJustified(4) : roman);
    }
    // These weeks count from 1 January whatever its weekday: days 1 to 7 are week 1 and day 8
    // begins week 2. WeekOfMonth counts the same way from the 1st.
    case Element::WeekOfYear: return padded((d.dayOfYear() - 1) / 7 + 1, 2);
    case Element::IsoWeek: {
        int isoYear = 0;
        return padded(d.isoWeek(&isoYear), 2);
    }
    case Element::WeekOfMonth: return out.appendNumber((d.day - 1) / 7 + 1);
    case Element::DayOfYear: return padded(d.dayOfYear(), 3);
    case Element::Day: return padded(d.day, 2);
    case Element::DayOfWeek: return out.appendNumber(d.dayOfWeek());
    case Element::DayAbbreviation: return out.append(nameText(names.dayAbbreviations, d.dayOfWeek() - 1, t, false));
    case Element::DayName: return out.append(nameText(names.days, d.dayOfWeek() - 1, t, true));
    case Element::Julian: return padded(d.julianDay, 7);
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    case Element::Hour12: return padded(hour % 12 == 0 ? 12 : hour % 12, 2);
    case Element::Hour24: return padded(hour, 2);
    // Milliseconds are cut, not rounded, so 10:59:59.999 shows minute 59 and second 59.
    case Element::Minute: return padded(at.msecs / 60'000 % 60, 2);
    case Element::Second: return padded(at.msecs / 1000 % 60, 2);
    case Element::SecondsOfDay: return padded(at.msecs / 1000, 5);
    // The hour picks the word, not the model: "AM" in a model prints PM from noon on.
    case Element::Meridian: return out.append(withCase(hour < 12 ? u"AM"_s : u"PM"_s, t.letterCase));
    case Element::MeridianDots:
        return out.append(withCase(hour < 12 ? u"A.M."_s : u"P.M."_s, t.letterCase));
    case Element::Punctuation:
    case Element::QuotedText: return out.append(t.utf8);
    case Element::FillMode:
    case Element::ExactMode: return;
    }
}

// The fields read by TO_DATE, before they are checked and put together.
struct DateFields
{
    // An empty optional means that the text gave no such field, which lets the resolve functions
    // tell a default from a typed 0.
    std::optional<int> year, month, day, dayOfYear, hour12, hour24, minute, second,
        secondsOfDay, julian;
    std::optional<bool> afternoon;
    int yearDigits = 4;       // how many digits the year element stands for
    bool roundYear = false;   // RR rule
    bool lastTwoDigits = false; // RRRR written with two digits follows the RR rule too
};

// Reads the text element by element, as Oracle does without FX.
class DateReader
{
public:
    // Keeps references to both arguments, so they must outlive the reader. It reads one text,
    // since position and fields are not reset.
    DateReader(const QString &text, const DateNames &names)
        : m_text(text)
        , m_names(names)
    {
    }

    // Punctuation in the model accepts any run of punctuation or blanks in the text, or none, so
    // "01-02-2024" and "01022024" both fit DD/MM/YYYY. A text that ends early leaves the remaining
    // fields empty for the resolve functions to default; text left over is an error.
    DateFields read(const std::vector<Token> &tokens)
    {
        for (const Token &t : tokens) {
            if (t.element == Element::Punctuation) {
                skipPunctuation();
                continue;
            }
            skipBlanks();
            if (atEnd())
                break;
            readElement(t);
        }
        skipBlanks();
        if (!atEnd())
            throw OracleError(
                "ORA-01830: date format picture ends before converting entire input string");
        return m_fields;
    }

private:
    bool atEnd() const { return m_pos >= m_text.size(); }

    void skipBlanks()
    {
        while (!atEnd() && m_text[m_pos].isSpace())
            ++m_pos;
    }

    void skipPunctuation()
    {
        while (!atEnd() && !m_text[m_pos].isLetterOrNumber())
            ++m_pos;
    }

    // Takes up to maxDigits digits and accepts fewer, so "5/3/2024" reads under DD/MM/YYYY while
    // "20240305" splits properly under YYYYMMDD. Callers ask for at most 7 digits, which an int
    // holds.
    int number(int maxDigits)
    {
        int value = 0;
        int digits = 0;
        while (!atEnd() && digits < maxDigits && m_text[m_pos].isDigit()) {
            value = value * 10 + m_text[m_pos++].digitValue();
            ++digits;
        }
        if (digits == 0)
            throw OracleError(
                "ORA-01858: a non-numeric character was found where a numeric was expected");
        m_lastDigits = digits;
        return value;
    }

    // The index of the name the text starts with (whole names before abbreviations).
    template <size_t N>
    std::optional<int> name(const std::array<QString, N> &full, const std::array<QString, N> &abbr)
    {
        const QStringView rest = QStringView(m_text).mid(m_pos);
        // Full names go first: matching "MAI" in "MAIO" would leave an "O" behind for the next
        // element. As both lists are tried, MON accepts a full name and MONTH an abbreviation.
        for (const auto *list : {&full, &abbr}) {
            for (size_t i = 0; i < N; ++i) {
                if (rest.startsWith((*list)[i], Qt::CaseInsensitive)) {
                    m_pos += (*list)[i].size();
                    return int(i);
                }
            }
        }
        return std::nullopt;
    }

    static void set(std::optional<int> &field, int value)
    {
        // Catches two elements that fill the same field, such as MM with MON. HH12 and HH24 have
        // separate fields and may occur together.
        if (field)
            throw OracleError("ORA-01810: format code appears twice");
        field = value;
    }

    void readYear(int digits, bool roundYear)
    {
        set(m_fields.year, number(digits));
        m_fields.yearDigits = digits;
        m_fields.roundYear = roundYear;
        // Uses the digit count left by the number() call above, so no other number may be read in
        // between. "24" under RRRR sets this; "2024" does not.
        m_fields.lastTwoDigits = digits == 4 && roundYear && m_lastDigits <= 2;
    }

    void readElement(const Token &t)
    {
        switch (t.element) {
        case Element::SignedYear: {
            // Indexing is within bounds because read() calls here only with text remaining. The
            // sign is applied after readYear, which takes digits alone.
            const bool negative = m_text[m_pos] == u'-';
            if (negative || m_text[m_pos] == u'+')
                ++m_pos;
            readYear(4, false);
            if (negative)
                *m_fields.year = -*m_fields.year;
            return;
        }
        case Element::Year4: return readYear(4, false);
        case Element::Year3: return readYear(3, false);
        case Element::Year2: return readYear(2, false);
        case Element::Year1: return readYear(1, false);
        case Element::RoundYear4: return readYear(4, true);
        case Element::RoundYear2: return readYear(2, true);
        case Element::CommaYear: {
            // The comma is optional: "2,024" and "2024" both give 2 * 1000 + 24. yearDigits keeps
            // its default of 4, so the year is taken as it stands.
            const int thousands = number(1);
            if (!atEnd() && m_text[m_pos] == u',')
                ++m_pos;
            set(m_fields.year, thousands * 1000 + number(3));
            return;
        }
        case Element::Month: return set(m_fields.month, number(2));
        case Element::RomanMonth: {
            // Going down from 12 tries "VIII" before "VII", "VI" and "V", and "IV" before "I", so
            // a shorter numeral cannot match the start of a longer one.
            for (int m = 12; m >= 1; --m) { // longest numerals first
                if (QStringView(m_text).mid(m_pos).startsWith(romanMonth(m), Qt::CaseInsensitive)) {
                    m_pos += romanMonth(m).size();
                    return set(m_fields.month, m);
                }
            }
            throw OracleError("ORA-01843: not a valid month");
        }
        case Element::MonthAbbreviation:
        case Element::MonthName: {
            const auto m = name(m_names.months, m_names.monthAbbreviations);
            if (!m)
                throw OracleError("ORA-01843: not a valid month");
            return set(m_fields.month, *m + 1);
        }
        case Element::DayOfYear: return set(m_fields.dayOfYear, number(3));
        case Element::Day: return set(m_fields.day, number(2));
        case Element::DayOfWeek:
            // The weekday is read to move past it and then dropped; it is not compared with the
            // date. Weekday names below are treated alike, except that an unknown name fails.
            number(1);
            return;
        case Element::DayAbbreviation:
        case Element::DayName:
            if (!name(m_names.days, m_names.dayAbbreviations))
                throw OracleError("ORA-01846: not a valid day of the week");
            return;
        case Element::Julian: return set(m_fields.julian, number(7));
        case Element::Hour12: return set(m_fields.hour12, number(2));
        case Element::Hour24: return set(m_fields.hour24, number(2));
        case Element::Minute: return set(m_fields.minute, number(2));
        case Element::Second: return set(m_fields.second, number(2));
        case Element::SecondsOfDay: return set(m_fields.secondsOfDay, number(5));
        case Element::Meridian:
        case Element::MeridianDots: return readMeridian();
        case Element::QuotedText: {
            // The literal is trimmed because the blanks before it in the text have already been
            // skipped: a quoted " de " matches "de" in any case.
            if (!QStringView(m_text).mid(m_pos).startsWith(t.text.trimmed(), Qt::CaseInsensitive))
                throw OracleError("ORA-01861: literal does not match format string");
            m_pos += t.text.trimmed().size();
            return;
        }
        case Element::IsoYear:
        case Element::Century:
        case Element::Quarter:
        case Element::WeekOfYear:
        case Element::IsoWeek:
        case Element::WeekOfMonth:
            // These elements serve formatting alone. The error comes when reading reaches one, so
            // a text that ends before it does not raise it.
            throw OracleError("ORA-01820: format code cannot appear in date input format");
        case Element::Punctuation:
        case Element::FillMode:
        case Element::ExactMode: return;
        }
    }

    void readMeridian()
    {
        // Either spelling is accepted whichever one the model uses.
        for (const char16_t *word : {u"A.M.", u"P.M.", u"AM", u"PM"}) {
            const QStringView w(word);
            if (QStringView(m_text).mid(m_pos).startsWith(w, Qt::CaseInsensitive)) {
                m_pos += w.size();
                m_fields.afternoon = w.front() == u'P';
                return;
            }
        }
        throw OracleError("ORA-01855: AM/A.M. or PM/P.M. required");
    }

    const QString &m_text;
    const DateNames &m_names;
    qsizetype m_pos = 0;
    int m_lastDigits = 0;
    DateFields m_fields;
};

int resolveYear(const DateFields &f, const std::function<text::Days()> &now)
{
    // Without a year the current one is used. now is called just where a default or a century is
    // needed, so a full date does not read the clock here.
    if (!f.year)
        return text::fromDays(now()).date().year();
    const int year = *f.year;
    if (f.yearDigits == 4 && !f.lastTwoDigits)
        return year;
    const int current = text::fromDays(now()).date().year();
    if (f.roundYear) { // RR: the century that puts the year nearest today
        // With the current year 2024, 30 gives 2030 and 75 gives 1975. In 2060, 30 would give 2130
        // and 75 would give 2075.
        const int century = current / 100 * 100;
        const bool currentLow = current % 100 < 50;
        if (year < 50)
            return century + year + (currentLow ? 0 : 100);
        return century + year - (currentLow ? 100 : 0);
    }
    int scale = 1;
    for (int i = 0; i < f.yearDigits; ++i)
        scale *= 10;
    // Replaces the last yearDigits digits of the current year: in 2024, YY with 99 gives 2099, YYY
    // with 999 gives 2999 and Y with 7 gives 2027.
    return current - current % scale + year;
}

QTime resolveTime(const DateFields &f)
{
    // Seconds of the day settle the whole time; hour, minute and second fields are then ignored
    // without being checked.
    if (f.secondsOfDay) {
        if (*f.secondsOfDay > 86399)
            throw OracleError("ORA-01853: seconds in day must be between 0 and 86399");
        return QTime(0, 0).addSecs(*f.secondsOfDay);
    }
    int hour = 0;
    // A 24-hour field wins over a 12-hour one and over AM or PM.
    if (f.hour24) {
        if (*f.hour24 > 23)
            throw OracleError("ORA-01850: hour must be between 0 and 23");
        hour = *f.hour24;
    } else if (f.hour12) {
        if (*f.hour12 < 1 || *f.hour12 > 12)
            throw OracleError("ORA-01849: hour must be between 1 and 12");
        // 12 counts as 0 before the afternoon is added: 12 AM is 0, 12 PM is 12 and 3 PM is 15.
        // Without AM or PM the hour is taken as morning.
        hour = *f.hour12 % 12 + (f.afternoon.value_or(false) ? 12 : 0);
    }
    const int minute = f.minute.value_or(0);
    const int second = f.second.value_or(0);
    if (minute > 59)
        throw OracleError("ORA-01851: minutes must be between 0 and 59");
    if (second > 59)
        throw OracleError("ORA-01852: seconds must be between 0 and 59");
    return QTime(hour, minute, second);
}

QDate resolveDate(const DateFields &f, const std::function<text::Days()> &now)
{
    // A Julian day settles the date by itself; the other date fields are ignored.
    if (f.julian) {
        if (*f.julian < kFirstJulianDay || *f.julian > kLastJulianDay)
            throw OracleError("ORA-01854: julian date must be between 1 and 5373484");
        return QDate::fromJulianDay(*f.julian);
    }
    const int year = resolveYear(f, now);
    if (year == 0 || year < -4712 || year > 9999)
        throw OracleError(kYearOutOfRange);
    // The day of the year wins over month and day. Day 60 is 29/02 in 2024 and 01/03 in 2023.
    if (f.dayOfYear) {
        const QDate first(year, 1, 1);
        if (*f.dayOfYear < 1 || *f.dayOfYear > first.daysInYear())
            throw OracleError(
                "ORA-01848: day of year must be between 1 and 365 (366 for leap year)");
        return first.addDays(*f.dayOfYear - 1);
    }
    // A missing month is the current one and a missing day is the 1st, so "2023" under YYYY read
    // in May gives 01/05/2023.
    const int month = f.month ? *f.month : text::fromDays(now()).date().month();
    if (month < 1 || month > 12)
        throw OracleError("ORA-01843: not a valid month");
    const int day = f.day.value_or(1);
    if (day < 1 || day > 31)
        throw OracleError("ORA-01847: day of month must be between 1 and last day of month");
    // The test above admits 1 to 31 for any month; a date such as 30/02 is caught by isValid.
    const QDate date(year, month, day);
    if (!date.isValid())
        throw OracleError("ORA-01839: date not valid for month specified");
    return date;
}

enum class Unit { Century, Year, IsoYear, Quarter, Month, WeekOfYear, IsoWeek, WeekOfMonth,
                  WeekStart, Day, Hour, Minute };

Unit unitOf(const QString &text)
{
    // Several spellings share one unit, and the whole text must match one of them, blanks around
    // it and case aside. Note that D, DY and DAY mean the start of the week, while DD, DDD and J
    // mean the day.
    static const QHash<QString, Unit> units{
        {u"CC"_s, Unit::Century},   {u"SCC"_s, Unit::Century},   {u"SYYYY"_s, Unit::Year},
        {u"YYYY"_s, Unit::Year},    {u"YEAR"_s, Unit::Year},     {u"SYEAR"_s, Unit::Year},
        {u"YYY"_s, Unit::Year},     {u"YY"_s, Unit::Year},       {u"Y"_s, Unit::Year},
        {u"IYYY"_s, Unit::IsoYear}, {u"IYY"_s, Unit::IsoYear},   {u"IY"_s, Unit::IsoYear},
        {u"I"_s, Unit::IsoYear},    {u"Q"_s, Unit::Quarter},     {u"MONTH"_s, Unit::Month},
        {u"MON"_s, Unit::Month},    {u"MM"_s, Unit::Month},      {u"RM"_s, Unit::Month},
        {u"WW"_s, Unit::WeekOfYear}, {u"IW"_s, Unit::IsoWeek},   {u"W"_s, Unit::WeekOfMonth},
        {u"DAY"_s, Unit::WeekStart}, {u"DY"_s, Unit::WeekStart}, {u"D"_s, Unit::WeekStart},
        {u"DDD"_s, Unit::Day},      {u"DD"_s, Unit::Day},        {u"J"_s, Unit::Day},
        {u"HH"_s, Unit::Hour},      {u"HH12"_s, Unit::Hour},     {u"HH24"_s, Unit::Hour},
        {u"MI"_s, Unit::Minute},
    };
    const auto it = units.constFind(text.trimmed().toUpper());
    if (it == units.constEnd())
        throw OracleError(ora::kDateFormatNotRecognized);
    return *it;
}

QDate isoYearStart(int isoYear)
{
    // 4 January lies in ISO week 1 of its year, so that week's Monday starts the ISO year. In 2026
    // it is a Sunday, which gives 29/12/2025.
    const QDate jan4(isoYear, 1, 4);
    return jan4.addDays(1 - jan4.dayOfWeek());
}

// The first moment of the unit's period that holds dt.
QDateTime periodStart(const QDateTime &dt, Unit unit)
{
    const QDate d = dt.date();
    const QTime t = dt.time();
    switch (unit) {
    // Centuries start in years ending in 01, so 2000 goes back to 1901 and 2001 stays.
    case Unit::Century: return naive(QDate((d.year() - 1) / 100 * 100 + 1, 1, 1));
    case Unit::Year: return naive(QDate(d.year(), 1, 1));
    case Unit::IsoYear: {
        int isoYear = 0;
        d.weekNumber(&isoYear);
        return naive(isoYearStart(isoYear));
    }
    // Integer division finds the quarter's first month: August gives 7 / 3 * 3 + 1 = 7, July.
    case Unit::Quarter: return naive(QDate(d.year(), (d.month() - 1) / 3 * 3 + 1, 1));
    case Unit::Month: return naive(QDate(d.year(), d.month(), 1));
    // Weeks start on the weekday of 1 January: day 10 of the year goes back 9 % 7 = 2 days, to day
    // 8. WeekOfMonth does the same from the 1st.
    case Unit::WeekOfYear: return naive(d.addDays(-((d.dayOfYear() - 1) % 7)));
    case Unit::IsoWeek: return naive(d.addDays(1 - d.dayOfWeek()));
    case Unit::WeekOfMonth: return naive(d.addDays(-((d.day() - 1) % 7)));
    // Goes back to Sunday: QDate numbers Sunday 7, which gives 0 days, and Wednesday 3, which
    // gives 3.
    case Unit::WeekStart: return naive(d.addDays(-(d.dayOfWeek() % 7)));
    case Unit::Day: return naive(d);
    case Unit::Hour: return naive(d, QTime(t.hour(), 0));
    case Unit::Minute: return naive(d, QTime(t.hour(), t.minute()));
    }
    return dt;
}

} // namespace

// Defaulted here because moving or destroying the token list needs DateToken complete, and its
// definition is above.
DateModel::DateModel() = default;
DateModel::DateModel(DateModel &&) noexcept = default;
DateModel &DateModel::operator=(DateModel &&) noexcept = default;
DateModel::~DateModel() = default;

// Reports a bad model as nullopt, leaving the caller to choose what to do; compileOrThrow turns
// that into the Oracle error.
std::optional<DateModel> DateModel::compile(const QString &model)
{
    auto tokens = compileModel(model);
    if (!tokens)
        return std::nullopt;
    DateModel m;
    m.m_tokens = std::move(*tokens);
    return m;
}

DateModel DateModel::compileOrThrow(const QString &model)
{
    auto m = compile(model);
    if (!m)
        throw OracleError(ora::kDateFormatNotRecognized);
    return std::move(*m);
}

void DateModel::format(text::Days days, QStringView language, Utf8Text &out) const
{
    // The language is looked up at each call and is not part of the compiled model, so one model
    // serves any language. A bad language or date throws here, before anything is appended to out.
    const DateNames &names = namesFor(language);
    const Moment at = momentOf(days);
    for (const Token &t : m_tokens)
        formatElement(t, at, names, out);
}

text::Days DateModel::parse(const QString &text, QStringView language,
                            const std::function<text::Days()> &now) const
{
    // The fields are all read before any is checked, so a text that does not fit the model is
    // reported ahead of a value out of range.
    const DateFields fields = DateReader(text, namesFor(language)).read(m_tokens);
    return daysOf(naive(resolveDate(fields, now), resolveTime(fields)));
}

text::Days parseDate(const QString &text, const QString &model, QStringView language,
                     const std::function<text::Days()> &now)
{
    return DateModel::compileOrThrow(model).parse(text, language, now);
}

text::Days truncDate(text::Days days, const QString &unit)
{
    return daysOf(periodStart(dateTimeOf(days), unitOf(unit)));
}

text::Days roundDate(text::Days days, const QString &unit)
{
    const Unit u = unitOf(unit);
    const QDate d = dateTimeOf(days).date();
    switch (u) {
    // Adds half the period and truncates, so exactly half goes up: noon becomes the next day. The
    // same is done below with 1/48 of a day for 30 minutes, 1/2880 for 30 seconds and 3.5 days for
    // half a week.
    case Unit::Day: return truncDate(days + 0.5, unit);
    case Unit::Hour: return truncDate(days + 1.0 / 48, unit);
    case Unit::Minute: return truncDate(days + 1.0 / 2880, unit);
    case Unit::WeekOfYear:
    case Unit::IsoWeek:
    case Unit::WeekOfMonth:
    case Unit::WeekStart: return truncDate(days + 3.5, unit);
    // The 16th is the turning point in every month, whatever its length or the time of day. Months
    // are added to the 1st, so no day has to be clamped.
    case Unit::Month: return daysOf(QDate(d.year(), d.month(), 1).addMonths(d.day() >= 16 ? 1 : 0));
    case Unit::Quarter: {
        // The position of the month in its quarter, 0 to 2. A quarter rounds up from the 16th of
        // its middle month: 15/05 gives 01/04 and 16/05 gives 01/07.
        const int inQuarter = (d.month() - 1) % 3;
        const bool up = inQuarter == 2 || (inQuarter == 1 && d.day() >= 16);
        return daysOf(periodStart(naive(d), u).date().addMonths(up ? 3 : 0));
    }
    case Unit::Year: return daysOf(QDate(d.year() + (d.month() >= 7 ? 1 : 0), 1, 1));
    // The calendar year decides here, rounding up from July: 01/07/2025 gives the start of ISO
    // year 2026, 29/12/2025.
    case Unit::IsoYear: return daysOf(isoYearStart(d.year() + (d.month() >= 7 ? 1 : 0)));
    case Unit::Century: {
        // The first year of the century. From 2001, the year 2050 is 49 years on and stays, while
        // 2051 is 50 on and goes to 2101.
        const int start = (d.year() - 1) / 100 * 100 + 1;
        return daysOf(QDate(start + ((d.year() - start) >= 50 ? 100 : 0), 1, 1));
    }
    }
    return days;
}

text::Days addMonths(text::Days days, int months)
{
    const QDateTime dt = dateTimeOf(days);
    const QDate d = dt.date();
    QDate target = d.addMonths(months);
    // addMonths already shortens 31/01 plus one month to the end of February. This covers the
    // other direction, as a month's last day stays a last day: 28/02/2023 plus one month is 31/03,
    // not 28/03. The time of day is kept.
    if (d.day() == d.daysInMonth())
        target = QDate(target.year(), target.month(), target.daysInMonth());
    return daysOf(naive(target, dt.time()));
}

text::Days lastDay(text::Days days)
{
    const QDateTime dt = dateTimeOf(days);
    const QDate d = dt.date();
    return daysOf(naive(QDate(d.year(), d.month(), d.daysInMonth()), dt.time()));
}

double monthsBetween(text::Days later, text::Days earlier)
{
    const QDateTime a = dateTimeOf(later);
    const QDateTime b = dateTimeOf(earlier);
    const QDate da = a.date();
    const QDate db = b.date();
    const int months = (da.year() - db.year()) * 12 + da.month() - db.month();
    const bool bothLast = da.day() == da.daysInMonth() && db.day() == db.daysInMonth();
    // Equal days, or two month ends, give a whole number and the time of day is ignored:
    // 31/03/2023 against 28/02/2023 is exactly 1.
    if (da.day() == db.day() || bothLast)
        return months;
    const double time = double(a.time().msecsSinceStartOfDay() - b.time().msecsSinceStartOfDay())
                        / double(text::kMsecsPerDay);
    // The remainder counts in months of 31 days whatever the real length: 10/03 against 25/02 at
    // the same time is 1 - 15/31, about 0.52. The result is negative when later precedes earlier.
    return months + (da.day() - db.day() + time) / 31;
}

text::Days nextDay(text::Days days, const QString &dayName, const QString &language)
{
    const DateNames &names = namesFor(language);
    const QDateTime dt = dateTimeOf(days);
    // The abbreviation is the least that names the day; what follows it is not read.
    for (int day = 0; day < 7; ++day) {
        if (dayName.startsWith(names.dayAbbreviations[size_t(day)], Qt::CaseInsensitive)) {
            // Both weekdays are counted from Sunday as 0, and adding 7 keeps the difference from
            // going negative: from Monday to Friday is (5 + 7 - 1) % 7 = 4. The same weekday gives
            // 0, which becomes a full week, as the result must lie after the given date.
            const int ahead = (day + 7 - (dayOfWeek(dt.date()) - 1)) % 7;
            return daysOf(naive(dt.date().addDays(ahead == 0 ? 7 : ahead), dt.time()));
        }
    }
    throw OracleError("ORA-01846: not a valid day of the week");
}

} // namespace vorna::db::sqlite
