// Layout files: page set-up, the shared frame with its overrides, and the faults that make
// a layout refused when it is loaded.
#include "tests/platform/report/ReportTestSupport.h"

#include <QFile>
#include <QTemporaryDir>

using namespace vorna::report;
using reporttest::onlyText;

namespace {

// Slack for positions taken from the laid-out page; values that follow by arithmetic from the
// layout are held to 1e-9 or 1e-6 instead.
constexpr double kTolerance = 0.2; // mm

// Each test gets the temporary folder for its layout files and a one-row table to print from.
// Loading a layout means constructing a Report from a path, so faults in the file surface in the
// constructor, while faults that depend on data surface in generate().
class LayoutFiles : public EngineTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, since the statements below already run against the
        // database.
        EngineTest::SetUp();
        exec("CREATE TABLE LINES (TEXTO VARCHAR2(40), USUARIO VARCHAR2(30))");
        // A single row keeps every printed report to one detail line and one page. 'OPERADOR' is
        // the value that the page set-up test later looks for in fldUsuario.
        exec("INSERT INTO LINES VALUES ('PRIMEIRA', 'OPERADOR')");
        lines.setSqlText("SELECT * FROM LINES");
    }

    // Writes the text as UTF-8 into the test's folder and returns the full path, which is also the
    // path that error messages quote. An existing file of that name is truncated, so loops can
    // reuse one name for case after case.
    QString write(const QString &name, const QString &text)
    {
        const QString written = dir.filePath(name);
        QFile file(written);
        // EXPECT rather than ASSERT, because googletest's fatal assertions only compile in
        // functions that return void.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The data may still sit in QFile's buffer here; the destructor flushes and closes the
        // file on return, before the caller loads it.
        file.write(text.toUtf8());
        return written;
    }

    // One query object serves all the reports of a test. A test that changes the table between two
    // runs closes it first, so that the second run does not go on with the earlier result.
    vorna::db::Query lines{databases, "Data_Base"};
};

