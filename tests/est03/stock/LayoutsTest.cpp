// The stock report's fifteen layouts generated over fixture pipelines: tables on a plant
// database built from the demo schema, one per pipeline a layout declares, with the columns
// it declares. Each template shows its heading, frame, group and summary sums, formatted
// numbers and blank zeros; the special cases of single templates follow.
#include "platform/report/query/QueryCursor.h"
#include "platform/report/Report.h"

#include "tests/support/PlantFixture.h"
#include "tests/support/QtPrinters.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <map>

using namespace vorna::report;

namespace {

const QString kResources = QStringLiteral(":/est03/stock/layouts/");

// The pipelines a layout declares, with their fields, in the order written.
std::vector<std::pair<QString, QStringList>> declaredPipelines(const QString &layout)
{
    // EXPECT rather than ASSERT, because googletest's ASSERT macros can only be used in functions
    // that return void.
    QFile file(kResources + layout + QStringLiteral(".xml"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << layout.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<std::pair<QString, QStringList>> out;
    // atEnd() also turns true after a parse error, so a malformed layout ends the loop with the
    // pipelines read up to that point.
    while (!xml.atEnd()) {
        // The fields attribute is simplified before it is split. Otherwise two blanks between
        // names, as in "A  B", would give an empty third name and a column without a name. The
        // order is kept because the tests take the first pipeline as the main one.
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("pipeline"))
            out.emplace_back(xml.attributes().value("name").toString(),
                             xml.attributes().value("fields").toString().simplified().split(u' '));
    }
    return out;
}

// Decides by name whether a column holds text; what is neither text nor a DATA_ column becomes a
// number. The list is for names whose prefix does not tell: NUMERO_CAIXA and CODIGO_ENDERECO are
// text, while CODIGO_PRODUTO is a number.
bool isText(const QString &column)
{
    static const QStringList texts{"P_EMPRESA", "USUARIO", "ORDEM_VENDA", "ORDEM_VENDA_NUMERO", "RASTREABILIDADE",
                                   "RASTREABILIDADE_ORIGINAL", "ETIQUETA_LOTE", "NOMENCLATURA", "NUMERO_CAIXA",
                                   "CODIGO_ENDERECO"};
    return column.startsWith("DESC") || column.startsWith("NOME_") || texts.contains(column);
}

// The quantities of the two fixture rows: the first holds only boxes without an address, the
// second only addressed ones, so each block has a blank zero on one line.
const std::map<QString, QVariant> kFirstRow = {
    {"CAIXAS_NAO_END", 10},   {"PESO_NAO_END", 123.4}, {"QTDE_NAO_ENDERECADAS", 20}, {"QTD_PC_NAO_END", 20},
    {"CAIXAS_END", 0},        {"CAIXAS", 10},          {"PESO", 123.4},              {"QUANTIDADE", 20},
    {"QUANTIDADE_PECAS", 20}, {"QTD_PC", 20},          {"MEDIA", 12.34},             {"QTDE_DIAS", 0},
    {"DIAS_VALIDADE", 0},
};
// Together the rows give the sums expected below: 10 + 1234 = 1244 boxes, 123.4 + 15000.5 =
// 15123.9 of weight, 20 + 2468 = 2488 pieces. A quantity that only one row names, such as
// PESO_NAO_END, is inserted as null in the other, and a sum has to pass over it.
const std::map<QString, QVariant> kSecondRow = {
    {"CAIXAS_NAO_END", 0},      {"CAIXAS_END", 1234}, {"PESO_END", 15000.5}, {"QTDE_ENDERECADA", 2468},
    {"QTD_PC_END", 2468},       {"CAIXAS", 1234},     {"PESO", 15000.5},     {"QUANTIDADE", 2468},
    {"QUANTIDADE_PECAS", 2468}, {"QTD_PC", 2468},     {"MEDIA", 0},          {"QTDE_DIAS", 5},
    {"DIAS_VALIDADE", 30},
};

// Gives each test its own tables, rows and bound report. The order is fixed: createTables()
// records the columns that addRow() needs, and report() selects from tables that must exist by the
// time it generates.
class StockLayouts : public PlantDatabaseTest
{
protected:
    // One table per declared pipeline, named after it; dates are DATE columns, so the engine
    // reads them as dates.
    void createTables(const QString &layout)
    {
        for (const auto &[pipeline, fields] : declaredPipelines(layout)) {
            // The type comes from the name: DATA_PRODUCAO becomes a DATE, DESCRICAO_CAMARA a
            // VARCHAR2(60), CAIXAS a NUMBER.
            QStringList columns;
            for (const QString &f : fields)
                columns << f + (f.startsWith("DATA_") ? " DATE" : isText(f) ? " VARCHAR2(60)" : " NUMBER");
            hostExec(QStringLiteral("CREATE TABLE %1 (%2)").arg(pipeline, columns.join(", ")));
            // addRow() inserts without a column list, so it depends on the fields being kept in
            // the order in which the table was created.
            m_fields[pipeline] = fields;
        }
    }

    // A row of the pipeline: the given values, then for every other column a value made from
    // the row number (numbers n, dates day 46000 + n, texts "<COLUMN> n").
    void addRow(const QString &pipeline, int n, const std::map<QString, QVariant> &values)
    {
        QStringList names;
        QVariantList row;
        for (const QString &f : m_fields[pipeline]) {
            names << ":" + f;
            // The order of these choices matters. A given value wins over every rule. Company and
            // user come before the general text rule, which would otherwise make "P_EMPRESA 1" of
            // them. Quantities come before the final rule, so one that was not given is null and
            // not the row number. Row 1 gets day 46001, which prints as 10/12/2025.
            if (const auto given = values.find(f); given != values.end())
                row << given->second;
            else if (f == "P_EMPRESA")
                row << QStringLiteral("FRIGORIFICO MODELO");
            else if (f == "USUARIO")
                row << QStringLiteral("OPERADOR");
            else if (f.startsWith("DATA_"))
                row << 46000.0 + n;
            else if (isText(f))
                row << QStringLiteral("%1 %2").arg(f).arg(n);
            else if (kFirstRow.count(f) || kSecondRow.count(f))
                row << QVariant(); // a sum over no value
            else
                row << n;
        }
        hostExec(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(pipeline, names.join(", ")), row);
    }

    // The two standard rows in the main pipeline.
    void addStandardRows(const QString &pipeline)
    {
        // The row numbers 1 and 2 also fill the key columns, so the two rows differ in line,
        // product and chamber. Layouts that group by these close a group between them, which is
        // why sumCaixasgrpGrupo prints "10" and then "1.234".
        addRow(pipeline, 1, kFirstRow);
        addRow(pipeline, 2, kSecondRow);
    }

    // The layout with every pipeline bound to its table, in insertion order. In the analytic
    // variant the box lists show (the addressed one too when split).
    std::unique_ptr<Report> report(const QString &layout, bool analytic = false, bool split = false)
    {
        auto r = std::make_unique<Report>(kResources + layout + QStringLiteral(".xml"));
        // A fixed clock makes the emission text predictable. Day 46100 is 19/03/2026 and the half
        // day is noon, so varEmissao prints "19/03/2026 12:00".
        r->clock = [] { return 46100.5; };
        for (const auto &[pipeline, fields] : declaredPipelines(layout)) {
            // The cursor below is made from a reference to this query, so the fixture owns the
            // query while the report is generated. Holding it through a pointer keeps its address
            // the same when the vector grows.
            auto &q = m_queries.emplace_back(std::make_unique<vorna::db::Query>(hostDatabases, "HOST_DB"));
            // ROWID gives back the order of insertion. The query takes no parameter from the
            // current record, so a box list shows the same boxes under every record line.
            q->setSqlText(QStringLiteral("SELECT * FROM %1 ORDER BY ROWID").arg(pipeline));
            r->setPipeline(pipeline, std::make_unique<QueryCursor>(*q));
        }
        // Stands in for the window's detail hook. It captures the raw pointer because the
        // unique_ptr moves out on return, while the report stays where it is and owns this
        // function.
        r->body().detail->beforePrint = [raw = r.get(), analytic, split] {
            // Counts only sub-reports and starts again with each record. The first list shows when
            // analytic is set, the second only when split is set too; split alone shows nothing.
            int index = 0;
            for (const auto &e : raw->body().detail->elements()) {
                if (e->kind() == Element::Kind::SubReport)
                    e->setVisible(analytic && (index++ == 0 || split));
            }
        };
        return r;
    }

    std::map<QString, QStringList> m_fields;
    std::vector<std::unique_ptr<vorna::db::Query>> m_queries;
};

// Lists an element's printed texts in page order and leaves out whatever did not print. A zero
// that its field leaves blank has no entry, so two rows can give a single text: MEDIA 12.34 and 0
// give just "12,34".
QStringList textsOf(const ReportDocument &doc, const QString &source)
{
    QStringList out;
    for (const Page &page : doc.pages) {
        for (const PageItem &item : page.items) {
            if (const auto *text = std::get_if<TextItem>(&item); text && text->source == source)
                out << text->text;
        }
    }
    return out;
}

struct TemplateCase
{
    const char *layout;
    const char *title;
    const char *company;    // the element printing the company, and its text
    const char *companyText;
    const char *user;       // the element printing the user in the footer, and its text
    const char *userText;
    // The element's name includes its group's name, because a layout repeats the same sum in each
    // group footer and in the summary.
    const char *groupSum;   // an element of the innermost group footer, and what it prints
    // One text for each group that printed the sum. A group whose sum is a blank zero is missing
    // here, so the list can be shorter than the number of groups.
    QStringList groupSums;
    const char *reportSum;  // an element of the summary, and what it prints
    const char *reportSumText;
    const char *lineField;  // a quantity of the record line, and what it prints on the two lines
    QStringList lineTexts;
    // Only the nomenclature layout takes two pages for the two standard rows; the other layouts
    // fit them on one.
    int pages;
};

void PrintTo(const TemplateCase &t, std::ostream *os)
{
    *os << t.layout;
}

// The expected texts follow from the two standard rows. In ppReport_Linha the first line's
// addressed boxes add up to 0 and stay blank, so its group sum prints only "1.234". Blanking
// belongs to the field and not to the report: the traceability average prints "0,0" and the
// product's validity days print "0". Decimals vary too, "12,34" here and "12,3" there. The
// synthetic chamber layout's totals are plain columns filled with the row number, hence "1" and
// "2".
const TemplateCase kTemplates[] = {
    {"ppReport_Linha", "Estoque Físico por Linha de Produto (Sintético)", "fldEmpresa", "FRIGORIFICO MODELO", "fldUsuario",
     "OPERADOR", "sumCaixasEndgrpLinha", {"1.234"}, "sumCaixas", "1.244", "fldMedia", {"12,34"}, 1},
    {"ppReport_Contrato", "Estoque Físico por Contrato (Sintético)", "fldEmpresa", "FRIGORIFICO MODELO", "fldUsuario",
     "OPERADOR", "sumQuantidadegrpContrato", {"20", "2.468"}, "sumQuantidade", "2.488", "fldQuantidade", {"20", "2.468"}, 1},
    {"ppReport_Camara", "Estoque Físico por Câmara (Sintético)", "fldEmpresa", "FRIGORIFICO MODELO", "fldUsuario",
     "OPERADOR", "sumPesoNaoEndgrpCamara", {"123,400"}, "sumPeso", "15.123,900", "fldPesoEnd", {"15.000,500"}, 1},
    {"ppReport_Data", "Estoque Físico por Data de Produção (Sintético)", "fldEmpresa", "FRIGORIFICO MODELO", "fldUsuario",
     "OPERADOR", "sumCaixasNaoEndgrpLinha", {"10"}, "sumCaixasEnd", "1.234", "fldMedia", {"12,3"}, 1},
    {"ppReport_DataEmbalagem", "Estoque Físico por Data de Produção (Sintético)", "fldEmpresa", "FRIGORIFICO MODELO",
     "fldUsuario", "OPERADOR", "sumQtdeEndgrpLinha", {"2.468"}, "sumQtdeNaoEnd", "20", "fldDataEtiqueta",
     {"10/12/2025", "11/12/2025"}, 1},
    {"ppReport_Rastreabilidade", "Estoque Físico por Código de Rastreabilidade (Sintético)", "fldEmpresa",
     "FRIGORIFICO MODELO", "fldUsuario", "OPERADOR", "sumPcEndgrpLinha", {"2.468"}, "sumPc", "2.488", "fldMedia",
     {"12,3", "0,0"}, 1},
    {"ppReport_Produto", "Estoque Físico por Produto e Data de Produção (Sintético)", "fldEmpresa", "FRIGORIFICO MODELO",
     "fldUsuario", "OPERADOR", "sumPesogrpProduto", {"123,400", "15.000,500"}, "sumCaixas", "1.244", "fldDiasValidade",
     {"0", "30"}, 1},
    {"ppReport_Grupo", "Estoque Físico por Família e Grupo (Sintético)", "fldEmpresa", "FRIGORIFICO MODELO", "fldUsuario",
     "OPERADOR", "sumCaixasgrpGrupo", {"10", "1.234"}, "sumCaixas", "1.244", "fldCaixasNaoEnd", {"10"}, 1},
    {"ppReport_TipoConservacao", "Estoque Físico por Tipo Conservação (Sintético)", "fldEmpresa", "FRIGORIFICO MODELO",
     "fldUsuario", "OPERADOR", "sumCaixasgrpTipoConservacao", {"10", "1.234"}, "sumPesoEnd", "15.000,500", "fldCaixasEnd",
     {"1.234"}, 1},
    {"ppReport_LinhaAbate", "Estoque Físico por Classificação Abate (Sintético)", "fldEmpresa", "FRIGORIFICO MODELO",
     "fldUsuario", "OPERADOR", "sumCaixasgrpLinhaAbate", {"10", "1.234"}, "sumCaixas", "1.244", "fldCaixas",
     {"10", "1.234"}, 1},
    {"ppReport_Nomenclatura", "Estoque Físico por Nomenclatura e Linha Produto (Sintético)", "fldEmpresa",
     "FRIGORIFICO MODELO", "fldUsuario", "OPERADOR", "sumCaixasgrpNomenclatura", {"10", "1.234"}, "capTotalGeral",
     "TOTAL", "fldPeso", {"123,400", "15.000,500"}, 2},
    {"ppReport_LoteSeparacao", "Lote Separação (Sintético)", "fldEmpresa", "FRIGORIFICO MODELO", "fldUsuario", "OPERADOR",
     "sumCaixasgrpLote", {"10", "1.234"}, "sumPeso", "15.123,900", "fldQtdeDias", {"5"}, 1},
    {"ppR_CamaraEnderecoSintetico", "Estoque Físico por Câmara e Endereço (Sintético)", "lblEmpresa", "<Todas>",
     "lblUsuario", "Usuário:", "fldTotalCaixasCamara", {"1", "2"}, "fldTotalCaixasGeral", "2", "fldMedia", {"12,34"}, 1},
    {"ppR_CamaraEnderecoAnalitico", "Estoque Físico por Câmara e Endereço (Analítico)", "lblEmpresa", "<Todas>",
     "lblUsuario", "Usuário:", "cntCaixasgrpProduto", {"1", "1"}, "sumPeso", "15.123,900", "fldQuantidade",
     {"20", "2.468"}, 1},
    {"ppReportAlmoxarifado", "Estoque Físico por Almoxarifado (Sintético)", "fldEmpresa", "FRIGORIFICO MODELO",
     "fldUsuario", "OPERADOR", "sumPesoNaoEndgrpAlmoxarifado", {"123,400"}, "sumPesoNaoEnd", "123,400", "fldPesoNaoEnd",
     {"123,400"}, 1},
};

class EveryTemplate : public StockLayouts, public ::testing::WithParamInterface<TemplateCase>
{
};

TEST_P(EveryTemplate, PrintsItsFrameLinesAndSums)
{
    const TemplateCase &t = GetParam();
    createTables(t.layout);
    // The layouts declare the record line's pipeline first. The box lists' tables exist too but
    // stay empty here, since their queries need a table to select from.
    addStandardRows(declaredPipelines(t.layout).front().first);
    auto r = report(t.layout);
    const ReportDocument &doc = r->generate();
    ASSERT_EQ(int(doc.pages.size()), t.pages);
    // first() is enough for the heading and the footer, which repeat on each page.
    EXPECT_EQ(textsOf(doc, "lblTitulo").first(), t.title);
    EXPECT_EQ(textsOf(doc, "lblEst03").first(), "EST03");
    EXPECT_EQ(textsOf(doc, "capEmpresa").first(), "Empresa:");
    EXPECT_EQ(textsOf(doc, t.company).first(), t.companyText);
    EXPECT_EQ(textsOf(doc, "lblTarvello").first(), "TARVELLO Software");
    EXPECT_EQ(textsOf(doc, t.user).first(), t.userText);
    EXPECT_EQ(textsOf(doc, "varEmissao").first(), "19/03/2026 12:00");
    // Holds for the two-page nomenclature report as well: each of its pages belongs to a
    // nomenclature of its own and counts as page 1 of 1.
    for (const QString &pages : textsOf(doc, "varPaginas"))
        EXPECT_EQ(pages, "Página 1 de 1") << "numbering restarts per page run";
    EXPECT_EQ(textsOf(doc, t.groupSum), t.groupSums);
    // Compares the whole list, so the summary must print exactly once, also when the report has
    // more than one page.
    EXPECT_EQ(textsOf(doc, t.reportSum), QStringList{t.reportSumText});
    EXPECT_EQ(textsOf(doc, t.lineField), t.lineTexts);
}

// Every filled box prints in one of the report's colours: white, light yellow behind the
// quantity blocks, grey under the program tag and the nomenclature and chamber bands, pale
// grey under the family and conservation-type bands.
TEST_P(EveryTemplate, FillsItsBoxesOnlyWithTheReportColours)
{
    const TemplateCase &t = GetParam();
    createTables(t.layout);
    addStandardRows(declaredPipelines(t.layout).front().first);
    auto r = report(t.layout);
    const ReportDocument &doc = r->generate();
    // The order matters, because the grey at index 2 is the one counted below.
    const QList<QColor> palette{Qt::white, QColor(255, 255, 128), QColor(215, 215, 215), QColor(239, 239, 239)};
    int grey = 0;
    for (const Page &page : doc.pages) {
        for (const PageItem &item : page.items) {
            const auto *box = std::get_if<BoxItem>(&item);
            // A box with a fully transparent fill is no more than a frame, and its colour says
            // nothing.
            if (!box || box->fill.alpha() == 0)
                continue;
            EXPECT_TRUE(palette.contains(box->fill)) << box->fill.name().toStdString();
            grey += box->fill == palette[2];
        }
    }
    // Guards against a loop that found no filled box and so compared nothing.
    EXPECT_GE(grey, 1) << "the program tag's box is grey";
}

INSTANTIATE_TEST_SUITE_P(StockLayouts, EveryTemplate, ::testing::ValuesIn(kTemplates),
                         readable::numberedBy(&TemplateCase::layout));

TEST_F(StockLayouts, TheTraceabilityTemplatePrintsOnLandscapeAndTheChamberAddressOnesOnLetter)
{
    // Sizes are width by height in millimetres. The traceability layout is A4 turned on its side,
    // and 215.9 by 279.4 is letter paper, 8.5 by 11 inches.
    const struct
    {
        const char *layout;
        QSizeF paper;
    } cases[] = {{"ppReport_Rastreabilidade", {297, 210}},
                 {"ppR_CamaraEnderecoSintetico", {215.9, 279.4}},
                 {"ppR_CamaraEnderecoAnalitico", {215.9, 279.4}},
                 {"ppReport_Linha", {210, 297}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.layout);
        Report r(kResources + c.layout + QStringLiteral(".xml"));
        EXPECT_EQ(r.pageSetup().sizeMm, c.paper);
        // The page text ends at the right margin of every paper.
        const Element &pages = r.element("varPaginas");
        // Elements are measured from the left margin and not from the paper's edge, so the right
        // end of the text must equal the printable width. The tolerance covers no more than
        // rounding.
        EXPECT_NEAR(pages.left() + pages.width(), r.pageSetup().printableWidth(), 1e-9);
    }
}

TEST_F(StockLayouts, AProductWithSeveralDatesPrintsItsCodeAndDescriptionOnce)
{
    for (const char *layout : {"ppReport_Data", "ppReport_DataEmbalagem", "ppReport_Rastreabilidade"}) {
        SCOPED_TRACE(layout);
        const QString pipeline = declaredPipelines(layout).front().first;
        createTables(layout);
        addRow(pipeline, 1, kFirstRow);
        // The second row gets the line and product values that addRow() makes up for row 1, so
        // both belong to one product. Its other columns still come from row number 2, so the dates
        // differ: 46001 and 46002.
        auto second = kSecondRow;
        second["SEQUENCIAL_LINHA"] = 1;
        second["CODIGO_PRODUTO"] = 1;
        second["DESCRICAO_PRODUTO"] = "DESCRICAO_PRODUTO 1";
        second["DESCRICAO_LINHA"] = "DESCRICAO_LINHA 1";
        addRow(pipeline, 2, second);
        auto r = report(layout);
        const ReportDocument &doc = r->generate();
        EXPECT_EQ(textsOf(doc, "fldCodigoProduto"), QStringList{"1"});
        EXPECT_EQ(textsOf(doc, "fldDescricaoProduto"), QStringList{"DESCRICAO_PRODUTO 1"});
        // Only the repeated code and description are suppressed; both record lines still print
        // their quantities.
        EXPECT_EQ(textsOf(doc, "fldCaixas").size(), 2);
        // All layouts of the loop use the same database, so each pass removes its tables. The main
        // one goes first and the loop below skips it.
        hostExec(QStringLiteral("DROP TABLE %1").arg(pipeline));
        for (const auto &[sub, fields] : declaredPipelines(layout))
            if (sub != pipeline)
                hostExec(QStringLiteral("DROP TABLE %1").arg(sub));
    }
}

TEST_F(StockLayouts, TwoChambersOfOneDescriptionInARowPrintAsOneGroup)
{
    createTables("ppR_CamaraEnderecoSintetico");
    const QString pipeline = "ppDBPipelineCamaraEnderecoSintetico";
    auto first = kFirstRow;
    first["DESCRICAO_CAMARA"] = "10 CAMARA FRIA";
    auto second = kSecondRow;
    // Only the description is made equal. The other columns still differ by row number, which
    // shows that the group breaks on nothing else.
    second["DESCRICAO_CAMARA"] = "10 CAMARA FRIA";
    addRow(pipeline, 1, first);
    addRow(pipeline, 2, second);
    addRow(pipeline, 3, {{"DESCRICAO_CAMARA", "20 ANTECAMARA"}});
    auto r = report("ppR_CamaraEnderecoSintetico");
    const ReportDocument &doc = r->generate();
    EXPECT_EQ(textsOf(doc, "fldDescricaoCamara"), (QStringList{"10 CAMARA FRIA", "20 ANTECAMARA"}));
    // The chamber totals are the query's, read from the group's last row.
    EXPECT_EQ(textsOf(doc, "fldTotalCaixasCamara"), (QStringList{"2", "3"}));
    // The grand total is also read and not summed: it is the last row's 3, where adding up the
    // rows would give 1 + 2 + 3 = 6.
    EXPECT_EQ(textsOf(doc, "fldTotalCaixasGeral"), QStringList{"3"});
}

TEST_F(StockLayouts, TheAnalyticChamberAddressTemplatePrintsAddressAndPalletOncePerRunAndCountsBoxes)
{
    createTables("ppR_CamaraEnderecoAnalitico");
    const QString pipeline = "ppDBPipelineCamaraEnderecoAnalitico";
    // Three boxes share chamber, product and address, but the third is on another pallet. The
    // address must therefore print once and the pallets as "55" and "56", while each box keeps its
    // own number.
    for (int n = 1; n <= 3; ++n) {
        addRow(pipeline, n, {{"DESCRICAO_CAMARA", "10 CAMARA FRIA"}, {"CODIGO_PRODUTO", 7},
                             {"DESCRICAO_ENDERECO", "R1 C1"}, {"DESCRICAO_PALLET", n < 3 ? "55" : "56"},
                             {"QUANTIDADE", 2}, {"PESO", 10.5}});
    }
    auto r = report("ppR_CamaraEnderecoAnalitico");
    const ReportDocument &doc = r->generate();
    EXPECT_EQ(textsOf(doc, "fldDescricaoEndereco"), QStringList{"R1 C1"});
    EXPECT_EQ(textsOf(doc, "fldDescricaoPallet"), (QStringList{"55", "56"}));
    EXPECT_EQ(textsOf(doc, "fldNumeroCaixa"), (QStringList{"NUMERO_CAIXA 1", "NUMERO_CAIXA 2", "NUMERO_CAIXA 3"}));
    // The count is the number of rows, while the sums add up columns: 3 boxes, 3 * 2 = 6 pieces
    // and 3 * 10.5 = 31.5 of weight, printed as "31,500".
    EXPECT_EQ(textsOf(doc, "cntCaixasgrpCamara"), QStringList{"3"});
    EXPECT_EQ(textsOf(doc, "sumQuantidadegrpProduto"), QStringList{"6"});
    EXPECT_EQ(textsOf(doc, "sumPeso"), QStringList{"31,500"});
    EXPECT_EQ(textsOf(doc, "capSomagrpCamara"), QStringList{"Total Câmara:"});
}

TEST_F(StockLayouts, AnalyticBoxListsFillFourColumnsLeftToRightUnderTheirCaptions)
{
    createTables("ppReport_Linha");
    addStandardRows("ppDBPipeline_Linha");
    // Five boxes are one more than the four columns hold, so the last one has to wrap to a second
    // row.
    for (int n = 1; n <= 5; ++n)
        addRow("ppDBPipeline_LinhaAna", n, {});
    // A single addressed box is enough to show whether the second list prints. It must do so only
    // when split is set.
    addRow("ppDBPipeline_LinhaAnaEnderecadas", 9, {});
    for (const bool split : {false, true}) {
        SCOPED_TRACE(split);
        auto r = report("ppReport_Linha", true, split);
        const ReportDocument &doc = r->generate();
        // Every record line lists the fixture's boxes (its query is the same for both lines).
        EXPECT_EQ(textsOf(doc, "ppLblEtiquetas"), (QStringList{"Etiquetas", "Etiquetas"}));
        EXPECT_EQ(textsOf(doc, "ppLblEnderecadas").size(), split ? 2 : 0);
        std::vector<double> lefts, tops;
        for (const PageItem &item : doc.pages.front().items) {
            if (const auto *text = std::get_if<TextItem>(&item); text && text->source == "fldEtiquetappSRL") {
                lefts.push_back(text->rect.left());
                tops.push_back(text->rect.top());
            }
        }
        // Two record lines with five boxes each. Indexes 0 to 4 belong to the first line, in the
        // order in which they were printed.
        ASSERT_EQ(lefts.size(), 10u);
        // Compares distances and not positions, so the place where the list starts does not
        // matter. The second column lies 49.324 mm to the right of the first, the fourth 147.973
        // mm.
        EXPECT_NEAR(lefts[1] - lefts[0], 55.674 - 6.35, 0.01);
        EXPECT_NEAR(lefts[3] - lefts[0], 154.323 - 6.35, 0.01);
        EXPECT_DOUBLE_EQ(tops[0], tops[3]);
        EXPECT_NEAR(lefts[4], lefts[0], 0.01) << "the fifth box starts the next row";
        EXPECT_GT(tops[4], tops[0]);
        EXPECT_EQ(textsOf(doc, "fldDataProducaoppSRL").first(), "10/12/2025");
    }
}

TEST_F(StockLayouts, TheProductTemplateWithoutTitleOnItsFirstListAndTheSecondFollowingIt)
{
    createTables("ppReport_Produto");
    addStandardRows("ppDBPipeline_Produto");
    // Six boxes fill one row of four and begin a second, so the first list grows. The weight has
    // to be given, because addRow() inserts null for a quantity that is left out.
    for (int n = 1; n <= 6; ++n)
        addRow("ppDBPipeline_ProdutoAna", n, {{"PESO", 20.25}});
    // A weight of 1000 shows both the thousands point and the three decimals in "1.000,000".
    addRow("ppDBPipeline_ProdutoAnaEnderecadas", 9, {{"PESO", 1000}});
    auto r = report("ppReport_Produto", true, true);
    const ReportDocument &doc = r->generate();
    EXPECT_TRUE(textsOf(doc, "lblTituloppSRProdutoAna").isEmpty());
    EXPECT_EQ(textsOf(doc, "lblTituloppSRProdutoAnaEnderecadas"), (QStringList{"Endereçadas", "Endereçadas"}));
    EXPECT_EQ(textsOf(doc, "capNumeroppSRProdutoAna").first(), "Etiqueta");
    EXPECT_EQ(textsOf(doc, "fldPesoppSRProdutoAnaEnderecadas").first(), "1.000,000");
    // The first record's list: six boxes in two rows, then the addressed list below them.
    std::vector<double> firstList, secondTitles;
    // Takes the lower edge of each box's weight and the upper edge of each addressed title, so the
    // comparisons below can tell a title under the boxes from one that overlaps them.
    for (const PageItem &item : doc.pages.front().items) {
        if (const auto *text = std::get_if<TextItem>(&item); text && text->source == "fldPesoppSRProdutoAna")
            firstList.push_back(text->rect.bottom());
        else if (text && text->source == "lblTituloppSRProdutoAnaEnderecadas")
            secondTitles.push_back(text->rect.top());
    }
    // Each of the two records lists the six boxes, so indexes 0 to 5 are the first record's and
    // index 6 starts the second's.
    ASSERT_EQ(firstList.size(), 12u);
    ASSERT_EQ(secondTitles.size(), 2u);
    EXPECT_GT(secondTitles[0], firstList[5]) << "the second list moves down as far as the first grows";
    // The first addressed title must also stand above the second record's boxes, which shows that
    // each record's second list follows its own first list.
    EXPECT_LT(secondTitles[0], firstList[6]);
}

// Each template written to a PDF file and read back: the title and the footer's page text
// are on its first page. With LAYOUTS_PDF_DIR set the files stay there for a look.
TEST_F(StockLayouts, EveryTemplateWritesAReadablePdf)
{
    const QString keep = qEnvironmentVariable("LAYOUTS_PDF_DIR");
    for (const TemplateCase &t : kTemplates) {
        SCOPED_TRACE(t.layout);
        createTables(t.layout);
        const QString main = declaredPipelines(t.layout).front().first;
        addStandardRows(main);
        for (const auto &[sub, fields] : declaredPipelines(t.layout))
            if (sub != main)
                for (int n = 1; n <= 6; ++n)
                    addRow(sub, n, {{"PESO", 20.25}});
        // With both lists shown and filled, each layout is written at its fullest.
        auto r = report(t.layout, true, true);
        const QString pdf = (keep.isEmpty() ? dir.path() : keep) + "/" + t.layout + ".pdf";
        r->writePdf(pdf);
        QProcess text;
        // Reads just the first page, keeps the columns in place and writes to standard output.
        // Both PDF tools must be on the path: if one cannot be started, waitForFinished() returns
        // false and the test stops there.
        text.start("pdftotext", {"-layout", "-f", "1", "-l", "1", pdf, "-"});
        ASSERT_TRUE(text.waitForFinished(60000));
        const QString page = QString::fromUtf8(text.readAllStandardOutput());
        EXPECT_TRUE(page.contains(t.title)) << page.toStdString();
        EXPECT_TRUE(page.contains("TARVELLO Software"));
        // The total is left open, since the box lists decide how many pages there are.
        EXPECT_TRUE(page.contains("Página 1 de"));
        QProcess info;
        info.start("pdfinfo", {pdf});
        ASSERT_TRUE(info.waitForFinished(60000));
        // pdfinfo prints one property a line, so the anchors must match at line ends and not only
        // at the ends of the whole output.
        const QRegularExpression title("^Title: +Report$", QRegularExpression::MultilineOption);
        EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(title)) << "the document is named Report";
        for (const auto &[pipeline, fields] : declaredPipelines(t.layout))
            hostExec(QStringLiteral("DROP TABLE %1").arg(pipeline));
        m_queries.clear();
    }
}

} // namespace
