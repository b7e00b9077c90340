#include "platform/db/sqlite/OracleFunctions.h"

#include "platform/db/sqlite/CompiledArgument.h"
#include "platform/db/sqlite/ConnectionContext.h"
#include "platform/db/sqlite/OracleDates.h"
#include "platform/db/sqlite/OracleError.h"
#include "platform/db/sqlite/OracleNumbers.h"
#include "platform/db/sqlite/OracleOperators.h"
#include "platform/db/sqlite/OracleText.h"

#include <QRegularExpression>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

namespace vorna::db::sqlite {

using namespace Qt::StringLiterals;

namespace {

constexpr double kWholeLimit = 0x1p62; // beyond this a count or position is out of reach

// National settings of one call: the session's, overridden by an NLS parameter argument.
// Views of the session's texts or of the argument's compiled entry, for the call's length.
struct Nls
{
    NumericCharacters numeric;
    QStringView dateLanguage;
    QStringView dateFormat;
};

// What an NLS parameter text sets ("NLS_NUMERIC_CHARACTERS = ',.' NLS_DATE_LANGUAGE =
// AMERICAN"); the last of a setting counts.
struct NlsParameters
{
    std::optional<NumericCharacters> numeric;
    std::optional<QString> dateLanguage;

    static NlsParameters parse(const QString &text);

    void applyTo(Nls &nls) const
    {
        if (numeric)
            nls.numeric = *numeric;
        if (dateLanguage)
            nls.dateLanguage = *dateLanguage;
    }
};

NlsParameters NlsParameters::parse(const QString &text)
{
    static const QRegularExpression setting(
        uR"(\s*(\w+)\s*=\s*('(?:[^']|'')*'|.+?)\s*(?=\s\w+\s*=|$))"_s);
    NlsParameters parameters;
    qsizetype at = 0;
    while (at < text.size() && !text.mid(at).trimmed().isEmpty()) {
        const auto m = setting.match(text, at, QRegularExpression::NormalMatch,
                                     QRegularExpression::AnchorAtOffsetMatchOption);
        if (!m.hasMatch())
            throw OracleError(ora::kInvalidNlsParameter);
        const QString key = m.captured(1).toUpper();
        QString value = m.captured(2);
        if (value.startsWith(u'\''))
            value = value.mid(1, value.size() - 2).replace(u"''"_s, u"'"_s);
        if (key == u"NLS_NUMERIC_CHARACTERS") {
            if (value.size() != 2 || value[0] == value[1])
                throw OracleError(ora::kInvalidNlsParameter);
            parameters.numeric = NumericCharacters{value[0], value[1]};
        } else if (key == u"NLS_DATE_LANGUAGE") {
            parameters.dateLanguage = value;
        } else if (key != u"NLS_CURRENCY" && key != u"NLS_ISO_CURRENCY"
                   && key != u"NLS_DUAL_CURRENCY" && key != u"NLS_CALENDAR") {
            throw OracleError(ora::kInvalidNlsParameter);
        }
        at = m.capturedEnd(0);
    }
    return parameters;
}

// TO_CHAR's model: a number model formats a number, any other valid model a date.
struct CharModel
{
    std::optional<NumberModel> number;
    std::optional<DateModel> date;

    static CharModel compile(const QString &text)
    {
        CharModel m{NumberModel::compile(text), std::nullopt};
        if (!m.number)
            m.date = DateModel::compile(text);
        return m;
    }
};

// What a value is for Oracle's implicit conversions: DECODE, NULLIF, GREATEST and LEAST
// compare and return in the type of a leading argument.
enum class Kind { Null, Number, Text };

// One call of a function: reads the arguments with Oracle's rules and sets the result.
// An empty text is Oracle's null, as an argument and as a result.
class Call
{
public:
    Call(sqlite3_context *ctx, int argc, sqlite3_value **argv)
        : m_ctx(ctx)
        , m_argc(argc)
        , m_argv(argv)
    {
    }

    int count() const { return m_argc; }

    ConnectionContext &context() const
    {
        return *static_cast<ConnectionContext *>(sqlite3_user_data(m_ctx));
    }

