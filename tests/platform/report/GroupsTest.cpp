// Groups: breaks on a field or on printed text, page numbers restarting per group, values
// printed only when they change, keep-together, footers that fall on a new page.
#include "tests/platform/report/ReportTestSupport.h"

using namespace vorna::report;
using reporttest::onlyText;
using reporttest::stringsOf;
using reporttest::textsOf;

namespace {

constexpr double kTolerance = 0.2; // mm

class ChamberReport : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        exec("CREATE TABLE BOXPOS (ID_CAMARA INTEGER, DESCRICAO_CAMARA VARCHAR2(40), CODIGO_PRODUTO INTEGER, "
             "DESCRICAO_PRODUTO VARCHAR2(60), DESCRICAO_ENDERECO VARCHAR2(40), DESCRICAO_PALLET VARCHAR2(20), "
             "NUMERO_CAIXA VARCHAR2(20), PESO NUMBER, USUARIO VARCHAR2(30))");
        boxes.setSqlText("SELECT * FROM BOXPOS ORDER BY ID_CAMARA, CODIGO_PRODUTO, DESCRICAO_ENDERECO, "
                         "DESCRICAO_PALLET, NUMERO_CAIXA");
    }

    void addBoxes(int camara, const QString &descricao, int produto, const QString &endereco, const QString &pallet,
                  int count)
    {
        for (int i = 0; i < count; ++i, ++m_serial) {
            exec(QStringLiteral("INSERT INTO BOXPOS VALUES (%1, '%2', %3, 'PRODUTO %3', '%4', '%5', '%6', %7, 'OPERADOR')")
                     .arg(camara)
                     .arg(descricao)
                     .arg(produto)
                     .arg(endereco, pallet)
                     .arg(m_serial, 6, 10, QLatin1Char('0'))
                     .arg(10 + m_serial % 7));
        }
    }

    Report &report()
    {
        m_report = std::make_unique<Report>(reporttest::layout("chambers.xml"));
        m_report->setPipeline("plBoxes", std::make_unique<QueryCursor>(boxes));
        return *m_report;
    }
    const ReportDocument &generate() { return report().generate(); }

    vorna::db::Query boxes{databases, "Data_Base"};

private:
    std::unique_ptr<Report> m_report;
    int m_serial = 1;
};

TEST_F(ChamberReport, AddressAndPalletPrintOnlyWhenTheyChangeWithinAProduct)
{
    addBoxes(1, "CAMARA 1", 10, "RUA A", "P1", 3);
    addBoxes(1, "CAMARA 1", 10, "RUA B", "P1", 2);
    addBoxes(1, "CAMARA 1", 20, "RUA B", "P1", 2); // same address, new product: printed again
    const ReportDocument &doc = generate();
    ASSERT_EQ(doc.pages.size(), 1u);
    const Page &page = doc.pages[0];

    EXPECT_EQ(stringsOf(page, "fldEndereco"), QStringList({"RUA A", "RUA B", "RUA B"}));
    EXPECT_EQ(stringsOf(page, "fldPallet"), QStringList({"P1", "P1"}));
    EXPECT_EQ(stringsOf(page, "fldCaixa").size(), 7);
    // Each printed address stands on the line of the first box of its run.
    const auto addresses = textsOf(page, "fldEndereco");
    const auto numbers = textsOf(page, "fldCaixa");
    EXPECT_NEAR(addresses[1]->rect.top(), numbers[3]->rect.top(), kTolerance);
    EXPECT_NEAR(addresses[2]->rect.top(), numbers[5]->rect.top(), kTolerance);
}

TEST_F(ChamberReport, AddressPrintsAgainAtTheTopOfEachNewPage)
{
    addBoxes(1, "CAMARA 1", 10, "RUA C", "P9", 150);
    const ReportDocument &doc = generate();
    ASSERT_EQ(doc.pages.size(), 2u);
    for (const Page &page : doc.pages) {
        SCOPED_TRACE(page.absoluteNumber);
        EXPECT_EQ(stringsOf(page, "fldEndereco"), QStringList({"RUA C"}));
        EXPECT_EQ(stringsOf(page, "fldPallet"), QStringList({"P9"}));
        EXPECT_NEAR(onlyText(page, "fldEndereco").rect.top(), textsOf(page, "fldCaixa").front()->rect.top(), kTolerance);
    }
    EXPECT_EQ(stringsOf(doc, "fldCaixa").size(), 150);
}

