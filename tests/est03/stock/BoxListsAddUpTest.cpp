// The report as a stock controller checks it, with no reference model in between: the boxes
// listed under each master row are exactly the boxes the row counts (their number and
// kilograms are the row's, and no box is listed under two rows), and the same filters give
// the same stock under every grouping that counts every box.
#include "tests/est03/stock/FilterSlots.h"

#include "tests/support/QtPrinters.h"

#include <QSet>

#include <cmath>

namespace stocktest {
namespace {

using vorna::est03::stock::findStockMember;
using vorna::est03::stock::MemberKind;
using vorna::est03::stock::StockMember;
using vorna::est03::stock::stockMembers;

struct Stock
{
    qint64 boxes = 0;
    double kilograms = 0;
};

// Kilograms to the gram: sums taken in another order differ only below it.
::testing::AssertionResult sameStock(const Stock &actual, const Stock &expected)
{
    if (actual.boxes == expected.boxes && std::abs(actual.kilograms - expected.kilograms) < 0.0005)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.boxes << " boxes / " << QString::number(actual.kilograms, 'f', 3).toStdString()
                                         << " kg where " << expected.boxes << " / "
                                         << QString::number(expected.kilograms, 'f', 3).toStdString() << " were due";
}

// The boxes of a list: number and weight; each box number goes into seen, or into twice
// when seen holds it already.
Stock listed(vorna::db::Query &list, QSet<qint64> &seen, QList<qint64> &twice)
{
    Stock s;
    for (list.first(); !list.eof(); list.next()) {
        ++s.boxes;
        s.kilograms += list.fieldByName(QStringLiteral("PESO")).asFloat();
        const qint64 box = qint64(list.fieldByName(QStringLiteral("NUMERO_CAIXA")).asFloat());
        if (seen.contains(box))
            twice << box;
        seen.insert(box);
    }
    return s;
}

struct ListCase
{
    std::string member; // the plain analytic member
    FilterCase filters;
};

void PrintTo(const ListCase &c, std::ostream *os)
{
    *os << c.member << " under " << c.filters.name;
}

class BoxListsAddUp : public StockPlantTest, public ::testing::WithParamInterface<ListCase>
{
};

TEST_P(BoxListsAddUp, EveryRowsListHoldsExactlyTheBoxesItCounts)
{
    const StockMember &plain = *findStockMember(QString::fromStdString(GetParam().member));
    const StockMember *addressed = nullptr;
    for (const StockMember &m : stockMembers())
        if (m.kind == MemberKind::Addressed && m.master == plain.master)
            addressed = &m;
    queries->filters = applyCase(*this, GetParam().filters);
    queries->filters.tipoRelatorio = 0;
    vorna::db::Query &master = queries->openSynthetic(plain.master);
    ASSERT_GT(master.recordCount(), 0) << "the case selects rows";
    QSet<qint64> seen;
    QList<qint64> twice;
    Stock all;
    for (master.first(); !master.eof(); master.next()) {
        const Stock row{qint64(master.fieldByName(QStringLiteral("CAIXAS")).asFloat()),
                        master.fieldByName(QStringLiteral("PESO")).asFloat()};
        Stock list = listed(queries->openAnalytic(plain.name), seen, twice);
        if (queries->filters.agruparEnderecadas && addressed) {
            const Stock more = listed(queries->openAnalytic(addressed->name), seen, twice);
            list.boxes += more.boxes;
            list.kilograms += more.kilograms;
        }
        EXPECT_TRUE(sameStock(list, row)) << "master row " << master.recNo();
        all.boxes += row.boxes;
        all.kilograms += row.kilograms;
    }
    EXPECT_TRUE(twice.isEmpty()) << twice.size() << " boxes listed under two rows, box " << twice.value(0);
    EXPECT_EQ(qint64(seen.size()), all.boxes) << "every box the rows count is listed once";
}

std::vector<ListCase> listCases()
{
    const std::vector<FilterCase> filters = {{"defaults", {}},
                                             {"group_addressed", {"group_addressed"}},
                                             {"age_today", {"age_today"}},
                                             {"tendal_only", {"tendal_only"}},
                                             {"sif_grouping", {"sif_grouping"}},
                                             {"expiry_grouping", {"expiry_grouping"}}};
    std::vector<ListCase> cases;
    for (const StockMember &m : stockMembers()) {
        if (m.kind != MemberKind::Analytic)
            continue;
        for (const FilterCase &f : filters) {
            // The slaughter classification counts Tendal only, and is run so; the SIF and
            // expiry choices are the product grouping's.
            const bool productChoice = f.name == "sif_grouping" || f.name == "expiry_grouping";
            if (m.tendalOnly != (f.name == "tendal_only") || (productChoice && m.master != "Q_Produto"))
                continue;
            cases.push_back({m.name.toStdString(), f});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, BoxListsAddUp, ::testing::ValuesIn(listCases()),
                         [](const ::testing::TestParamInfo<ListCase> &row) {
                             return readable::name(row.param.member + "_" + row.param.filters.name, 90);
                         });

// The stock a synthetic member counts: its rows' boxes and kilograms.
Stock counted(vorna::db::Query &q)
{
    Stock s;
    for (q.first(); !q.eof(); q.next()) {
        s.boxes += qint64(q.fieldByName(QStringLiteral("CAIXAS")).asFloat());
        s.kilograms += q.fieldByName(QStringLiteral("PESO")).asFloat();
    }
    return s;
}

class OneStockEveryGrouping : public StockPlantTest, public ::testing::WithParamInterface<FilterCase>
{
};

TEST_P(OneStockEveryGrouping, TheTotalIsTheSameUnderEveryGroupingThatCountsEveryBox)
{
    queries->filters = applyCase(*this, GetParam());
    const Stock byLine = counted(queries->openSynthetic(QStringLiteral("Q_Linha")));
    EXPECT_GT(byLine.boxes, 0);
    const bool tendalOnly = !queries->filters.desossa && !queries->filters.miudos && !queries->filters.subProduto;
    for (const StockMember &m : stockMembers()) {
        // The separation lot counts only boxes made through a lot, the chamber and address
        // grouping only "E" labels, the slaughter classification only Tendal.
        if (m.isAnalytic() || m.kind == MemberKind::ChamberAddress || m.name == QLatin1String("Q_LoteSeparacao")
            || (m.tendalOnly && !tendalOnly))
            continue;
        EXPECT_TRUE(sameStock(counted(queries->openSynthetic(m.name)), byLine)) << m.name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Table, OneStockEveryGrouping,
                         ::testing::Values(FilterCase{"defaults", {}}, FilterCase{"age_today", {"age_today"}},
                                           FilterCase{"tendal_only", {"tendal_only"}},
                                           FilterCase{"tendal_only_today", {"tendal_only", "age_today"}},
                                           FilterCase{"company_and_period", {"company", "period"}},
                                           FilterCase{"base_date", {"base_date"}}),
                         [](const ::testing::TestParamInfo<FilterCase> &row) { return readable::name(row.param.name); });

} // namespace
} // namespace stocktest
