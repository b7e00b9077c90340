/*
 * Builds the fixed table of stock report groupings and answers lookups on it. The rows are
 * assembled once, on first use; the three product groupings come from a shared helper and differ
 * only in number, texts and one flag. Lookups go by position, so the finished table is checked to
 * hold each row at the place its index states. Captions and titles are kept as untranslated
 * literals and translated at each call, so a change of language needs no rebuild. The keys and
 * flags are plain data: the handlers read them when a query opens to decide which clauses to
 * switch on and what to bind.
 */
#include "est03/stock/StockGroupings.h"

#include <QCoreApplication>
#include <stdexcept>

namespace vorna::est03::stock {

namespace {

using T = KeyType;

// The master keys several groupings share, as their main queries group.
const MasterKey kLine{"SEQUENCIAL_LINHA", "P_LINHA"};
// Shares its clause name with the period filter, whose slot therefore stays out of a box list that
// carries this key: the row's own date and time replaces the period. With no "none" clause, a row
// without a date switches nothing on. Must stay above kProductKeys, which copies it.
const MasterKey kProductionDate{"DATA_PRODUCAO", "P_DATA", nullptr, T::DateTime};
// The shelf life left is a group key of every product grouping; the expiry date itself only
// of the expiry grouping, where the master returns it.
const std::vector<MasterKey> kProductKeys{
    kProductionDate,
    {"DIAS_VALIDADE", "P_DIAS_VALIDADE", "SEM_VALIDADE"},
    {"DATA_VALIDADE", "P_DATA_VALIDADE", nullptr, T::DateTime, nullptr, true}};

// Common row of the groupings that print with the product template. Caption and title arrive
// already marked with QT_TRANSLATE_NOOP, because the translation extractor needs to see the
// literal inside the macro. Both grouping flags stay false here; the caller sets one afterwards
// where the grouping needs it.
StockGrouping productGrouping(int index, const char *caption, const char *title)
{
    return {.index = index,
            .caption = caption,
            .mainQuery = "Q_Produto",
            .layout = "ppReport_Produto",
            .detail = "ppDetailBand15",
            .analytic = {"ppSRProdutoAna", "Q_ProdutoAna"},
            .addressed = {"ppSRProdutoAnaEnderecadas", "Q_ProdutoAnaEnderecadas"},
            .title = title,
            .keys = kProductKeys,
            .sifTie = true,
            .productColumns = true,
            .expiryOrderings = true};
}

// Rows are written with designated initialisers, so the members must follow the order of their
// declaration in StockGrouping, and whatever is left out keeps its default there. A new row goes
// at the position its index names.
std::vector<StockGrouping> buildGroupings()
{
    std::vector<StockGrouping> g;
    g.push_back({.index = 0,
                 .caption = QT_TRANSLATE_NOOP("StockGroupings", "por Linha de Produto"),
                 .mainQuery = "Q_Linha",
                 .layout = "ppReport_Linha",
                 .detail = "ppDetailBand2",
                 .analytic = {"ppSRL", "Q_LinhaAna"},
                 .addressed = {"ppSubReportEnderecadas", "Q_LinhaAnaEnderecadas"},
                 .listTitle = "ppLblEtiquetas",
                 .title = QT_TRANSLATE_NOOP("StockGroupings", "Estoque Físico por Linha de Produto"),
                 .keys = {kLine}});
    // A row of contract 120 switches P_CONTRATO on and binds 120; a row without a contract
    // switches SEM_CONTRATO on, so its list holds the boxes that have none.
    g.push_back({.index = 1,
                 .caption = QT_TRANSLATE_NOOP("StockGroupings", "por Contrato"),
                 .mainQuery = "Q_Contrato",
                 .layout = "ppReport_Contrato",
                 .detail = "ppDetailBand1",
                 .analytic = {"ppSROP", "Q_ContratoAna"},
                 .addressed = {"ppSubReportContratoEnderecados", "Q_ContratoAnaEnderecadas"},
                 .listTitle = "ppLblEtiquetasContrato",
                 .title = QT_TRANSLATE_NOOP("StockGroupings", "Estoque Físico por Contrato"),
                 .keys = {{"ID_ORDEM_VENDA", "P_CONTRATO", "SEM_CONTRATO"}}});
    g.push_back({.index = 2,
                 .caption = QT_TRANSLATE_NOOP("StockGroupings", "por Data de Produção"),
                 .mainQuery = "Q_Data",
                 .layout = "ppReport_Data",
                 .detail = "ppDetailBand4",
                 .analytic = {"ppSRData", "Q_DataAna"},
                 .addressed = {"ppSubReportDataEnderecadas", "Q_DataAnaEnderecadas"},
                 .listTitle = "ppLblEtiquetasDataProducao",
                 .title = QT_TRANSLATE_NOOP("StockGroupings", "Estoque Físico por Data de Produção"),
                 .keys = {kLine, kProductionDate}});
    // The packing key's clause is P_DIA_EMBALAGEM, not the filter's P_DATA_EMBALAGEM, so the
    // packing period can apply to a box list together with the row's own day.
    g.push_back({.index = 3,
                 .caption = QT_TRANSLATE_NOOP("StockGroupings", "por Data de Embalagem e Data de Produção"),
                 .mainQuery = "Q_DataEmbalagem",
                 .layout = "ppReport_DataEmbalagem",
                 .detail = "ppDetailBand35",
                 .analytic = {"ppSubReport7", "Q_DataEmbalagemAna"},
                 .addressed = {"ppSubReport8", "Q_DataEmbalagemAnaEnderecadas"},
                 .listTitle = "ppLblEtiquetasDataProducaoEmbalagem",
                 .title = QT_TRANSLATE_NOOP("StockGroupings", "Estoque Físico por Data de Embalagem / Produção"),
                 .keys = {kLine, kProductionDate, {"DATA_ETIQUETA", "P_DIA_EMBALAGEM", nullptr, T::Date}},
                 .bindsBlockedProduction = true});
    // Leaves both flags false, so AGRUPA_SIF and AGRUPA_VALIDADE are bound as 0, the expiry date
    // key is skipped and the ordinary orderings are used.
    g.push_back(productGrouping(4, QT_TRANSLATE_NOOP("StockGroupings", "por Produto e Data de Produção"),
                                QT_TRANSLATE_NOOP("StockGroupings", "Estoque Físico por Produto e Data de Produção")));
    // The key tests ID_CAMARA but binds CODIGO_CAMARA, since P_CAMARA also serves the chamber
    // filter, which binds a code. No addressed list is given, so that BoxList converts to false.
    g.push_back({.index = 5,
                 .caption = QT_TRANSLATE_NOOP("StockGroupings", "por Câmara"),
                 .mainQuery = "Q_Camara",
                 .layout = "ppReport_Camara",
                 .detail = "ppDetailBand3",
                 .analytic = {"ppSRCamara", "Q_CamaraAna"},
                 .title = QT_TRANSLATE_NOOP("StockGroupings", "Estoque Físico por Câmara"),
                 .keys = {{"ID_CAMARA", "P_CAMARA", "P_SEM_CAMARA", T::Number, "CODIGO_CAMARA"}}});
    // Two traceability keys apply together. When the original code is empty SEM_RASTREABILIDADE
    // takes its place; when the displayed one is empty, no clause stands in for it.
    g.push_back({.index = 6,
                 .caption = QT_TRANSLATE_NOOP("StockGroupings", "por Código de Rastreabilidade"),
                 .mainQuery = "Q_Rastreabilidade",
                 .layout = "ppReport_Rastreabilidade",
                 .detail = "ppDetailBand5",
                 .analytic = {"ppSRR", "Q_RastreabilidadeAna"},
                 .addressed = {"ppSubReportRastreabilidadeEnderecadas", "Q_RastreabilidadeAnaEnderecadas"},
                 .listTitle = "ppLblEtiquetasRastreabilidade",
                 .title = QT_TRANSLATE_NOOP("StockGroupings", "Estoque Físico por Código de Rastreabilidade"),
                 .keys = {kLine,
                          {"RASTREABILIDADE_ORIGINAL", "P_RASTREABILIDADE", "SEM_RASTREABILIDADE", T::Text},
                          {"RASTREABILIDADE", "P_RASTREABILIDADE_EXIBIDA", nullptr, T::Text}}});
    g.push_back(productGrouping(7, QT_TRANSLATE_NOOP("StockGroupings", "por Produto, Data de Produção e Validade"),
                                QT_TRANSLATE_NOOP("StockGroupings", "Estoque Físico Produto, Data Produção e Validade")));
    // Must directly follow its push_back, as back() is whichever row was added last. The flag
    // brings in the DATA_VALIDADE key, binds AGRUPA_VALIDADE as 1 and selects the expiry
    // orderings.
    g.back().groupsByExpiry = true;
    g.push_back(productGrouping(8, QT_TRANSLATE_NOOP("StockGroupings", "por Produto, Data de Produção e SIF"),
                                QT_TRANSLATE_NOOP("StockGroupings", "Estoque Físico Produto, Data Produção e SIF")));
    // Since the product row has sifTie, this flag also makes the box lists bind P_QUEBRA_SIF as 1,
    // not only the main query's AGRUPA_SIF.
    g.back().groupsBySif = true;
    // Has no keys: the row's product alone ties a box to its line, and the line, contract, chamber
    // and period filters reach the box lists through their own slots.
    g.push_back({.index = 9,
                 .caption = QT_TRANSLATE_NOOP("StockGroupings", "por Família e Grupo"),
                 .mainQuery = "Q_Grupo",
                 .layout = "ppReport_Grupo",
                 .detail = "ppDetailBand18",
                 .analytic = {"ppSubReport1", "Q_GrupoAna"},
                 .addressed = {"ppSubReport2", "Q_GrupoAnaEnderecadas"},
                 .listTitle = "ppLabel275",
                 .title = QT_TRANSLATE_NOOP("StockGroupings", "Estoque Físico por Família e Grupo"),
                 .keepsEstoqueEm = true});
    g.push_back({.index = 10,
                 .caption = QT_TRANSLATE_NOOP("StockGroupings", "por Tipo Conversão"),
                 .mainQuery = "Q_TipoConservacao",
                 .layout = "ppReport_TipoConservacao",
                 .detail = "ppDetailBand21",
                 .analytic = {"ppSubReport3", "Q_TipoConservacaoAna"},
                 .addressed = {"ppSubReport4", "Q_TipoConservacaoAnaEnderecadas"},
                 .listTitle = "ppLabel317",
                 .title = QT_TRANSLATE_NOOP("StockGroupings", "Estoque Físico por Tipo Conservação"),
                 .keys = {{"ID_TIPO_CONSERVACAO", "P_ID_TIPO_CONSERVACAO"}},
                 .keepsEstoqueEm = true});
    // With tendalOnly the handlers bind P_TENDAL but not P_DESOSSA, P_MIUDO or P_SUBPRODUTO.
    g.push_back({.index = 11,
                 .caption = QT_TRANSLATE_NOOP("StockGroupings", "por Classificação Abate"),
                 .mainQuery = "qryLinhaAbate",
                 .layout = "ppReport_LinhaAbate",
                 .detail = "ppDetailBand24",
                 .analytic = {"ppSubReport5", "qryLinhaAbateAnalitico"},
                 .addressed = {"ppSubReport6", "qryLinhaAbateAnaliticoEnd"},
                 .listTitle = "ppLabel370",
                 .title = QT_TRANSLATE_NOOP("StockGroupings", "Estoque Físico por Classificação Abate"),
                 .keys = {kLine, {"CODIGO_LINHA", "P_CODIGO_LINHA_ABATE", "SEM_LINHA_ABATE"}},
                 .tendalOnly = true,
                 .keepsEstoqueEm = true});
    // The message is marked under the StockRun context, not StockGroupings, so it has to be
    // translated under that one to be found.
    g.push_back({.index = 12,
                 .caption = QT_TRANSLATE_NOOP("StockGroupings", "por Nomenclatura e Linha de Produto"),
                 .mainQuery = "Q_Nomenclatura",
                 .layout = "ppReport_Nomenclatura",
                 .detail = "ppDetailBand27",
                 .analytic = {"ppSRL_Nomenclatura", "Q_NomenclaturaAna"},
                 .addressed = {"ppSubReportEnderecadas_Nomenclatura", "Q_NomenclaturaAnaEnderecada"},
                 .listTitle = "ppLblEtiquetas_Nomenclatura",
                 .title = QT_TRANSLATE_NOOP("StockGroupings", "Estoque Físico por Nomenclatura e Linha Produto"),
                 .keys = {kLine, {"CODIGO_NOMENCLATURA", "P_CODIGO_NOMENCLATURA"}},
                 .noData = {QT_TRANSLATE_NOOP("StockRun", "Não existe dados para Impressão")}});
    // expiryOrderings is true although the row does not group by expiry: the flag tells the
    // handlers that the query text holds those clauses, so they are switched off, while the
    // ordinary orderings are the ones chosen.
    g.push_back({.index = 13,
                 .caption = QT_TRANSLATE_NOOP("StockGroupings", "por Lote Separação"),
                 .mainQuery = "Q_LoteSeparacao",
                 .layout = "ppReport_LoteSeparacao",
                 .detail = "ppDetailBand30",
                 .analytic = {"ppSRLoteSeparacaoAna", "Q_LoteSeparacaoAna"},
                 .addressed = {"ppSRLoteSeparacaoAnaEnderecadas", "Q_LoteSeparacaoAnaEnderecadas"},
                 .title = QT_TRANSLATE_NOOP("StockGroupings", "Lote Separação"),
                 .keys = {kProductionDate, {"ETIQUETA_LOTE", "P_ETIQUETA_LOTE", "SEM_ETIQUETA_LOTE", T::Text}},
                 .sifTie = true,
                 .expiryOrderings = true});
    // Without an analytic list hasLists() is false, and without a title titleFor() returns an
    // empty string.
    g.push_back({.index = 14,
                 .caption = QT_TRANSLATE_NOOP("StockGroupings", "por Camara e Endereço"),
                 .mainQuery = "Q_CamaraEndereco",
                 .layout = "ppR_CamaraEnderecoSintetico",
                 .layoutAnalytic = "ppR_CamaraEnderecoAnalitico",
                 .noData = {QT_TRANSLATE_NOOP("StockRun", "Atenção! Para os parâmetros informados não existe dados para ser impresso!"), true},
                 .chamberAddress = true});
    g.push_back({.index = 15,
                 .caption = QT_TRANSLATE_NOOP("StockGroupings", "por Almoxarifado"),
                 .mainQuery = "Q_Almoxarifado",
                 .layout = "ppReportAlmoxarifado",
                 .detail = "ppDetailBand38",
                 .analytic = {"ppSubReportAlmoxarifadoAna", "Q_AlmoxarifadoAna"},
                 .addressed = {"ppSubReportAlmoxarifadoAnaEnderecadas", "Q_AlmoxarifadoAnaEnderecadas"},
                 .listTitle = "txtAlmoxarifadoEtiqueta",
                 .title = QT_TRANSLATE_NOOP("StockGroupings", "Estoque Físico por Almoxarifado"),
                 .keys = {{"CODIGO_ALMOXARIFADO", "P_ALMOXARIFADO"}}});
    // stockGrouping() takes an index as a position, so a misplaced row would silently answer for
    // another grouping. A row inserted at position 5 without renumbering, for instance, pushes the
    // old 5 to position 6 and throws here.
    for (size_t i = 0; i < g.size(); ++i)
        if (g[i].index != int(i))
            throw std::logic_error("the groupings are out of order");
    return g;
}

} // namespace

QString StockGrouping::layoutPath(int tipoRelatorio) const
{
    // Only a row with two templates reacts to the report type: grouping 14 gives
    // ppR_CamaraEnderecoAnalitico for 0 and ppR_CamaraEnderecoSintetico for anything else, while
    // grouping 0 gives ppReport_Linha for both.
    const char *chosen = layoutAnalytic && tipoRelatorio == 0 ? layoutAnalytic : layout;
    return QStringLiteral(":/est03/stock/layouts/%1.xml").arg(QLatin1String(chosen));
}

QString StockGrouping::titleFor(int tipoRelatorio) const
{
    if (!title)
        return {};
    // The suffix is translated apart from the title and brings its own leading space.
    // Untranslated, grouping 0 with type 0 reads "Estoque Físico por Linha de Produto
    // (Analítico)"; any type but 0 counts as synthetic.
    return QCoreApplication::translate("StockGroupings", title)
        + (tipoRelatorio == 0 ? QCoreApplication::translate("StockGroupings", " (Analítico)")
                              : QCoreApplication::translate("StockGroupings", " (Sintético)"));
}

QString StockGrouping::captionText() const
{
    return QCoreApplication::translate("StockGroupings", caption);
}

const std::vector<StockGrouping> &stockGroupings()
{
    // Built on the first call and kept until the program ends, so references to its rows may be
    // held. If building throws, the static stays uninitialised and the next call tries again.
    static const std::vector<StockGrouping> groupings = buildGroupings();
    return groupings;
}

const StockGrouping &stockGrouping(int index)
{
    // A negative index becomes a huge size_t, so at() rejects -1 just as it rejects 16.
    return stockGroupings().at(size_t(index));
}

const StockGrouping &chamberAddressGrouping()
{
    // Finds the row by its flag, so callers need not know its number; the first flagged row wins.
    for (const StockGrouping &g : stockGroupings())
        if (g.chamberAddress)
            return g;
    throw std::logic_error("no grouping lists by chamber and address");
}

} // namespace vorna::est03::stock