TEST_F(ChamberReport, PageNumbersAndCountsRestartForEachChamber)
{
    addBoxes(1, "CAMARA 1", 10, "RUA A", "P1", 200);
    addBoxes(2, "CAMARA 2", 10, "RUA A", "P1", 10);
    const ReportDocument &doc = generate();
    ASSERT_EQ(doc.pages.size(), 4u);

    EXPECT_EQ(stringsOf(doc, "varPageNumber"), QStringList({"1", "2", "3", "1"}));
    EXPECT_EQ(stringsOf(doc, "varPaginas"),
              QStringList({"Página 1 de 3", "Página 2 de 3", "Página 3 de 3", "Página 1 de 1"}));
    // The second chamber starts its own page, right under the page header.
    EXPECT_EQ(stringsOf(doc.pages[3], "fldCamara"), QStringList({"CAMARA 2"}));
    EXPECT_NEAR(onlyText(doc.pages[3], "fldCamara").rect.top(), 6.35 + 12 + 0.6, kTolerance);
    EXPECT_EQ(stringsOf(doc.pages[2], "cntCamara"), QStringList({"200"}));
    EXPECT_EQ(stringsOf(doc.pages[3], "cntGeral"), QStringList({"210"}));
    // Carta paper: the page footer sits at the bottom of 279.4 mm.
    EXPECT_NEAR(onlyText(doc.pages[0], "varPaginas").rect.top(), 279.4 - 6.35 - 4.0 + 0.8, kTolerance);
    EXPECT_NEAR(onlyText(doc.pages[0], "varPaginas").rect.right(), 215.9 - 6.35, kTolerance);
}

// Written straight to a file, each page learns the count of its own run only at the end.
TEST_F(ChamberReport, PdfFilePrintsTheCountOfEachChambersRun)
{
    addBoxes(1, "CAMARA 1", 10, "RUA A", "P1", 200);
    addBoxes(2, "CAMARA 2", 10, "RUA A", "P1", 10);
    const QString pdf = dir.filePath("chambers.pdf");
    report().writePdf(pdf);
    const QStringList pages = reporttest::readPdfPageTexts(pdf);
    const QStringList expected = {"Página 1 de 3", "Página 2 de 3", "Página 3 de 3", "Página 1 de 1"};
    ASSERT_EQ(pages.size(), expected.size());
    for (int i = 0; i < int(pages.size()); ++i)
        EXPECT_TRUE(pages[i].contains(expected[i])) << pages[i].toStdString();
}

TEST_F(ChamberReport, ChambersWithTheSamePrintedNameFormOneGroup)
{
    addBoxes(1, "CAMARA A", 10, "RUA A", "P1", 2);
    addBoxes(2, "CAMARA A", 10, "RUA B", "P2", 3);
    addBoxes(2, "CAMARA A", 11, "RUA B", "P2", 1);
    addBoxes(3, "CAMARA B", 10, "RUA A", "P1", 4);
    const ReportDocument &doc = generate();
    ASSERT_EQ(doc.pages.size(), 2u); // the second chamber restarts the numbering on a new page

    EXPECT_EQ(stringsOf(doc, "fldCamara"), QStringList({"CAMARA A", "CAMARA B"}));
    EXPECT_EQ(stringsOf(doc, "cntCamara"), QStringList({"6", "4"}));
    // Chamber 2 continues product 10 of chamber 1: the product group breaks on its own field
    // only, so the two runs of product 10 in chamber A form one group.
    EXPECT_EQ(stringsOf(doc, "cntProduto"), QStringList({"5", "1", "4"}));
    EXPECT_EQ(stringsOf(doc, "cntGeral"), QStringList({"10"}));
    EXPECT_EQ(stringsOf(doc, "sumPesoGeral"), QStringList({"127,000"})); // 11 + 12 + ... + 16 + 10 + ... + 13
}

