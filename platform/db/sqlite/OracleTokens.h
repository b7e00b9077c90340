#pragma once
// Oracle SQL text as tokens, and how its expressions are delimited: what the translation and
// the description of a query's select list read. Literals, quoted names and comments are
// single tokens, so nothing inside them is ever taken for structure.

#include <QList>
#include <QString>

namespace vorna::db::sqlite::tokens {

enum class Kind { Space, Comment, Literal, QuotedName, Word, Other };

struct Token
{
    Kind kind;
    QString text;
};

QList<Token> tokenize(const QString &s);

bool isWord(const Token &t, const char *word);
/// Neither blank nor comment.
bool significant(const Token &t);
/// Index of the previous (next) significant token before (after) i, or -1.
int previousSignificant(const QList<Token> &tokens, int i);
int nextSignificant(const QList<Token> &tokens, int i);
bool textIs(const QList<Token> &tokens, int i, const char *text);

/// Index of the parenthesis matching the one at i (forward for "(", backward for ")").
int matchingParen(const QList<Token> &tokens, int i);
/// Index of the END closing the CASE at i, or of the CASE opening the END at i.
int matchingCase(const QList<Token> &tokens, int i);

/// Words of the statement's structure: never an operand, nor a function's name.
bool isKeyword(const Token &t);
bool isName(const Token &t);
/// A number or a positional parameter (?1), as the tokenizer reads them.
bool isNumberOrBind(const Token &t);
bool isBinaryOperator(const Token &t);
/// Whether token i can end an operand, which makes a + or - after it binary.
bool endsOperand(const QList<Token> &tokens, int i);

} // namespace vorna::db::sqlite::tokens
