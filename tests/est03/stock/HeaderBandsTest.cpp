// The header and detail hooks of the stock report's templates, read on the generated pages:
// the periods, the base date over the stock moment, the blocked-production line, the mix,
// the chamber-and-address rows, the product template's columns, and the logo.
#include "tests/est03/stock/StockRunFixture.h"

#include "est03/shell/UVorna.h"
#include "est03/stock/StockGroupings.h"
#include "platform/report/Elements.h"
#include "tests/support/QtPrinters.h"

using namespace stocktest;
using vorna::report::ReportDocument;
using vorna::report::TextItem;

namespace {

constexpr double kMargin = 6.35;  // the templates' left margin, mm
constexpr double kMmPerInch = 25.4;

// Drives the stock window as a user would, generates the report and looks for printed elements by
// their layout name. An element that its hook hid leaves no item on the page, so the tests read
// absence as well as text and position.
class HeaderBands : public StockRunTest
{
protected:
    // Passes on generate()'s reference without copying the document, so each test finishes reading
    // one run's pages before it starts the next. The 1 is the synthetic report type; tests that
    // need several pages choose type 0 themselves.
    const ReportDocument &run(int quebra)
    {
        choose(quebra, 1);
        return window->PreparaRelatorio().generate();
    }

    // Labels shipped or cancelled all have their departure date, so the base date may be used.
    void allowBaseDate()
    {
        // NVL turns a null flag into 0. Without it, a label with EXPEDIDO 1 and CANCELADO null
        // would add up to null and miss the update. Labels that already have a departure date keep
        // it.
        exec("UPDATE VORNA_PCP.LOTE_ENTRADA SET DATA_MOVIMENTACAO_SAIDA = DATA_PRODUCAO + 1 "
             "WHERE NVL(EXPEDIDO,0)+NVL(CANCELADO,0) > 0 AND DATA_MOVIMENTACAO_SAIDA IS NULL");
        ui().ckbDataBase->setChecked(true);
        ui().edtDataBase->setValue(plantToday() - 3);
    }

    // Searches the pages in order and returns the first text that the named element printed, or
    // nullptr when it printed none. The pointer leads into doc and is valid only as long as doc
    // is.
    static const TextItem *item(const ReportDocument &doc, const QString &element)
    {
        for (const auto &page : doc.pages)
            for (const auto &it : page.items)
                if (const auto *text = std::get_if<TextItem>(&it); text && text->source == element)
                    return text;
        return nullptr;
    }

