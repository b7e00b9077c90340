#include "platform/db/sqlite/SelectList.h"

#include "platform/db/sqlite/OracleTokens.h"

#include <algorithm>
#include <iterator>

namespace vorna::db::sqlite {

using namespace tokens;

namespace {

// Oracle's words that read as a name but give a value.
bool isPseudoColumn(const Token &t)
{
    static const char *const words[] = {"SYSDATE", "SYSTIMESTAMP", "CURRENT_DATE", "USER", "UID", "NULL"};
    return std::any_of(std::begin(words), std::end(words), [&](const char *w) { return isWord(t, w); });
}

bool isDateConstant(const Token &t)
{
    return isWord(t, "SYSDATE") || isWord(t, "SYSTIMESTAMP") || isWord(t, "CURRENT_DATE");
}

// The pieces of tokens between depth-0 separators for which isSeparator says true; each
// separator starts the piece after it.
template <class Separator>
QList<QList<Token>> splitAtDepth0(const QList<Token> &tokens, Separator isSeparator)
{
    QList<QList<Token>> pieces(1);
    int depth = 0;
    for (int i = 0; i < tokens.size(); ++i) {
        const QString &text = tokens[i].text;
        depth += text == QLatin1String("(") ? 1 : text == QLatin1String(")") ? -1 : 0;
        if (depth == 0 && isSeparator(tokens, i))
            pieces.append(QList<Token>());
        pieces.last().append(tokens[i]);
    }
    return pieces;
}

bool isDate(const QList<Token> &t);

// Numbers written in the text, with * / and parentheses between them (1, 1/24, (2 * 3)).
bool isNumberText(const QList<Token> &t)
{
    return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](const Token &token) {
        return (token.kind == Kind::Other && !token.text.isEmpty() && token.text[0].isDigit())
            || token.text == QLatin1String("*") || token.text == QLatin1String("/") || token.text == QLatin1String("(")
            || token.text == QLatin1String(")");
    });
}

// The arguments of the call whose "(" is at open and ")" is the last token.
QList<QList<Token>> arguments(const QList<Token> &t, int open)
{
    const QList<Token> inner = t.mid(open + 1, t.size() - open - 2);
    QList<QList<Token>> args = splitAtDepth0(inner, [](const QList<Token> &s, int i) { return s[i].text == QLatin1String(","); });
    for (int a = 1; a < args.size(); ++a)
        args[a].removeFirst(); // the comma
    return args;
}

bool isDateCall(const QList<Token> &t)
{
    if (t.size() < 3 || t[0].kind != Kind::Word || t[1].text != QLatin1String("(") || matchingParen(t, 1) != t.size() - 1)
        return false;
    const QList<QList<Token>> args = arguments(t, 1);
    const auto anyDate = [&](qsizetype from) {
        return std::any_of(args.begin() + std::min(from, args.size()), args.end(), isDate);
    };
    for (const char *f : {"TO_DATE", "ADD_MONTHS", "LAST_DAY", "NEXT_DAY", "NEW_TIME"})
        if (isWord(t[0], f))
            return true;
    for (const char *f : {"TRUNC", "ROUND", "MAX", "MIN"})
        if (isWord(t[0], f))
            return !args.isEmpty() && isDate(args[0]);
    for (const char *f : {"NVL", "COALESCE", "GREATEST", "LEAST"})
        if (isWord(t[0], f))
            return anyDate(0);
    return isWord(t[0], "NVL2") && anyDate(1);
}

// Whether the expression gives a date, as far as its own text tells: SYSDATE, a DATE
// literal, a date function, a date plus or minus days. A column's type is the table's.
bool isDate(const QList<Token> &t)
{
    if (t.isEmpty())
        return false;
    if (t.size() >= 2 && t[0].text == QLatin1String("(") && matchingParen(t, 0) == t.size() - 1)
        return isDate(t.mid(1, t.size() - 2));
    if (t.size() == 1)
        return isDateConstant(t[0]);
    if (t.size() == 2 && isWord(t[0], "DATE") && t[1].kind == Kind::Literal)
        return true;
    const QList<QList<Token>> terms = splitAtDepth0(t, [](const QList<Token> &s, int i) {
        return (s[i].text == QLatin1String("+") || s[i].text == QLatin1String("-")) && endsOperand(s, i - 1);
    });
    if (terms.size() > 1) {
        // d + n and d - n are dates; d - d is a number of days, so what is subtracted must be
        // a number for the whole to be a date.
        int dates = 0;
        for (qsizetype k = 0; k < terms.size(); ++k) {
            const QList<Token> operand = k == 0 ? terms[k] : terms[k].mid(1);
            const bool subtracted = k > 0 && terms[k][0].text == QLatin1String("-");
            if (subtracted && !isNumberText(operand))
                return false;
            dates += isDate(operand) ? 1 : 0;
        }
        return dates == 1;
    }
    return isDateCall(t);
}

