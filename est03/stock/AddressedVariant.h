#pragma once
// The addressed member of a box list, made from its plain member's text by the two changes
// that set it apart: every branch keeps only boxes that have a chamber ("AND V.ID_CAMARA IS
// NOT NULL" right after the product condition), and the clause P_QUEBRA_ENDERECAMENTO, which
// leaves those boxes out of the plain list when they are listed apart, is gone.

#include <QStringList>

namespace vorna::est03::stock {

/// The addressed variant of the plain member's lines. Throws db::DbError naming plainName
/// when the text has no product condition or no P_QUEBRA_ENDERECAMENTO clause to change.
QStringList addressedVariant(const QStringList &plainLines, const QString &plainName);

} // namespace vorna::est03::stock