// Lots of 5 mm lines, in families where a layout groups them; a page holds 247 mm of body
// between its 20 mm header and 10 mm footer.
class KeepTogether : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        exec("CREATE TABLE LOTS (LOTE VARCHAR2(10), SEQ INTEGER, PESO NUMBER, FAMILIA VARCHAR2(10))");
        lots.setSqlText("SELECT * FROM LOTS ORDER BY FAMILIA, LOTE, SEQ");
    }

    void addLot(const QString &lote, int rows, const QString &familia = QString())
    {
        for (int i = 1; i <= rows; ++i)
            exec(QStringLiteral("INSERT INTO LOTS VALUES ('%1', %2, 1.5, '%3')").arg(lote).arg(i).arg(familia));
    }

    /// Lot A in family X and lot B in family Y, on a layout of the test set, no lot kept together.
    Report &lotsAB(const char *layout, int rowsA, int rowsB)
    {
        exec("DELETE FROM LOTS");
        addLot("A", rowsA, "X");
        addLot("B", rowsB, "Y");
        lots.close(); // an open query is read as it stands
        m_report = std::make_unique<Report>(reporttest::layout(layout));
        m_report->setPipeline("plLots", std::make_unique<QueryCursor>(lots));
        m_report->group("grpLote").keepTogether = false;
        return *m_report;
    }

    vorna::db::Query lots{databases, "Data_Base"};

private:
    std::unique_ptr<Report> m_report;
};

int pageOf(const ReportDocument &doc, const QString &source, const QString &text)
{
    for (const Page &page : doc.pages) {
        if (stringsOf(page, source).contains(text))
            return page.absoluteNumber;
    }
    return 0;
}

