/*
 * Rewrites a query line by line: it cuts the marked clause and adds the chamber condition after
 * each product condition. Both changes are counted, and a text that lacks either is rejected, so a
 * plain list cannot pass for an addressed one.
 */
#include "est03/stock/AddressedVariant.h"

#include "platform/db/Error.h"

namespace vorna::est03::stock {

namespace {

// Compared with the whole trimmed line, so the SQL must hold this text exactly and alone on its
// line.
const QString kProductCondition = QStringLiteral("AND V.SEQUENCIAL_PRODUTO = :P_SEQUENCIAL_PRODUTO");
const QString kAddressedOnly = QStringLiteral("AND V.ID_CAMARA IS NOT NULL");
const QString kSplitStart = QStringLiteral("/*P_QUEBRA_ENDERECAMENTO(I)*/");
const QString kSplitEnd = QStringLiteral("/*P_QUEBRA_ENDERECAMENTO(F)*/");

QString indentationOf(const QString &line)
{
    qsizetype n = 0;
    while (n < line.size() && line[n].isSpace())
        ++n;
    return line.left(n);
}

} // namespace

QStringList addressedVariant(const QStringList &plainLines, const QString &plainName)
{
    QStringList lines;
    int conditions = 0, clauses = 0;
    for (const QString &line : plainLines) {
        const qsizetype start = line.indexOf(kSplitStart);
        if (start >= 0) {
            // The search starts at the opening marker, so an end marker further left is not taken
            // for its partner.
            const qsizetype end = line.indexOf(kSplitEnd, start);
            if (end < 0)
                throw db::DbError(QStringLiteral("%1: the clause P_QUEBRA_ENDERECAMENTO does not end on its line").arg(plainName));
            ++clauses;
            // SQL before and after the clause survives; a line that held nothing else is dropped
            // rather than left blank.
            const QString rest = line.left(start) + line.mid(end + kSplitEnd.size());
            if (!rest.trimmed().isEmpty())
                lines << rest;
            continue;
        }
        lines << line;
        if (line.trimmed() == kProductCondition) {
            ++conditions;
            // The added line takes the indentation of the one above, so each branch keeps its
            // layout.
            lines << indentationOf(line) + kAddressedOnly;
        }
    }
    // One hit of each kind is enough; the counts are not compared with the number of branches.
    if (conditions == 0 || clauses == 0)
        throw db::DbError(QStringLiteral("%1 cannot make an addressed list: it needs the product condition \"%2\" and "
                                         "the clause P_QUEBRA_ENDERECAMENTO in its branches")
                              .arg(plainName, kProductCondition));
    return lines;
}

} // namespace vorna::est03::stock
