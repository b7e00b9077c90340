// The names and design texts of the stock report's layouts: what the stock window's band
// hooks look up in every template, and the captions that differ between templates.
#include "platform/report/Report.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace vorna::report;

namespace {

// A layout's name and ".xml" are appended to this path in the compiled-in Qt resources.
const QString kResources = QStringLiteral(":/est03/stock/layouts/");

// What the stock window's band hooks look up, per template: its header and detail bands, the
// two box lists and the first list's title label (empty where the template has none).
struct Hooked
{
    const char *layout;
    const char *header;
    const char *detail;
    // "None" is an empty string here and never a null pointer, because the test decides by reading
    // the first character.
    const char *firstList;
    const char *firstPipeline;
    const char *secondList;
    // Empty also for ppReport_Produto and ppReport_LoteSeparacao, which have box lists but no
    // title label to look up on the first one.
    const char *firstTitle;
};

// googletest finds this by the argument's type and prints the layout's name for a failing case
// instead of the struct's bytes.
void PrintTo(const Hooked &h, std::ostream *os)
{
    *os << h.layout;
}

// The names follow no rule that could replace the table. The header bands run from 1 to 15, but
// the detail bands jump from 5 to 15 and go on with gaps, and the two ppR_ layouts use dtl names.
// Renaming an element in a layout means changing its row here and the hook that looks it up.
const Hooked kHooked[] = {
    {"ppReport_Contrato", "ppHeaderBand1", "ppDetailBand1", "ppSROP", "ppDBPipeline_ContratoAna",
     "ppSubReportContratoEnderecados", "ppLblEtiquetasContrato"},
    {"ppReport_Linha", "ppHeaderBand2", "ppDetailBand2", "ppSRL", "ppDBPipeline_LinhaAna", "ppSubReportEnderecadas",
     "ppLblEtiquetas"},
    {"ppReport_Camara", "ppHeaderBand3", "ppDetailBand3", "ppSRCamara", "ppDBPipeline_CamaraAna", "", ""},
    {"ppReport_Data", "ppHeaderBand4", "ppDetailBand4", "ppSRData", "ppDBPipeline_DataAna", "ppSubReportDataEnderecadas",
     "ppLblEtiquetasDataProducao"},
    {"ppReport_Rastreabilidade", "ppHeaderBand5", "ppDetailBand5", "ppSRR", "ppDBPipeline_RastreabilidadeAna",
     "ppSubReportRastreabilidadeEnderecadas", "ppLblEtiquetasRastreabilidade"},
    {"ppReport_Produto", "ppHeaderBand6", "ppDetailBand15", "ppSRProdutoAna", "ppDBPipeline_ProdutoAna",
     "ppSRProdutoAnaEnderecadas", ""},
    {"ppReport_Grupo", "ppHeaderBand7", "ppDetailBand18", "ppSubReport1", "ppDBPipeline_GrupoAna", "ppSubReport2",
     "ppLabel275"},
    {"ppReport_TipoConservacao", "ppHeaderBand8", "ppDetailBand21", "ppSubReport3", "ppDBPipeline_TipoConservacaoAna",
     "ppSubReport4", "ppLabel317"},
    {"ppReport_LinhaAbate", "ppHeaderBand9", "ppDetailBand24", "ppSubReport5", "ppDBPipeline_LinhaAbateAnalitico",
     "ppSubReport6", "ppLabel370"},
    {"ppReport_Nomenclatura", "ppHeaderBand10", "ppDetailBand27", "ppSRL_Nomenclatura", "ppDBPipelineNomenclaturaAna",
     "ppSubReportEnderecadas_Nomenclatura", "ppLblEtiquetas_Nomenclatura"},
    {"ppReport_LoteSeparacao", "ppHeaderBand11", "ppDetailBand30", "ppSRLoteSeparacaoAna",
     "ppDBPipeline_LoteSeparacaoAna", "ppSRLoteSeparacaoAnaEnderecadas", ""},
    {"ppR_CamaraEnderecoSintetico", "ppHeaderBand12", "dtlCamaraEnderecoSintetico", "", "", "", ""},
    {"ppR_CamaraEnderecoAnalitico", "ppHeaderBand13", "dtlCamaraEnderecoAnalitico", "", "", "", ""},
    {"ppReport_DataEmbalagem", "ppHeaderBand14", "ppDetailBand35", "ppSubReport7", "ppDBPipeline_DataEmbalagemAna",
     "ppSubReport8", "ppLblEtiquetasDataProducaoEmbalagem"},
    {"ppReportAlmoxarifado", "ppHeaderBand15", "ppDetailBand38", "ppSubReportAlmoxarifadoAna",
     "ppDBPipelineAlmoxarifadoAna", "ppSubReportAlmoxarifadoAnaEnderecadas", "txtAlmoxarifadoEtiqueta"},
};

class HookedTemplate : public ::testing::TestWithParam<Hooked>
{
};

TEST_P(HookedTemplate, NamesWhatTheBandHooksFind)
{
    const Hooked &h = GetParam();
    // The layout is only loaded. No pipeline is bound and nothing is generated, so the checks
    // below see the design before a hook has touched it.
    Report r(kResources + h.layout + QStringLiteral(".xml"));
    EXPECT_EQ(r.body().header->name(), h.header);
    EXPECT_EQ(r.body().detail->name(), h.detail);
    // Compares addresses: the band found by name must be the very object that the report prints as
    // its header, or a hook set through the name would never run.
    EXPECT_EQ(&r.band(h.header), r.body().header.get());
    // The filter block the header hook fills, the same names in every template.
    const bool chamberAddress = QString(h.layout).startsWith("ppR_");
    for (const char *label : {"lblTitulo", "lblLinha", "lblCamara", "lblContrato", "lblProduto", "lblTipoConservacao",
                              "lblAlmoxarifado", "lblDiasEstoque", "lblMixProduto", "capMixProduto", "lblDataBase",
                              "capDataBase", "lblProducao", "capProducao", "lblEmbalagem", "capEmbalagem",
                              "capEstoqueEm", "lblBloqueada", "memSif", "memEspecieMovimento"}) {
        SCOPED_TRACE(label);
        // The lookup asks for the element's type as well as its name. A lookup that throws is
        // recorded with its label and the loop goes on, so one run lists every label that failed.
        EXPECT_NO_THROW(r.element<Label>(label));
    }
    EXPECT_NO_THROW(r.element<Image>("imgLogo"));
    EXPECT_NO_THROW(r.element<SystemVariable>("varEstoqueEm"));
    EXPECT_NO_THROW(r.element<CheckBox>("chkDisponivel"));
    EXPECT_NO_THROW(r.element<CheckBox>("chkBloqueada"));
    EXPECT_NO_THROW(r.element<SystemVariable>("varPaginas"));
    // The two chamber-and-address layouts have plain labels for company, user and address, whose
    // design texts stand until the header hook writes over them. The other layouts read company
    // and user from columns of the query.
    if (chamberAddress) {
        EXPECT_EQ(r.element<Label>("lblEmpresa").text(), "<Todas>");
        EXPECT_EQ(r.element<Label>("lblUsuario").text(), "Usuário:");
        EXPECT_EQ(r.element<Label>("lblEndereco").text(), "<Todos>");
        EXPECT_EQ(r.element<Label>("capEndereco").text(), "Endereço:");
    } else {
        EXPECT_EQ(r.element<DataField>("fldEmpresa").field(), "P_EMPRESA");
        EXPECT_EQ(r.element<DataField>("fldUsuario").field(), "USUARIO");
    }
    // The box lists: in the record line, hidden until the detail hook shows them.
    int lists = 0;
    // Counts all sub-reports in the detail band, so a list that is in the layout but not in the
    // table fails too. ppReport_Camara must have exactly one, the ppR_ layouts none.
    for (const auto &e : r.body().detail->elements())
        lists += e->kind() == Element::Kind::SubReport;
    EXPECT_EQ(lists, (*h.firstList ? 1 : 0) + (*h.secondList ? 1 : 0));
    if (*h.firstList) {
        auto &first = r.element<SubReport>(h.firstList);
        // The design has to start hidden: a list that was visible here would print in a synthetic
        // report unless a hook hid it.
        EXPECT_FALSE(first.isVisible());
        EXPECT_EQ(first.child().pipeline, h.firstPipeline);
        // Four left edges in millimetres, about 49.32 apart, starting at the 6.35 mm of the page
        // margin. They are compared exactly, so the layout must write the same decimals.
        EXPECT_EQ(first.columns(), (std::vector<double>{6.35, 55.674, 104.999, 154.323}));
    }
    if (*h.secondList) {
        auto &second = r.element<SubReport>(h.secondList);
        EXPECT_FALSE(second.isVisible());
        // The second list must name the first one, and nothing else, as the element above it.
        // Without this link it would stay at its design position and print over a first list that
        // has grown.
        EXPECT_EQ(second.below(), std::vector<const Element *>{&r.element(h.firstList)})
            << "it moves down as far as the first list grows";
    }
    if (*h.firstTitle) {
        EXPECT_EQ(r.element<Label>(h.firstTitle).text(), "Etiquetas");
    }
}

INSTANTIATE_TEST_SUITE_P(StockLayouts, HookedTemplate, ::testing::ValuesIn(kHooked),
                         readable::numberedBy(&Hooked::layout));

// Design texts that differ between templates.
TEST(StockLayoutTexts, CaptionsThatDifferBetweenTemplates)
{
    // The small differences are deliberate expectations: "Dias Estoque:" against "Dias Estoque",
    // "0 à 99999" against "0 à 9999", "Emissão:" against "Emissão". Making the layouts uniform
    // would change what the printed reports say.
    const struct
    {
        const char *layout;
        const char *element;
        const char *text;
    } cases[] = {
        {"ppReport_Contrato", "capDiasEstoque", "Dias Estoque:"},
        {"ppReport_Contrato", "lblDiasEstoque", "0 à 99999"},
        {"ppReport_Data", "capDiasEstoque", "Dias Estoque:"},
        {"ppReport_DataEmbalagem", "capDiasEstoque", "Dias Estoque:"},
        {"ppReport_Rastreabilidade", "capDiasEstoque", "Dias Estoque:"},
        {"ppReport_Linha", "capDiasEstoque", "Dias Estoque"},
        {"ppReport_Linha", "lblDiasEstoque", "0 à 9999"},
        {"ppReport_Produto", "capDiasEstoque", "Dias Estoque"},
        {"ppR_CamaraEnderecoSintetico", "capDiasEstoque", "Dias Estoque"},
        {"ppReport_TipoConservacao", "capEmissao", "Emissão:"},
        {"ppReport_Grupo", "capEmissao", "Emissão"},
        {"ppReport_Linha", "lblBloqueada", "Listar Caixas com produção \"Bloqueada\""},
        {"ppReport_Linha", "lblDisponivel", "Listar Somente Caixas em Câmaras Disponíveis para Venda"},
        {"ppReport_Linha", "capNaoEnd", "Não Endereçadas"},
        {"ppReport_Camara", "capGrupoCamara", "Câmara"},
        {"ppReport_Grupo", "capFamilia", "Família:"},
        {"ppReport_Grupo", "capGrupo", "Grupo:"},
        {"ppReport_TipoConservacao", "capTipo", "Tipo Conservação:"},
        {"ppReport_LinhaAbate", "capClassificacao", "Classificação Abate"},
        {"ppReport_Nomenclatura", "capNomenclatura", "Nomenclatura:"},
        {"ppReport_LoteSeparacao", "capLote", "Lote:"},
        {"ppReport_Rastreabilidade", "capPcTotal", "Pc"},
        {"ppR_CamaraEnderecoSintetico", "capSaldoEstoque", "SALDO ESTOQUE"},
        {"ppR_CamaraEnderecoAnalitico", "capColPallet", "Pallet"},
        {"ppReport_Data", "ppLblEnderecadasDataProducao", "Endereçadas"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " " + c.element);
        // Each case loads its layout afresh, so no case depends on another and the rows can stand
        // in any order.
        Report r(kResources + c.layout + QStringLiteral(".xml"));
        EXPECT_EQ(r.element<Label>(c.element).text(), c.text);
    }
}

TEST(StockLayoutTexts, TheNomenclatureRestartsPagesAndTheFamilyGroupKeepsTogether)
{
    Report nomenclatura(kResources + "ppReport_Nomenclatura.xml");
    // Page numbers start again with each nomenclature, so the total in "Página 1 de 1" is that of
    // the nomenclature and not of the whole report.
    EXPECT_TRUE(nomenclatura.group("grpNomenclatura").resetPageNumber);
    Report grupo(kResources + "ppReport_Grupo.xml");
    EXPECT_TRUE(grupo.group("grpGrupo").keepTogether);
    Report camara(kResources + "ppR_CamaraEnderecoSintetico.xml");
    // The chamber group breaks on the printed description, not on a code. Consecutive rows with
    // the same description therefore share one heading and one footer.
    EXPECT_EQ(camara.group("grpCamara").breakElement, &camara.element("fldDescricaoCamara"));
}

} // namespace
