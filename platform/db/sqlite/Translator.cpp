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

bool isHostSchema(const QString &word)
{
    static const QStringList schemas = {QStringLiteral("VORNA"),     QStringLiteral("VORNA_MAT"),
                                        QStringLiteral("VORNA_FIS"), QStringLiteral("VORNA_VEN"),
                                        QStringLiteral("VORNA_PCP"), QStringLiteral("VORNA_PEC")};
    return schemas.contains(word.toUpper());
}

bool significant(const Token &t)
{
    return t.kind != Kind::Space && t.kind != Kind::Comment;
}

// Index of the next significant token after i, or -1.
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
void mergeQualifiedNames(QList<Token> &tokens)
{
    for (int i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind != Kind::Word || !isHostSchema(tokens[i].text))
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
        } else if (isWord(t, "DELETE") && next >= 0 && tokens[next].kind != Kind::Other
                   && !isWord(tokens[next], "FROM")) {
            t.text += QLatin1String(" FROM");
        } else if (isWord(t, "MINUS")) {
            t.text = QStringLiteral("EXCEPT");
        }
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

QStringList translateStatement(const QString &oracleSql, const NiladicLookup &isNiladic)
{
    QList<Token> tokens = tokenize(oracleSql);
    mergeQualifiedNames(tokens);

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
        out << joined(s);
    }
    return out;
}

} // namespace vorna::db::sqlite