    /// The session's decimal and group characters.
    NumericCharacters numeric() const
    {
        const NlsSettings &s = context().nls;
        return {s.decimalSeparator, s.groupSeparator};
    }

    /// The session's settings (views of them, valid during the call).
    Nls nls() const
    {
        const NlsSettings &s = context().nls;
        return {numeric(), s.dateLanguage, s.dateFormat};
    }

    /// The session's settings, overridden by the NLS parameter argument at index when given;
    /// parameters keeps the compiled argument the views may point into.
    Nls nls(int index, std::optional<CompiledArgument<NlsParameters>> &parameters) const
    {
        Nls n = nls();
        if (index < m_argc && !isNull(index)) {
            parameters.emplace(compiled<NlsParameters>(index, NlsParameters::parse));
            (*parameters)->applyTo(n);
        }
        return n;
    }

    /// The argument at index compiled by compile(text), once per statement while the
    /// argument holds the same text.
    template <typename T, typename Compile>
    CompiledArgument<T> compiled(int index, Compile compile) const
    {
        if (sqlite3_value_type(m_argv[index]) == SQLITE_TEXT)
            return CompiledArgument<T>::cached(m_ctx, index, m_argv[index], compile);
        return CompiledArgument<T>::once(compile(text(index)));
    }

    void requireAtLeast(int n) const
    {
        if (m_argc < n)
            throw OracleError(ora::kNotEnoughArguments);
    }

    bool isNull(int i) const
    {
        const int t = sqlite3_value_type(m_argv[i]);
        return t == SQLITE_NULL
               || ((t == SQLITE_TEXT || t == SQLITE_BLOB) && sqlite3_value_bytes(m_argv[i]) == 0);
    }

    bool anyNull() const
    {
        for (int i = 0; i < m_argc; ++i)
            if (isNull(i))
                return true;
        return false;
    }

    bool isNumeric(int i) const
    {
        const int t = sqlite3_value_type(m_argv[i]);
        return t == SQLITE_INTEGER || t == SQLITE_FLOAT;
    }

    Kind kind(int i) const
    {
        return isNull(i) ? Kind::Null : isNumeric(i) ? Kind::Number : Kind::Text;
    }

