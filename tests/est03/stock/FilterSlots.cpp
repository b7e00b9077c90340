/*
 * Pairs each slot name with a function that writes one filter choice into a StockFilters, asking
 * the seeded database for a value where the choice needs a code that boxes really carry. applyCase
 * starts from a default state, finds each named slot and runs it in turn, so a later slot
 * overwrites any field an earlier one set. List filters are split in two: their keys go into the
 * fixture through setInList and only a flag goes into the filter state, so the query must run on
 * the same fixture. The table is built once and holds no fixture; each function receives one when
 * called.
 */
#include "tests/est03/stock/FilterSlots.h"

#include <cstdlib>

namespace stocktest {

using vorna::est03::stock::StockFilters;

namespace {

// The most frequent non-null value of a box column among the labels in stock.
QVariant commonest(StockPlantTest &t, const QString &expression, const QString &from = QString())
{
    // Ties go to the lowest value, so the same seed gives the same pick on every run. The
    // expression may use the alias V or one that the join in the second argument brings in.
    // NULLIF(V.ID_ORDEM_VENDA, 0) turns a zero order into null, which the IS NOT NULL test then
    // drops.
    return t.value(QStringLiteral("SELECT %1 FROM VORNA.V_POSICAO_ETIQUETA V %2 WHERE %1 IS NOT NULL"
                                  " AND V.CANCELADO = 0 AND V.EXPEDIDO = 0 GROUP BY %1 ORDER BY COUNT(*) DESC, %1")
                       .arg(expression, from));
}

QString codeText(const QVariant &v)
{
    // Going through qint64 keeps every digit: 1234567 as a double would print as 1.23457e+06. A
    // null value converts to 0 and so yields "0", not an empty text.
    return QString::number(qint64(v.toDouble()));
}

std::vector<FilterSlot> buildSlots()
{
    // The slots that use the join texts capture them by copy, because the functions live on in the
    // static table after these locals are gone.
    const QString chamberJoin = QStringLiteral("JOIN VORNA_MAT.CAMARA C ON C.ID_CAMARA = V.ID_CAMARA");
    const QString warehouseJoin =
        QStringLiteral("JOIN VORNA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = V.CODIGO_ALMOXARIFADO");
    return {
        {"company", [=](StockPlantTest &t, StockFilters &f) { f.empresa = codeText(commonest(t, "A.CODIGO_EMPRESA", warehouseJoin)); }},
        {"warehouse", [](StockPlantTest &t, StockFilters &f) { f.almoxarifado = codeText(commonest(t, "V.CODIGO_ALMOXARIFADO")); }},
        {"line", [](StockPlantTest &t, StockFilters &f) {
             // The line is held twice, as its numeric key and as its code, so both are taken from
             // the same row to keep them in agreement.
             const QVariant seq = commonest(t, "V.SEQUENCIAL_LINHA");
             f.v_sequencialLinha = seq.toDouble();
             f.linha = t.value(QStringLiteral("SELECT CODIGO_LINHA FROM VORNA_VEN.LINHA WHERE SEQUENCIAL_LINHA = %1")
                                   .arg(codeText(seq))).toString();
         }},
        {"contract", [](StockPlantTest &t, StockFilters &f) { f.contrato = codeText(commonest(t, "NULLIF(V.ID_ORDEM_VENDA, 0)")); }},
        {"no_contract", [](StockPlantTest &, StockFilters &f) { f.contrato = QStringLiteral("-1"); }},
        {"contract_minus_5", [](StockPlantTest &, StockFilters &f) { f.contrato = QStringLiteral("-5"); }},
        {"chamber", [=](StockPlantTest &t, StockFilters &f) { f.camara = codeText(commonest(t, "C.CODIGO_CAMARA", chamberJoin)); }},
        {"no_chamber", [](StockPlantTest &, StockFilters &f) { f.camara = QStringLiteral("-1"); }},
        {"conservation", [](StockPlantTest &t, StockFilters &f) { f.conservacao = codeText(commonest(t, "V.ID_TIPO_CONSERVACAO")); }},
        {"product", [](StockPlantTest &t, StockFilters &f) { f.produto = commonest(t, "V.CODIGO_PRODUTO").toString(); }},
        {"unknown_product", [](StockPlantTest &, StockFilters &f) { f.produto = QStringLiteral("999999999"); }},
        {"period", [](StockPlantTest &, StockFilters &f) {
             f.periodo = true;
             f.dataInicial = plantToday() - 20;
             f.dataFinal = plantToday() - 5;
         }},
        {"packing", [](StockPlantTest &, StockFilters &f) {
             f.dataEmbalagem = true;
             f.embalagemInicio = plantToday() - 15;
             f.embalagemFim = plantToday() - 3;
         }},
        {"base_date", [](StockPlantTest &, StockFilters &f) {
             f.vUtilizaFiltroDataBase = 1;
             // The half adds twelve hours to the day number, so the base date carries a time of
             // day and is not a whole day.
             f.dataBase = plantToday() - 3 + 0.5;
             // This field is shared with the blocked slots, so order matters: base_date then
             // blocked_only leaves 2, the reverse leaves 1.
             f.producaoBloqueada = 1;
         }},
        {"blocked_listed", [](StockPlantTest &, StockFilters &f) { f.producaoBloqueada = 0; }},
        {"blocked_left_out", [](StockPlantTest &, StockFilters &f) { f.producaoBloqueada = 1; }},
        {"blocked_only", [](StockPlantTest &, StockFilters &f) { f.producaoBloqueada = 2; }},
        {"sif_list", [](StockPlantTest &t, StockFilters &f) {
             // Each list filter has its own list number (lots 1, SIF 2, species 3, mix 4), so two
             // of them in one case do not overwrite each other's keys.
             t.setInList(2, {commonest(t, "V.CODIGO_SIF")});
             f.vUtilizaFiltroSIF = 1;
         }},
        {"species_list", [](StockPlantTest &t, StockFilters &f) {
             t.setInList(3, {commonest(t, "V.ESPECIE_MOVIMENTO").toString()});
             f.vUtilizaFiltroEspecieMovimento = 1;
         }},
        {"product_mix", [](StockPlantTest &t, StockFilters &f) {
             // The mix is picked from the item table, not from the table of mixes, so the one
             // chosen has at least one product to put in the list.
             const QVariant mix = t.value(QStringLiteral("SELECT MIN(ID_PRODUTO_MIX) FROM VORNA_VEN.PRODUTO_MIX_ITEM"));
             QVariantList products;
             vorna::db::Query q(t.databases, QStringLiteral("STOCK_DB"));
             q.setSqlText(QStringLiteral("SELECT SEQUENCIAL_PRODUTO FROM VORNA_VEN.PRODUTO_MIX_ITEM WHERE ID_PRODUTO_MIX = %1")
                              .arg(codeText(mix)));
             q.open();
             for (q.first(); !q.eof(); q.next())
                 products << q.field(0).value();
             t.setInList(4, products);
             f.vUtilizaFiltroMixProduto = 1;
         }},
        {"slaughter_lots", [](StockPlantTest &t, StockFilters &f) {
             t.setInList(1, {t.value(QStringLiteral(
                                 "SELECT L.NUMERO_LOTE FROM VORNA_PCP.QUARTEIO Q"
                                 " JOIN VORNA_PEC.REGISTRO_ABATE R ON R.ID_REGISTRO_ABATE = Q.ID_REGISTRO_ABATE"
                                 " JOIN VORNA_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = R.ID_LOTE_ABATE"
                                 " GROUP BY L.NUMERO_LOTE ORDER BY COUNT(*) DESC, L.NUMERO_LOTE"))});
             f.vUtilizaFiltroLote = 1;
         }},
        {"available_for_sale", [](StockPlantTest &, StockFilters &f) { f.somenteDisponivel = true; }},
        {"age_today", [](StockPlantTest &, StockFilters &f) {
             f.diasEstoqueIni = QStringLiteral("0");
             f.diasEstoqueFim = QStringLiteral("0");
         }},
        {"age_2_to_30", [](StockPlantTest &, StockFilters &f) {
             f.diasEstoqueIni = QStringLiteral("2");
             f.diasEstoqueFim = QStringLiteral("30");
         }},
        {"by_description", [](StockPlantTest &, StockFilters &f) { f.ordenacao = 1; }},
        {"expiry_grouping", [](StockPlantTest &, StockFilters &f) { f.quebra = 7; }},
        {"sif_grouping", [](StockPlantTest &, StockFilters &f) { f.quebra = 8; }},
        {"analytic", [](StockPlantTest &, StockFilters &f) { f.tipoRelatorio = 0; }},
        {"group_addressed", [](StockPlantTest &, StockFilters &f) {
             f.tipoRelatorio = 0;
             f.agruparEnderecadas = true;
         }},
        {"address", [](StockPlantTest &t, StockFilters &f) {
             const QVariant id = commonest(t, "V.ID_ENDERECO_ALMOXARIFADO");
             f.V_Id_EnderecoAlmoxarifado = codeText(id);
             f.endereco = codeText(t.value(QStringLiteral(
                 "SELECT BUSCA FROM VORNA_MAT.ENDERECO_ALMOXARIFADO WHERE ID_ENDERECO_ALMOXARIFADO = %1").arg(codeText(id))));
         }},
        {"address_parts", [](StockPlantTest &, StockFilters &f) {
             // The street goes in lower case with a space on each side; any trimming or case
             // change is left to the code that reads the filter.
             f.estruturaEnderecoVisivel = true;
             f.camaraRua = QStringLiteral(" a ");
             f.camaraNivel = QStringLiteral("1");
         }},
        {"no_classes", [](StockPlantTest &, StockFilters &f) { f.tendal = f.desossa = f.miudos = f.subProduto = false; }},
        {"tendal_only", [](StockPlantTest &, StockFilters &f) {
             // Set outright instead of relying on the default, so the slot still gives tendal
             // alone when it follows no_classes.
             f.tendal = true;
             f.desossa = f.miudos = f.subProduto = false;
         }},
    };
}

} // namespace

const std::vector<FilterSlot> &filterSlots()
{
    // Built on the first call and kept until the program ends, so references handed out by
    // filterSlot stay valid.
    static const std::vector<FilterSlot> table = buildSlots();
    return table;
}

const FilterSlot &filterSlot(const char *name)
{
    for (const FilterSlot &s : filterSlots())
        if (std::string(s.name) == name)
            return s;
    // A misspelt name in a case stops the run here; skipping it would let the case pass with one
    // filter fewer than its name claims.
    std::abort();
}

// GoogleTest finds this by the argument's namespace, so it must stay in stocktest beside
// FilterCase for failures to show the case name.
void PrintTo(const FilterCase &c, std::ostream *os)
{
    *os << c.name;
}

StockFilters applyCase(StockPlantTest &test, const FilterCase &c)
{
    StockFilters f;
    for (const char *slot : c.slotNames)
        filterSlot(slot).apply(test, f);
    return f;
}

} // namespace stocktest
