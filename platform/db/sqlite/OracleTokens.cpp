/*
 * Splits SQL text in one left-to-right pass into tokens that together hold every character of it,
 * blanks and comments included, then answers questions about single tokens or about places in the
 * list. The searches take and return indexes, and the -1 they give for nothing found can go
 * straight into textIs or endsOperand. The operand tests look at exactly the token they are given,
 * so the caller has to skip or remove blanks and comments first. No state is kept between calls.
 */
#include "platform/db/sqlite/OracleTokens.h"

#include <algorithm>
#include <iterator>

namespace vorna::db::sqlite::tokens {

namespace {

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
    // In 'it''s' the pair at 3 and 4 is skipped together, so the end is 7, after the last quote.
    // Without a closing quote the token runs to the end of the text.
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

} // namespace

QList<Token> tokenize(const QString &s)
{
    QList<Token> tokens;
    const int n = int(s.size());
    int i = 0;
    while (i < n) {
        const QChar c = s[i];
        // At least one character is taken per round, so the loop ends on any input.
        int end = i + 1;
        Kind kind = Kind::Other;
        if (c.isSpace()) {
            while (end < n && s[end].isSpace())
                ++end;
            kind = Kind::Space;
        } else if (c == u'-' && i + 1 < n && s[i + 1] == u'-') {
            // The line break stays out of the comment and starts the next Space token.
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
            // Kept as one token because isBinaryOperator compares whole texts.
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
    // The kind is checked first, so the quoted name "FROM" is not the word FROM.
    return t.kind == Kind::Word && t.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

bool significant(const Token &t)
{
    return t.kind != Kind::Space && t.kind != Kind::Comment;
}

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

int matchingParen(const QList<Token> &tokens, int i)
{
    // Going backward the signs swap, so the starting parenthesis counts 1 either way. In "(a(b))"
    // from index 0 the depth runs 1, 1, 2, 2, 1, 0 and gives 5.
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
    // Unbalanced text gives the last or first index, not -1.
    return forward ? int(tokens.size()) - 1 : 0;
}

int matchingCase(const QList<Token> &tokens, int i)
{
    const bool forward = isWord(tokens[i], "CASE");
    int depth = 0;
    for (int j = i; j >= 0 && j < tokens.size(); j += forward ? 1 : -1) {
        if (isWord(tokens[j], "CASE"))
            depth += forward ? 1 : -1;
        else if (isWord(tokens[j], "END"))
            depth += forward ? -1 : 1;
        if (depth == 0)
            return j;
    }
    return forward ? int(tokens.size()) - 1 : 0;
}

bool isKeyword(const Token &t)
{
    // END is not listed, so it passes isName and endsOperand, which makes the minus in "CASE ...
    // END - 1" binary.
    static const char *const keywords[] = {
        "SELECT", "DISTINCT", "UNIQUE", "ALL",   "FROM",   "WHERE",  "AND",  "OR",
        "NOT",    "IN",       "IS",     "LIKE",  "ESCAPE", "BETWEEN", "WHEN", "THEN",
        "ELSE",   "ON",       "BY",     "HAVING", "SET",   "VALUES", "AS",   "UNION",
        "INTERSECT", "MINUS", "EXCEPT", "INTO",  "JOIN",   "ORDER",  "GROUP", "PRIOR",
        "EXISTS", "ANY",      "SOME",   "WITH",  "RETURN", "ASC",    "DESC", "NULLS",
        "CASE"};
    return t.kind == Kind::Word && std::any_of(std::begin(keywords), std::end(keywords),
                                                [&](const char *k) { return isWord(t, k); });
}

bool isName(const Token &t)
{
    return t.kind == Kind::QuotedName || (t.kind == Kind::Word && !isKeyword(t));
}

bool isNumberOrBind(const Token &t)
{
    return t.kind == Kind::Other && !t.text.isEmpty() && (t.text[0].isDigit() || t.text[0] == u'?');
}

bool isBinaryOperator(const Token &t)
{
    // Goes by the text alone: a sign, as in "-1", passes too, and only endsOperand on the token
    // before tells them apart.
    static const char *const operators[] = {"+", "-", "*", "/", "||"};
    return t.kind == Kind::Other && std::any_of(std::begin(operators), std::end(operators),
                                                 [&](const char *o) { return t.text == QLatin1String(o); });
}

bool endsOperand(const QList<Token> &tokens, int i)
{
    if (i < 0)
        return false;
    const Token &t = tokens[i];
    // In "a - -1" the first minus follows a name and is binary; the second follows an operator and
    // is a sign.
    return t.kind == Kind::Literal || isName(t) || isNumberOrBind(t) || t.text == QLatin1String(")");
}

} // namespace vorna::db::sqlite::tokens
