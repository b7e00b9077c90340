#include "platform/db/sqlite/Translator.h"

#include "platform/db/Error.h"
#include "platform/db/sqlite/OracleTokens.h"
#include "platform/text/DateTime.h"

#include <QList>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace vorna::db::sqlite {

using namespace tokens;

namespace {

// The translation refuses a statement whose meaning it cannot keep; translateStatement turns
// this into the engine's error carrying the statement as written.
struct Refusal
{
    QString message;
};

// SCHEMA.NAME[.NAME] written without blanks becomes one quoted name, the way a table or a
// function of a host schema is stored. SCHEMA.TABLE.COLUMN, which names no function,
// becomes "SCHEMA.TABLE".COLUMN so that it stays a column of that table.
void mergeQualifiedNames(QList<Token> &tokens, const QStringList &schemas,
                         const NiladicLookup &isNiladic)
{
    for (int i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind != Kind::Word || !schemas.contains(tokens[i].text, Qt::CaseInsensitive))
            continue;
        if (textIs(tokens, i - 1, "."))
            continue;
        int end = i;
        QStringList parts = {tokens[i].text};
        while (textIs(tokens, end + 1, ".") && end + 2 < tokens.size()
               && tokens[end + 2].kind == Kind::Word && parts.size() < 3) {
            parts << tokens[end + 2].text;
            end += 2;
        }
        if (parts.size() < 2)
            continue;
        const bool called = textIs(tokens, nextSignificant(tokens, end), "(");
        const QString whole = parts.join(u'.');
        if (parts.size() == 3 && !called && !(isNiladic && isNiladic(whole))) {
            tokens[i] = {Kind::QuotedName, u'"' + parts[0] + u'.' + parts[1] + u'"'};
            tokens.remove(i + 1, end - i - 2);
            continue;
        }
        tokens[i] = {Kind::QuotedName, u'"' + whole + u'"'};
        tokens.remove(i + 1, end - i);
    }
}

// Constructs outside the portable subset fail, naming the form to write instead, rather
// than run with another meaning.
void refuseNonPortable(const QList<Token> &tokens)
{
    for (int i = 0; i < tokens.size(); ++i) {
        const Token &t = tokens[i];
        const int next = nextSignificant(tokens, i);
        if (t.text == QLatin1String("(") && textIs(tokens, next, "+")
            && textIs(tokens, nextSignificant(tokens, next), ")"))
            throw Refusal{QStringLiteral("(+) outer joins are not supported: write LEFT JOIN ... ON")};
        if (isWord(t, "ROWNUM") && !textIs(tokens, i - 1, "."))
            throw Refusal{QStringLiteral("ROWNUM is not supported: number the rows with "
                                         "ROW_NUMBER() OVER (ORDER BY ...)")};
        if (isWord(t, "CONNECT") && next >= 0 && isWord(tokens[next], "BY"))
            throw Refusal{QStringLiteral("CONNECT BY is not supported: write a recursive WITH query")};
    }
}

void rewriteTokens(QList<Token> &tokens, const NiladicLookup &isNiladic)
{
    for (int i = 0; i < tokens.size(); ++i) {
        Token &t = tokens[i];
        const int next = nextSignificant(tokens, i);
        const bool calledWithParens = textIs(tokens, next, "(");
        const bool qualified = textIs(tokens, i - 1, ".") || textIs(tokens, i + 1, ".");
        if (t.kind == Kind::QuotedName && t.text.contains(u'.') && !calledWithParens
            && !textIs(tokens, i + 1, ".")) {
            if (isNiladic && isNiladic(t.text.mid(1, t.text.size() - 2)))
                t.text += QLatin1String("()");
        } else if ((isWord(t, "SYSDATE") || isWord(t, "USER")) && !calledWithParens && !qualified) {
            t.text += QLatin1String("()");
        } else if (isWord(t, "CURRENT_DATE") && !calledWithParens && !qualified) {
            // Oracle's CURRENT_DATE is a date with its time, not SQLite's text of today.
            t.text = QStringLiteral("SYSDATE()");
        } else if (isWord(t, "DELETE") && i == nextSignificant(tokens, -1) && next >= 0
                   && tokens[next].kind != Kind::Other && !isWord(tokens[next], "FROM")) {
            t.text += QLatin1String(" FROM");
        } else if (isWord(t, "MINUS")) {
            t.text = QStringLiteral("EXCEPT");
        } else if (t.kind == Kind::Literal && t.text == QLatin1String("''")) {
            t.text = QStringLiteral("NULL"); // Oracle holds no empty text
        }
    }
}

