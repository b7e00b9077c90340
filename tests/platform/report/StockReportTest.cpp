// The stock template: element positions, group and report sums, blank-when-zero, page
// counts, analytic sub-reports in columns, and what header hooks change.
#include "tests/platform/report/ReportTestSupport.h"

#include "platform/text/DateTime.h"

#include <QImage>

using namespace vorna::report;
using reporttest::onlyText;
using reporttest::stringsOf;
using reporttest::textsOf;

namespace {

constexpr double kTolerance = 0.2; // mm
// The margins leave 210 - 2 * 6.35 = 197.3 mm of print width, the figure that the right-hand
// positions below start from.
constexpr double kMargin = 6.35;
constexpr double kBodyTop = kMargin + 42.3; // the header ends with its closing line
constexpr double kFirstLine = kBodyTop + 6.4; // below the first group header
// Page height less the bottom margin and a 4.8 mm footer: 285.85 mm. That leaves 237.2 mm of body
// below the header, which ends at 48.65 mm.
constexpr double kFooterTop = 297.0 - kMargin - 4.8;

class StockReport : public StockReportTest
{
protected:
    // Two lines: the first with boxes in both blocks, the second only addressed ones.
    void addTwoLines()
    {
        addProduct({1, 101, 10, 123.4, 0, 0});
        addProduct({1, 102, 5, 50.25, 3, 30});
        addProduct({2, 201, 0, 0, 7, 77.7});
        addProduct({2, 202, 0, 0, 1234, 15000.5});
    }

