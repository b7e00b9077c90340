#include "platform/db/sqlite/Translator.h"

#include <QList>

#include <optional>

namespace vorna::db::sqlite {

namespace {

enum class Kind { Space, Comment, Literal, QuotedName, Word, Other };

struct Token
{
    Kind kind;
    QString text;
};

bool isWordStart(QChar c)
{
    return c.isLetter() || c == u'_';
}

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#';
}

// Reads up to and including the closing quote; a doubled quote stays inside.
int quotedEnd(const QString &s, int start, QChar quote)
{
    int i = start + 1;
    while (i < s.size()) {
        if (s[i] == quote) {
            if (i + 1 < s.size() && s[i + 1] == quote) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return int(s.size());
}

QList<Token> tokenize(const QString &s)
{
    QList<Token> tokens;
    const int n = int(s.size());
    int i = 0;
    while (i < n) {
        const QChar c = s[i];
        int end = i + 1;
        Kind kind = Kind::Other;
        if (c.isSpace()) {
            while (end < n && s[end].isSpace())
                ++end;
            kind = Kind::Space;
        } else if (c == u'-' && i + 1 < n && s[i + 1] == u'-') {
            end = int(s.indexOf(u'\n', i));
            end = end < 0 ? n : end;
            kind = Kind::Comment;
        } else if (c == u'/' && i + 1 < n && s[i + 1] == u'*') {
            end = int(s.indexOf(QLatin1String("*/"), i + 2));
            end = end < 0 ? n : end + 2;
            kind = Kind::Comment;
        } else if (c == u'\'') {
            end = quotedEnd(s, i, c);
            kind = Kind::Literal;
        } else if (c == u'"') {
            end = quotedEnd(s, i, c);
            kind = Kind::QuotedName;
        } else if (isWordStart(c)) {
            while (end < n && isWordChar(s[end]))
                ++end;
            kind = Kind::Word;
        } else if (c == u'|' && i + 1 < n && s[i + 1] == u'|') {
            end = i + 2;
        } else if (c.isDigit() || c == u'?') {
            while (end < n && (s[end].isDigit() || s[end] == u'.'))
                ++end;
        }
        tokens.append({kind, s.mid(i, end - i)});
        i = end;
    }
    return tokens;
}

bool isWord(const Token &t, const char *word)
{
    return t.kind == Kind::Word && t.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

bool significant(const Token &t)
{
    return t.kind != Kind::Space && t.kind != Kind::Comment;
}

// Index of the previous significant token before i, or -1.
int previousSignificant(const QList<Token> &tokens, int i)
{
    for (int j = i - 1; j >= 0; --j) {
        if (significant(tokens[j]))
            return j;
    }
    return -1;
}

int nextSignificant(const QList<Token> &tokens, int i)
{
    for (int j = i + 1; j < tokens.size(); ++j) {
        if (significant(tokens[j]))
            return j;
    }
    return -1;
}


bool textIs(const QList<Token> &tokens, int i, const char *text)
{
    return i >= 0 && i < tokens.size() && tokens[i].text == QLatin1String(text);
}

// SCHEMA.NAME[.NAME] written without blanks becomes one quoted name.
void mergeQualifiedNames(QList<Token> &tokens, const QStringList &schemas)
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
        tokens[i] = {Kind::QuotedName, u'"' + parts.join(u'.') + u'"'};
        tokens.remove(i + 1, end - i);
    }
}

void rewriteTokens(QList<Token> &tokens, const NiladicLookup &isNiladic)
{
    for (int i = 0; i < tokens.size(); ++i) {
        Token &t = tokens[i];
        const int next = nextSignificant(tokens, i);
        const bool calledWithParens = textIs(tokens, next, "(");
        if (t.kind == Kind::QuotedName && t.text.contains(u'.') && !calledWithParens) {
            if (isNiladic && isNiladic(t.text.mid(1, t.text.size() - 2)))
                t.text += QLatin1String("()");
        } else if ((isWord(t, "SYSDATE") || isWord(t, "USER")) && !calledWithParens
                   && !textIs(tokens, i - 1, ".") && !textIs(tokens, i + 1, ".")) {
            t.text += QLatin1String("()");
        } else if (isWord(t, "DELETE") && i == nextSignificant(tokens, -1) && next >= 0
                   && tokens[next].kind != Kind::Other && !isWord(tokens[next], "FROM")) {
            t.text += QLatin1String(" FROM");
        } else if (isWord(t, "MINUS")) {
            t.text = QStringLiteral("EXCEPT");
        }
    }
}

// Index of the parenthesis matching the one at i (forward for "(", backward for ")").
int matchingParen(const QList<Token> &tokens, int i)
{
    const bool forward = tokens[i].text == QLatin1String("(");
    int depth = 0;
    for (int j = i; j >= 0 && j < tokens.size(); j += forward ? 1 : -1) {
        if (tokens[j].text == QLatin1String("("))
            depth += forward ? 1 : -1;
        else if (tokens[j].text == QLatin1String(")"))
            depth += forward ? -1 : 1;
        if (depth == 0)
            return j;
    }
    return forward ? int(tokens.size()) - 1 : 0;
}

bool isName(const Token &t)
{
    return t.kind == Kind::Word || t.kind == Kind::QuotedName;
}

// First token of the operand that ends at token last: a literal, a name (a.b.c), a
// function call or a parenthesised expression.
int operandStart(const QList<Token> &tokens, int last)
{
    int start = last;
    if (tokens[last].text == QLatin1String(")")) {
        start = matchingParen(tokens, last);
        const int before = previousSignificant(tokens, start);
        if (before < 0 || !isName(tokens[before]))
            return start;
        start = before;
    }
    while (isName(tokens[start]) && textIs(tokens, start - 1, ".") && start >= 2 && isName(tokens[start - 2]))
        start -= 2;
    return start;
}

// Last token of the operand that starts at token first.
int operandEnd(const QList<Token> &tokens, int first)
{
    const QString &t = tokens[first].text;
    if (t == QLatin1String("-") || t == QLatin1String("+")) {
        const int next = nextSignificant(tokens, first);
        return next < 0 ? first : operandEnd(tokens, next);
    }
    if (t == QLatin1String("("))
        return matchingParen(tokens, first);
    int end = first;
    if (!isName(tokens[end]))
        return end;
    while (textIs(tokens, end + 1, ".") && end + 2 < tokens.size() && isName(tokens[end + 2]))
        end += 2;
    const int next = nextSignificant(tokens, end);
    return textIs(tokens, next, "(") ? matchingParen(tokens, next) : end;
}

QString joined(const QList<Token> &tokens);
void rewriteConcatenation(QList<Token> &tokens);

// An operand's text, with the concatenations inside it rewritten too.
QString operandText(const QList<Token> &tokens, int first, int last)
{
    QList<Token> operand = tokens.mid(first, last - first + 1);
    rewriteConcatenation(operand);
    return joined(operand);
}

// a || b || c becomes ORA_CONCAT(a, b, c): Oracle's || takes a null as empty text.
void rewriteConcatenation(QList<Token> &tokens)
{
    for (int i = 0; i < tokens.size(); ++i) {
        if (tokens[i].text != QLatin1String("||"))
            continue;
        const int leftLast = previousSignificant(tokens, i);
        if (leftLast < 0)
            continue;
        const int start = operandStart(tokens, leftLast);
        QStringList operands = {operandText(tokens, start, leftLast)};
        int bar = i;
        int end = leftLast;
        while (bar >= 0 && tokens[bar].text == QLatin1String("||")) {
            const int first = nextSignificant(tokens, bar);
            if (first < 0)
                break;
            end = operandEnd(tokens, first);
            operands << operandText(tokens, first, end);
            bar = nextSignificant(tokens, end);
        }
        const Token call{Kind::Other, QStringLiteral("ORA_CONCAT(") + operands.join(QStringLiteral(", ")) + u')'};
        tokens.remove(start, end - start + 1);
        tokens.insert(start, call);
        i = start;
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
    mergeQualifiedNames(tokens, hostSchemas);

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
    for (QList<Token> &s : statements) {
        rewriteTokens(s, isNiladic);
        rewriteConcatenation(s);
        out << joined(s);
    }
    return out;
}

} // namespace vorna::db::sqlite