// Last token of the operand (a literal, a name a.b.c, a call, a parenthesised expression,
// a CASE, each with any signs before it) that starts at token first; -1 when none does.
int operandEnd(const QList<Token> &tokens, int first)
{
    if (first < 0)
        return -1;
    const Token &t = tokens[first];
    if (t.text == QLatin1String("-") || t.text == QLatin1String("+"))
        return operandEnd(tokens, nextSignificant(tokens, first));
    if (t.text == QLatin1String("("))
        return matchingParen(tokens, first);
    if (t.kind == Kind::Literal || isNumberOrBind(t))
        return first;
    if (isWord(t, "CASE"))
        return matchingCase(tokens, first);
    if (!isName(t) || isWord(t, "END"))
        return -1;
    int end = first;
    while (textIs(tokens, end + 1, ".") && end + 2 < tokens.size()
           && (isName(tokens[end + 2]) || tokens[end + 2].text == QLatin1String("*")))
        end += 2;
    const int next = nextSignificant(tokens, end);
    return textIs(tokens, next, "(") ? matchingParen(tokens, next) : end;
}

// First token of the operand that ends at token last, its signs included; -1 when none does.
int operandStart(const QList<Token> &tokens, int last)
{
    if (!endsOperand(tokens, last))
        return -1;
    int start = last;
    if (tokens[last].text == QLatin1String(")")) {
        start = matchingParen(tokens, last);
        const int before = previousSignificant(tokens, start);
        if (before >= 0 && isName(tokens[before]))
            start = before;
    } else if (isWord(tokens[last], "END")) {
        start = matchingCase(tokens, last);
    }
    while (isName(tokens[start]) && textIs(tokens, start - 1, ".") && start >= 2 && isName(tokens[start - 2]))
        start -= 2;
    for (int sign = previousSignificant(tokens, start);
         sign >= 0 && (tokens[sign].text == QLatin1String("-") || tokens[sign].text == QLatin1String("+"))
         && !endsOperand(tokens, previousSignificant(tokens, sign));
         sign = previousSignificant(tokens, start))
        start = sign;
    return start;
}

QString operatorMissing(const Token &op, const char *side)
{
    return QStringLiteral("The operator %1 has no operand on its %2").arg(op.text, QLatin1String(side));
}

// a / b divides as Oracle does whatever the storage class of a and b: a non-zero number
// written in the text becomes a REAL ("7 / 2.0"), any other divisor goes through
// ORA_DIVISOR, which gives it as a REAL and refuses zero.
void rewriteDivision(QList<Token> &tokens)
{
    for (int i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind != Kind::Other || tokens[i].text != QLatin1String("/"))
            continue;
        const int first = nextSignificant(tokens, i);
        const int last = operandEnd(tokens, first);
        if (last < 0)
            throw Refusal{operatorMissing(tokens[i], "right")};
        Token &divisor = tokens[first];
        if (first == last && divisor.text[0].isDigit() && divisor.text.toDouble() != 0) {
            if (!divisor.text.contains(u'.'))
                divisor.text += QLatin1String(".0");
            continue;
        }
        tokens.insert(last + 1, {Kind::Other, QStringLiteral(")")});
        tokens.insert(first, {Kind::Other, QStringLiteral("(")});
        tokens.insert(first, {Kind::Word, QStringLiteral("ORA_DIVISOR")});
    }
}

// One operand of an additive expression: its tokens from first to last, and the operator
// before it (-1 for the first).
struct Term
{
    int op;
    int first;
    int last;
};

// The operands of the expression of + - * / and || around the || at index bar, as Oracle
// groups them: || at the level of + and -, left to right.
QList<Term> additiveTerms(const QList<Token> &tokens, int bar)
{
    QList<Term> pieces;
    const int leftLast = previousSignificant(tokens, bar);
    const int leftFirst = operandStart(tokens, leftLast);
    if (leftFirst < 0)
        throw Refusal{operatorMissing(tokens[bar], "left")};
    pieces.append({-1, leftFirst, leftLast});
    for (int op = previousSignificant(tokens, leftFirst); op >= 0 && isBinaryOperator(tokens[op]);
         op = previousSignificant(tokens, pieces.front().first)) {
        const int last = previousSignificant(tokens, op);
        const int first = operandStart(tokens, last);
        if (first < 0)
            break;
        pieces.front().op = op;
        pieces.prepend({-1, first, last});
    }
    for (int op = bar; op >= 0 && isBinaryOperator(tokens[op]);) {
        const int first = nextSignificant(tokens, op);
        const int last = operandEnd(tokens, first);
        if (last < 0)
            throw Refusal{operatorMissing(tokens[op], "right")};
        pieces.append({op, first, last});
        op = nextSignificant(tokens, last);
    }
    // * and / bind tighter: their operands join the term before them.
    QList<Term> terms;
    for (const Term &p : pieces) {
        const QString &op = p.op < 0 ? QString() : tokens[p.op].text;
        if (op == QLatin1String("*") || op == QLatin1String("/"))
            terms.back().last = p.last;
        else
            terms.append(p);
    }
    return terms;
}