    std::vector<double> tops(const Page &page, const QString &source)
    {
        std::vector<double> out;
        for (const TextItem *t : textsOf(page, source))
            out.push_back(t->rect.top());
        return out;
    }
};

TEST_F(StockReport, ElementsSitWhereTheLayoutPutsThem)
{
    addTwoLines();
    auto report = stockReport(false, false);
    const Page &page = report->generate().pages.at(0);

    struct Expected
    {
        const char *source;
        double left, top, width;
    };
    // Offsets are added to the margin, so the title starts at 6.35 + 197.3 - 140 = 63.65 mm and
    // its right edge meets the right margin.
    const Expected expected[] = {
        {"lblTitle", kMargin + 197.3 - 140, kMargin + 8.6, 140},   // anchored at the right margin
        {"capEmpresa", kMargin, kMargin + 17, 24.6},
        {"fldEmpresa", kMargin + 25.4, kMargin + 17, 70},
        {"lblEst03", kMargin + 197.3 - 14.6, kMargin + 24.9, 14.6},
        {"capLinhaGrupo", kMargin, kBodyTop + 0.8, 11},
        {"fldCodigo", kMargin, kFirstLine + 0.5, 12.4},
        {"fldPesoNaoEnd", kMargin + 102.9, kFirstLine + 0.5, 15.9},
        {"fldMedia", kMargin + 190.8, kFirstLine + 0.5, 6.6},
        {"varPaginas", kMargin + 197.3 - 30, kFooterTop + 0.8, 30},
        {"fldUsuario", kMargin + 72, kFooterTop + 0.8, 40},
    };
    for (const Expected &e : expected) {
        SCOPED_TRACE(e.source);
        const auto texts = textsOf(page, e.source);
        ASSERT_FALSE(texts.empty());
        EXPECT_NEAR(texts.front()->rect.left(), e.left, kTolerance);
        EXPECT_NEAR(texts.front()->rect.top(), e.top, kTolerance);
        EXPECT_NEAR(texts.front()->rect.width(), e.width, kTolerance);
    }
    EXPECT_EQ(page.sizeMm, QSizeF(210, 297));
    // Synthetic: the hidden box lists take no room, so records are one 4 mm line apart; the
    // second line follows the first line's footer (5.2) and its own header (6.4).
    const double second = kFirstLine + 8 + 5.2 + 6.4;
    const std::vector<double> expectedTops{kFirstLine + 0.5, kFirstLine + 4.5, second + 0.5, second + 4.5};
    const std::vector<double> actualTops = tops(page, "fldCodigo");
    ASSERT_EQ(actualTops.size(), expectedTops.size());
    for (size_t i = 0; i < expectedTops.size(); ++i)
        EXPECT_NEAR(actualTops[i], expectedTops[i], kTolerance) << i;

    // Boxes are counted by fill colour alone, 16 in all. Each record counts two, also those with
    // zeros in a block, so blank-when-zero drops the text and not the box.
    int yellowBoxes = 0;
    for (const PageItem &item : page.items) {
        if (const auto *box = std::get_if<BoxItem>(&item); box && box->fill == QColor(255, 255, 128))
            ++yellowBoxes;
    }
    // Two heading boxes, two per record line, two per group footer, two in the summary.
    EXPECT_EQ(yellowBoxes, 2 + 2 * 4 + 2 * 2 + 2);
}

// The sums are compared as printed text, with comma decimals and dotted thousands. A blank leaves
// no text item on the page, so a zero shortens the list instead of adding an empty string.
TEST_F(StockReport, GroupFootersAndSummaryAddTheirColumnsAndZeroPrintsBlank)
{
    addTwoLines();
    auto report = stockReport(false, false);
    const ReportDocument &doc = report->generate();
    ASSERT_EQ(doc.pages.size(), 1u);
    const Page &page = doc.pages[0];

    struct Column
    {
        const char *sum;
        QStringList perLine; // a blank sum prints nothing
    };
    const Column columns[] = {
        {"sumLinhaCaixasNaoEnd", {"15"}},
        {"sumLinhaPesoNaoEnd", {"173,650"}},
        {"sumLinhaCaixasEnd", {"3", "1.241"}},
        {"sumLinhaCaixas", {"18", "1.241"}},
        {"sumLinhaPeso", {"203,650", "15.078,200"}},
        {"sumGeralCaixasNaoEnd", {"15"}},
        {"sumGeralCaixas", {"1.259"}},
        {"sumGeralPeso", {"15.281,850"}},
        {"fldCaixasNaoEnd", {"10", "5"}},
        {"fldCaixasEnd", {"3", "7", "1.234"}},
        {"fldMedia", {"12,34", "10,03", "11,10", "12,16"}},
    };
    for (const Column &c : columns)
        EXPECT_EQ(stringsOf(page, c.sum), c.perLine) << c.sum;

    // The second line's footer sits under its two records, not under the first line's.
    const double secondFooter = kFirstLine + 2 * 4.0 + 5.2 + 6.4 + 2 * 4.0;
    // Index 1 is the second footer only because the first line's total is not zero and so prints.
    // The expected top is 82.65 + 1 mm.
    EXPECT_NEAR(textsOf(page, "sumLinhaCaixas").at(1)->rect.top(), secondFooter + 1, kTolerance);
}

TEST_F(StockReport, EveryPageCarriesItsNumberAndThePageCount)
{
    // Three lines of 50 products. At 4 mm each the records alone need 600 mm, more than two bodies
    // of 237.2 mm, hence at least three pages.
    for (int i = 0; i < 150; ++i)
        addProduct({1 + i / 50, 1000 + i, 1, 10, 0, 0});
    auto report = stockReport(false, false);
    const ReportDocument &doc = report->generate();
    ASSERT_GE(doc.pages.size(), 3u);
    const int count = int(doc.pages.size());
    QStringList printed;
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(doc.pages[size_t(i)].absoluteNumber, i + 1);
        EXPECT_EQ(onlyText(doc.pages[size_t(i)], "lblTitle").text, "Estoque de Teste (Sintético)");
        printed << onlyText(doc.pages[size_t(i)], "varPaginas").text;
    }
    QStringList expected;
    for (int i = 1; i <= count; ++i)
        expected << QStringLiteral("Página %1 de %2").arg(i).arg(count);
    EXPECT_EQ(printed, expected);
    EXPECT_EQ(stringsOf(doc, "fldCodigo").size(), 150);
    // No record line crosses into the footer.
    for (const Page &page : doc.pages) {
        for (const TextItem *t : textsOf(page, "fldCodigo"))
            EXPECT_LE(t->rect.bottom(), kFooterTop + kTolerance);
    }
}