    // Counts by adding each test's true or false as 1 or 0. The document must have at least one
    // page, since front() is read unchecked.
    static int checkBoxesOnFirstPage(const ReportDocument &doc)
    {
        int n = 0;
        for (const auto &it : doc.pages.front().items)
            n += std::holds_alternative<vorna::report::CheckBoxItem>(it);
        return n;
    }
};

// The parameter is the index of an item in the grouping list, and it goes to choose() as it is.
class EveryTemplate : public HeaderBands, public ::testing::WithParamInterface<int>
{
};

// Both periods are asked for at once, so each must print its own "start a end" text, while the
// stock moment loses its caption as well as its value.
TEST_P(EveryTemplate, TheProductionPeriodReplacesTheStockMoment)
{
    ui().Chk_Periodo->setChecked(true);
    ui().DT_Inicial->setValue(plantToday() - 40);
    ui().DT_Final->setValue(plantToday());
    ui().chk_dataEmbalagem->setChecked(true);
    ui().DT_EmbalagemInicio->setValue(plantToday() - 30);
    ui().DT_EmbalagemFim->setValue(plantToday() - 1);
    const ReportDocument &doc = run(GetParam());
    EXPECT_EQ(firstText(doc, "lblProducao"), ui().DT_Inicial->text() + " a " + ui().DT_Final->text());
    EXPECT_EQ(firstText(doc, "capProducao"), "Produção:");
    EXPECT_EQ(firstText(doc, "lblEmbalagem"),
              ui().DT_EmbalagemInicio->text() + " a " + ui().DT_EmbalagemFim->text());
    EXPECT_EQ(firstText(doc, "capEstoqueEm"), "(not printed)");
    EXPECT_EQ(firstText(doc, "varEstoqueEm"), "(not printed)");
}

TEST_P(EveryTemplate, TheBaseDateHidesTheStockMomentButInThreeTemplates)
{
    allowBaseDate();
    const int quebra = GetParam();
    const ReportDocument &doc = run(quebra);
    EXPECT_EQ(firstText(doc, "lblDataBase"), ui().edtDataBase->text());
    EXPECT_EQ(firstText(doc, "capDataBase"), "Data Base:");
    // Groupings 9, 10 and 11 keep the stock moment beside the base date. The two checks below
    // therefore demand the items for these three and their absence for the other thirteen.
    const bool keeps = quebra == 9 || quebra == 10 || quebra == 11;
    EXPECT_EQ(item(doc, "capEstoqueEm") != nullptr, keeps);
    EXPECT_EQ(item(doc, "varEstoqueEm") != nullptr, keeps);
    EXPECT_EQ(firstText(doc, "capProducao"), "(not printed)");
    EXPECT_EQ(firstText(doc, "capEmbalagem"), "(not printed)");
}

TEST_P(EveryTemplate, TheMixRowShowsOnlyWithTheMixFilter)
{
    // Takes the lowest mix that has product items in the database, so the filter names an existing
    // mix whatever numbers the fixture holds.
    const QVariant mix = value("SELECT MIN(ID_PRODUTO_MIX) FROM VORNA_VEN.PRODUTO_MIX_ITEM");
    ui().ckbMixProduto->setChecked(true);
    ui().edtMixProduto->setText(mix.toString());
    // The description is written straight into the window's label, without a lookup. The header
    // must print the text that stands there, after the code and " - ".
    ui().txtMixProduto->setText("Cortes Nobres");
    const int quebra = GetParam();
    choose(quebra, 1);
    // Preparing and generating are separate here, unlike in run(), because the main query has to
    // be examined between the two.
    vorna::report::Report &r = window->PreparaRelatorio();
    if (window->mainQuery().isEmpty())
        GTEST_SKIP() << "no stock of the mix in this grouping";
    const ReportDocument &doc = r.generate();
    EXPECT_EQ(firstText(doc, "lblMixProduto"), mix.toString() + " - Cortes Nobres");
    EXPECT_EQ(firstText(doc, "capMixProduto"), "Mix de Produto:");
}

// Range leaves out its upper end, so this makes sixteen cases, 0 to 15, named Item0 to Item15.
INSTANTIATE_TEST_SUITE_P(StockRun, EveryTemplate, ::testing::Range(0, 16),
                         [](const ::testing::TestParamInfo<int> &row) { return "Item" + std::to_string(row.param); });

TEST_F(HeaderBands, TheBlockedProductionLineByOption)
{
    // Option 1 must print nothing at all, while 0 and 2 print the same element with different
    // wording. One run for each option shows that the hook sets both the text and the visibility
    // again.
    const struct
    {
        int option;
        const char *text; // nullptr: neither the box nor the text prints
    } cases[] = {
        {0, "Listar Caixas com produção \"Bloqueada\""},
        {1, nullptr},
        {2, "Listar Caixas somente com produção \"Bloqueada\""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.option);
        ui().grpbxProducaoBloqueada->setItemIndex(c.option);
        const ReportDocument &doc = run(0);
        EXPECT_EQ(firstText(doc, "lblBloqueada"), c.text ? QString::fromUtf8(c.text) : "(not printed)");
        // The availability box prints under every option, so the page has one check box with
        // option 1 and two with options 0 and 2.
        EXPECT_EQ(checkBoxesOnFirstPage(doc), c.text ? 2 : 1) << "availability, and blocked production";
    }
}

TEST_F(HeaderBands, TheAvailabilityBoxFollowsTheWindow)
{
    for (bool on : {false, true}) {
        ui().chkListarSomenteCaixasDisponivel->setChecked(on);
        const ReportDocument &doc = run(0);
        // Takes the first check box among the page's items as the availability one. Where the
        // blocked-production box prints too, it has to come later.
        const auto *box = std::get_if<vorna::report::CheckBoxItem>(
            &*std::find_if(doc.pages.front().items.begin(), doc.pages.front().items.end(),
                           [](const auto &it) { return std::holds_alternative<vorna::report::CheckBoxItem>(it); }));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->checked, on);
    }
}