// a, t.a, "A", s.t.a: a column, unless the words name a value or a function without
// arguments.
bool isColumnReference(const QList<Token> &t, const NiladicLookup &isNiladic)
{
    if (t.size() % 2 == 0)
        return false;
    QString whole;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (i % 2 == 1 ? t[i].text != QLatin1String(".") : !isName(t[i]))
            return false;
        whole += t[i].text;
    }
    if (t.size() == 1 && isPseudoColumn(t[0]))
        return false;
    return !(isNiladic && isNiladic(whole));
}

// Oracle's name of an expression without alias: its words in capitals, literals and quoted
// names as written, no blanks.
QString oracleName(const QList<Token> &t)
{
    QString name;
    for (const Token &token : t)
        name += token.kind == Kind::Word ? token.text.toUpper() : token.text;
    return name;
}

SelectItem describeItem(const QList<Token> &t, const NiladicLookup &isNiladic)
{
    SelectItem item;
    if (t.isEmpty())
        return item;
    if (t.last().text == QLatin1String("*")) {
        item.kind = SelectItem::Kind::Star;
        return item;
    }
    const qsizetype last = t.size() - 1;
    const bool aliased = t.size() >= 2 && isName(t[last]) && !isWord(t[last], "END")
                         && (isWord(t[last - 1], "AS") || (endsOperand(t, int(last) - 1) && t[last - 1].text != QLatin1String(".")));
    const QList<Token> expression = aliased ? t.mid(0, isWord(t[last - 1], "AS") ? last - 1 : last) : t;
    if (isColumnReference(expression, isNiladic)) {
        item.kind = SelectItem::Kind::Column;
        return item;
    }
    if (!aliased)
        item.name = oracleName(expression);
    item.date = isDate(expression);
    return item;
}

bool endsSelectList(const Token &t)
{
    static const char *const words[] = {"FROM", "INTO", "WHERE", "GROUP", "ORDER", "UNION", "INTERSECT", "MINUS", "EXCEPT"};
    return std::any_of(std::begin(words), std::end(words), [&](const char *w) { return isWord(t, w); });
}

} // namespace

std::vector<SelectItem> describeSelectList(const QString &oracleSql, const NiladicLookup &isNiladic)
{
    QList<Token> t = tokenize(oracleSql);
    t.removeIf([](const Token &token) { return !significant(token); });
    // The outermost SELECT: the first at the statement's own depth, after any WITH queries.
    int i = 0;
    while (i < t.size() && t[i].text == QLatin1String("("))
        ++i;
    const int base = i;
    if (i < t.size() && isWord(t[i], "WITH")) {
        for (int depth = 0; i < t.size() && !(depth == 0 && isWord(t[i], "SELECT")); ++i)
            depth += t[i].text == QLatin1String("(") ? 1 : t[i].text == QLatin1String(")") ? -1 : 0;
    }
    if (i >= t.size() || !isWord(t[i], "SELECT") || (base > 0 && i != base))
        return {};
    ++i;
    if (i < t.size() && (isWord(t[i], "DISTINCT") || isWord(t[i], "UNIQUE") || isWord(t[i], "ALL")))
        ++i;

    std::vector<SelectItem> items;
    int depth = 0;
    int start = i;
    for (; i < t.size(); ++i) {
        if (t[i].text == QLatin1String("(")) {
            ++depth;
        } else if (t[i].text == QLatin1String(")")) {
            if (depth == 0)
                break;
            --depth;
        } else if (depth == 0 && (endsSelectList(t[i]) || t[i].text == QLatin1String(";"))) {
            break;
        } else if (depth == 0 && t[i].text == QLatin1String(",")) {
            items.push_back(describeItem(t.mid(start, i - start), isNiladic));
            start = i + 1;
        }
    }
    if (i > start)
        items.push_back(describeItem(t.mid(start, i - start), isNiladic));
    return items;
}

std::vector<const SelectItem *> itemsOfColumns(const std::vector<SelectItem> &items, int columnCount)
{
    std::vector<const SelectItem *> columns(size_t(std::max(columnCount, 0)), nullptr);
    const auto isStar = [](const SelectItem &item) { return item.kind == SelectItem::Kind::Star; };
    const auto firstStar = std::find_if(items.begin(), items.end(), isStar);
    if (firstStar == items.end()) {
        if (items.size() == columns.size())
            for (size_t c = 0; c < columns.size(); ++c)
                columns[c] = &items[c];
        return columns;
    }
    // Before the first star the items are the first columns; after the last, the last ones.
    const size_t before = size_t(firstStar - items.begin());
    const size_t lastStar = size_t(std::find_if(items.rbegin(), items.rend(), isStar).base() - items.begin()) - 1;
    const size_t after = items.size() - lastStar - 1;
    if (before + after > columns.size())
        return columns;
    for (size_t c = 0; c < before; ++c)
        columns[c] = &items[c];
    for (size_t k = 0; k < after; ++k)
        columns[columns.size() - after + k] = &items[lastStar + 1 + k];
    return columns;
}

} // namespace vorna::db::sqlite