// The list lies inside the detail band, so its height moves the next record. Boxes run across
// before going down: six of them make a full row and a second row of two.
TEST_F(StockReport, BoxListFillsFourColumnsLeftToRightAndPushesTheNextRecordDown)
{
    addProduct({1, 101, 6, 60, 0, 0});
    addProduct({1, 102, 1, 10, 0, 0});
    addBoxes(101, 6, false);
    addBoxes(102, 1, false);
    auto report = stockReport(true, false);
    const Page &page = report->generate().pages.at(0);

    const double listTop = kFirstLine + 5;       // the sub-report's design top in the band
    const double rows = listTop + 4.2 + 3.8;     // below the title and the column header
    // Left edges a quarter of the print width apart, 197.3 / 4 = 49.325 mm, with the first at the
    // margin.
    const double columns[] = {6.35, 55.674, 104.999, 154.323};

    EXPECT_EQ(stringsOf(page, "lblEtiquetas"), QStringList({"Etiquetas", "Etiquetas"}));
    EXPECT_NEAR(textsOf(page, "lblEtiquetas").at(0)->rect.top(), listTop + 0.4, kTolerance);
    const auto headers = textsOf(page, "capProducao");
    ASSERT_EQ(headers.size(), 8u); // four columns, two products
    for (int c = 0; c < 4; ++c)
        EXPECT_NEAR(headers[size_t(c)]->rect.left(), columns[c] + 1, kTolerance);

    const auto boxes = textsOf(page, "fldEtiqueta");
    ASSERT_EQ(boxes.size(), 7u);
    // Box i lands in column i % 4 and row i / 4: the fifth (i = 4) returns to the first column at
    // 28.35 mm, one 3.4 mm row down, at 71.45 mm.
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(boxes[size_t(i)]->text, QStringLiteral("101-%1").arg(i + 1, 4, 10, QLatin1Char('0')));
        EXPECT_NEAR(boxes[size_t(i)]->rect.left(), columns[i % 4] + 22, kTolerance);
        EXPECT_NEAR(boxes[size_t(i)]->rect.top(), rows + (i / 4) * 3.4, kTolerance);
    }
    // The first box is stored as day 46001, and the field prints that serial number as this date.
    EXPECT_EQ(stringsOf(page, "fldDataProducao").first(), "10/12/2025");
    // The second record follows the two rows of boxes.
    EXPECT_NEAR(textsOf(page, "fldCodigo").at(1)->rect.top(), rows + 2 * 3.4 + 0.5, kTolerance);
}

// With both variants on, the hook binds P_SEPARA to 1, so the first list drops the addressed boxes
// and the second shows only them.
TEST_F(StockReport, AddressedListFollowsTheFirstListWhereverItEnds)
{
    addProduct({1, 101, 3, 30, 5, 50});
    addProduct({1, 102, 1, 10, 0, 0});
    addBoxes(101, 3, false);
    addBoxes(101, 5, true, 100);
    addBoxes(102, 1, false);
    auto report = stockReport(true, true);
    const Page &page = report->generate().pages.at(0);

    const double first = kFirstLine + 5;
    const double second = first + 4.2 + 3.8 + 3.4; // one row of three boxes
    EXPECT_EQ(stringsOf(page, "lblEtiquetas"), QStringList({"Não Endereçadas", "Não Endereçadas"}));
    EXPECT_EQ(stringsOf(page, "fldEtiqueta"), QStringList({"101-0001", "101-0002", "101-0003", "102-0001"}));
    // Product 102 has no addressed boxes, so only five numbers appear, and the onlyText check
    // below holds because an empty second list prints no title.
    EXPECT_EQ(stringsOf(page, "fldNumero"), QStringList({"101-0100", "101-0101", "101-0102", "101-0103", "101-0104"}));
    EXPECT_EQ(stringsOf(page, "fldPesoCaixa").first(), "60,000");
    EXPECT_NEAR(onlyText(page, "lblEnderecadas").rect.top(), second + 0.4, kTolerance);
    const auto numbers = textsOf(page, "fldNumero");
    EXPECT_NEAR(numbers.at(4)->rect.top(), second + 4.2 + 3.8 + 3.4, kTolerance);
    EXPECT_NEAR(numbers.at(4)->rect.left(), 6.35 + 1, kTolerance);
    EXPECT_NEAR(textsOf(page, "fldCodigo").at(1)->rect.top(), second + 4.2 + 3.8 + 2 * 3.4 + 0.5, kTolerance);
}