    /// The argument as text; a number as TO_CHAR writes it under the session's settings.
    QString text(int i) const
    {
        switch (sqlite3_value_type(m_argv[i])) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
            return QString::number(sqlite3_value_int64(m_argv[i]));
        case SQLITE_FLOAT:
            return numberToText(sqlite3_value_double(m_argv[i]), numeric());
        default:
            return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(m_argv[i])),
                                     sqlite3_value_bytes(m_argv[i]));
        }
    }

    /// The argument as a number; a text is read as TO_NUMBER reads it (or fails).
    std::optional<ParsedNumber> number(int i) const
    {
        if (isNull(i))
            return std::nullopt;
        switch (sqlite3_value_type(m_argv[i])) {
        case SQLITE_INTEGER:
            return ParsedNumber{double(sqlite3_value_int64(m_argv[i])), true};
        case SQLITE_FLOAT:
            return ParsedNumber{sqlite3_value_double(m_argv[i]), false};
        default:
            return parseNumber(text(i), numeric());
        }
    }

    /// A count, position or length argument: the number cut to a whole one, as Oracle does.
    std::optional<qint64> whole(int i) const
    {
        const auto n = number(i);
        if (!n)
            return std::nullopt;
        return qint64(std::clamp(std::trunc(n->value), -kWholeLimit, kWholeLimit));
    }

    /// A date argument: a number is a date-time value already; a text is read with the
    /// session's date format, as Oracle converts a text where a date is expected.
    std::optional<double> date(int i) const
    {
        if (isNull(i))
            return std::nullopt;
        if (isNumeric(i))
            return sqlite3_value_double(m_argv[i]);
        const Nls n = nls();
        return parseDate(text(i), n.dateFormat.toString(), n.dateLanguage, context().clock);
    }

    /// An argument read once, for functions that look at it more than once per call
    /// (DECODE compares its expression with every search).
    struct Arg
    {
        int index = 0;
        int type = SQLITE_NULL;
        std::string_view utf8; // a text's bytes
        bool null = true;      // SQL null, or an empty text or blob

        Kind kind() const
        {
            return null ? Kind::Null
                        : type == SQLITE_INTEGER || type == SQLITE_FLOAT ? Kind::Number : Kind::Text;
        }
    };

    Arg arg(int i) const
    {
        Arg a{i, sqlite3_value_type(m_argv[i]), {}, false};
        if (a.type == SQLITE_TEXT) {
            const auto *bytes = reinterpret_cast<const char *>(sqlite3_value_text(m_argv[i]));
            a.utf8 = {bytes, size_t(sqlite3_value_bytes(m_argv[i]))};
            a.null = a.utf8.empty();
        } else {
            a.null = a.type == SQLITE_NULL
                     || (a.type == SQLITE_BLOB && sqlite3_value_bytes(m_argv[i]) == 0);
        }
        return a;
    }

    /// Whether the argument at i equals the one at j, compared as kind (null equals null).
    bool equal(int i, int j, Kind as) const { return equal(arg(i), arg(j), as); }

    bool equal(const Arg &a, const Arg &b, Kind as) const
    {
        if (a.null || b.null)
            return a.null && b.null;
        if (as == Kind::Text)
            return sameText(a, b);
        if (a.type == SQLITE_INTEGER && b.type == SQLITE_INTEGER)
            return sqlite3_value_int64(m_argv[a.index]) == sqlite3_value_int64(m_argv[b.index]);
        return decimalValue(number(a.index)->value) == decimalValue(number(b.index)->value);
    }

    /// Whether two arguments read as the same text. Two texts compare by their bytes; only
    /// bytes that differ outside ASCII (where invalid UTF-8 may read alike) or a number
    /// written in the session's way take the way through QString.
    bool sameText(const Arg &a, const Arg &b) const
    {
        if (a.type == SQLITE_TEXT && b.type == SQLITE_TEXT) {
            if (sameBytes(a.utf8, b.utf8))
                return true;
            if (isAscii(a.utf8) || isAscii(b.utf8))
                return false;
        }
        return text(a.index) == text(b.index);
    }

    /// Negative, zero or positive as the argument at i orders before, with or after j.
    int compare(int i, int j, Kind as) const
    {
        if (as == Kind::Text)
            return text(i).compare(text(j));
        const double a = decimalValue(number(i)->value);
        const double b = decimalValue(number(j)->value);
        return a < b ? -1 : a > b ? 1 : 0;
    }

    void setNull() { sqlite3_result_null(m_ctx); }

    /// A result written in place; empty is null.
    void setText(const Utf8Text &s)
    {
        if (s.isEmpty())
            setNull();
        else
            sqlite3_result_text(m_ctx, s.data(), int(s.size()), SQLITE_TRANSIENT);
    }

    void setText(const QString &s)
    {
        if (s.isEmpty()) {
            setNull();
            return;
        }
        const QByteArray utf8 = s.toUtf8();
        sqlite3_result_text(m_ctx, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }

    void setNumber(double value, bool whole)
    {
        if (value == 0)
            value = 0; // no negative zero
        if (whole && std::trunc(value) == value && std::fabs(value) < 0x1p63)
            sqlite3_result_int64(m_ctx, qint64(value));
        else
            sqlite3_result_double(m_ctx, value);
    }

    void setInteger(qint64 value) { sqlite3_result_int64(m_ctx, value); }
    void setDate(double days) { sqlite3_result_double(m_ctx, days); }

    /// The argument itself (an empty text still becomes null).
    void setArgument(int i)
    {
        if (isNull(i))
            setNull();
        else
            sqlite3_result_value(m_ctx, m_argv[i]);
    }

    /// The argument converted to kind, as DECODE, GREATEST and LEAST return a value in the
    /// type of their first result.
    void setArgumentAs(int i, Kind as)
    {
        if (i < 0)
            setNull();
        else
            setArgumentAs(arg(i), as);
    }

    void setArgumentAs(const Arg &a, Kind as)
    {
        if (a.null)
            setNull();
        else if (as == Kind::Text && a.kind() == Kind::Number)
            setText(text(a.index));
        else if (as == Kind::Number && a.kind() != Kind::Number)
            setNumber(number(a.index)->value, number(a.index)->whole);
        else
            sqlite3_result_value(m_ctx, m_argv[a.index]);
    }

private:
    // DECODE's searches are mostly short codes that differ in their first byte: that byte
    // decides before a call to compare the rest.
    static bool sameBytes(std::string_view a, std::string_view b)
    {
        return a.size() == b.size() && (a.empty() || (a[0] == b[0] && a.substr(1) == b.substr(1)));
    }

    static bool isAscii(std::string_view s)
    {
        return std::all_of(s.begin(), s.end(), [](char c) { return (c & 0x80) == 0; });
    }

    sqlite3_context *m_ctx;
    int m_argc;
    sqlite3_value **m_argv;
};

