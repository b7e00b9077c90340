// Every analytic member lists, under each master row, exactly the boxes the reference model
// ties to that row; with "Agrupar Etiquetas Endereçadas" the plain and addressed lists
// share the row's boxes out between them.
#include "tests/est03/stock/FilterSlots.h"
#include "tests/est03/stock/StockModel.h"

#include "tests/support/QtPrinters.h"

namespace stocktest {
namespace {

using vorna::est03::stock::findStockMember;
using vorna::est03::stock::MemberKind;
using vorna::est03::stock::StockMember;
using vorna::est03::stock::stockMembers;

// Master rows visited per member: spread over the whole result.
constexpr int kMasterRowsVisited = 24;

// The member is kept as a name and looked up again inside the test, so the parameter stays a plain
// value that can be copied and printed.
struct AnalyticCase
{
    std::string member;
    FilterCase filters;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// AnalyticCase; otherwise a failing case prints as raw bytes.
void PrintTo(const AnalyticCase &c, std::ostream *os)
{
    *os << c.member << " under " << c.filters.name;
}

class AnalyticQueries : public StockPlantTest, public ::testing::WithParamInterface<AnalyticCase>
{
};

TEST_P(AnalyticQueries, ListTheMasterRowsBoxes)
{
    // The pointer is dereferenced unchecked: the name comes from stockMembers() by way of
    // analyticCases().
    const StockMember &member = *findStockMember(QString::fromStdString(GetParam().member));
    // The filters have to be in place before the master opens, and they stay the same for the
    // model's calls below, so both sides answer the same question.
    queries->filters = applyCase(*this, GetParam().filters);
    const StockModel model(databases, QStringLiteral("STOCK_DB"), plantToday());
    vorna::db::Query &master = queries->openSynthetic(member.master);
    // Integer division: 100 rows give a step of 4 and visit rows 1, 5, up to 97, which is 25 rows.
    // Below 24 rows the division gives 0, and the loop would never advance without the minimum of
    // 1. With 47 rows the step is still 1, so all 47 are visited.
    const int step = std::max(1, master.recordCount() / kMasterRowsVisited);
    int listed = 0;
    for (int row = 1; row <= master.recordCount(); row += step) {
        // Position the master first: openAnalytic() gets only the member's name, so the row it
        // lists for is the current one. The model reads the same record through the master passed
        // to it.
        master.setRecNo(row);
        SCOPED_TRACE("master row " + std::to_string(row));
        vorna::db::Query &boxes = queries->openAnalytic(member.name);
        const QList<QStringList> actual = projectedRows(boxes, StockModel::analyticColumns(member));
        EXPECT_TRUE(sameRows(actual, model.analyticRows(member, queries->filters, master)));
        // Summed over the visited rows, because two empty lists also compare equal; the check
        // after the loop uses this sum to catch a run that compared nothing.
        listed += int(actual.size());
    }
    // Split by address, the rows visited may all be of addressed boxes.
    if (member.kind == MemberKind::Analytic && !queries->filters.agruparEnderecadas && master.recordCount() > 0) {
        EXPECT_GT(listed, 0) << "the rows visited list boxes";
    }
}

// The cross product of the analytic members and the filter cases, so a member added to the table
// is tested without a change here.
std::vector<AnalyticCase> analyticCases()
{
    const std::vector<FilterCase> filters = {
        {"defaults", {}}, {"group_addressed", {"group_addressed"}}, {"base_date", {"base_date"}},
        {"sif_grouping", {"sif_grouping"}}, {"company_and_period", {"company", "period"}},
        {"no_contract_and_blocked_left_out", {"no_contract", "blocked_left_out"}},
        {"warehouse_and_age", {"warehouse", "age_2_to_30"}}};
    std::vector<AnalyticCase> cases;
    for (const StockMember &m : stockMembers())
        if (m.isAnalytic())
            for (const FilterCase &f : filters)
                cases.push_back({m.name.toStdString(), f});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, AnalyticQueries, ::testing::ValuesIn(analyticCases()),
                         [](const ::testing::TestParamInfo<AnalyticCase> &row) {
                             return readable::name(row.param.member + "_" + row.param.filters.name, 90);
                         });

// With the addressed labels grouped apart, each box of a master row's full list shows in
// exactly one of the plain list (boxes without chamber) and the addressed list.
class AddressedSplit : public StockPlantTest, public ::testing::WithParamInterface<std::string>
{
};

TEST_P(AddressedSplit, SharesTheBoxesOut)
{
    const StockMember &plain = *findStockMember(QString::fromStdString(GetParam()));
    // A plain list and its addressed counterpart are paired by sharing a master, as neither names
    // the other.
    const StockMember *addressed = nullptr;
    for (const StockMember &m : stockMembers())
        if (m.kind == MemberKind::Addressed && m.master == plain.master)
            addressed = &m;
    ASSERT_NE(addressed, nullptr);
    const QStringList columns = StockModel::analyticColumns(plain);
    // Set before the master opens. The master is opened once only; the loop then switches just the
    // grouping of addressed labels, so the full and the split lists belong to the same row.
    queries->filters.tipoRelatorio = 0;
    vorna::db::Query &master = queries->openSynthetic(plain.master);
    const int step = std::max(1, master.recordCount() / kMasterRowsVisited);
    for (int row = 1; row <= master.recordCount(); row += step) {
        master.setRecNo(row);
        queries->filters.agruparEnderecadas = false;
        const QList<QStringList> all = projectedRows(queries->openAnalytic(plain.name), columns);
        queries->filters.agruparEnderecadas = true;
        // Copied into a list that is not const, because the addressed rows are appended to it.
        // Both sides use the plain member's columns, which makes the rows comparable.
        QList<QStringList> split = projectedRows(queries->openAnalytic(plain.name), columns);
        split += projectedRows(queries->openAnalytic(addressed->name), columns);
        // Two lists joined end to end do not come in the order of a single list, so they are
        // sorted before the comparison. A box found in both lists leaves one row too many and a
        // box found in neither one too few, so either mistake shows.
        std::sort(split.begin(), split.end());
        EXPECT_TRUE(sameRows(split, all)) << "master row " << row;
    }
}

// Only members that group addressed labels apart have a counterpart; any other would stop at the
// assertion that one was found.
std::vector<std::string> plainMembers()
{
    std::vector<std::string> names;
    for (const StockMember &m : stockMembers())
        if (m.groupsAddressed())
            names.push_back(m.name.toStdString());
    return names;
}

INSTANTIATE_TEST_SUITE_P(Table, AddressedSplit, ::testing::ValuesIn(plainMembers()),
                         [](const ::testing::TestParamInfo<std::string> &row) { return readable::name(row.param); });

} // namespace
} // namespace stocktest