// The product template's columns: validity (item 7), SIF (item 8) or neither (item 4), at
// the designer's left edges.
TEST_F(HeaderBands, TheProductColumnsMoveWithTheGrouping)
{
    // Item 4 shows neither optional column, so its day columns start where the optional one would
    // be: 4.1287 inches, against 4.9826 under item 7 and 4.7158 under item 8. Its shownAt of 0 is
    // not read, because shown is null.
    const struct
    {
        int quebra;
        const char *shown;  // the column shown, or nullptr
        const char *hidden[2];
        double shownAt;     // inches
        double diasProducao;
        double diasValidade;
        const char *titulo;
    } cases[] = {
        {4, nullptr, {"capSifColuna", "capDataValidade"}, 0, 4.1287, 4.9976,
         "Estoque Físico por Produto e Data de Produção (Sintético)"},
        {7, "capDataValidade", {"capSifColuna", "fldCodigoSif"}, 4.1458, 4.9826, 5.9020,
         "Estoque Físico Produto, Data Produção e Validade (Sintético)"},
        {8, "capSifColuna", {"capDataValidade", "fldDataValidade"}, 4.1353, 4.7158, 5.6359,
         "Estoque Físico Produto, Data Produção e SIF (Sintético)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.quebra);
        const ReportDocument &doc = run(c.quebra);
        EXPECT_EQ(firstText(doc, "lblTitulo"), QString::fromUtf8(c.titulo));
        for (const char *hidden : c.hidden)
            EXPECT_EQ(item(doc, hidden), nullptr) << hidden;
        if (c.shown) {
            const TextItem *shown = item(doc, c.shown);
            ASSERT_NE(shown, nullptr);
            // The layout position counts from the margin in inches, the page position from the
            // paper's edge in millimetres. Validity under item 7 gives 6.35 + 4.1458 * 25.4 =
            // 111.653 mm.
            EXPECT_NEAR(shown->rect.left(), kMargin + c.shownAt * kMmPerInch, 0.01);
        }
        const TextItem *dias = item(doc, "capDiasProducao");
        ASSERT_NE(dias, nullptr);
        EXPECT_NEAR(dias->rect.left(), kMargin + c.diasProducao * kMmPerInch, 0.01);
        const TextItem *validade = item(doc, "capDiasValidade");
        ASSERT_NE(validade, nullptr);
        EXPECT_NEAR(validade->rect.left(), kMargin + c.diasValidade * kMmPerInch, 0.01);
    }
}

TEST_F(HeaderBands, TheChamberAddressHeaderHasCompanyAddressAndUser)
{
    for (int tipo : {0, 1}) {
        SCOPED_TRACE(tipo);
        choose(vorna::est03::stock::chamberAddressGrouping().index, tipo);
        // With this panel hidden, the header takes the address from the code and its description.
        // With it shown, the header spells out the parts, as the next test expects.
        ui().Pnl_EstruturaEndereco->hide();
        const ReportDocument &doc = window->PreparaRelatorio().generate();
        EXPECT_EQ(firstText(doc, "lblEmpresa"), "( " + ui().edt_empresa->text() + " ) - " + ui().Label4->text());
        EXPECT_EQ(firstText(doc, "lblEndereco"), ui().Edt_Endereco->text() + " - " + ui().Lbl_Endereco->text());
        EXPECT_EQ(firstText(doc, "lblUsuario"), vorna::est03::shell::UsuarioBanco());
    }
}

TEST_F(HeaderBands, AnAddressByPartsPrintsItsPlaceholders)
{
    choose(vorna::est03::stock::chamberAddressGrouping().index, 1);
    ui().Pnl_EstruturaEndereco->show();
    ui().Edt_CamaraRua->clear();
    const ReportDocument &doc = window->PreparaRelatorio().generate();
    EXPECT_EQ(firstText(doc, "lblEndereco"), "Rua:  <Todas>  Coluna:  <Todas>  Nível:  <Todos>  Apto:  <Todos> ");
}

// The header's stock moment and every page's emission are the database's clock, which the
// rows' ages count from, whatever the computer's clock says.
TEST_F(HeaderBands, TheStockMomentAndTheEmissionAreTheDatabasesClock)
{
    choose(0, 0); // analytic: several pages
    const ReportDocument &doc = window->PreparaRelatorio().generate();
    ASSERT_GE(doc.pages.size(), 2u);
    // Repeats the text once for each page. Comparing whole lists therefore fails on a page that
    // lacks the text, repeats it or shows another moment.
    const auto everyPage = [&doc](const char *text) { return QStringList(qsizetype(doc.pages.size()), text); };
    EXPECT_EQ(printed(doc, "varEstoqueEm"), everyPage("15/12/2026 08:30:00"));
    EXPECT_EQ(printed(doc, "varEmissao"), everyPage("15/12/2026 08:30"));
}

TEST_F(HeaderBands, TheLogoIsTheCompanysPicture)
{
    const ReportDocument &doc = run(0);
    // The company may have no picture or a null one. The comparison below then demands that no
    // real image prints, so the test holds with and without a logo.
    const auto logo = vorna::est03::shell::LogotipoEmpresa();
    bool printedImage = false;
    for (const auto &it : doc.pages.front().items)
        if (const auto *image = std::get_if<vorna::report::ImageItem>(&it))
            printedImage = printedImage || !image->image.isNull();
    EXPECT_EQ(printedImage, logo.has_value() && !logo->isNull());
}

// The logo is read at a run's first header and shared by its pages (one picture for the PDF
// to embed), and read again by the next run.
TEST_F(HeaderBands, TheLogoIsReadOncePerRun)
{
    const auto logosOf = [](const ReportDocument &doc) {
        // The images are collected by value. Their pixel data is shared and outlives the document,
        // so the first run's logos can still be compared later.
        std::vector<QImage> logos;
        for (const auto &page : doc.pages)
            for (const auto &it : page.items)
                if (const auto *image = std::get_if<vorna::report::ImageItem>(&it))
                    logos.push_back(image->image);
        return logos;
    };
    choose(0, 0); // analytic: several pages
    const auto first = logosOf(window->PreparaRelatorio().generate());
    ASSERT_GE(first.size(), 2u);
    // Null images all have the same cache key, so the loop below would prove nothing without this
    // check.
    ASSERT_FALSE(first.front().isNull());
    // Equal keys mean one shared image. A logo decoded again for each page would look the same but
    // have another key.
    for (const QImage &logo : first)
        EXPECT_EQ(logo.cacheKey(), first.front().cacheKey());

    // Emptying the column between the runs tells a fresh read from a remembered picture: a logo
    // kept from the first run would still be non-null below.
    exec("UPDATE VORNA_FIS.EMPRESA SET LOGOTIPO = NULL");
    for (const QImage &logo : logosOf(window->PreparaRelatorio().generate()))
        EXPECT_TRUE(logo.isNull());
}

} // namespace
