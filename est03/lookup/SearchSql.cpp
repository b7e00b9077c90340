/*
 * Builds and edits the SQL text behind the search dialogs. searchLine turns a column, a letter
 * case, a comparison and the typed text into one WHERE line, with Predicado supplying the part
 * after the column. putSearchCondition and putOrdering place such lines in a statement held as a
 * list of lines, finding their place by marker lines, so that a repeated search or ordering
 * replaces the previous one.
 */
#include "est03/lookup/SearchSql.h"

#include <QCoreApplication>
namespace vorna::est03::lookup {

namespace {

// Blanks and control characters at both ends go, as the platform's Trim does.
QString trimControls(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= u' ')
        ++begin;
    while (end > begin && text[end - 1].unicode() <= u' ')
        --end;
    // A text of blanks only leaves begin equal to end and gives an empty result.
    return text.mid(begin, end - begin);
}

QString textLiteral(const QString &value)
{
    QString doubled = value;
    doubled.replace(u'\'', QStringLiteral("''"));
    return u'\'' + doubled + u'\'';
}

} // namespace

QStringList comparisons()
{
    // The first three are words the search dialog shows in the user's language.
    return {QStringLiteral(QT_TRANSLATE_NOOP("SearchDialog", "Iniciado")), QStringLiteral(QT_TRANSLATE_NOOP("SearchDialog", "Finalizado")), QStringLiteral(QT_TRANSLATE_NOOP("SearchDialog", "Contendo")),
            QStringLiteral("="),        QStringLiteral("<"),          QStringLiteral("<="),
            QStringLiteral(">"),        QStringLiteral(">="),         QStringLiteral("<>")};
}

// The same entries with the three words in another order, so a position means different things in
// the two lists: the third is "Contendo" in comparisons() and "Finalizado" here.
QStringList earlierComparisons()
{
    return {QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
            QStringLiteral("="),        QStringLiteral("<"),        QStringLiteral("<="),
            QStringLiteral(">"),        QStringLiteral(">="),       QStringLiteral("<>")};
}

QString Predicado(const QString &operador, const QString &valor)
{
    const QString value = trimControls(valor);
    if (operador == QLatin1String("Contendo"))
        return QStringLiteral("LIKE %1 ").arg(textLiteral(u'%' + value + u'%'));
    if (operador == QLatin1String("Iniciado"))
        return QStringLiteral("LIKE %1 ").arg(textLiteral(value + u'%'));
    if (operador == QLatin1String("Finalizado"))
        return QStringLiteral("LIKE %1 ").arg(textLiteral(u'%' + value));
    // The value is quoted as text for numbers too: "<=" with 10 gives <= '10'. Both parts go in
    // with one arg call, so a "%2" within them is not taken for a place marker.
    return QStringLiteral("%1 %2 ").arg(operador, textLiteral(value));
}

QString quotedColumn(const QString &name)
{
    QString doubled = name;
    doubled.replace(u'"', QStringLiteral("\"\""));
    return u'"' + doubled + u'"';
}

// Column and value change case together, or they could not match. NOME, Upper, "Contendo" and
// "ana" give WHERE Upper("NOME") LIKE '%ANA%'.
QString searchLine(const QString &column, LetterCase letterCase, const QString &operador,
                   const QString &typed)
{
    QString expression = quotedColumn(column);
    QString value = typed;
    switch (letterCase) {
    case LetterCase::Upper:
        expression = QStringLiteral("Upper(%1)").arg(expression);
        value = value.toUpper();
        break;
    case LetterCase::Lower:
        expression = QStringLiteral("Lower(%1)").arg(expression);
        value = value.toLower();
        break;
    case LetterCase::Identical:
        break;
    }
    return QStringLiteral("WHERE %1 %2").arg(expression, Predicado(operador, value));
}

int lastLineHolding(const QStringList &lines, const QString &text)
{
    // Searched from the end, so a marker repeated further up, as in a subquery, is left alone.
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        if (lines[i].contains(text))
            return int(i);
    }
    return -1;
}

void putSearchCondition(QStringList &lines, const QString &conditionLine)
{
    int where = lastLineHolding(lines, kWhereMarker);
    int orderBy = lastLineHolding(lines, kOrderByMarker);
    if (where < 0)
        where = orderBy >= 0 ? orderBy : int(lines.size());
    // Without an ordering after the condition, the condition reaches to the end of the statement.
    if (orderBy < where)
        orderBy = int(lines.size());
    lines.erase(lines.begin() + where, lines.begin() + orderBy);
    lines.insert(where, kWhereMarker);
    lines.insert(where + 1, conditionLine);
}

void putOrdering(QStringList &lines, const QString &column)
{
    const int orderBy = lastLineHolding(lines, kOrderByMarker);
    // The ordering has to be the statement's last part, since everything from its marker on is
    // dropped.
    if (orderBy >= 0)
        lines.erase(lines.begin() + orderBy, lines.end());
    lines.append(kOrderByMarker);
    lines.append(QStringLiteral("ORDER BY %1").arg(quotedColumn(column)));
}

} // namespace vorna::est03::lookup