// a || b || c becomes ORA_CONCAT(a, b, c): Oracle's || reads a null as empty text. Its
// operands are whole terms (1+2||'x' is ORA_CONCAT(1+2, 'x')); a + or - after a
// concatenation applies to it. Concatenations inside an operand are rewritten in turn, as
// the scan goes on over the new tokens; each step removes at least one ||.
void rewriteConcatenation(QList<Token> &tokens)
{
    for (int i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind != Kind::Other || tokens[i].text != QLatin1String("||"))
            continue;
        const QList<Term> terms = additiveTerms(tokens, i);
        QList<Token> out = tokens.mid(terms[0].first, terms[0].last - terms[0].first + 1);
        bool open = false;
        for (int k = 1; k < terms.size(); ++k) {
            const Term &t = terms[k];
            if (tokens[t.op].text == QLatin1String("||")) {
                if (!open)
                    out = QList<Token>{{Kind::Word, QStringLiteral("ORA_CONCAT")}, {Kind::Other, QStringLiteral("(")}} + out;
                open = true;
                out.append({Kind::Other, QStringLiteral(", ")});
                out.append(tokens.mid(t.first, t.last - t.first + 1));
                continue;
            }
            if (open)
                out.append({Kind::Other, QStringLiteral(")")});
            open = false;
            const int gap = terms[k - 1].last + 1;
            out.append(tokens.mid(gap, t.last - gap + 1));
        }
        if (open)
            out.append({Kind::Other, QStringLiteral(")")});
        const int start = terms.front().first;
        tokens = tokens.mid(0, start) + out + tokens.mid(terms.back().last + 1);
        i = start - 1;
    }
}

// Words after which an ORDER BY list is over.
bool endsOrderBy(const Token &t)
{
    static const char *const words[] = {"LIMIT", "OFFSET", "FETCH", "FOR",  "UNION", "INTERSECT",
                                        "EXCEPT", "MINUS", "ROWS",  "RANGE", "GROUPS"};
    return std::any_of(std::begin(words), std::end(words), [&](const char *w) { return isWord(t, w); });
}

// Oracle sorts nulls last in an ascending order and first in a descending one, SQLite the
// other way round: each key of an ORDER BY (of a query or of a window, where Oracle's
// default is the same) that does not say where its nulls go gets Oracle's default.
void rewriteNullOrdering(QList<Token> &tokens)
{
    for (int i = 0; i < tokens.size(); ++i) {
        const int by = nextSignificant(tokens, i);
        if (!isWord(tokens[i], "ORDER") || by < 0 || !isWord(tokens[by], "BY"))
            continue;
        int j = by;
        do {
            int last = -1;
            int depth = 0;
            for (++j; j < tokens.size(); ++j) {
                const Token &t = tokens[j];
                if (!significant(t))
                    continue;
                if (depth == 0 && (t.text == QLatin1String(",") || t.text == QLatin1String(")")
                                   || t.text == QLatin1String(";") || endsOrderBy(t)))
                    break;
                depth += t.text == QLatin1String("(") ? 1 : t.text == QLatin1String(")") ? -1 : 0;
                last = j;
            }
            if (last < 0)
                break;
            const bool placed = (isWord(tokens[last], "FIRST") || isWord(tokens[last], "LAST"))
                                && isWord(tokens[previousSignificant(tokens, last)], "NULLS");
            if (!placed) {
                const bool descending = isWord(tokens[last], "DESC");
                tokens.insert(last + 1, {Kind::Word, descending ? QStringLiteral("NULLS FIRST")
                                                                : QStringLiteral("NULLS LAST")});
                tokens.insert(last + 1, {Kind::Space, QStringLiteral(" ")});
                j += 2;
            }
        } while (textIs(tokens, j, ","));
        i = j - 1;
    }
}