TEST_F(LayoutFiles, PageSetUpComesFromTheLayout)
{
    // The margins are in QMarginsF order: left, top, right, bottom. The printable width is the
    // paper width less the left and right margins, so carta.xml gives 215.9 - 10 - 5 = 200.9 and
    // landscape.xml gives 297 - 12.7 = 284.3.
    struct Case
    {
        const char *file;
        QSizeF paper;
        QMarginsF margins;
        double printableWidth;
        const char *documentName;
        bool allowPrintToFile;
        double footerShift; // the frame's footer placed lower by the include
    };
    const Case cases[] = {
        {"stock.xml", {210, 297}, {6.35, 6.35, 6.35, 6.35}, 197.3, "Estoque por Linha", true, 0},
        {"landscape.xml", {297, 210}, {6.35, 6.35, 6.35, 6.35}, 284.3, "Report", true, 0},
        {"carta.xml", {215.9, 279.4}, {10, 8, 5, 12}, 200.9, "Carta de Teste", false, 0.5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        Report report(reporttest::layout(c.file));
        const PageSetup &page = report.pageSetup();
        EXPECT_EQ(page.sizeMm, c.paper);
        EXPECT_EQ(page.marginsMm, c.margins);
        EXPECT_NEAR(page.printableWidth(), c.printableWidth, 1e-9);
        EXPECT_EQ(report.documentName(), c.documentName);
        EXPECT_EQ(report.allowPrintToFile(), c.allowPrintToFile);
        // Only the page set-up of this layout is checked here, so its footerShift in the table is
        // not used.
        if (QString(c.file) == "stock.xml")
            continue; // its data comes from the stock tests
        // The name has to match the pipeline named in the layout; the cursor must be in place
        // before generate() asks for rows.
        report.setPipeline("plLines", std::make_unique<QueryCursor>(lines));
        lines.close();
        const ReportDocument &doc = report.generate();
        // Fatal, because the lines below index pages[0]. A failure here leaves the whole test, so
        // the remaining papers are not tried.
        ASSERT_EQ(doc.pages.size(), 1u);
        EXPECT_EQ(doc.pages[0].sizeMm, c.paper);
        // The page text of the shared footer ends at the right margin of every paper.
        const TextItem &pages = onlyText(doc.pages[0], "varPaginas");
        EXPECT_EQ(pages.text, "Página 1 de 1");
        // The right edge follows from the paper: 297 - 6.35 = 290.65 for landscape.xml and 215.9 -
        // 5 = 210.9 for carta.xml. A footer laid out for one fixed width would miss at least one
        // of them.
        EXPECT_NEAR(pages.rect.right(), c.paper.width() - c.margins.right(), kTolerance);
        // The footer is placed from the bottom margin upwards. landscape.xml expects 210 - 6.35 -
        // 4.8 + 0.8 = 199.65, and carta.xml expects 279.4 - 12 - 4.8 + 0.8 + 0.5 = 263.9, the last
        // half millimetre being the shift of its include.
        EXPECT_NEAR(pages.rect.top(), c.paper.height() - c.margins.bottom() - 4.8 + 0.8 + c.footerShift, kTolerance);
        EXPECT_EQ(onlyText(doc.pages[0], "fldUsuario").text, "OPERADOR");
    }
}

// Loads two layouts that share the frame and compares the same elements in both. An override has
// to stay within the report that includes the fragment: the caption and the line differ, while the
// untouched varEmissao has the same rectangle in both.
TEST_F(LayoutFiles, IncludedFrameTakesTheIncludingTemplatesOverrides)
{
    Report stock(reporttest::layout("stock.xml"));
    Report chambers(reporttest::layout("chambers.xml"));
    EXPECT_EQ(stock.element<Label>("capEmissao").text(), "Emissão");
    EXPECT_EQ(chambers.element<Label>("capEmissao").text(), "Emissão:");
    EXPECT_TRUE(stock.element("lnFooter").isVisible());
    EXPECT_FALSE(chambers.element("lnFooter").isVisible());
    // Everything else of the fragment is as written once in the frame.
    EXPECT_EQ(stock.element("varEmissao").rect(), chambers.element("varEmissao").rect());
    // Comparing addresses shows that both spellings reach the same element, not two equal ones.
    EXPECT_EQ(&stock.element("memSif"), &stock.element("MEMSIF")) << "names are matched without case";
    // below() hands out pointers to the report's own elements, so the order and identity of the
    // siblings are compared, not their names.
    EXPECT_EQ(stock.element("capDiasEstoque").below(), std::vector<const Element *>{&stock.element("memSif")});
    EXPECT_EQ(stock.band("ftrStock").elements().size(), 7u);
    // Asking for an existing element as the wrong type is an error just like asking for an unknown
    // name; neither yields a null or a default element.
    EXPECT_THROW(stock.element<CheckBox>("memSif"), ReportError);
    EXPECT_THROW(stock.element("nada"), ReportError);
}

// The parameter is replaced inside names as well as values, which is what lets one fragment appear
// twice: element names must be unique in a report. With 'grpA' the label becomes capgrpA, and with
// an empty value it becomes cap.
TEST_F(LayoutFiles, AFragmentPlacedTwiceTakesEachIncludesParametersAndShift)
{
    // The label is anchored by its left edge and the calc by its right one, so that the shift is
    // tried on both kinds of anchor.
    write("parts.xml", "<frame><fragment name=\"soma\">"
                       "<label name=\"cap${grupo}\" left=\"1\" top=\"1\" width=\"20\" height=\"3\" text=\"Total ${grupo}\"/>"
                       "<calc name=\"sum${grupo}\" field=\"PESO\" resetGroup=\"${grupo}\" right=\"2\" top=\"1\" width=\"15\" "
                       "height=\"3\"/></fragment></frame>");
    // The second include passes an empty value, which counts as given; leaving the parameter out
    // is refused. Its <set> has to use the name after replacement, 'cap', not the one written in
    // the fragment.
    const QString twice = write("twice.xml", "<report name=\"rptTwice\" pipeline=\"plX\">"
                                            "<group name=\"grpA\" field=\"A\"><groupFooter name=\"gfA\" height=\"5\">"
                                            "<include ref=\"parts.xml#soma\" dx=\"10\"><param name=\"grupo\" value=\"grpA\"/>"
                                            "</include></groupFooter></group>"
                                            "<detail name=\"dtl\"/><summary name=\"smry\" height=\"5\">"
                                            "<include ref=\"parts.xml#soma\" dy=\"2\"><param name=\"grupo\" value=\"\"/>"
                                            "<set name=\"cap\" text=\"Total Geral\"/></include></summary></report>");
    Report report(twice);
    const double printable = report.pageSetup().printableWidth();
    EXPECT_EQ(report.element<Label>("capgrpA").text(), "Total grpA");
    EXPECT_EQ(report.element<Label>("cap").text(), "Total Geral");
    // Only dx is given for the first include, so left goes from 1 to 1 + 10 = 11 and top stays 1.
    // The second has only dy, so top goes from 1 to 1 + 2 = 3.
    EXPECT_EQ(report.element("capgrpA").rect(), QRectF(11, 1, 20, 3));
    EXPECT_EQ(report.element("cap").rect(), QRectF(1, 3, 20, 3));
    // A fragment anchored at the right margin moves right as well (its distance shrinks).
    EXPECT_NEAR(report.element("sumgrpA").left(), printable - 2 + 10 - 15, 1e-9);
    EXPECT_NEAR(report.element("sum").left(), printable - 2 - 15, 1e-9);
    EXPECT_EQ(report.element<Calc>("sumgrpA").resetGroup(), "grpA");
    // An empty resetGroup stands for no group at all, so it is not looked up and refused as an
    // unknown one.
    EXPECT_EQ(report.element<Calc>("sum").resetGroup(), "");
}

// An attribute left out of a group reads as false. resetPageNumber and repeatHeader sit on groups
// of their own, so a flag that leaks from one group to the next shows up in the table.
TEST_F(LayoutFiles, GroupsTakeTheirPagingFromTheLayout)
{
    const QString layout = write("groups.xml", "<report name=\"rptGroups\" pipeline=\"plX\">\n"
                                               "<group name=\"grpA\" field=\"A\" keepTogether=\"true\" newPage=\"true\"/>\n"
                                               "<group name=\"grpB\" field=\"B\" resetPageNumber=\"true\"/>\n"
                                               "<group name=\"grpC\" field=\"C\" repeatHeader=\"true\"/>\n"
                                               "<detail/>\n</report>\n");
    const Report report(layout);
    struct Case
    {
        const char *group;
        bool keepTogether;
        bool newPage;
        bool resetPageNumber;
        bool repeatHeader;
    };
    const Case cases[] = {
        {"grpA", true, true, false, false},
        {"grpB", false, false, true, false},
        {"grpC", false, false, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.group);
        const Group &group = report.group(c.group);
        EXPECT_EQ(group.keepTogether, c.keepTogether);
        EXPECT_EQ(group.newPage, c.newPage);
        EXPECT_EQ(group.resetPageNumber, c.resetPageNumber);
        EXPECT_EQ(group.repeatHeader, c.repeatHeader);
        // No attribute of this layout touches outline, so it has to stay off until a program sets
        // it.
        EXPECT_FALSE(group.outline) << "the outline is the program's choice";
    }
}

// Every fault is expected in the form file:line: element: reason. The element is the quoted name
// where there is one, the tag in angle brackets where there is none, and XML when the parser
// itself gives up. The whole text is compared, so a change of wording in the engine has to be
// repeated here.
TEST_F(LayoutFiles, FaultyLayoutsAreRefusedNamingFileLineAndElement)
{
    // Target of the include cases. The fragment soma cannot be expanded without a value for grupo;
    // footer needs no parameters. Faults in how an include is written are reported at the include
    // in bad.xml, not in this file.
    write("frame.xml", "<frame>\n<fragment name=\"footer\">\n"
                       "<label name=\"lblRodape\" text=\"x\"/>\n</fragment>\n"
                       "<fragment name=\"soma\"><calc name=\"sum${grupo}\" field=\"PESO\"/></fragment>\n</frame>\n");
    // Element-level cases sit on line 3 of this skeleton.
    const QString skeleton = "<report name=\"rptBad\" pipeline=\"plX\">\n<detail name=\"dtlBad\" height=\"4\">\n%1\n"
                             "</detail>\n</report>\n";
    struct Case
    {
        const char *layout; // an element on line 3 of the skeleton, or a whole layout of several lines
        int line;
        const char *element;
        const char *reason;
    };
    const Case cases[] = {
        {"<barcode name=\"bcX\"/>", 3, "'bcX'", "unknown element 'barcode'"},
        {"<field name=\"fldX\" left=\"0\"/>", 3, "'fldX'", "missing field name"},
        {"<field name=\"fldPeso\" field=\"PESO\" format=\"#,0.00.0\"/>", 3, "'fldPeso'",
         "display format '#,0.00.0' has two decimal points in a section"},
        {"<field name=\"fldData\" field=\"DATA\" format=\"dd/mm/#,0\"/>", 3, "'fldData'",
         "display format 'dd/mm/#,0' mixes number and date placeholders"},
        {"<field name=\"fldKg\" field=\"PESO\" format=\"#,0 'kg\"/>", 3, "'fldKg'",
         "display format '#,0 'kg' has an unclosed quote"},
        {"<calc name=\"sumX\" field=\"PESO\" format=\"%\"/>", 3, "'sumX'", "display format '%' has no number or date placeholder"},
        {"<sysvar name=\"varX\" variable=\"date\" format=\"#,0\"/>", 3, "'varX'", "display format '#,0' is not a date format"},
        {"<sysvar name=\"varY\" variable=\"hoje\"/>", 3, "'varY'",
         "attribute 'variable': 'hoje' is not one of dateTime, date, time, page, pageCount, pageOfPages"},
        {"<sysvar name=\"varX\"/>", 3, "'varX'", "missing variable"},
        {"<label name=\"lblX\" heigth=\"4\"/>", 3, "'lblX'", "unknown attribute 'heigth'"},
        {"<label name=\"lblX\" left=\"1,5\"/>", 3, "'lblX'", "attribute 'left': '1,5' is not a number"},
        {"<label name=\"lblX\" wordWrap=\"sim\"/>", 3, "'lblX'", "attribute 'wordWrap': 'sim' is neither true nor false"},
        {"<box name=\"boxX\" fill=\"amarelo\"/>", 3, "'boxX'", "attribute 'fill': 'amarelo' is not a colour"},
        {"<label name=\"lblX\" style=\"negrito\"/>", 3, "'lblX'", "unknown font style 'negrito'"},
        {"<calc name=\"sumX\" field=\"PESO\" resetGroup=\"grpNada\"/>", 3, "'sumX'", "no group 'grpNada' in the report"},
        {"<field name=\"fldX\" field=\"A\" resetGroup=\"grpNada\"/>", 3, "'fldX'", "resetGroup needs suppressRepeated"},
        {"<label name=\"lblX\" below=\"lblNada\"/>", 3, "'lblX'", "no earlier element 'lblNada' in the band to place it below"},
        {"<subreport name=\"srX\" pipeline=\"plY\"><detail/></subreport><label name=\"lblX\" below=\"srX\"/>", 3, "'lblX'",
         "only a sub-report can follow the sub-report 'srX'"},
        {"<label name=\"lblA\"/><label name=\"lblX\" below=\"lblA lblNada\"/>", 3, "'lblX'",
         "no earlier element 'lblNada' in the band to place it below"},
        {"<subreport name=\"srA\" pipeline=\"plY\"><detail/></subreport><label name=\"lblB\"/>"
         "<subreport name=\"srX\" pipeline=\"plZ\" below=\"srA lblB\"><detail/></subreport>",
         3, "'srX'", "a sub-report follows one sibling only, and only one sub-report"},
        {"<label name=\"lblX\"/><label name=\"LBLX\"/>", 3, "'LBLX'", "the name is used twice"},
        {"<image name=\"imgX\" src=\"nada.png\"/>", 3, "'imgX'", "cannot read the image 'nada.png'"},
        {"<include ref=\"frame.xml#cabecalho\"/>", 3, "<include>",
         "no fragment 'cabecalho' in '%DIR%/frame.xml'"},
        {"<include ref=\"frame.xml#footer\"><set name=\"lblNada\" text=\"y\"/></include>", 3, "'lblNada'",
         "no element of that name in fragment 'frame.xml#footer'"},
        {"<include ref=\"frame.xml\"/>", 3, "<include>", "reference 'frame.xml' is not file#fragment"},
        {"<include ref=\"frame.xml#soma\"/>", 3, "<include>", "fragment 'frame.xml#soma' needs a value for 'grupo'"},
        {"<include ref=\"frame.xml#soma\"><param value=\"A\"/></include>", 3, "<param>", "missing parameter name"},
        {"<subreport name=\"srX\" pipeline=\"plY\" columns=\"6 x\"><detail/></subreport>", 3, "'srX'",
         "column position 'x' is not a number"},
        {"<subreport name=\"srX\" pipeline=\"plY\"><title/></subreport>", 3, "'srX'", "the sub-report has no detail band"},
        {"<subreport name=\"srX\" pipeline=\"plY\"><detail><subreport name=\"srY\" pipeline=\"plZ\"><detail/></subreport>"
         "</detail></subreport>",
         3, "'srY'", "a sub-report cannot hold another sub-report"},
        {"<subreport name=\"srX\" pipeline=\"plY\"><detail><calc name=\"sumX\" field=\"PESO\"/></detail></subreport>", 3,
         "'sumX'", "running sums and counts belong to the main report's bands"},
        {"<report name=\"rptBad\" pipeline=\"plX\">\n<header>\n<subreport name=\"srX\" pipeline=\"plY\"><detail/></subreport>\n"
         "</header>\n<detail/>\n</report>\n",
         3, "'srX'", "a sub-report cannot print in a page header or footer"},
        {"<report name=\"rptBad\" pipeline=\"plX\">\n<pipeline name=\"plX\" fields=\"A B\"/>\n<detail>\n"
         "<field name=\"fldC\" field=\"c\"/>\n</detail>\n</report>\n",
         4, "'fldC'", "pipeline 'plX' has no field 'c'"},
        {"<report name=\"rptBad\" pipeline=\"plX\">\n<group name=\"grpX\"/>\n<detail/>\n</report>\n", 2, "'grpX'",
         "a group breaks on either a field or an element"},
        {"<report name=\"rptBad\" pipeline=\"plX\">\n<group name=\"grpX\" element=\"fldNada\"><groupHeader/></group>\n"
         "<detail/>\n</report>\n",
         2, "'grpX'", "no text element 'fldNada' in the group header"},
        {"<report name=\"rptBad\" pipeline=\"plX\" paper=\"A3\">\n<detail/>\n</report>\n", 1, "'rptBad'", "unknown paper 'A3'"},
        {"<report name=\"rptBad\" pipeline=\"plX\">\n<bands/>\n<detail/>\n</report>\n", 2, "<bands>", "unknown element 'bands'"},
        {"<report name=\"rptBad\" pipeline=\"plX\">\n<detail/>\n<detail/>\n</report>\n", 3, "<detail>", "a second <detail> band"},
        {"<report name=\"rptBad\" pipeline=\"plX\">\n<header/>\n</report>\n", 1, "'rptBad'", "the report has no detail band"},
        {"<report name=\"rptBad\">\n<detail/>\n</report>\n", 1, "'rptBad'", "missing pipeline name"},
        {"<relatorio/>\n", 1, "<relatorio>", "a layout starts with <report>, not <relatorio>"},
        {"<report name=\"rptBad\" pipeline=\"plX\">\n<detail>\n<label name=\"a\">\n</detail>\n</report>\n", 4, "XML",
         "Opening and ending tag mismatch."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.layout);
        // A line break anywhere marks the case as a whole layout; anything else goes into the
        // skeleton. That is why <relatorio/> ends in a line break, and why element cases must be
        // kept on one line.
        const QString text = QString(c.layout).contains(u'\n') ? QString(c.layout) : skeleton.arg(c.layout);
        const QString bad = write("bad.xml", text);
        QString reason = c.reason;
        // The folder is only known at run time, so the table carries a marker for it.
        reason.replace("%DIR%", dir.path());
        // The element and the reason are put in by one arg() call, so a percent sign in a reason,
        // as in the case of format '%', cannot be taken for a place marker.
        EXPECT_EQ(reporttest::reportErrorOf([&] { Report report(bad); }),
                  QStringLiteral("%1:%2: %3: %4").arg(bad).arg(c.line).arg(c.element, reason));
    }
}

// Both limits stop the expansion while it runs. Without them a small file could grow enormously:
// n0 doubles at each of ten levels and would end in 1024 copies of the label.
TEST_F(LayoutFiles, IncludeChainsAreBoundedInDepthAndSize)
{
    // Fragments that include the next one twice, ten levels deep (line k + 2 holds n<k>: the
    // include that goes one level too deep sits in n7, line 9), and one that includes a
    // fragment of a hundred labels 201 times (line 14).
    QString chains = "<frame>\n";
    for (int level = 0; level < 10; ++level)
        chains += QString("<fragment name=\"n%1\"><include ref=\"chains.xml#n%2\"/><include ref=\"chains.xml#n%2\"/>"
                          "</fragment>\n").arg(level).arg(level + 1);
    chains += "<fragment name=\"n10\"><label name=\"lblFolha\" text=\"x\"/></fragment>\n<fragment name=\"cem\">";
    for (int i = 0; i < 100; ++i)
        chains += QString("<label name=\"lbl%1\" text=\"x\"/>").arg(i);
    chains += "</fragment>\n<fragment name=\"largo\">";
    // 200 includes of a hundred labels make exactly 20000 elements, which is still allowed; the
    // 201st would make 20100.
    for (int i = 0; i < 201; ++i)
        chains += "<include ref=\"chains.xml#cem\"/>";
    const QString frame = write("chains.xml", chains + "</fragment>\n</frame>\n");
    // Loads a layout that includes just the given fragment and returns the error text. The layout
    // file is rewritten on each call, while chains.xml stays the same.
    const auto refusal = [&](const char *fragment) {
        const QString layout = write("chained.xml", QString("<report name=\"rptChain\" pipeline=\"plX\">\n<detail>\n"
                                                            "<include ref=\"chains.xml#%1\"/>\n</detail>\n</report>\n")
                                                        .arg(fragment));
        return reporttest::reportErrorOf([&] { Report report(layout); });
    };
    // n0 is level 1 and n7 level 8, so the include of n8 inside n7 is the first one too deep. The
    // message names chains.xml, where that include is written, not the layout that started the
    // chain.
    EXPECT_EQ(refusal("n0"), frame + ":9: <include>: includes nest deeper than 8 levels at 'chains.xml#n8'");
    EXPECT_EQ(refusal("largo"), frame + ":14: <include>: includes bring in more than 20000 elements at 'chains.xml#cem'");
    // Seven levels below n3 expand; only the 128 copies of one label's name are refused then.
    EXPECT_TRUE(refusal("n3").endsWith("the name is used twice")) << refusal("n3").toStdString();
}

// A row of two memos side by side: what follows both starts under the taller one, and
// under the other one when that is hidden.
TEST_F(LayoutFiles, AnElementBelowSeveralSiblingsStaysUnderTheLowest)
{
    // Both memos end at 3.5 and the label starts at 4, so the designed gap is 0.5 mm. That gap has
    // to survive whichever memo grows.
    const QString layout = write("rows.xml", "<report name=\"rptRows\" pipeline=\"plLines\">\n"
                                           "<header name=\"hdrRows\" height=\"8\" dynamic=\"true\">\n"
                                           "<memo name=\"memA\" left=\"0\" top=\"0\" width=\"20\" height=\"3.5\" size=\"8\"/>\n"
                                           "<memo name=\"memB\" left=\"30\" top=\"0\" width=\"20\" height=\"3.5\" size=\"8\"/>\n"
                                           "<label name=\"lblNext\" left=\"0\" top=\"4\" width=\"20\" height=\"3.5\" size=\"8\" "
                                           "text=\"x\" below=\"memA memB\"/>\n"
                                           "</header>\n<detail height=\"4\"/>\n</report>\n");
    const QString one = QStringLiteral("UMA LINHA");
    const QString three = QStringLiteral("CARNE BOVINA DESOSSADA CONGELADA");
    struct Case
    {
        const char *name;
        QString a, b;
        bool bShown;
        const char *taller; // the memo the next label follows
        bool moved;         // down from its design place
    };
    // In the last case the long text belongs to the hidden memo: it must neither push the label
    // down nor reserve room, so the label stays at its design place under memA.
    const Case cases[] = {
        {"the left memo taller", three, one, true, "memA", true},
        {"the right memo taller", one, three, true, "memB", true},
        {"the taller memo hidden", one, three, false, "memA", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Report report(layout);
        report.setPipeline("plLines", std::make_unique<QueryCursor>(lines));
        // The texts and the visibility are set before generate(), which lays out the page from the
        // elements' state at that moment.
        report.element<Label>("memA").setText(c.a);
        report.element<Label>("memB").setText(c.b);
        report.element("memB").setVisible(c.bShown);
        const Page &page = report.generate().pages.at(0);
        const TextItem &taller = onlyText(page, c.taller);
        const double next = onlyText(page, "lblNext").rect.top();
        EXPECT_NEAR(next, taller.rect.bottom() + 0.5, 1e-6);
        // The header starts at the top margin, so the label's design place is 4 mm below it. One
        // more millimetre of slack keeps rounding from counting as a move, while an extra line of
        // text is well beyond it.
        EXPECT_EQ(next > report.pageSetup().marginsMm.top() + 4.0 + 1.0, c.moved);
    }
}

// A record line's background boxes: the stretching one grows as far as a wrapping text of
// the line pushes the band's foot down, keeping its distance to it; the other keeps its
// height; neither grows when nothing wraps.
TEST_F(LayoutFiles, AStretchingBoxGrowsWithItsBand)
{
    // By design boxFundo ends at 3.5 in a band of 4, which makes the 0.5 mm distance checked
    // below. The memo ends at 0.5 + 3.2 = 3.7 when it does not wrap, short of the fixed box's 4,
    // so it leaves the band's foot alone.
    const QString layout = write("line.xml", "<report name=\"rptLine\" pipeline=\"plLines\">\n"
                                           "<detail name=\"dtlLine\" height=\"4\" dynamic=\"true\">\n"
                                           "<box name=\"boxFundo\" left=\"30\" top=\"0\" width=\"20\" height=\"3.5\" "
                                           "fill=\"8454143\" outline=\"false\" stretch=\"true\"/>\n"
                                           "<box name=\"boxFixo\" left=\"60\" top=\"0\" width=\"20\" height=\"4\" "
                                           "fill=\"8454143\" outline=\"false\"/>\n"
                                           "<memo name=\"memTexto\" left=\"0\" top=\"0.5\" width=\"20\" height=\"3.2\" "
                                           "size=\"7\" field=\"TEXTO\"/>\n"
                                           "</detail>\n</report>\n");
    struct Case
    {
        const char *texto;
        bool wraps;
    };
    for (const Case &c : {Case{"PRIMEIRA", false}, Case{"CARNE BOVINA DESOSSADA CONGELADA", true}}) {
        SCOPED_TRACE(c.texto);
        // There is no WHERE, as the table holds a single row. The long text has 32 characters and
        // fits the 40 of the column.
        exec(QStringLiteral("UPDATE LINES SET TEXTO = '%1'").arg(c.texto));
        // The query is shared by both passes and has to be run again to deliver the updated text.
        lines.close();
        Report report(layout);
        report.setPipeline("plLines", std::make_unique<QueryCursor>(lines));
        const Page &page = report.generate().pages.at(0);
        std::vector<QRectF> boxes;
        // The boxes are told apart by order alone: boxes[0] is boxFundo and boxes[1] is boxFixo,
        // as written in the layout. Swapping them there would break the checks below.
        for (const PageItem &item : page.items)
            if (const auto *box = std::get_if<BoxItem>(&item))
                boxes.push_back(box->rect);
        ASSERT_EQ(boxes.size(), 2u);
        const double memoBottom = onlyText(page, "memTexto").rect.bottom();
        // The band's foot is the fixed box's (4 mm) or the wrapped text's; the stretching box
        // ends half a millimetre above it, as designed.
        const double foot = std::max(memoBottom, boxes[1].bottom());
        // Makes sure that the long text really wraps past the band's designed foot and the short
        // one does not; otherwise the growth check could pass without any growth.
        EXPECT_EQ(memoBottom > boxes[1].bottom(), c.wraps);
        EXPECT_NEAR(boxes[0].bottom(), foot - 0.5, 1e-6);
        EXPECT_NEAR(boxes[1].height(), 4, 1e-6);
    }
}

// The number format is well formed, so the layout loads. That TEXTO holds text is only found when
// a row is formatted, so the error comes from generate() and names the element and field instead
// of a file and line.
TEST_F(LayoutFiles, AFormatThatCannotApplyToTheDataStopsTheRun)
{
    const QString layout = write("format.xml", "<report name=\"rptFormat\" pipeline=\"plLines\">\n<detail height=\"4\">\n"
                                             "<field name=\"fldTexto\" field=\"TEXTO\" format=\"#,0.00;-#,0.00\"/>\n"
                                             "</detail>\n</report>\n");
    // Constructed outside reportErrorOf, so a refusal at load time would fail the test instead of
    // being taken for the expected error.
    Report report(layout);
    report.setPipeline("plLines", std::make_unique<QueryCursor>(lines));
    EXPECT_EQ(reporttest::reportErrorOf([&] { report.generate(); }),
              "Element 'fldTexto', field 'TEXTO': display format '#,0.00;-#,0.00' does not apply to text value");
}

} // namespace
