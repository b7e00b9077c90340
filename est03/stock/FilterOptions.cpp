/*
 * Turns option words into a FilterOptions and back again. Reading runs through one table of rules:
 * readOptionWords looks up each name, and its rule checks the values and stores them, throwing
 * BadOption at the first one refused. Choices are stored as positions in the name lists below,
 * which filterOptionWords uses to turn them into words again. A new option needs both a rule and a
 * line in that writer, or a saved set loses it.
 */
#include "est03/stock/FilterOptions.h"

#include "est03/stock/StockGroupings.h"

#include <algorithm>

namespace vorna::est03::stock {

namespace {

// The position of a name is the number stored: "miudos" is element 2 of the classes array, and
// "only" is stored as 2. Reordering a list shifts those numbers, and renaming an entry makes words
// already saved unreadable.
const QStringList kClasses = {"tendal", "desossa", "miudos", "subproduto"};
const QStringList kBlocked = {"list", "hide", "only"};
const QStringList kOrders = {"code", "description"};

// Checks that the text converts to a signed 64-bit number but returns the text itself, so "007"
// keeps its zeros.
QString integer(const QString &option, const QString &value)
{
    bool ok = false;
    value.toLongLong(&ok);
    if (!ok)
        throw BadOption{option + ": not a whole number: " + value};
    return value;
}

int choice(const QString &option, const QString &value, const QStringList &choices)
{
    const qsizetype i = choices.indexOf(value);
    if (i < 0)
        throw BadOption{option + ": expected " + choices.join('|') + ": " + value};
    return int(i);
}

// The separators keep the two formats apart: "05/03/2024" fails the first and reads as 5 March
// through the second. A day that does not exist, such as "2024-02-30", fails both and throws.
QDate date(const QString &option, const QString &value)
{
    for (const char *format : {"yyyy-MM-dd", "dd/MM/yyyy"}) {
        const QDate d = QDate::fromString(value, QString::fromLatin1(format));
        if (d.isValid())
            return d;
    }
    throw BadOption{option + ": not a date (YYYY-MM-DD or DD/MM/YYYY): " + value};
}

// Blank parts are dropped, so "12, ,34" gives "12" and "34", and an empty value gives an empty
// list.
QStringList list(const QString &value)
{
    QStringList items;
    for (const QString &item : value.split(','))
        if (!item.trimmed().isEmpty())
            items << item.trimmed();
    return items;
}

// Case is ignored and a repeated class changes nothing: "Miudos,tendal,tendal" gives {true, false,
// true, false}.
std::array<bool, 4> classes(const QString &option, const QString &value)
{
    std::array<bool, 4> chosen{};
    for (const QString &item : list(value))
        chosen[std::size_t(choice(option, item.toLower(), kClasses))] = true;
    // A value of only commas or blanks yields no items, so choice() had nothing to refuse.
    if (chosen == std::array<bool, 4>{})
        throw BadOption{option + ": at least one of " + kClasses.join(',')};
    return chosen;
}

using Rule = OptionRule<FilterOptions>;
using O = FilterOptions;
using V = const QStringList &;
using N = const QString &;

// An option holding a code typed into a field.
Rule code(const char *name, std::optional<QString> O::*field)
{
    // The lambda keeps its own copy of the member pointer, so the rule stays usable after this
    // call and writes into whichever object it is handed.
    return {name, 1, [field](O &o, N n, V v) { o.*field = integer(n, v[0]); }};
}

// An option holding a text field's text as given: a part of a chamber position, which the
// report compares with the same part of the address's description ("A", "01").
Rule textField(const char *name, std::optional<QString> O::*field)
{
    return {name, 1, [field](O &o, N, V v) { o.*field = v[0]; }};
}

Rule flag(const char *name, void (*set)(O &))
{
    return {name, 0, [set](O &o, N, V) { set(o); }};
}

QString isoDate(const QDate &d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace

// The table is built on the first call and then shared. The two values of a period or of the age
// are checked one by one and not against each other, so a reversed range passes here.
const std::vector<OptionRule<FilterOptions>> &filterOptionRules()
{
    static const std::vector<Rule> table = {
        code("--company", &O::company),
        code("--warehouse", &O::warehouse),
        code("--line", &O::line),
        code("--chamber", &O::chamber),
        code("--contract", &O::contract),
        code("--conservation", &O::conservation),
        code("--product", &O::product),
        code("--mix", &O::mix),
        {"--sif", 1, [](O &o, N, V v) { o.sif = list(v[0]); }},
        {"--species", 1, [](O &o, N, V v) { o.species = list(v[0]); }},
        {"--lots", 1, [](O &o, N, V v) { o.lots = list(v[0]); }},
        {"--classes", 1, [](O &o, N n, V v) { o.classes = classes(n, v[0]); }},
        {"--base-date", 1, [](O &o, N n, V v) { o.baseDate = date(n, v[0]); }},
        {"--production", 2, [](O &o, N n, V v) { o.production = {date(n, v[0]), date(n, v[1])}; }},
        {"--packing", 2, [](O &o, N n, V v) { o.packing = {date(n, v[0]), date(n, v[1])}; }},
        {"--age", 2, [](O &o, N n, V v) { o.age = {integer(n, v[0]), integer(n, v[1])}; }},
        flag("--available-only", [](O &o) { o.availableOnly = true; }),
        {"--blocked", 1, [](O &o, N n, V v) { o.blocked = choice(n, v[0], kBlocked); }},
        {"--grouping", 1, [](O &o, N n, V v) { o.grouping = intInRange(n, v[0], 0, int(stockGroupings().size()) - 1); }},
        flag("--analytic", [](O &o) { o.reportType = 0; }),
        flag("--synthetic", [](O &o) { o.reportType = 1; }),
        {"--order", 1, [](O &o, N n, V v) { o.order = choice(n, v[0], kOrders); }},
        flag("--split-addressed", [](O &o) { o.splitAddressed = true; }),
        code("--address", &O::address),
        textField("--street", &O::street),
        textField("--column", &O::column),
        textField("--level", &O::level),
        textField("--apt", &O::apt),
    };
    return table;
}

// Both ends are allowed. The value is appended after the arg() calls, so a "%1" typed in it is
// shown unchanged.
int intInRange(const QString &option, const QString &value, int first, int last)
{
    bool ok = false;
    const int n = value.toInt(&ok);
    if (!ok || n < first || n > last)
        throw BadOption{option + QStringLiteral(": expected %1 to %2: ").arg(first).arg(last) + value};
    return n;
}

// Works on the names because both flags write reportType: once the words are read, the options
// show only the later one.
void checkFilterOptionsTogether(const QStringList &given)
{
    if (given.contains(QStringLiteral("--analytic")) && given.contains(QStringLiteral("--synthetic")))
        throw BadOption{QStringLiteral("--analytic and --synthetic exclude each other")};
}

// Options are filled word by word, so a throw can leave the earlier ones already set. The caller's
// list gets the names only once both checks have passed.
void readFilterOptions(const QStringList &words, FilterOptions &options, QStringList *given)
{
    QStringList seen;
    readOptionWords(words, filterOptionRules(), options, seen);
    checkFilterOptionsTogether(seen);
    if (given)
        *given << seen;
}

// Unset filters leave no word, so the words restore the same options only when read into a default
// FilterOptions; read over a filled one, its other filters remain.
QStringList filterOptionWords(const FilterOptions &o)
{
    QStringList w;
    const auto text = [&w](const char *name, const std::optional<QString> &value) {
        if (value)
            w << QString::fromLatin1(name) << *value;
    };
    // Joins with the comma that list() splits at: "12" and "34" become "12,34".
    const auto items = [&w](const char *name, const QStringList &values) {
        if (!values.isEmpty())
            w << QString::fromLatin1(name) << values.join(',');
    };
    const auto period = [&w](const char *name, const std::optional<std::pair<QDate, QDate>> &dates) {
        if (dates)
            w << QString::fromLatin1(name) << isoDate(dates->first) << isoDate(dates->second);
    };
    text("--company", o.company);
    text("--warehouse", o.warehouse);
    text("--line", o.line);
    text("--chamber", o.chamber);
    text("--contract", o.contract);
    text("--conservation", o.conservation);
    text("--product", o.product);
    text("--mix", o.mix);
    items("--sif", o.sif);
    items("--species", o.species);
    items("--lots", o.lots);
    // Turns the flags back into names by position: {true, false, true, false} becomes
    // "tendal,miudos".
    if (o.classes) {
        QStringList chosen;
        for (std::size_t c = 0; c < o.classes->size(); ++c)
            if ((*o.classes)[c])
                chosen << kClasses[qsizetype(c)];
        items("--classes", chosen);
    }
    if (o.baseDate)
        w << QStringLiteral("--base-date") << isoDate(*o.baseDate);
    period("--production", o.production);
    period("--packing", o.packing);
    if (o.age)
        w << QStringLiteral("--age") << o.age->first << o.age->second;
    if (o.availableOnly)
        w << QStringLiteral("--available-only");
    if (o.blocked)
        w << QStringLiteral("--blocked") << kBlocked.value(*o.blocked);
    // Grouping, report type and order have no unset state, so they are written even at their
    // defaults and replace what the target holds.
    w << QStringLiteral("--grouping") << QString::number(o.grouping);
    w << (o.reportType == 0 ? QStringLiteral("--analytic") : QStringLiteral("--synthetic"));
    w << QStringLiteral("--order") << kOrders.value(o.order);
    if (o.splitAddressed)
        w << QStringLiteral("--split-addressed");
    text("--address", o.address);
    text("--street", o.street);
    text("--column", o.column);
    text("--level", o.level);
    text("--apt", o.apt);
    return w;
}

} // namespace vorna::est03::stock
