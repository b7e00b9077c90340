#include "est03/stock/StockGroupings.h"

#include <stdexcept>

namespace vorna::est03::stock {

namespace {

using T = KeyType;

// The master keys several groupings share, as their main queries group.
const MasterKey kLine{"SEQUENCIAL_LINHA", "P_LINHA"};
const MasterKey kProductionDate{"DATA_PRODUCAO", "P_DATA", nullptr, T::DateTime};
// The shelf life left is a group key of every product grouping; the expiry date itself only
// of the expiry grouping, where the master returns it.
const std::vector<MasterKey> kProductKeys{
    kProductionDate,
    {"DIAS_VALIDADE", "P_DIAS_VALIDADE", "SEM_VALIDADE"},
    {"DATA_VALIDADE", "P_DATA_VALIDADE", nullptr, T::DateTime, nullptr, true}};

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

std::vector<StockGrouping> buildGroupings()
{
    std::vector<StockGrouping> g;
    g.push_back({.index = 0,
                 .caption = "por Linha de Produto",
                 .mainQuery = "Q_Linha",
                 .layout = "ppReport_Linha",
                 .detail = "ppDetailBand2",
                 .analytic = {"ppSRL", "Q_LinhaAna"},
                 .addressed = {"ppSubReportEnderecadas", "Q_LinhaAnaEnderecadas"},
                 .listTitle = "ppLblEtiquetas",
                 .title = "Estoque Físico por Linha de Produto",
                 .keys = {kLine}});
    g.push_back({.index = 1,
                 .caption = "por Contrato",
                 .mainQuery = "Q_Contrato",
                 .layout = "ppReport_Contrato",
                 .detail = "ppDetailBand1",
                 .analytic = {"ppSROP", "Q_ContratoAna"},
                 .addressed = {"ppSubReportContratoEnderecados", "Q_ContratoAnaEnderecadas"},
                 .listTitle = "ppLblEtiquetasContrato",
                 .title = "Estoque Físico por Contrato",
                 .keys = {{"ID_ORDEM_VENDA", "P_CONTRATO", "SEM_CONTRATO"}}});
    g.push_back({.index = 2,
                 .caption = "por Data de Produção",
                 .mainQuery = "Q_Data",
                 .layout = "ppReport_Data",
                 .detail = "ppDetailBand4",
                 .analytic = {"ppSRData", "Q_DataAna"},
                 .addressed = {"ppSubReportDataEnderecadas", "Q_DataAnaEnderecadas"},
                 .listTitle = "ppLblEtiquetasDataProducao",
                 .title = "Estoque Físico por Data de Produção",
                 .keys = {kLine, kProductionDate}});
    g.push_back({.index = 3,
                 .caption = "por Data de Embalagem e Data de Produção",
                 .mainQuery = "Q_DataEmbalagem",
                 .layout = "ppReport_DataEmbalagem",
                 .detail = "ppDetailBand35",
                 .analytic = {"ppSubReport7", "Q_DataEmbalagemAna"},
                 .addressed = {"ppSubReport8", "Q_DataEmbalagemAnaEnderecadas"},
                 .listTitle = "ppLblEtiquetasDataProducaoEmbalagem",
                 .title = "Estoque Físico por Data de Embalagem / Produção",
                 .keys = {kLine, kProductionDate, {"DATA_ETIQUETA", "P_DIA_EMBALAGEM", nullptr, T::Date}},
                 .bindsBlockedProduction = true});
    g.push_back(productGrouping(4, "por Produto e Data de Produção", "Estoque Físico por Produto e Data de Produção"));
    g.push_back({.index = 5,
                 .caption = "por Câmara",
                 .mainQuery = "Q_Camara",
                 .layout = "ppReport_Camara",
                 .detail = "ppDetailBand3",
                 .analytic = {"ppSRCamara", "Q_CamaraAna"},
                 .title = "Estoque Físico por Câmara",
                 .keys = {{"ID_CAMARA", "P_CAMARA", "P_SEM_CAMARA", T::Number, "CODIGO_CAMARA"}}});
    g.push_back({.index = 6,
                 .caption = "por Código de Rastreabilidade",
                 .mainQuery = "Q_Rastreabilidade",
                 .layout = "ppReport_Rastreabilidade",
                 .detail = "ppDetailBand5",
                 .analytic = {"ppSRR", "Q_RastreabilidadeAna"},
                 .addressed = {"ppSubReportRastreabilidadeEnderecadas", "Q_RastreabilidadeAnaEnderecadas"},
                 .listTitle = "ppLblEtiquetasRastreabilidade",
                 .title = "Estoque Físico por Código de Rastreabilidade",
                 .keys = {kLine,
                          {"RASTREABILIDADE_ORIGINAL", "P_RASTREABILIDADE", "SEM_RASTREABILIDADE", T::Text},
                          {"RASTREABILIDADE", "P_RASTREABILIDADE_EXIBIDA", nullptr, T::Text}}});
    g.push_back(productGrouping(7, "por Produto, Data de Produção e Validade",
                                "Estoque Físico Produto, Data Produção e Validade"));
    g.back().groupsByExpiry = true;
    g.push_back(productGrouping(8, "por Produto, Data de Produção e SIF", "Estoque Físico Produto, Data Produção e SIF"));
    g.back().groupsBySif = true;
    g.push_back({.index = 9,
                 .caption = "por Família e Grupo",
                 .mainQuery = "Q_Grupo",
                 .layout = "ppReport_Grupo",
                 .detail = "ppDetailBand18",
                 .analytic = {"ppSubReport1", "Q_GrupoAna"},
                 .addressed = {"ppSubReport2", "Q_GrupoAnaEnderecadas"},
                 .listTitle = "ppLabel275",
                 .title = "Estoque Físico por Família e Grupo",
                 .keepsEstoqueEm = true});
    g.push_back({.index = 10,
                 .caption = "por Tipo Conversão",
                 .mainQuery = "Q_TipoConservacao",
                 .layout = "ppReport_TipoConservacao",
                 .detail = "ppDetailBand21",
                 .analytic = {"ppSubReport3", "Q_TipoConservacaoAna"},
                 .addressed = {"ppSubReport4", "Q_TipoConservacaoAnaEnderecadas"},
                 .listTitle = "ppLabel317",
                 .title = "Estoque Físico por Tipo Conservação",
                 .keys = {{"ID_TIPO_CONSERVACAO", "P_ID_TIPO_CONSERVACAO"}},
                 .keepsEstoqueEm = true});
    g.push_back({.index = 11,
                 .caption = "por Classificação Abate",
                 .mainQuery = "qryLinhaAbate",
                 .layout = "ppReport_LinhaAbate",
                 .detail = "ppDetailBand24",
                 .analytic = {"ppSubReport5", "qryLinhaAbateAnalitico"},
                 .addressed = {"ppSubReport6", "qryLinhaAbateAnaliticoEnd"},
                 .listTitle = "ppLabel370",
                 .title = "Estoque Físico por Classificação Abate",
                 .keys = {kLine, {"CODIGO_LINHA", "P_CODIGO_LINHA_ABATE", "SEM_LINHA_ABATE"}},
                 .tendalOnly = true,
                 .keepsEstoqueEm = true});
    g.push_back({.index = 12,
                 .caption = "por Nomenclatura e Linha de Produto",
                 .mainQuery = "Q_Nomenclatura",
                 .layout = "ppReport_Nomenclatura",
                 .detail = "ppDetailBand27",
                 .analytic = {"ppSRL_Nomenclatura", "Q_NomenclaturaAna"},
                 .addressed = {"ppSubReportEnderecadas_Nomenclatura", "Q_NomenclaturaAnaEnderecada"},
                 .listTitle = "ppLblEtiquetas_Nomenclatura",
                 .title = "Estoque Físico por Nomenclatura e Linha Produto",
                 .keys = {kLine, {"CODIGO_NOMENCLATURA", "P_CODIGO_NOMENCLATURA"}},
                 .noData = {"Não existe dados para Impressão"}});
    g.push_back({.index = 13,
                 .caption = "por Lote Separação",
                 .mainQuery = "Q_LoteSeparacao",
                 .layout = "ppReport_LoteSeparacao",
                 .detail = "ppDetailBand30",
                 .analytic = {"ppSRLoteSeparacaoAna", "Q_LoteSeparacaoAna"},
                 .addressed = {"ppSRLoteSeparacaoAnaEnderecadas", "Q_LoteSeparacaoAnaEnderecadas"},
                 .title = "Lote Separação",
                 .keys = {kProductionDate, {"ETIQUETA_LOTE", "P_ETIQUETA_LOTE", "SEM_ETIQUETA_LOTE", T::Text}},
                 .sifTie = true,
                 .expiryOrderings = true});
    g.push_back({.index = 14,
                 .caption = "por Camara e Endereço",
                 .mainQuery = "Q_CamaraEndereco",
                 .layout = "ppR_CamaraEnderecoSintetico",
                 .layoutAnalytic = "ppR_CamaraEnderecoAnalitico",
                 .noData = {"Atenção! Para os parâmetros informados não existe dados para ser impresso!", true},
                 .chamberAddress = true});
    g.push_back({.index = 15,
                 .caption = "por Almoxarifado",
                 .mainQuery = "Q_Almoxarifado",
                 .layout = "ppReportAlmoxarifado",
                 .detail = "ppDetailBand38",
                 .analytic = {"ppSubReportAlmoxarifadoAna", "Q_AlmoxarifadoAna"},
                 .addressed = {"ppSubReportAlmoxarifadoAnaEnderecadas", "Q_AlmoxarifadoAnaEnderecadas"},
                 .listTitle = "txtAlmoxarifadoEtiqueta",
                 .title = "Estoque Físico por Almoxarifado",
                 .keys = {{"CODIGO_ALMOXARIFADO", "P_ALMOXARIFADO"}}});
    for (size_t i = 0; i < g.size(); ++i)
        if (g[i].index != int(i))
            throw std::logic_error("the groupings are out of order");
    return g;
}

} // namespace

QString StockGrouping::layoutPath(int tipoRelatorio) const
{
    const char *chosen = layoutAnalytic && tipoRelatorio == 0 ? layoutAnalytic : layout;
    return QStringLiteral(":/est03/stock/layouts/%1.xml").arg(QLatin1String(chosen));
}

QString StockGrouping::titleFor(int tipoRelatorio) const
{
    if (!title)
        return {};
    return QString::fromUtf8(title) + (tipoRelatorio == 0 ? QStringLiteral(" (Analítico)") : QStringLiteral(" (Sintético)"));
}

const std::vector<StockGrouping> &stockGroupings()
{
    static const std::vector<StockGrouping> groupings = buildGroupings();
    return groupings;
}

const StockGrouping &stockGrouping(int index)
{
    return stockGroupings().at(size_t(index));
}

const StockGrouping &chamberAddressGrouping()
{
    for (const StockGrouping &g : stockGroupings())
        if (g.chamberAddress)
            return g;
    throw std::logic_error("no grouping lists by chamber and address");
}

} // namespace vorna::est03::stock
