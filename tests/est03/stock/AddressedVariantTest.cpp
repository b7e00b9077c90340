// An addressed box list made from its plain member: the chamber condition after each
// branch's product condition, the clause that leaves addressed boxes out gone, nothing else
// touched; a text that cannot be changed so is refused. (Every real member's result is held
// by PinnedQueriesTest.)
#include "est03/stock/AddressedVariant.h"
#include "platform/db/Error.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

using vorna::est03::stock::addressedVariant;

namespace {

// The second branch holds the traps. Its product condition comes twice, first with "AND 1 = 1"
// behind it on the same line, and its clause to remove shares a line with a condition that has to
// stay.
TEST(AddressedVariant, TwoChangesInEveryBranch)
{
    const QStringList plain = {
        "SELECT V.PESO FROM V WHERE V.TIPO = 'E'",
        "    AND V.SEQUENCIAL_PRODUTO = :P_SEQUENCIAL_PRODUTO",
        "    /*P_QUEBRA_ENDERECAMENTO(I)*/ AND V.ID_CAMARA IS NULL /*P_QUEBRA_ENDERECAMENTO(F)*/",
        "UNION ALL",
        "SELECT V.PESO FROM V WHERE V.TIPO = 'G'",
        "  AND V.SEQUENCIAL_PRODUTO = :P_SEQUENCIAL_PRODUTO AND 1 = 1",
        "  AND V.SEQUENCIAL_PRODUTO = :P_SEQUENCIAL_PRODUTO",
        "  AND X = 1 /*P_QUEBRA_ENDERECAMENTO(I)*/ AND V.ID_CAMARA IS NULL /*P_QUEBRA_ENDERECAMENTO(F)*/",
    };
    // Each branch gains exactly one chamber line, indented like the product condition above it:
    // four spaces in the first branch, two in the second. In the second it follows the line that
    // ends with the parameter, not the one that goes on with "AND 1 = 1". A line left blank by the
    // removed clause disappears, while "AND X = 1 " survives with the space that stood before the
    // marker.
    EXPECT_EQ(addressedVariant(plain, "Q_Teste"), (QStringList{
                                                      "SELECT V.PESO FROM V WHERE V.TIPO = 'E'",
                                                      "    AND V.SEQUENCIAL_PRODUTO = :P_SEQUENCIAL_PRODUTO",
                                                      "    AND V.ID_CAMARA IS NOT NULL",
                                                      "UNION ALL",
                                                      "SELECT V.PESO FROM V WHERE V.TIPO = 'G'",
                                                      "  AND V.SEQUENCIAL_PRODUTO = :P_SEQUENCIAL_PRODUTO AND 1 = 1",
                                                      "  AND V.SEQUENCIAL_PRODUTO = :P_SEQUENCIAL_PRODUTO",
                                                      "  AND V.ID_CAMARA IS NOT NULL",
                                                      "  AND X = 1 ",
                                                  }));
}

TEST(AddressedVariant, ATextWithoutWhatItChangesIsRefused)
{
    // Each text lacks one thing: the first compares the product with a literal instead of the
    // parameter, the second has no marked clause, the third opens the clause but never closes it.
    const QStringList cases[] = {
        {"SELECT 1 FROM V WHERE V.SEQUENCIAL_PRODUTO = 1", "  /*P_QUEBRA_ENDERECAMENTO(I)*/ AND 1 = 1 /*P_QUEBRA_ENDERECAMENTO(F)*/"},
        {"SELECT 1 FROM V", "  AND V.SEQUENCIAL_PRODUTO = :P_SEQUENCIAL_PRODUTO"},
        {"SELECT 1 FROM V", "  AND V.SEQUENCIAL_PRODUTO = :P_SEQUENCIAL_PRODUTO", "  /*P_QUEBRA_ENDERECAMENTO(I)*/ AND"},
    };
    for (const QStringList &plain : cases) {
        try {
            addressedVariant(plain, "Q_Teste");
            // Reached only when the call returns without throwing; it prints the text that was
            // wrongly accepted.
            ADD_FAILURE() << plain.join('\n').toStdString();
        } catch (const vorna::db::DbError &e) {
            // The message has to start with the member name passed in, so a failure tells which
            // query's text was refused.
            EXPECT_TRUE(e.message().startsWith("Q_Teste")) << e.message().toStdString();
        }
    }
}

} // namespace