// ---- Null handling and comparison ----

void nvl(Call &c)
{
    c.setArgument(c.isNull(0) ? 1 : 0);
}

void nvl2(Call &c)
{
    c.setArgument(c.isNull(0) ? 2 : 1);
}

void coalesce(Call &c)
{
    c.requireAtLeast(2);
    for (int i = 0; i < c.count(); ++i) {
        if (!c.isNull(i)) {
            c.setArgument(i);
            return;
        }
    }
    c.setNull();
}

void nullIf(Call &c)
{
    if (c.isNull(0) || c.equal(0, 1, c.kind(0)))
        c.setNull();
    else
        c.setArgument(0);
}

// DECODE(expr, search, result [, search, result]... [, default]): null matches null; expr and
// each search compare in the first search's type (expr's when that is null); the result
// takes the first result's type. Searches are evaluated only up to the match.
void decode(Call &c)
{
    c.requireAtLeast(3);
    const Call::Arg expression = c.arg(0);
    const Call::Arg firstSearch = c.arg(1);
    const Kind compareAs = firstSearch.kind() != Kind::Null ? firstSearch.kind() : expression.kind();
    const Call::Arg firstResult = c.arg(2);
    int chosen = c.count() % 2 == 0 ? c.count() - 1 : -1;
    for (int i = 1; i + 1 < c.count(); i += 2) {
        const Call::Arg search = i == 1 ? firstSearch : c.arg(i);
        if (c.equal(expression, search, compareAs == Kind::Null ? search.kind() : compareAs)) {
            chosen = i + 1;
            break;
        }
    }
    if (chosen < 0)
        c.setNull();
    else
        c.setArgumentAs(chosen == 2 ? firstResult : c.arg(chosen), firstResult.kind());
}

// GREATEST and LEAST: null when any argument is null; compared and returned in the first
// argument's type.
void extreme(Call &c, int sign)
{
    c.requireAtLeast(1);
    if (c.anyNull()) {
        c.setNull();
        return;
    }
    const Kind as = c.kind(0);
    int best = 0;
    for (int i = 1; i < c.count(); ++i)
        if (c.compare(i, best, as) * sign > 0)
            best = i;
    c.setArgumentAs(best, as);
}

void greatest(Call &c)
{
    extreme(c, 1);
}

void least(Call &c)
{
    extreme(c, -1);
}

// ---- Conversion ----

void toNumber(Call &c)
{
    if (c.anyNull()) {
        c.setNull();
        return;
    }
    if (c.isNumeric(0)) {
        c.setArgument(0);
        return;
    }
    std::optional<CompiledArgument<NlsParameters>> parameters;
    const Nls nls = c.nls(2, parameters);
    if (c.count() == 1) {
        const ParsedNumber n = parseNumber(c.text(0), nls.numeric);
        c.setNumber(n.value, n.whole);
        return;
    }
    const auto model = c.compiled<NumberModel>(1, NumberModel::compileOrThrow);
    const ParsedNumber n = parseNumber(c.text(0), *model, nls.numeric);
    c.setNumber(n.value, n.whole);
}

