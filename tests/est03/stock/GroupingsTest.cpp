// The table of groupings against what it names: every element its hooks use is in its
// templates, every query it names is a member of the family with the clauses its keys
// switch, and the window's grouping list holds its captions in its order.
#include "est03/stock/StockGroupings.h"

#include "est03/stock/StockMembers.h"
#include "est03/stock/StockQueries.h"
#include "platform/report/Elements.h"
#include "platform/report/Report.h"
#include "tests/est03/stock/StockWindowFixture.h"

#include <gtest/gtest.h>

using namespace vorna::est03::stock;

namespace {

// The table keeps its names as C strings and some may be null, so the tests check the optional
// ones before converting them.
QString nameOf(const char *name)
{
    return QString::fromLatin1(name);
}

} // namespace

// Both layouts of a grouping, report types 0 and 1, must hold every name the row gives. An
// analytic list's element is therefore looked for in the type 1 template as well. The lookups ask
// for a given element type and count a throw as the failure.
TEST(StockGroupings, EveryNameARowHoldsIsInItsTemplates)
{
    for (const StockGrouping &g : stockGroupings()) {
        for (int tipo : {0, 1}) {
            SCOPED_TRACE(QStringLiteral("grouping %1, report type %2").arg(g.index).arg(tipo).toStdString());
            vorna::report::Report r(g.layoutPath(tipo));
            EXPECT_NO_THROW(r.element<vorna::report::Label>(QStringLiteral("lblTitulo")));
            if (g.detail) {
                EXPECT_EQ(r.body().detail->name(), nameOf(g.detail));
            }
            for (const BoxList &list : {g.analytic, g.addressed}) {
                if (list) {
                    EXPECT_NO_THROW(r.element<vorna::report::SubReport>(nameOf(list.element))) << list.element;
                }
            }
            if (g.listTitle) {
                EXPECT_NO_THROW(r.element<vorna::report::Label>(nameOf(g.listTitle)));
            }
            if (g.productColumns) {
                // Captions and fields are listed in pairs, so a template that lost only one half
                // of a column still fails.
                for (const char *column : {"capSifColuna", "fldCodigoSif", "capDataValidade", "fldDataValidade",
                                           "capDiasProducao", "fldQtdeDias", "capDiasValidade", "fldDiasValidade"}) {
                    EXPECT_NO_THROW(r.element(nameOf(column))) << column;
                }
            }
            if (g.chamberAddress) {
                for (const char *label : {"lblEmpresa", "lblEndereco", "lblUsuario"}) {
                    EXPECT_NO_THROW(r.element<vorna::report::Label>(nameOf(label))) << label;
                }
            }
        }
    }
}

TEST(StockGroupings, EveryQueryARowNamesIsAMemberWithTheClausesItsKeysSwitch)
{
    for (const StockGrouping &g : stockGroupings()) {
        SCOPED_TRACE(g.index);
        // The assertion ends the whole test at the first unknown query, because the next lines
        // read through the pointer; later groupings then go unchecked.
        const StockMember *main = findStockMember(nameOf(g.mainQuery));
        ASSERT_NE(main, nullptr) << g.mainQuery;
        EXPECT_EQ(main->kind, g.chamberAddress ? MemberKind::ChamberAddress : MemberKind::Synthetic);
        EXPECT_EQ(main->tendalOnly, g.tendalOnly);
        for (const auto &[list, kind] : {std::pair{g.analytic, MemberKind::Analytic}, std::pair{g.addressed, MemberKind::Addressed}}) {
            if (!list)
                continue;
            const StockMember *member = findStockMember(nameOf(list.query));
            ASSERT_NE(member, nullptr) << list.query;
            EXPECT_EQ(member->kind, kind);
            // A box list's query belongs to one main query, so groupings that share a list must
            // share the main query too.
            EXPECT_EQ(member->master, nameOf(g.mainQuery));
            const QString text = StockQueries::templateText(member->name);
            for (const MasterKey &key : g.keys) {
                // Either clause may be null and is then skipped. The search text includes the
                // marker's opening and its (I), so a clause named Linha is not satisfied by one
                // named SemLinha.
                for (const char *clause : {key.clause, key.noneClause}) {
                    if (clause) {
                        EXPECT_TRUE(text.contains(QStringLiteral("/*%1(I)*/").arg(nameOf(clause))))
                            << member->name.toStdString() << " lacks the clause " << clause;
                    }
                }
            }
        }
    }
    // Thirty-nine members, each named by some grouping.
    EXPECT_EQ(stockMembers().size(), 39u);
}

TEST(StockGroupings, OnlyTheirOwnParticularsSetGroupingsApart)
{
    // Three groupings share the product query and template; only the SIF and expiry
    // particulars tell them apart.
    int sharing = 0;
    for (const StockGrouping &g : stockGroupings())
        if (QLatin1String(g.mainQuery) == QLatin1String("Q_Produto")) {
            // Counting guards the loop itself: if the query were renamed, no row would match and
            // the checks inside would pass without running.
            ++sharing;
            EXPECT_TRUE(g.productColumns);
            EXPECT_FALSE(g.groupsBySif && g.groupsByExpiry);
        }
    EXPECT_EQ(sharing, 3);
    int chamberAddress = 0;
    for (const StockGrouping &g : stockGroupings())
        chamberAddress += g.chamberAddress;
    // Each flag adds 0 or 1, so the total is the number of rows that set it, and exactly one may.
    EXPECT_EQ(chamberAddress, 1);
    EXPECT_TRUE(chamberAddressGrouping().noData.information);
    // Valid indexes run from 0 to size minus one, so the size is the first bad one and must throw
    // instead of reading past the table.
    EXPECT_THROW(stockGrouping(int(stockGroupings().size())), std::out_of_range);
}

TEST_F(StockWindowTest, TheGroupingListHoldsTheTableInItsOrder)
{
    open();
    QComboBox *list = ui().cmbQuebra;
    // The count is compared first because the loop below visits only the table's rows, and an
    // extra entry at the end of the list would go unnoticed. Each caption is then read at the
    // position g.index, so a row whose index and list position drift apart fails.
    ASSERT_EQ(list->count(), int(stockGroupings().size()));
    for (const StockGrouping &g : stockGroupings())
        EXPECT_EQ(list->itemText(g.index), QString::fromUtf8(g.caption)) << g.index;
}
