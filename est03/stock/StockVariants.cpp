/*
 * Holds the constant table that turns a grouping number from 0 to 15 into the names of its query,
 * template, band, box lists and titles, and the two functions that read it. stockVariant finds an
 * entry by its position, and layoutPath turns an entry and a report type into a resource path.
 * Entries are filled by position in the order of the struct's fields, with nullptr where a
 * grouping lacks a part. Nothing is changed after start-up, so callers share the same entries.
 */
#include "est03/stock/StockVariants.h"

#include <array>
#include <stdexcept>

namespace vorna::est03::stock {

namespace {

// Expands to two string literals separated by a comma, so one use fills both title fields of an
// entry, or both title arguments of produto, analytic first. The argument must itself be a
// literal, because the suffix is joined to it by literal concatenation.
#define TITULOS(texto) texto " (Analítico)", texto " (Sintético)"

// Kept outside the table because items 7 and 8 are copies of it; it stands before the table, which
// is built from it.
const StockVariant kProduto4{4, "Q_Produto", "ppReport_Produto", nullptr, "ppDetailBand15",
                             "ppSRProdutoAna", "Q_ProdutoAna", "ppSRProdutoAnaEnderecadas", "Q_ProdutoAnaEnderecadas",
                             nullptr, TITULOS("Estoque Físico por Produto e Data de Produção"), false, false};

// Copies item 4 and replaces only its number and titles, so a change to the query, template or
// lists of item 4 reaches 7 and 8 too. The copy keeps the pointers as given, which suits literals,
// as they live as long as the program.
StockVariant produto(int quebra, const char *analitico, const char *sintetico)
{
    StockVariant v = kProduto4;
    v.quebra = quebra;
    v.tituloAnalitico = analitico;
    v.tituloSintetico = sintetico;
    return v;
}

// An entry's position must equal its quebra, since the lookup goes by position and never compares
// the number. A new grouping goes at the end, with the array size raised.
const std::array<StockVariant, 16> kVariants{{
    {0, "Q_Linha", "ppReport_Linha", nullptr, "ppDetailBand2", "ppSRL", "Q_LinhaAna",
     "ppSubReportEnderecadas", "Q_LinhaAnaEnderecadas", "ppLblEtiquetas",
     TITULOS("Estoque Físico por Linha de Produto"), false, false},
    {1, "Q_Contrato", "ppReport_Contrato", nullptr, "ppDetailBand1", "ppSROP", "Q_ContratoAna",
     "ppSubReportContratoEnderecados", "Q_ContratoAnaEnderecadas", "ppLblEtiquetasContrato",
     TITULOS("Estoque Físico por Contrato"), false, false},
    {2, "Q_Data", "ppReport_Data", nullptr, "ppDetailBand4", "ppSRData", "Q_DataAna",
     "ppSubReportDataEnderecadas", "Q_DataAnaEnderecadas", "ppLblEtiquetasDataProducao",
     TITULOS("Estoque Físico por Data de Produção"), false, false},
    {3, "Q_DataEmbalagem", "ppReport_DataEmbalagem", nullptr, "ppDetailBand35", "ppSubReport7",
     "Q_DataEmbalagemAna", "ppSubReport8", "Q_DataEmbalagemAnaEnderecadas", "ppLblEtiquetasDataProducaoEmbalagem",
     TITULOS("Estoque Físico por Data de Embalagem / Produção"), false, false},
    kProduto4,
    {5, "Q_Camara", "ppReport_Camara", nullptr, "ppDetailBand3", "ppSRCamara", "Q_CamaraAna", nullptr,
     nullptr, nullptr, TITULOS("Estoque Físico por Câmara"), false, false},
    {6, "Q_Rastreabilidade", "ppReport_Rastreabilidade", nullptr, "ppDetailBand5", "ppSRR",
     "Q_RastreabilidadeAna", "ppSubReportRastreabilidadeEnderecadas", "Q_RastreabilidadeAnaEnderecadas",
     "ppLblEtiquetasRastreabilidade", TITULOS("Estoque Físico por Código de Rastreabilidade"), false, false},
    produto(7, TITULOS("Estoque Físico Produto, Data Produção e Validade")),
    produto(8, TITULOS("Estoque Físico Produto, Data Produção e SIF")),
    {9, "Q_Grupo", "ppReport_Grupo", nullptr, "ppDetailBand18", "ppSubReport1", "Q_GrupoAna",
     "ppSubReport2", "Q_GrupoAnaEnderecadas", "ppLabel275", TITULOS("Estoque Físico por Família e Grupo"), true,
     false},
    {10, "Q_TipoConservacao", "ppReport_TipoConservacao", nullptr, "ppDetailBand21", "ppSubReport3",
     "Q_TipoConservacaoAna", "ppSubReport4", "Q_TipoConservacaoAnaEnderecadas", "ppLabel317",
     TITULOS("Estoque Físico por Tipo Conservação"), true, false},
    {11, "qryLinhaAbate", "ppReport_LinhaAbate", nullptr, "ppDetailBand24", "ppSubReport5",
     "qryLinhaAbateAnalitico", "ppSubReport6", "qryLinhaAbateAnaliticoEnd", "ppLabel370",
     TITULOS("Estoque Físico por Classificação Abate"), true, false},
    {12, "Q_Nomenclatura", "ppReport_Nomenclatura", nullptr, "ppDetailBand27", "ppSRL_Nomenclatura",
     "Q_NomenclaturaAna", "ppSubReportEnderecadas_Nomenclatura", "Q_NomenclaturaAnaEnderecada",
     "ppLblEtiquetas_Nomenclatura", TITULOS("Estoque Físico por Nomenclatura e Linha Produto"), false, false},
    {13, "Q_LoteSeparacao", "ppReport_LoteSeparacao", nullptr, "ppDetailBand30",
     "ppSRLoteSeparacaoAna", "Q_LoteSeparacaoAna", "ppSRLoteSeparacaoAnaEnderecadas", "Q_LoteSeparacaoAnaEnderecadas",
     nullptr, TITULOS("Lote Separação"), false, false},
    {14, "Q_CamaraEndereco", "ppR_CamaraEnderecoSintetico", "ppR_CamaraEnderecoAnalitico", nullptr,
     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false, true},
    {15, "Q_Almoxarifado", "ppReportAlmoxarifado", nullptr, "ppDetailBand38",
     "ppSubReportAlmoxarifadoAna", "Q_AlmoxarifadoAna", "ppSubReportAlmoxarifadoAnaEnderecadas",
     "Q_AlmoxarifadoAnaEnderecadas", "txtAlmoxarifadoEtiqueta", TITULOS("Estoque Físico por Almoxarifado"), false,
     false},
}};

#undef TITULOS

} // namespace

const StockVariant &stockVariant(int quebra)
{
    // A negative number becomes a huge size_t in the cast, so at() throws for it just as for 16.
    return kVariants.at(size_t(quebra));
}

QString layoutPath(const StockVariant &variant, int tipoRelatorio)
{
    // Only item 14 has an analytic template: with type 0 it gives
    // ":/est03/stock/layouts/ppR_CamaraEnderecoAnalitico.xml", with another type the
    // ppR_CamaraEnderecoSintetico one. Item 7 gives ppReport_Produto for either type.
    const char *layout = variant.layoutAnalitico && tipoRelatorio == 0 ? variant.layoutAnalitico : variant.layout;
    return QStringLiteral(":/est03/stock/layouts/%1.xml").arg(QLatin1String(layout));
}

} // namespace vorna::est03::stock