// TO_CHAR(number | date | text [, model [, nls]]). A date is a number here, so the model
// tells them apart: a number model formats a number, any other valid model a date.
void toChar(Call &c)
{
    if (c.anyNull()) {
        c.setNull();
        return;
    }
    if (c.count() == 1) {
        c.setText(c.text(0));
        return;
    }
    std::optional<CompiledArgument<NlsParameters>> parameters;
    const Nls nls = c.nls(2, parameters);
    const auto model = c.compiled<CharModel>(1, CharModel::compile);
    Utf8Text out;
    if (model->number) {
        formatNumber(c.number(0)->value, *model->number, nls.numeric, out);
    } else if (model->date) {
        model->date->format(*c.date(0), nls.dateLanguage, out);
    } else {
        throw OracleError(c.isNumeric(0) ? ora::kInvalidNumberFormat
                                         : ora::kDateFormatNotRecognized);
    }
    c.setText(out);
}

// TO_DATE(text [, model [, nls]]); a date given where the text is expected comes back as is.
void toDate(Call &c)
{
    if (c.anyNull()) {
        c.setNull();
        return;
    }
    if (c.count() == 1 && c.isNumeric(0)) {
        c.setArgument(0);
        return;
    }
    std::optional<CompiledArgument<NlsParameters>> parameters;
    const Nls nls = c.nls(2, parameters);
    if (c.count() == 1) {
        c.setDate(parseDate(c.text(0), nls.dateFormat.toString(), nls.dateLanguage, c.context().clock));
        return;
    }
    const auto model = c.compiled<DateModel>(1, DateModel::compileOrThrow);
    c.setDate(model->parse(c.text(0), nls.dateLanguage, c.context().clock));
}

// ---- Numbers and dates ----

// Whether TRUNC or ROUND got a date unit ("MM") rather than decimal places.
bool hasDateUnit(const Call &c)
{
    if (c.count() < 2 || c.kind(1) != Kind::Text)
        return false;
    const QString unit = c.text(1).trimmed();
    return !unit.isEmpty() && unit[0].isLetter();
}

template <double (*OnNumber)(double, int), double (*OnDate)(double, const QString &)>
void truncOrRound(Call &c)
{
    if (c.anyNull()) {
        c.setNull();
        return;
    }
    if (hasDateUnit(c)) {
        c.setDate(OnDate(*c.date(0), c.text(1)));
        return;
    }
    const ParsedNumber n = *c.number(0);
    const int places = c.count() == 2 ? int(std::clamp<qint64>(*c.whole(1), -1000, 1000)) : 0;
    c.setNumber(OnNumber(n.value, places), n.whole);
}

// MOD(m, n): m when n is 0, else the remainder with m's sign, exact on the decimals the
// operands stand for (MOD(1.1, 0.1) is 0): both are scaled to whole numbers by their
// decimal places.
void mod(Call &c)
{
    if (c.anyNull()) {
        c.setNull();
        return;
    }
    const ParsedNumber m = *c.number(0);
    const ParsedNumber n = *c.number(1);
    const double dm = decimalValue(m.value);
    const double dn = decimalValue(n.value);
    if (dn == 0) {
        c.setNumber(dm, m.whole);
        return;
    }
    const int places = std::max(decimalPlaces(dm), decimalPlaces(dn));
    const double scale = std::pow(10.0, places);
    if (places > 15 || std::fabs(dm) * scale >= 0x1p53 || std::fabs(dn) * scale >= 0x1p53) {
        c.setNumber(std::fmod(dm, dn), false);
        return;
    }
    const qint64 a = std::llround(dm * scale);
    const qint64 b = std::llround(dn * scale);
    c.setNumber(double(a % b) / scale, m.whole && n.whole);
}

template <double (*Op)(double)>
void unaryNumber(Call &c)
{
    const auto n = c.number(0);
    if (!n)
        c.setNull();
    else
        c.setNumber(Op(n->value), n->whole);
}

