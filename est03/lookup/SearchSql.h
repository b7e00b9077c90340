#pragma once
// The text the search dialogs write into their query's line list: the typed search as a
// condition on one column, and the marker lines that say where the search condition and
// the ordering stand. The typed value is always an SQL text literal, so it can never change
// the statement.

#include <QString>
#include <QStringList>

namespace vorna::est03::lookup {

inline const QString kWhereMarker = QStringLiteral("/* Clausula WHERE */");
inline const QString kOrderByMarker = QStringLiteral("/* Clausula ORDER BY */");

/// How the search treats letter case (RadioMaiuscula, RadioMinuscula, RadioIdentico).
enum class LetterCase { Upper, Lower, Identical };

/// The comparisons of ComboBox2 in the order of the current dialogs, and in the order of
/// the earlier TF_PesquisaGlobal2 (which starts with "Contendo").
QStringList comparisons();
QStringList earlierComparisons();

/// The condition for one comparison: LIKE with the value wrapped in the percent wildcard for
/// "Contendo", "Iniciado" and "Finalizado"; any other operator followed by the value. The
/// value, trimmed of blanks and control characters, is always a quoted SQL text literal
/// with inner quotes doubled; typed wildcards keep their LIKE meaning. Ends with a blank.
QString Predicado(const QString &operador, const QString &valor);

/// A column name in double quotes, inner double quotes doubled.
QString quotedColumn(const QString &name);

/// "WHERE <expression> <Predicado>": the column under Upper(), Lower() or as it is, the
/// value in the same case.
QString searchLine(const QString &column, LetterCase letterCase, const QString &operador,
                   const QString &typed);

/// The index of the last line holding the text; -1 when none does.
int lastLineHolding(const QStringList &lines, const QString &text);

/// Replaces the search condition: the lines from the last WHERE marker up to the last ORDER
/// BY marker go, and the WHERE marker and the condition line stand in their place.
void putSearchCondition(QStringList &lines, const QString &conditionLine);

/// Replaces the ordering: the last ORDER BY marker and every line after it go, and the
/// marker and "ORDER BY <quoted column>" end the text.
void putOrdering(QStringList &lines, const QString &column);

} // namespace vorna::est03::lookup
