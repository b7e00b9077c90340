// Every synthetic member (and Q_CamaraEndereco in both layouts) returns the reference
// model's rows, group keys and totals, under each filter slot alone, under pairs of them,
// and under every combination of the product classes.
#include "tests/est03/stock/FilterSlots.h"
#include "tests/est03/stock/StockModel.h"

#include "tests/support/QtPrinters.h"

namespace stocktest {
namespace {

using vorna::est03::stock::MemberKind;
using vorna::est03::stock::StockFilters;
using vorna::est03::stock::StockMember;
using vorna::est03::stock::stockMembers;

class SyntheticQueries : public StockPlantTest, public ::testing::WithParamInterface<FilterCase>
{
protected:
    // Opens every synthetic member under the filters and compares it with the model; the
    // number of rows all members returned.
    qsizetype compareAll(const StockFilters &f)
    {
        queries->filters = f;
        const StockModel model(databases, QStringLiteral("STOCK_DB"), plantToday());
        qsizetype rows = 0;
        for (const StockMember &m : stockMembers()) {
            if (m.isAnalytic())
                continue;
            SCOPED_TRACE(m.name.toStdString());
            vorna::db::Query &q = queries->openSynthetic(m.name);
            const QList<QStringList> actual = projectedRows(q, model.syntheticColumns(m.name, f));
            const QList<QStringList> expected = model.syntheticRows(m.name, f);
            EXPECT_TRUE(sameRows(actual, expected));
            rows += actual.size();
        }
        return rows;
    }
};

TEST_P(SyntheticQueries, ReturnTheModelsRows)
{
    const FilterCase &c = GetParam();
    const qsizetype rows = compareAll(applyCase(*this, c));
    // A slot alone picks values the plant holds boxes for; a pair may exclude every box
    // (a chamber of another company), which the model then says as well.
    if (c.name == "unknown_product" || c.name == "no_classes") {
        EXPECT_EQ(rows, 0) << "these filters leave no box";
    } else if (c.slotNames.size() < 2) {
        EXPECT_GT(rows, 0) << "a case that selects nothing shows nothing";
    }
}

std::vector<FilterCase> singleSlots()
{
    std::vector<FilterCase> cases{{"defaults", {}}};
    for (const FilterSlot &s : filterSlots())
        cases.push_back({s.name, {s.name}});
    return cases;
}

// Pairs of the slots that narrow by the box's place and state: each pair must restrict
// exactly as both do.
std::vector<FilterCase> slotPairs()
{
    const char *const core[] = {"company", "warehouse", "line", "contract", "no_contract", "chamber",
                                "no_chamber", "period", "packing", "base_date", "blocked_only",
                                "slaughter_lots", "available_for_sale", "age_2_to_30", "conservation"};
    std::vector<FilterCase> cases;
    for (std::size_t i = 0; i < std::size(core); ++i)
        for (std::size_t j = i + 1; j < std::size(core); ++j) {
            const std::string a = core[i], b = core[j];
            if (a.find("contract") != std::string::npos && b.find("contract") != std::string::npos)
                continue;
            if (a.find("chamber") != std::string::npos && b.find("chamber") != std::string::npos)
                continue;
            cases.push_back({a + "_and_" + b, {core[i], core[j]}});
        }
    return cases;
}

auto caseName = [](const ::testing::TestParamInfo<FilterCase> &row) { return readable::name(row.param.name, 80); };

INSTANTIATE_TEST_SUITE_P(Slot, SyntheticQueries, ::testing::ValuesIn(singleSlots()), caseName);
INSTANTIATE_TEST_SUITE_P(Pair, SyntheticQueries, ::testing::ValuesIn(slotPairs()), caseName);

// The four class boxes in all sixteen states: "E" labels by class, "G" labels with Tendal.
class ProductClasses : public SyntheticQueries
{
};

TEST_P(ProductClasses, SelectTheirLabels)
{
    const int bits = std::stoi(GetParam().name.substr(GetParam().name.rfind('_') + 1));
    StockFilters f;
    f.tendal = bits & 1;
    f.desossa = bits & 2;
    f.miudos = bits & 4;
    f.subProduto = bits & 8;
    const qsizetype rows = compareAll(f);
    if (bits == 0) {
        EXPECT_EQ(rows, 0);
    }
}

std::vector<FilterCase> classCombinations()
{
    std::vector<FilterCase> cases;
    for (int bits = 0; bits < 16; ++bits)
        cases.push_back({"classes_" + std::to_string(bits), {}});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, ProductClasses, ::testing::ValuesIn(classCombinations()), caseName);

} // namespace
} // namespace stocktest