TEST_F(KeepTogether, GroupsMoveWholeToTheNextPageOrBreakWhereTheyMust)
{
    struct Case
    {
        const char *name;
        int rowsA;
        int rowsB;
        bool keepTogether;
        int pageOfHeaderB;
        int pages;
        QStringList sums;
    };
    const Case cases[] = {
        {"fits on the next page: moves whole", 30, 20, true, 2, 2, {"45,000", "30,000"}},
        {"same lots without keep-together: starts at once", 30, 20, false, 1, 2, {"45,000", "30,000"}},
        {"taller than a page: starts on a fresh page, then breaks", 10, 60, true, 2, 3, {"15,000", "90,000"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM LOTS");
        addLot("A", c.rowsA);
        addLot("B", c.rowsB);
        lots.close(); // an open query is read as it stands
        Report report(reporttest::layout("keep.xml"));
        report.setPipeline("plLots", std::make_unique<QueryCursor>(lots));
        report.group("grpLote").keepTogether = c.keepTogether;
        const ReportDocument &doc = report.generate();

        ASSERT_EQ(int(doc.pages.size()), c.pages);
        EXPECT_EQ(pageOf(doc, "fldLote", "B"), c.pageOfHeaderB);
        if (c.pageOfHeaderB == 2) {
            EXPECT_NEAR(onlyText(doc.pages[1], "fldLote").rect.top(), 10 + 20 + 2, kTolerance);
        }
        // A restarted group adds its records once.
        EXPECT_EQ(stringsOf(doc, "sumLote"), c.sums);
        EXPECT_EQ(stringsOf(doc, "fldLinhaLote").size(), c.rowsA + c.rowsB);
        EXPECT_EQ(stringsOf(doc, "varKeepPages").last(), QStringLiteral("Página %1 de %1").arg(c.pages));
    }
}

TEST_F(KeepTogether, FooterFallingOnANewPagePrintsWithoutTheGroupHeader)
{
    addLot("A", 47); // header and lines fill 245 of the 247 mm; the 6 mm footer does not fit
    Report report(reporttest::layout("keep.xml"));
    report.setPipeline("plLots", std::make_unique<QueryCursor>(lots));
    const ReportDocument &doc = report.generate();
    ASSERT_EQ(doc.pages.size(), 2u);
    const Page &second = doc.pages[1];
    EXPECT_TRUE(textsOf(second, "fldLote").empty());
    EXPECT_TRUE(textsOf(second, "fldLinhaLote").empty());
    EXPECT_NEAR(onlyText(second, "capTotalLote").rect.top(), 10 + 20 + 1, kTolerance);
    EXPECT_EQ(onlyText(second, "sumLote").text, "70,500");
}

} // namespace

namespace {

TEST_F(KeepTogether, OuterHeadersOpeningWithTheGroupMoveWithIt)
{
    // Family X with lot A (30 lines) fills 168 mm; family Y's header and lot B (20 lines) need
    // 118 mm more and go to page 2 together, leaving no family header alone on page 1.
    addLot("A", 30, "X");
    addLot("B", 20, "Y");
    Report report(reporttest::layout("keep-family.xml"));
    report.setPipeline("plLots", std::make_unique<QueryCursor>(lots));
    const ReportDocument &doc = report.generate();
    ASSERT_EQ(doc.pages.size(), 2u);
    EXPECT_EQ(stringsOf(doc.pages[0], "fldFamilia"), QStringList{"X"});
    EXPECT_EQ(stringsOf(doc.pages[1], "fldFamilia"), QStringList{"Y"});
    EXPECT_EQ(pageOf(doc, "fldLote", "B"), 2);
    EXPECT_NEAR(onlyText(doc.pages[1], "fldFamilia").rect.top(), 10 + 20 + 1, kTolerance);
    EXPECT_EQ(stringsOf(doc, "fldLinhaLote").size(), 50);
}

} // namespace

namespace {

// Lots of keep.xml (header 10 mm, lines 5 mm, footer 6 mm) and, in keep-family.xml, families
// over them (family header 8 mm, no footers), neither kept together. However much room the
// foot of page 1 leaves, the headers opening the second lot stand over its first line.
TEST_F(KeepTogether, GroupHeadersMoveToTheNextPageWithTheLineUnderThem)
{
    struct Case
    {
        const char *name;
        const char *layout;
        int rowsA;
        const char *header; // the outermost header opening lot B
        int page;           // where it prints
    };
    const Case cases[] = {
        {"room for the header, not for its line", "keep.xml", 44, "fldLote", 2},
        {"no room for the header", "keep.xml", 45, "fldLote", 2},
        {"room for the family header only", "keep-family.xml", 44, "fldFamilia", 2},
        {"room for both headers, not for the line", "keep-family.xml", 42, "fldFamilia", 2},
        {"room for both headers and the line", "keep-family.xml", 41, "fldFamilia", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ReportDocument &doc = lotsAB(c.layout, c.rowsA, 5).generate();

        const bool family = c.header == QLatin1String("fldFamilia");
        const int page = pageOf(doc, c.header, family ? "Y" : "B");
        EXPECT_EQ(page, c.page);
        ASSERT_GE(page, 1);
        EXPECT_EQ(pageOf(doc, "fldLote", "B"), page) << "the headers opening together stay together";
        const Page &onPage = doc.pages[size_t(page - 1)];
        const TextItem &lot = *textsOf(onPage, "fldLote").back();
        // The line under the headers, straight below them.
        const auto lines = textsOf(onPage, "fldLinhaLote");
        const auto under = std::find_if(lines.begin(), lines.end(),
                                        [&lot](const TextItem *line) { return line->rect.top() > lot.rect.top(); });
        ASSERT_NE(under, lines.end()) << "a header ends page " << page;
        EXPECT_NEAR((*under)->rect.top(), lot.rect.top() - 2 + 10 + 0.5, kTolerance);
        if (page == 2) {
            EXPECT_NEAR(textsOf(onPage, c.header).back()->rect.top(), 10 + 20 + (family ? 1 : 2), kTolerance);
            EXPECT_EQ(stringsOf(doc.pages[0], "fldLinhaLote").size(), size_t(c.rowsA));
        }
    }
}

// Lot A runs over two pages; with repeatHeader its header prints again on the second, above
// the lines that go on, and the family's above it; when only the lot's footer is left for
// the second page, the header stands above that.
TEST_F(KeepTogether, RepeatedHeadersOpenEveryPageOnWhichTheirGroupGoesOn)
{
    struct Case
    {
        const char *name;
        const char *layout;
        int rowsA;
        bool repeat;
        QStringList familiesOnPage2;
        QStringList lotsOnPage2;
        double firstLineTop; // of page 2
    };
    const Case cases[] = {
        {"not repeated", "keep.xml", 60, false, {}, {"B"}, 10 + 20 + 0.5},
        {"repeated", "keep.xml", 60, true, {}, {"A", "B"}, 10 + 20 + 10 + 0.5},
        {"repeated, family and lot", "keep-family.xml", 60, true, {"X", "Y"}, {"A", "B"}, 10 + 20 + 8 + 10 + 0.5},
        {"only the footer goes on, not repeated", "keep.xml", 47, false, {}, {"B"}, 10 + 20 + 6 + 10 + 0.5},
        {"only the footer goes on", "keep.xml", 47, true, {}, {"A", "B"}, 10 + 20 + 10 + 6 + 10 + 0.5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Report &report = lotsAB(c.layout, c.rowsA, 3);
        for (const auto &group : report.body().groups)
            group->repeatHeader = c.repeat;
        const ReportDocument &doc = report.generate();

        ASSERT_EQ(doc.pages.size(), 2u);
        const Page &second = doc.pages[1];
        EXPECT_EQ(stringsOf(second, "fldFamilia"), c.familiesOnPage2);
        EXPECT_EQ(stringsOf(second, "fldLote"), c.lotsOnPage2);
        EXPECT_NEAR(textsOf(second, "fldLinhaLote").front()->rect.top(), c.firstLineTop, kTolerance);
        EXPECT_EQ(stringsOf(doc, "fldLinhaLote").size(), size_t(c.rowsA + 3));
        if (c.repeat) {
            EXPECT_NEAR(textsOf(second, "fldLote").front()->rect.top(), 10 + 20 + (c.familiesOnPage2.isEmpty() ? 2 : 8 + 2),
                        kTolerance);
        }
    }
}

// Each start of an outline group is an entry where its header prints, titled with its data
// fields, nested as the groups are: not a header printed again at the top of a page, nor a
// start undone when a kept-together lot goes back to the next page.
TEST_F(KeepTogether, OutlineHasAnEntryPerGroupStartWhereItsHeaderPrints)
{
    addLot("A", 30, "X");
    addLot("B", 20, "X");
    addLot("C", 5, "Y");
    Report report(reporttest::layout("keep-family.xml"));
    report.setPipeline("plLots", std::make_unique<QueryCursor>(lots));
    for (const auto &group : report.body().groups) {
        group->outline = true;
        group->repeatHeader = true;
    }
    const ReportDocument &doc = report.generate();
    ASSERT_EQ(doc.pages.size(), 2u);

    struct Expected
    {
        QString title;
        int level;
        int page;
        double topMm;
    };
    // Lot B does not fit under lot A and starts again on page 2, under family X's header.
    const Expected expected[] = {
        {"X", 0, 1, 30}, {"A", 1, 1, 38}, {"B", 1, 2, 38}, {"Y", 0, 2, 148}, {"C", 1, 2, 156},
    };
    ASSERT_EQ(doc.outline.size(), std::size(expected));
    for (size_t i = 0; i < doc.outline.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(doc.outline[i].title, expected[i].title);
        EXPECT_EQ(doc.outline[i].level, expected[i].level);
        EXPECT_EQ(doc.outline[i].page, expected[i].page);
        EXPECT_NEAR(doc.outline[i].topMm, expected[i].topMm, kTolerance);
    }
    EXPECT_EQ(stringsOf(doc.pages[1], "fldFamilia"), QStringList({"X", "Y"}));
}

} // namespace