// DATE 'yyyy-mm-dd' becomes the day number, the engine's form of a date.
void rewriteDateLiteral(QList<Token> &tokens, int i)
{
    const int literal = nextSignificant(tokens, i);
    static const QRegularExpression iso(QStringLiteral("^'(\\d{4})-(\\d{1,2})-(\\d{1,2})'$"));
    const QRegularExpressionMatch m = iso.match(tokens[literal].text);
    if (!m.hasMatch())
        throw Refusal{QStringLiteral("ORA-01861: literal does not match format string")};
    const int month = m.captured(2).toInt();
    const QDate date(m.captured(1).toInt(), month, m.captured(3).toInt());
    if (month < 1 || month > 12)
        throw Refusal{QStringLiteral("ORA-01843: not a valid month")};
    if (!date.isValid())
        throw Refusal{QStringLiteral("ORA-01847: day of month must be between 1 and last day of month")};
    const QString days = QString::number(text::toDays(date), 'f', 1);
    tokens = tokens.mid(0, i) + tokenize(days.startsWith(u'-') ? u'(' + days + u')' : days)
             + tokens.mid(literal + 1);
}

// EXTRACT(YEAR|MONTH|DAY FROM d) reads the field natively: SQLite's strftime takes the
// day number shifted to a Julian day.
void rewriteExtract(QList<Token> &tokens, int i)
{
    const int open = nextSignificant(tokens, i);
    const int field = nextSignificant(tokens, open);
    const int from = nextSignificant(tokens, field);
    if (field < 0 || from < 0 || !isWord(tokens[from], "FROM"))
        return;
    static const std::pair<const char *, const char *> formats[] = {
        {"YEAR", "'%Y'"}, {"MONTH", "'%m'"}, {"DAY", "'%d'"}};
    const auto *format = std::find_if(std::begin(formats), std::end(formats),
                                      [&](const auto &f) { return isWord(tokens[field], f.first); });
    if (format == std::end(formats))
        throw Refusal{QStringLiteral("EXTRACT(%1 FROM ...) is not supported on a date: "
                                     "write EXTRACT(YEAR|MONTH|DAY FROM ...) or TO_CHAR")
                          .arg(tokens[field].text)};
    const int close = matchingParen(tokens, open);
    const double julianMidnight = double(text::kJulianDayZero) - 0.5;
    const int dateFirst = nextSignificant(tokens, from);
    const QList<Token> date = tokens.mid(dateFirst, previousSignificant(tokens, close) - dateFirst + 1);
    tokens = tokens.mid(0, i)
             + tokenize(QStringLiteral("CAST(strftime(%1, (").arg(QLatin1String(format->second))) + date
             + tokenize(QStringLiteral(") + %1) AS INTEGER)").arg(julianMidnight, 0, 'f', 1))
             + tokens.mid(close + 1);
}

// TRIM(LEADING|TRAILING|BOTH c FROM x) becomes LTRIM(x, c), RTRIM(x, c) or TRIM(x, c);
// without c, the blank.
void rewriteTrim(QList<Token> &tokens, int i)
{
    const int open = nextSignificant(tokens, i);
    const int close = matchingParen(tokens, open);
    int from = -1;
    for (int j = open + 1, depth = 0; j < close && from < 0; ++j) {
        depth += tokens[j].text == QLatin1String("(") ? 1 : tokens[j].text == QLatin1String(")") ? -1 : 0;
        if (depth == 0 && isWord(tokens[j], "FROM"))
            from = j;
    }
    if (from < 0)
        return;
    int set = nextSignificant(tokens, open);
    QString function = QStringLiteral("TRIM");
    if (isWord(tokens[set], "LEADING") || isWord(tokens[set], "TRAILING") || isWord(tokens[set], "BOTH")) {
        function = isWord(tokens[set], "LEADING") ? QStringLiteral("LTRIM")
                   : isWord(tokens[set], "TRAILING") ? QStringLiteral("RTRIM") : function;
        set = nextSignificant(tokens, set);
    }
    auto between = [&](int first, int last) { return tokens.mid(first, last - first + 1); };
    const QList<Token> character = set == from ? tokenize(QStringLiteral("' '"))
                                               : between(set, previousSignificant(tokens, from));
    const QList<Token> source = between(nextSignificant(tokens, from), previousSignificant(tokens, close));
    tokens = tokens.mid(0, i) + tokenize(function + u'(') + source + tokenize(QStringLiteral(", "))
             + character + tokenize(QStringLiteral(")")) + tokens.mid(close + 1);
}

// Oracle syntax SQLite lacks: DATE literals, EXTRACT, TRIM(... FROM ...).
void rewriteOracleSyntax(QList<Token> &tokens)
{
    for (int i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind != Kind::Word || textIs(tokens, i - 1, "."))
            continue;
        const int next = nextSignificant(tokens, i);
        if (next < 0)
            return;
        if (isWord(tokens[i], "DATE") && tokens[next].kind == Kind::Literal)
            rewriteDateLiteral(tokens, i);
        else if (isWord(tokens[i], "EXTRACT") && textIs(tokens, next, "("))
            rewriteExtract(tokens, i);
        else if (isWord(tokens[i], "TRIM") && textIs(tokens, next, "("))
            rewriteTrim(tokens, i);
    }
}