// Two limits act on the second list, its own top of 6.9 and the end of the first list at 16.4, and
// the one further down the page wins. A hidden first list sets no limit.
TEST_F(StockReport, FixedSecondListStandsAtItsPlaceUnlessTheFirstGrowsPastIt)
{
    addProduct({1, 101, 3, 30, 5, 50});
    addBoxes(101, 3, false);
    addBoxes(101, 5, true, 100);
    struct Case
    {
        const char *name;
        bool firstShown;
        double secondTop; // band mm
    };
    const Case cases[] = {
        {"first list shown: the second follows its end", true, 5 + 4.2 + 3.8 + 3.4},
        {"first list hidden: the second at its own place", false, 6.9},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        labels.close();
        addressed.close();
        auto report = stockReport(true, true);
        SubReport &second = report->element<SubReport>("srEnderecadas");
        // Without its link to the first list, the sub-report is placed by its own top.
        second.setBelow({});
        second.setTop(6.9);
        Band &detail = report->band("dtlStock");
        // The capture copies the old hook before the new one replaces it. Visibility is changed
        // after the call because the old hook shows the first list itself and would undo an
        // earlier change.
        detail.beforePrint = [hook = detail.beforePrint, &report, c] {
            hook();
            report->element("srEtiquetas").setVisible(c.firstShown);
        };
        const Page &page = report->generate().pages.at(0);
        EXPECT_NEAR(onlyText(page, "lblEnderecadas").rect.top(), kFirstLine + c.secondTop + 0.4, kTolerance);
        EXPECT_EQ(stringsOf(page, "fldNumero").size(), 5);
    }
}

TEST_F(StockReport, LongBoxListContinuesOnTheNextPageUnderItsColumnHeaders)
{
    addProduct({1, 101, 500, 5000, 0, 0});
    addProduct({1, 102, 1, 10, 0, 0});
    addBoxes(101, 500, false);
    auto report = stockReport(true, false);
    const ReportDocument &doc = report->generate();
    ASSERT_EQ(doc.pages.size(), 2u);

    const double rows = kFirstLine + 5 + 4.2 + 3.8;
    // (285.85 - 68.05) / 3.4 is 64.06, cut to 64 whole rows, so 256 boxes fit and the second page
    // must begin with 101-0257.
    const int rowsOnFirst = int((kFooterTop - rows) / 3.4);
    const auto firstPage = textsOf(doc.pages[0], "fldEtiqueta");
    EXPECT_EQ(int(firstPage.size()), 4 * rowsOnFirst);
    EXPECT_LE(firstPage.back()->rect.top() + 3.4, kFooterTop + kTolerance);

    const Page &second = doc.pages[1];
    EXPECT_TRUE(textsOf(second, "lblEtiquetas").empty()) << "the title prints once per list";
    const auto headers = textsOf(second, "capProducao");
    ASSERT_EQ(headers.size(), 4u);
    EXPECT_NEAR(headers[0]->rect.top(), kBodyTop, kTolerance);
    const auto continued = textsOf(second, "fldEtiqueta");
    ASSERT_FALSE(continued.empty());
    EXPECT_EQ(continued.front()->text, QStringLiteral("101-%1").arg(4 * rowsOnFirst + 1, 4, 10, QLatin1Char('0')));
    EXPECT_NEAR(continued.front()->rect.top(), kBodyTop + 3.8, kTolerance);
    EXPECT_EQ(stringsOf(doc, "fldEtiqueta").size(), 500);
    // A product without boxes prints its line alone.
    EXPECT_EQ(stringsOf(second, "fldCodigo"), QStringList({"102"}));
    EXPECT_NEAR(textsOf(second, "fldCodigo").front()->rect.top(), continued.back()->rect.top() + 3.4 + 0.5, kTolerance);
    EXPECT_EQ(stringsOf(doc, "varPaginas"), QStringList({"Página 1 de 2", "Página 2 de 2"}));
}