double signOf(double v)
{
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

double absolute(double v)
{
    return std::fabs(v);
}

void sign(Call &c)
{
    const auto n = c.number(0);
    if (!n)
        c.setNull();
    else
        c.setInteger(qint64(signOf(n->value)));
}

void sysdate(Call &c)
{
    // Oracle's DATE holds whole seconds.
    const qint64 ms = std::llround(c.context().clock() * double(text::kMsecsPerDay));
    c.setDate(double(ms - ((ms % 1000) + 1000) % 1000) / double(text::kMsecsPerDay));
}

void addMonthsFn(Call &c)
{
    if (c.anyNull()) {
        c.setNull();
        return;
    }
    const qint64 months = std::clamp<qint64>(*c.whole(1), -120000, 120000);
    c.setDate(addMonths(*c.date(0), int(months)));
}

void lastDayFn(Call &c)
{
    if (c.isNull(0))
        c.setNull();
    else
        c.setDate(lastDay(*c.date(0)));
}

void monthsBetweenFn(Call &c)
{
    if (c.anyNull()) {
        c.setNull();
        return;
    }
    const double months = monthsBetween(*c.date(0), *c.date(1));
    c.setNumber(months, std::trunc(months) == months);
}

void nextDayFn(Call &c)
{
    if (c.anyNull()) {
        c.setNull();
        return;
    }
    c.setDate(nextDay(*c.date(0), c.text(1), c.context().nls.dateLanguage));
}

// ---- Text ----

void user(Call &c)
{
    c.setText(c.context().userName);
}

// CONCAT and the || operator: null operands count as empty text, as Oracle concatenates.
void concatenate(Call &c)
{
    QString result;
    for (int i = 0; i < c.count(); ++i)
        result += c.text(i);
    c.setText(result);
}

void lengthFn(Call &c)
{
    if (c.isNull(0))
        c.setNull();
    else
        c.setInteger(oratext::length(c.text(0)));
}

void substrFn(Call &c)
{
    if (c.anyNull()) {
        c.setNull();
        return;
    }
    const std::optional<qint64> length = c.count() == 3 ? c.whole(2) : std::nullopt;
    c.setText(oratext::substr(c.text(0), *c.whole(1), length));
}

template <bool Left>
void padFn(Call &c)
{
    if (c.anyNull()) {
        c.setNull();
        return;
    }
    const QString fill = c.count() == 3 ? c.text(2) : u" "_s;
    c.setText(oratext::pad(c.text(0), *c.whole(1), fill, Left));
}

void instrFn(Call &c)
{
    if (c.anyNull()) {
        c.setNull();
        return;
    }
    const qint64 position = c.count() >= 3 ? *c.whole(2) : 1;
    const qint64 occurrence = c.count() == 4 ? *c.whole(3) : 1;
    if (occurrence < 1)
        throw OracleError(("ORA-01428: argument '" + QString::number(occurrence)
                           + "' is out of range").toStdString());
    c.setInteger(oratext::instr(c.text(0), c.text(1), position, occurrence));
}

void replaceFn(Call &c)
{
    if (c.isNull(0)) {
        c.setNull();
        return;
    }
    QString s = c.text(0);
    if (!c.isNull(1))
        s.replace(c.text(1), c.count() == 3 ? c.text(2) : QString());
    c.setText(s);
}

template <bool Leading, bool Trailing>
void trimFn(Call &c)
{
    if (c.anyNull()) {
        c.setNull();
        return;
    }
    const QString set = c.count() == 2 ? c.text(1) : u" "_s;
    c.setText(oratext::trim(c.text(0), set, Leading, Trailing));
}

template <QString (*Op)(const QString &)>
void caseFn(Call &c)
{
    if (c.isNull(0))
        c.setNull();
    else
        c.setText(Op(c.text(0)));
}

QString upper(const QString &s)
{
    return s.toUpper();
}

QString lower(const QString &s)
{
    return s.toLower();
}

// like(pattern, text [, escape]) is how SQLite calls "text LIKE pattern [ESCAPE escape]".
void likeFn(Call &c)
{
    if (c.anyNull()) {
        c.setNull();
        return;
    }
    std::optional<char32_t> escape;
    if (c.count() == 3) {
        const std::u32string e = c.text(2).toStdU32String();
        if (e.size() != 1)
            throw OracleError("ORA-01425: escape character must be character string of length 1");
        escape = e[0];
    }
    c.setInteger(oratext::like(c.text(1), c.text(0), escape) ? 1 : 0);
}

// ---- Registration ----

template <void (*Body)(Call &)>
void sqlFunction(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    try {
        Call call(ctx, argc, argv);
        Body(call);
    } catch (const OracleError &e) {
        sqlite3_result_error(ctx, e.what(), -1);
    } catch (const std::bad_alloc &) {
        sqlite3_result_error_nomem(ctx);
    } catch (const std::exception &e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

struct FunctionSpec
{
    const char *name;
    int minArgs; // -1: any count, checked by the function
    int maxArgs;
    ScalarFunction fn;
    bool deterministic = true;
};

const FunctionSpec kFunctions[] = {
    {"NVL", 2, 2, sqlFunction<nvl>},
    {"NVL2", 3, 3, sqlFunction<nvl2>},
    {"COALESCE", -1, -1, sqlFunction<coalesce>},
    {"NULLIF", 2, 2, sqlFunction<nullIf>},
    {"DECODE", -1, -1, sqlFunction<decode>},
    {"GREATEST", -1, -1, sqlFunction<greatest>},
    {"LEAST", -1, -1, sqlFunction<least>},
    {"TO_NUMBER", 1, 3, sqlFunction<toNumber>},
    {"TO_CHAR", 1, 3, sqlFunction<toChar>},
    {"TO_DATE", 1, 3, sqlFunction<toDate>, false}, // a year or month left out is today's
    {"TRUNC", 1, 2, sqlFunction<truncOrRound<truncNumber, truncDate>>},
    {"ROUND", 1, 2, sqlFunction<truncOrRound<roundNumber, roundDate>>},
    {"MOD", 2, 2, sqlFunction<mod>},
    {"ABS", 1, 1, sqlFunction<unaryNumber<absolute>>},
    {"CEIL", 1, 1, sqlFunction<unaryNumber<ceilNumber>>},
    {"FLOOR", 1, 1, sqlFunction<unaryNumber<floorNumber>>},
    {"SIGN", 1, 1, sqlFunction<sign>},
    // Deterministic: SQLite then reads the clock once per run of a statement, which is
    // Oracle's SYSDATE (one value for every row) and spares a clock read per row.
    {"SYSDATE", 0, 0, sqlFunction<sysdate>},
    {"ADD_MONTHS", 2, 2, sqlFunction<addMonthsFn>},
    {"LAST_DAY", 1, 1, sqlFunction<lastDayFn>},
    {"MONTHS_BETWEEN", 2, 2, sqlFunction<monthsBetweenFn>},
    {"NEXT_DAY", 2, 2, sqlFunction<nextDayFn>},
    {"USER", 0, 0, sqlFunction<user>, false},
    {"CONCAT", 2, 2, sqlFunction<concatenate>},
    {"ORA_CONCAT", -1, -1, sqlFunction<concatenate>},
    {"LENGTH", 1, 1, sqlFunction<lengthFn>},
    {"SUBSTR", 2, 3, sqlFunction<substrFn>},
    {"LPAD", 2, 3, sqlFunction<padFn<true>>},
    {"RPAD", 2, 3, sqlFunction<padFn<false>>},
    {"INSTR", 2, 4, sqlFunction<instrFn>},
    {"REPLACE", 2, 3, sqlFunction<replaceFn>},
    {"TRIM", 1, 2, sqlFunction<trimFn<true, true>>},
    {"LTRIM", 1, 2, sqlFunction<trimFn<true, false>>},
    {"RTRIM", 1, 2, sqlFunction<trimFn<false, true>>},
    {"UPPER", 1, 1, sqlFunction<caseFn<upper>>},
    {"LOWER", 1, 1, sqlFunction<caseFn<lower>>},
    {"INITCAP", 1, 1, sqlFunction<caseFn<oratext::initCap>>},
    {"LIKE", 2, 3, sqlFunction<likeFn>},
};

} // namespace

void registerOracleFunctions(ConnectionContext &context)
{
    for (const FunctionSpec &f : kFunctions) {
        const QString name = QString::fromLatin1(f.name);
        for (int n = f.minArgs; n <= f.maxArgs; ++n)
            context.addFunction(name, n, f.fn, f.deterministic);
    }
    registerOracleOperators(context);
}

} // namespace vorna::db::sqlite