QString joined(const QList<Token> &tokens)
{
    QString out;
    for (const Token &t : tokens)
        out += t.text;
    return out.trimmed();
}

// Splits at top-level semicolons, dropping empty pieces.
QList<QList<Token>> splitStatements(const QList<Token> &tokens)
{
    QList<QList<Token>> out;
    QList<Token> current;
    int depth = 0;
    for (const Token &t : tokens) {
        if (t.text == QLatin1String("("))
            ++depth;
        else if (t.text == QLatin1String(")"))
            --depth;
        if (t.text == QLatin1String(";") && depth <= 0) {
            out.append(current);
            current.clear();
            continue;
        }
        current.append(t);
    }
    out.append(current);
    out.removeIf([](const QList<Token> &s) { return std::none_of(s.begin(), s.end(), significant); });
    return out;
}

bool startsStatement(const Token &t)
{
    static const char *const keywords[] = {"SELECT", "INSERT", "UPDATE", "DELETE", "WITH",
                                           "CREATE", "DROP",   "ALTER",  "REPLACE"};
    return std::any_of(std::begin(keywords), std::end(keywords),
                       [&](const char *k) { return isWord(t, k); });
}

// A procedure call "name" or "name(args)" inside a block becomes "SELECT name(args)".
QList<Token> procedureCall(QList<Token> statement)
{
    const int first = nextSignificant(statement, -1);
    const int next = nextSignificant(statement, first);
    if (!textIs(statement, next, "("))
    {
        statement.insert(first + 1, {Kind::Other, QStringLiteral(")")});
        statement.insert(first + 1, {Kind::Other, QStringLiteral("(")});
    }
    statement.insert(first, {Kind::Other, QStringLiteral("SELECT ")});
    return statement;
}

// SET ROLE name IDENTIFIED BY password: a call of the database's SET_ROLE function, which
// checks the password; the words become quoted text.
std::optional<QList<Token>> setRole(const QList<Token> &tokens)
{
    QList<Token> words;
    for (const Token &t : tokens) {
        if (significant(t))
            words.append(t);
    }
    if (words.size() != 6 || !isWord(words[0], "SET") || !isWord(words[1], "ROLE")
        || !isWord(words[3], "IDENTIFIED") || !isWord(words[4], "BY"))
        return std::nullopt;
    auto quoted = [](QString text) { return u'\'' + text.replace(u'\'', QLatin1String("''")) + u'\''; };
    return QList<Token>{{Kind::Other, QStringLiteral("SELECT SET_ROLE(") + quoted(words[2].text) +
                                          QStringLiteral(", ") + quoted(words[5].text) + u')'}};
}

} // namespace

QStringList translateStatement(const QString &oracleSql, const QStringList &hostSchemas,
                               const NiladicLookup &isNiladic)
{
    QList<Token> tokens = tokenize(oracleSql);
    mergeQualifiedNames(tokens, hostSchemas, isNiladic);

    const int first = nextSignificant(tokens, -1);
    QList<QList<Token>> statements;
    if (first >= 0 && isWord(tokens[first], "BEGIN")) {
        int end = -1;
        for (int j = int(tokens.size()) - 1; j > first; --j) {
            if (isWord(tokens[j], "END")) {
                end = j;
                break;
            }
        }
        const QList<Token> body = tokens.mid(first + 1, (end < 0 ? tokens.size() : end) - first - 1);
        for (QList<Token> &s : splitStatements(body)) {
            const int head = nextSignificant(s, -1);
            if (isWord(s[head], "NULL"))
                continue;
            statements.append(startsStatement(s[head]) ? s : procedureCall(s));
        }
    } else if (auto role = setRole(tokens)) {
        statements = {*role};
    } else {
        statements = splitStatements(tokens);
    }

    QStringList out;
    try {
        for (QList<Token> &s : statements) {
            refuseNonPortable(s);
            rewriteTokens(s, isNiladic);
            rewriteOracleSyntax(s);
            rewriteDivision(s);
            rewriteConcatenation(s);
            rewriteNullOrdering(s);
            out << joined(s);
        }
    } catch (const Refusal &r) {
        throw DbError(r.message, 0, oracleSql);
    }
    return out;
}

} // namespace vorna::db::sqlite
