// Every member opens under every clause state its handler can produce: no statement fails,
// no parameter of the text is left without a value (each opening starts from cleared
// values, so nothing an earlier opening bound can hide a missing binding), and no name is
// listed twice. Then what one opening switches on, the next one switches off again; and
// the company caption.
#include "tests/est03/stock/FilterSlots.h"
#include "tests/est03/stock/StockModel.h"

#include "est03/stock/StockHandlers.h"
#include "platform/text/ConversionError.h"

#include "tests/support/QtPrinters.h"

#include <QSet>

namespace stocktest {
namespace {

using vorna::est03::stock::clauseNames;
using vorna::est03::stock::StockFilters;
using vorna::est03::stock::StockMember;
using vorna::est03::stock::stockMembers;

void clearValues(vorna::db::Query &q)
{
    q.close();
    for (int i = 0; i < q.params().count(); ++i)
        q.params().at(i).clear();
}

void expectEachNameOnce(vorna::db::Query &q)
{
    QSet<QString> seen;
    for (const QString &name : q.params().names())
        EXPECT_FALSE(seen.contains(name.toUpper())) << name.toStdString() << " listed twice";
    for (const QString &name : q.params().names())
        seen.insert(name.toUpper());
}

// The master field whose emptiness picks the analytic handler's branch: a key with a
// "none" clause where the member has one.
const char *tieField(const StockMember &m)
{
    for (const auto &k : m.keys)
        if (k.noneClause)
            return k.field;
    return m.keys.empty() ? "SEQUENCIAL_PRODUTO" : m.keys.front().field;
}

class ClauseStates : public StockPlantTest, public ::testing::WithParamInterface<FilterCase>
{
};

TEST_P(ClauseStates, EveryMemberOpens)
{
    queries->filters = applyCase(*this, GetParam());
    for (const StockMember &m : stockMembers()) {
        SCOPED_TRACE(m.name.toStdString());
        vorna::db::Query &q = queries->query(m.name);
        if (!m.isAnalytic()) {
            clearValues(q);
            EXPECT_NO_THROW(queries->openSynthetic(m.name));
            expectEachNameOnce(q);
            continue;
        }
        vorna::db::Query &master = queries->openSynthetic(m.master);
        // One master row with the tie's field empty and one with it filled, where the
        // result has them.
        QSet<bool> visited;
        for (master.first(); !master.eof() && visited.size() < 2; master.next()) {
            const bool empty = master.fieldByName(QLatin1String(tieField(m))).asString().isEmpty();
            if (visited.contains(empty))
                continue;
            visited.insert(empty);
            SCOPED_TRACE(empty ? "master field empty" : "master field filled");
            clearValues(q);
            EXPECT_NO_THROW(queries->openAnalytic(m.name));
            expectEachNameOnce(q);
        }
    }
}

std::vector<FilterCase> clauseStateCases()
{
    std::vector<FilterCase> cases{{"defaults", {}}};
    for (const FilterSlot &s : filterSlots())
        cases.push_back({s.name, {s.name}});
    cases.push_back({"every_slot_on",
                     {"company", "warehouse", "line", "contract", "chamber", "conservation", "product", "period",
                      "packing", "base_date", "blocked_only", "sif_list", "species_list", "product_mix",
                      "slaughter_lots", "available_for_sale", "age_2_to_30", "by_description", "expiry_grouping",
                      "group_addressed", "address", "address_parts"}});
    cases.push_back({"every_none_slot_on", {"no_contract", "no_chamber", "sif_grouping", "analytic"}});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, ClauseStates, ::testing::ValuesIn(clauseStateCases()),
                         [](const ::testing::TestParamInfo<FilterCase> &row) { return readable::name(row.param.name); });

class StockHandlers : public StockPlantTest
{
};

TEST_F(StockHandlers, ASecondOpeningWithFewerFiltersSwitchesTheFirstOnesClausesOff)
{
    StockFilters narrow = applyCase(*this, {"narrow", {"company", "contract", "period", "chamber", "slaughter_lots"}});
    queries->filters = narrow;
    queries->openSynthetic(QStringLiteral("Q_Linha"));
    queries->filters = StockFilters();
    vorna::db::Query &q = queries->openSynthetic(QStringLiteral("Q_Linha"));
    const StockModel model(databases, QStringLiteral("STOCK_DB"), plantToday());
    EXPECT_TRUE(sameRows(projectedRows(q, model.syntheticColumns("Q_Linha", StockFilters())),
                         model.syntheticRows("Q_Linha", StockFilters())));
    EXPECT_FALSE(q.sqlText().contains(QLatin1String("/*P_CONTRATO(I)*/")));
    EXPECT_TRUE(q.sqlText().contains(QLatin1String("/*P_CONTRATO(R)")));
}

TEST_F(StockHandlers, SwitchOffEveryListedClauseFirst)
{
    // Each member's list names every marker its template holds, so a clause left on by an
    // earlier opening never survives.
    for (const StockMember &m : stockMembers()) {
        const QString text = vorna::est03::stock::StockQueries::templateText(m.name);
        const QStringList names = clauseNames(m);
        QSet<QString> markers;
        for (qsizetype at = text.indexOf(QLatin1String("(I)*/")); at >= 0;
             at = text.indexOf(QLatin1String("(I)*/"), at + 1)) {
            const qsizetype start = text.lastIndexOf(QLatin1String("/*"), at) + 2;
            markers.insert(text.mid(start, at - start));
        }
        for (const QString &marker : markers)
            EXPECT_TRUE(names.contains(marker)) << m.name.toStdString() << ": " << marker.toStdString();
    }
}

TEST_F(StockHandlers, CaptionNamesTheCompanyOrAll)
{
    const QVariant code = value(QStringLiteral("SELECT MIN(CODIGO_EMPRESA) FROM VORNA_FIS.EMPRESA"));
    const QString name =
        value(QStringLiteral("SELECT RAZAO_SOCIAL FROM VORNA_FIS.EMPRESA WHERE CODIGO_EMPRESA = %1").arg(code.toInt()))
            .toString();
    vorna::db::Query &all = queries->openSynthetic(QStringLiteral("Q_Almoxarifado"));
    ASSERT_FALSE(all.isEmpty());
    EXPECT_EQ(all.fieldByName(QStringLiteral("P_EMPRESA")).asString(), QStringLiteral("(0) - Todas "));
    queries->filters.empresa = QString::number(code.toInt());
    vorna::db::Query &one = queries->openSynthetic(QStringLiteral("Q_Almoxarifado"));
    ASSERT_FALSE(one.isEmpty());
    EXPECT_EQ(one.fieldByName(QStringLiteral("P_EMPRESA")).asString(),
              QStringLiteral("( %1) - %2").arg(code.toInt(), 2, 10, QLatin1Char('0')).arg(name));
}

TEST_F(StockHandlers, TheParametersQueryReadsTheCompanysLotFlag)
{
    const QString set = QStringLiteral("UPDATE VORNA_PCP.PARAMETROS SET IMPRIME_LOTE_ABATE_TESTEIRA = :F WHERE CODIGO_EMPRESA = :C");
    exec(set, {1, 1});
    exec(set, {0, 2});
    vorna::db::Query &q = queries->query(vorna::est03::stock::kParametrosQuery);
    for (const auto &[company, flag] : {std::pair{1, 1.0}, std::pair{2, 0.0}}) {
        q.close();
        q.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(company);
        q.open();
        ASSERT_FALSE(q.isEmpty()) << company;
        EXPECT_EQ(q.field(0).asFloat(), flag) << company;
    }
}

TEST_F(StockHandlers, ACodeThatIsNotANumberFailsTheOpening)
{
    queries->filters.contrato = QStringLiteral("12a");
    EXPECT_THROW(queries->openSynthetic(QStringLiteral("Q_Contrato")), vorna::text::ConversionError);
    EXPECT_FALSE(queries->query(QStringLiteral("Q_Contrato")).isActive());
}

TEST_F(StockHandlers, TheBaseDatePositionKeepsBoxesShippedAfterIt)
{
    // Box 900003: labelled ten days ago, shipped two days ago.
    const auto counted = [this](StockFilters f) {
        return StockModel(databases, QStringLiteral("STOCK_DB"), plantToday()).countedBoxes("Q_Linha", f);
    };
    StockFilters f;
    f.vUtilizaFiltroDataBase = 1;
    f.dataBase = plantToday() - 3;
    EXPECT_TRUE(counted(f).contains(900003)) << "shipped after the base date";
    f.dataBase = plantToday() - 11;
    EXPECT_FALSE(counted(f).contains(900003)) << "labelled after the base date";
    f.dataBase = plantToday() - 1;
    EXPECT_FALSE(counted(f).contains(900003)) << "shipped before the base date";
    EXPECT_FALSE(counted(StockFilters()).contains(900003)) << "not in today's stock";
}

TEST_F(StockHandlers, BothAgeFormsCountATagProducedAfterMidnightAsToday)
{
    // Tag 900001, produced today at 06:00: the "G" branch of Q_Camara takes the day
    // difference, that of Q_Linha compares the production date with the day's bounds; both
    // count the whole of today.
    StockFilters today;
    today.diasEstoqueIni = QStringLiteral("0");
    today.diasEstoqueFim = QStringLiteral("0");
    const StockModel model(databases, QStringLiteral("STOCK_DB"), plantToday());
    queries->filters = today;
    for (const QString &member : {QStringLiteral("Q_Camara"), QStringLiteral("Q_Linha")}) {
        SCOPED_TRACE(member.toStdString());
        EXPECT_TRUE(model.countedBoxes(member, today).contains(900001));
        EXPECT_TRUE(sameRows(projectedRows(queries->openSynthetic(member), model.syntheticColumns(member, today)),
                             model.syntheticRows(member, today)));
    }
}

} // namespace
} // namespace stocktest
