// The orderings each synthetic member switches on: rows come in the order of the clause's
// columns, by code or by description, and by expiry date for the product grouping's expiry
// layout. Null sorts last, as the engine gives Oracle's order. And what the contract
// grouping shows for the plant's "no contract" order.
#include "tests/est03/stock/FilterSlots.h"
#include "tests/est03/stock/StockModel.h"

#include "tests/support/QtPrinters.h"

namespace stocktest {
namespace {

using vorna::est03::stock::StockFilters;

// A column the rows must follow: by number or by text.
struct OrderKey
{
    const char *column;
    bool number;
};

// One row of the table below. The keys run from the most significant to the least, and `name`
// becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct OrderingCase
{
    const char *name;
    const char *member;
    int ordenacao;
    int quebra;
    std::vector<OrderKey> keys;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// OrderingCase; failures then show the case's name instead of its bytes.
void PrintTo(const OrderingCase &c, std::ostream *os)
{
    *os << c.name;
}

// -1, 0 or 1 as a and b sort under the key, nulls last.
int compareCells(const QVariant &a, const QVariant &b, bool number)
{
    // An empty text counts as null, so the two tie with each other; a single space does not.
    const bool nullA = a.isNull() || a.toString().isEmpty(), nullB = b.isNull() || b.toString().isEmpty();
    // Two nulls tie and leave the decision to the next key; a null before a value gives 1, which
    // fails the test.
    if (nullA || nullB)
        return nullA == nullB ? 0 : (nullA ? 1 : -1);
    if (number)
        return a.toDouble() < b.toDouble() ? -1 : (a.toDouble() > b.toDouble() ? 1 : 0);
    // Compares by character code, not by locale: as text "10" comes before "9", while the numeric
    // branch puts 9 first.
    return QString::compare(a.toString(), b.toString()) < 0 ? -1 : (a.toString() == b.toString() ? 0 : 1);
}

class Orderings : public StockPlantTest, public ::testing::WithParamInterface<OrderingCase>
{
};

// Checks each row against the one before it, key by key, so rows equal on every key may come in
// either order.
TEST_P(Orderings, FollowTheClausesColumns)
{
    const OrderingCase &c = GetParam();
    queries->filters.ordenacao = c.ordenacao;
    queries->filters.quebra = c.quebra;
    vorna::db::Query &q = queries->openSynthetic(QString::fromLatin1(c.member));
    // With fewer than two rows no pair would be compared and the test would pass without checking
    // anything.
    ASSERT_GT(q.recordCount(), 1);
    QVariantList previous;
    for (q.first(); !q.eof(); q.next()) {
        QVariantList current;
        for (const OrderKey &k : c.keys)
            current << q.fieldByName(QLatin1String(k.column)).value();
        // `previous` is empty only at the first row, which has nothing to be compared with.
        for (std::size_t i = 0; !previous.isEmpty() && i < c.keys.size(); ++i) {
            const int order = compareCells(previous[qsizetype(i)], current[qsizetype(i)], c.keys[i].number);
            ASSERT_LE(order, 0) << "row " << q.recNo() << ", " << c.keys[i].column;
            // A smaller leading key settles the pair: from (A, 9) to (B, 1) the second key may
            // fall, but from (A, 9) to (A, 1) the tie on A goes on to the second key and fails.
            if (order < 0)
                break;
        }
        previous = current;
    }
}

// N_CODIGO_PRODUTO is checked as a number with quebra 0 but as text with quebra 7, so the flag
// belongs to the case and not to the column.
INSTANTIATE_TEST_SUITE_P(
    Table, Orderings,
    ::testing::Values(
        OrderingCase{"line_by_code", "Q_Linha", 0, 0, {{"CODIGO_LINHA", false}, {"CODIGO_PRODUTO", true}}},
        OrderingCase{"line_by_description", "Q_Linha", 1, 0, {{"DESC_LINHA", false}, {"DESCRICAO_PRODUTO", false}}},
        OrderingCase{"contract_by_code", "Q_Contrato", 0, 0, {{"ID_ORDEM_VENDA", true}}},
        OrderingCase{"chamber_by_code", "Q_Camara", 0, 0, {{"CODIGO_CAMARA", true}, {"CODIGO_PRODUTO", true}}},
        OrderingCase{"family_by_description", "Q_Grupo", 1, 0,
                     {{"NOME_FAMILIA", false}, {"NOME_GRUPO", false}, {"DESCRICAO_PRODUTO", false}}},
        OrderingCase{"product_by_code", "Q_Produto", 0, 0, {{"N_CODIGO_PRODUTO", true}, {"DATA_PRODUCAO", true}}},
        OrderingCase{"product_expiry_by_description", "Q_Produto", 1, 7,
                     {{"DESCRICAO_PRODUTO", false}, {"DATA_PRODUCAO", true}, {"DATA_VALIDADE", true}}},
        OrderingCase{"product_expiry_by_code_as_text", "Q_Produto", 0, 7,
                     {{"N_CODIGO_PRODUTO", false}, {"DATA_PRODUCAO", true}, {"DATA_VALIDADE", true}}},
        OrderingCase{"warehouse_by_code", "Q_Almoxarifado", 0, 0,
                     {{"CODIGO_ALMOXARIFADO", true}, {"CODIGO_PRODUTO", true}}},
        OrderingCase{"warehouse_by_description", "Q_Almoxarifado", 1, 0,
                     {{"NOME_ALMOXARIFADO", false}, {"DESCRICAO_PRODUTO", false}}},
        OrderingCase{"chamber_address_boxes_without_chamber_first", "Q_CamaraEndereco", 0, 14,
                     {{"ORDEM_CAMARA", true}, {"CODIGO_CAMARA", true}, {"CODIGO_PRODUTO", true}}}),
    [](const ::testing::TestParamInfo<OrderingCase> &row) { return std::string(row.param.name); });

class ContractGrouping : public StockPlantTest
{
};

// Tells a null order id from order 0: the first must have a null ORDEM_VENDA, the second the
// caption with its leading space and a reference of one space. Rows with other ids are passed
// over.
TEST_F(ContractGrouping, TheNoContractOrderShowsItsCaptionAndABlankReference)
{
    vorna::db::Query &q = queries->openSynthetic(QStringLiteral("Q_Contrato"));
    int zero = 0, none = 0;
    for (q.first(); !q.eof(); q.next()) {
        // Null is tested before zero, so a row without an id is never counted as order 0.
        if (q.fieldByName(QStringLiteral("ID_ORDEM_VENDA")).isNull()) {
            ++none;
            EXPECT_TRUE(q.fieldByName(QStringLiteral("ORDEM_VENDA")).isNull());
        } else if (q.fieldByName(QStringLiteral("ID_ORDEM_VENDA")).asFloat() == 0) {
            ++zero;
            EXPECT_EQ(q.fieldByName(QStringLiteral("ORDEM_VENDA")).asString(), QStringLiteral(" SEM CONTRATO"));
            EXPECT_EQ(q.fieldByName(QStringLiteral("ORDEM_VENDA_NUMERO")).value().toString(), QStringLiteral(" "));
        }
    }
    // The checks in the loop run only for rows that exist; both counts make sure that each kind
    // was met.
    EXPECT_GT(zero, 0);
    EXPECT_GT(none, 0);
}

} // namespace
} // namespace stocktest