TEST_F(StockReport, HeadingsNeverStandAloneAtTheFootOfAPage)
{
    // Product 101's boxes end a few millimetres above the footer: room for a record line or
    // a list title, not for them and the first row of boxes under them.
    struct Case
    {
        const char *name;
        bool split;
        int labelled;
        int addressed;
        const char *moved; // the first text that goes to the second page
    };
    // In the first case 62 rows end at 278.85 mm, leaving 7 of the 16.4 mm that a record line with
    // title, column header and one row needs. In the second, 61 rows end at 275.45 mm, leaving
    // 10.4 of 11.4: title and column header would fit, the row would not. Changing the counts
    // moves the break.
    const Case cases[] = {
        {"the next record line goes with the head of its list", false, 248, 0, "fldCodigo"},
        {"the addressed list's title goes with its first row", true, 244, 2, "lblEnderecadas"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both rounds share one database, so the rows are cleared, and stock is closed so that the
        // next run queries the new ones.
        exec("DELETE FROM STOCK");
        exec("DELETE FROM BOXES");
        stock.close();
        addProduct({1, 101, double(c.labelled), 1, double(c.addressed), 1});
        addProduct({1, 102, 1, 1, 0, 0});
        addBoxes(101, c.labelled, false);
        addBoxes(101, c.addressed, true, 500);
        addBoxes(102, 1, false);
        auto report = stockReport(true, c.split);
        const ReportDocument &doc = report->generate();
        ASSERT_EQ(doc.pages.size(), 2u);
        const auto moved = textsOf(doc.pages[1], c.moved);
        ASSERT_FALSE(moved.empty());
        EXPECT_NEAR(moved.front()->rect.top(), kBodyTop + (c.split ? 0.4 : 0.5), kTolerance);
        const double lastOnFirst = textsOf(doc.pages[0], "fldEtiqueta").back()->rect.bottom();
        EXPECT_GT(kFooterTop - lastOnFirst, 4.2) << "the page had room for the heading alone";
        EXPECT_EQ(stringsOf(doc.pages[0], "fldCodigo"), QStringList({"101"}));
    }
}

TEST_F(StockReport, HeaderHookChangesTextsVisibilityPositionsChecksAndLogo)
{
    addTwoLines();
    auto report = stockReport(false, false);
    // A fixed clock makes the printed time predictable; the 12 seconds do not show, as the text
    // ends with the minutes.
    report->clock = [] { return vorna::text::toDays(QDateTime(QDate(2025, 3, 15), QTime(14, 30, 12))); };
    QImage logo(120, 40, QImage::Format_RGB32);
    logo.fill(Qt::red);
    int headers = 0;
    Report *r = report.get();
    // The hook captures locals by reference, so logo, headers and the report must live until
    // generate() returns. It runs before the header is laid out, so its changes still count for
    // the positions checked below.
    report->band("hdrStock").beforePrint = [&] {
        ++headers;
        r->element<Label>("lblLinha").setText("1 - LINHA UM");
        r->element("capEstoqueEm").setVisible(false);
        r->element("varEstoqueEm").setVisible(false);
        r->element<CheckBox>("chkDisponivel").setChecked(true);
        r->element<Image>("imgLogo").setPicture(logo);
        r->element("lblEst03").setLeft(150);
        r->element<Label>("memSif").setText("1234, 2345, 3456, 4567, 5678, 6789, 7890, 8901, 9012, 1235, 2346, "
                                            "3457, 4568, 5679, 6780, 7891, 8902, 9013, 1236, 2347, 3458, 4569");
    };
    const Page &page = report->generate().pages.at(0);
    EXPECT_EQ(headers, 1);

    EXPECT_EQ(onlyText(page, "lblLinha").text, "1 - LINHA UM");
    EXPECT_TRUE(textsOf(page, "capEstoqueEm").empty());
    EXPECT_TRUE(textsOf(page, "varEstoqueEm").empty());
    EXPECT_EQ(onlyText(page, "varEmissao").text, "15/03/2025 14:30");
    // setLeft counts from the margin, not the page edge: 150 becomes 156.35 mm. It replaces the
    // right-hand place of 197.3 - 14.6 = 182.7.
    EXPECT_NEAR(onlyText(page, "lblEst03").rect.left(), kMargin + 150, kTolerance);

    const TextItem &sif = onlyText(page, "memSif");
    EXPECT_TRUE(sif.wordWrap);
    // The memo is 3.5 mm high in the layout. What it gains beyond that pushes down the header
    // elements under it and the whole body, so the same growth appears in the later checks.
    const double growth = sif.rect.height() - 3.5;
    EXPECT_GT(growth, 5.0) << "the memo wraps onto at least three lines";
    EXPECT_NEAR(onlyText(page, "capDiasEstoque").rect.top(), kMargin + 24.4 + growth, kTolerance);
    EXPECT_NEAR(textsOf(page, "fldCodigo").front()->rect.top(), kFirstLine + 0.5 + growth, kTolerance);

    // The flags start false so that a page without a check box or picture fails, which the loop
    // alone would not notice.
    bool checked = false;
    bool logoPrinted = false;
    for (const PageItem &item : page.items) {
        if (const auto *box = std::get_if<CheckBoxItem>(&item)) {
            checked = box->checked;
            EXPECT_NEAR(box->rect.top(), kMargin + 24.2 + growth, kTolerance);
        }
        if (const auto *image = std::get_if<ImageItem>(&item)) {
            logoPrinted = true;
            EXPECT_EQ(image->rect, QRectF(kMargin, kMargin, 46.6, 14.6));
        }
    }
    EXPECT_TRUE(checked);
    EXPECT_TRUE(logoPrinted);
}

TEST_F(StockReport, RunTimeFaultsNameTheElementAndPipeline)
{
    addTwoLines();
    addBoxes(101, 2, false);

    auto missingField = stockReport(false, false);
    // The query changes after the report is built and its cursor bound, so the fault can only show
    // during the run. MEDIA is the one column left out.
    stock.setSqlText("SELECT SEQUENCIAL_LINHA, DESCRICAO_LINHA, CODIGO_PRODUTO, DESCRICAO_PRODUTO, CAIXAS_NAO_END, "
                     "PESO_NAO_END, CAIXAS_END, PESO_END, CAIXAS, PESO, P_EMPRESA, USUARIO FROM STOCK");
    EXPECT_EQ(reporttest::reportErrorOf([&] { missingField->generate(); }),
              "Report 'rptStock', element 'fldMedia', pipeline 'plStock': no field 'MEDIA'");
    EXPECT_EQ(missingField->document(), nullptr);

    Report unbound(reporttest::layout("stock.xml"));
    // MEDIA is back in the result; without it the earlier fault could come up before the unbound
    // pipeline.
    stock.setSqlText("SELECT * FROM STOCK");
    unbound.setPipeline("plStock", std::make_unique<QueryCursor>(stock));
    // Showing the sub-report makes the run need plEtiquetas, for which this report has no cursor.
    unbound.band("dtlStock").beforePrint = [&] { unbound.element("srEtiquetas").setVisible(true); };
    EXPECT_EQ(reporttest::reportErrorOf([&] { unbound.generate(); }),
              "Report 'rptStock': pipeline 'plEtiquetas' is not bound to data");
}

} // namespace
