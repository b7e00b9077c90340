// The stock report of every grouping, analytic and synthetic, run from the window on the
// seeded plant and read on the page model: the title, the filter block, every line's
// numbers and the summary against the reference model, blank zeros, and the box lists
// under each line (split into "Não Endereçadas" and "Endereçadas" when asked).
#include "tests/est03/stock/StockModel.h"
#include "tests/est03/stock/StockRunFixture.h"

#include "platform/db/Query.h"
#include "platform/report/Elements.h"
#include "platform/text/DisplayFormat.h"
#include "tests/support/QtPrinters.h"

#include <algorithm>

using namespace stocktest;

namespace {

struct Grouping
{
    int quebra;
    const char *member;      // the grouping's main query
    const char *titulo;      // the title without its variant; nullptr keeps the design title
    const char *firstList;   // the box lists; nullptr where there are none
    const char *firstQuery;  // the first list's query
    const char *secondList;
    const char *firstTitle;  // the first list's title label; nullptr where it has no title
    const char *groupCaption; // the caption of the group header, printed once per group
    const char *groupField;   // the main query's fields the group breaks on, apart by blanks
};

const Grouping kGroupings[] = {
    {0, "Q_Linha", "Estoque Físico por Linha de Produto", "ppSRL", "Q_LinhaAna", "ppSubReportEnderecadas",
     "ppLblEtiquetas", "capGrupoLinha", "SEQUENCIAL_LINHA"},
    {1, "Q_Contrato", "Estoque Físico por Contrato", "ppSROP", "Q_ContratoAna", "ppSubReportContratoEnderecados",
     "ppLblEtiquetasContrato", "capGrupoContrato", "ID_ORDEM_VENDA"},
    {2, "Q_Data", "Estoque Físico por Data de Produção", "ppSRData", "Q_DataAna", "ppSubReportDataEnderecadas",
     "ppLblEtiquetasDataProducao", "capGrupoLinha", "SEQUENCIAL_LINHA"},
    {3, "Q_DataEmbalagem", "Estoque Físico por Data de Embalagem / Produção", "ppSubReport7", "Q_DataEmbalagemAna",
     "ppSubReport8", "ppLblEtiquetasDataProducaoEmbalagem", "capGrupoLinha", "SEQUENCIAL_LINHA"},
    {4, "Q_Produto", "Estoque Físico por Produto e Data de Produção", "ppSRProdutoAna", "Q_ProdutoAna",
     "ppSRProdutoAnaEnderecadas", nullptr, nullptr, nullptr},
    {5, "Q_Camara", "Estoque Físico por Câmara", "ppSRCamara", "Q_CamaraAna", nullptr, nullptr, "capGrupoCamara",
     "ID_CAMARA"},
    {6, "Q_Rastreabilidade", "Estoque Físico por Código de Rastreabilidade", "ppSRR", "Q_RastreabilidadeAna",
     "ppSubReportRastreabilidadeEnderecadas", "ppLblEtiquetasRastreabilidade", "capGrupoLinha", "SEQUENCIAL_LINHA"},
    {7, "Q_Produto", "Estoque Físico Produto, Data Produção e Validade", "ppSRProdutoAna", "Q_ProdutoAna",
     "ppSRProdutoAnaEnderecadas", nullptr, nullptr, nullptr},
    {8, "Q_Produto", "Estoque Físico Produto, Data Produção e SIF", "ppSRProdutoAna", "Q_ProdutoAna",
     "ppSRProdutoAnaEnderecadas", nullptr, nullptr, nullptr},
    {9, "Q_Grupo", "Estoque Físico por Família e Grupo", "ppSubReport1", "Q_GrupoAna", "ppSubReport2", "ppLabel275",
     "capFamilia", "CODIGO_FAMILIA"},
    {10, "Q_TipoConservacao", "Estoque Físico por Tipo Conservação", "ppSubReport3", "Q_TipoConservacaoAna",
     "ppSubReport4", "ppLabel317", "capTipo", "ID_TIPO_CONSERVACAO"},
    {11, "qryLinhaAbate", "Estoque Físico por Classificação Abate", "ppSubReport5", "qryLinhaAbateAnalitico",
     "ppSubReport6", "ppLabel370", "capClassificacao", "CODIGO_LINHA"},
    {12, "Q_Nomenclatura", "Estoque Físico por Nomenclatura e Linha Produto", "ppSRL_Nomenclatura",
     "Q_NomenclaturaAna", "ppSubReportEnderecadas_Nomenclatura", "ppLblEtiquetas_Nomenclatura", "capNomenclatura",
     "NOMENCLATURA"},
    {13, "Q_LoteSeparacao", "Lote Separação", "ppSRLoteSeparacaoAna", "Q_LoteSeparacaoAna",
     "ppSRLoteSeparacaoAnaEnderecadas", nullptr, "capLote", "ETIQUETA_LOTE SEQUENCIAL_PRODUTO"},
    {14, "Q_CamaraEndereco", nullptr, nullptr, nullptr, nullptr, nullptr, "capGrupoCamara", "DESCRICAO_CAMARA"},
    {15, "Q_Almoxarifado", "Estoque Físico por Almoxarifado", "ppSubReportAlmoxarifadoAna", "Q_AlmoxarifadoAna",
     "ppSubReportAlmoxarifadoAnaEnderecadas", "txtAlmoxarifadoEtiqueta", "capGrupoAlmoxarifado",
     "CODIGO_ALMOXARIFADO"},
};

struct Case
{
    Grouping grouping;
    bool analitico;
};

void PrintTo(const Case &c, std::ostream *os)
{
    *os << "item " << c.grouping.quebra << (c.analitico ? " analytic" : " synthetic");
}

std::vector<Case> allCases()
{
    std::vector<Case> out;
    for (const Grouping &g : kGroupings)
        for (bool analitico : {false, true})
            out.push_back({g, analitico});
    return out;
}

// A printed line's number field and the model column it shows.
struct NumberColumn
{
    const char *element;
    const char *column;
    const char *format;
};

const NumberColumn kNumbers[] = {
    {"fldCaixas", "CAIXAS", "#,0;-#,0"},
    {"fldCaixasNaoEnd", "CAIXAS_NAO_END", "#,0;-#,0"},
    {"fldCaixasEnd", "CAIXAS_END", "#,0;-#,0"},
    {"fldPeso", "PESO", "#,0.000;-#,0.000"},
    {"fldPesoEnd", "PESO_END", "#,0.000;-#,0.000"},
};

class ReportPages : public StockRunTest, public ::testing::WithParamInterface<Case>
{
protected:
    // The model's values of a column, formatted as the report prints them, zeros left out.
    QStringList expectedTexts(const QList<QStringList> &rows, int column, const QString &format,
                              const vorna::report::Report &r) const
    {
        QStringList out;
        for (const QStringList &row : rows) {
            const double v = row.at(column).toDouble();
            if (v != 0)
                out << vorna::text::formatFloat(format, v, r.formats);
        }
        std::sort(out.begin(), out.end());
        return out;
    }

    static QStringList nonEmptySorted(QStringList texts)
    {
        texts.removeAll(QString());
        std::sort(texts.begin(), texts.end());
        return texts;
    }

    // The boxes a list printed: one box-number field per box.
    static int listed(const vorna::report::ReportDocument &doc, const char *list)
    {
        return int(printed(doc, QStringLiteral("fldEtiqueta") + list).size()
                   + printed(doc, QStringLiteral("fldNumero") + list).size());
    }

    // The model's boxes of the analytic (or addressed) member over every row of the main query.
    int modelBoxes(const StockModel &model, const char *master, vorna::est03::stock::MemberKind kind)
    {
        const vorna::est03::stock::StockMember *member = nullptr;
        for (const auto &m : vorna::est03::stock::stockMembers())
            if (m.master == QLatin1String(master) && m.kind == kind)
                member = &m;
        EXPECT_NE(member, nullptr) << master;
        if (!member)
            return -1;
        vorna::db::Query &main = window->mainQuery();
        int n = 0;
        for (main.first(); !main.eof(); main.next())
            n += int(model.analyticRows(*member, window->consultas().filters, main).size());
        return n;
    }

    double total(const QList<QStringList> &rows, int column) const
    {
        double sum = 0;
        for (const QStringList &row : rows)
            sum += row.at(column).toDouble();
        return sum;
    }
};

TEST_P(ReportPages, PrintsTheModelsLinesUnderItsTitleAndFilterBlock)
{
    const Case &c = GetParam();
    const Grouping &g = c.grouping;
    choose(g.quebra, c.analitico ? 0 : 1);
    vorna::report::Report &r = window->PreparaRelatorio();
    const vorna::report::ReportDocument &doc = r.generate();
    ASSERT_FALSE(doc.pages.empty());
    EXPECT_TRUE(dialogs.messages.isEmpty());

    if (g.titulo) {
        EXPECT_EQ(firstText(doc, "lblTitulo"),
                  QString::fromUtf8(g.titulo) + (c.analitico ? " (Analítico)" : " (Sintético)"));
    }
    EXPECT_EQ(firstText(doc, "lblLinha"), "0 - <Todas>");
    EXPECT_EQ(firstText(doc, "lblCamara"), "0 - <Todas>");
    EXPECT_EQ(firstText(doc, "lblContrato"), "0 - <Todos>");
    EXPECT_EQ(firstText(doc, "lblTipoConservacao"), "0 - <Todos>");
    EXPECT_EQ(firstText(doc, "lblAlmoxarifado"),
              ui().Edt_Almoxarifado->text() + " - " + ui().lbl_AlmoxarifadoDescricao->text());
    EXPECT_EQ(firstText(doc, "lblDiasEstoque"), "0 à 9999");
    EXPECT_EQ(firstText(doc, "memSif"), "<Todos>");
    EXPECT_EQ(firstText(doc, "memEspecieMovimento"), "<Todos>");
    EXPECT_EQ(firstText(doc, "lblBloqueada"), "Listar Caixas com produção \"Bloqueada\"");
    EXPECT_EQ(firstText(doc, "lblMixProduto"), "(not printed)");
    EXPECT_EQ(firstText(doc, "lblProducao"), "(not printed)");

    StockModel model(databases, QStringLiteral("STOCK_DB"), plantToday());
    const auto f = window->consultas().filters;
    const QStringList columns = model.syntheticColumns(g.member, f);
    const QList<QStringList> rows = model.syntheticRows(g.member, f);
    ASSERT_FALSE(rows.isEmpty()) << "the plant has stock for every grouping";
    const bool boxLines = g.quebra == 14 && c.analitico; // that template prints boxes, not groups
    int checked = 0;
    for (const NumberColumn &n : kNumbers) {
        const int column = columns.indexOf(n.column);
        const QStringList texts = nonEmptySorted(printed(doc, n.element));
        if (column < 0 || texts.isEmpty() || boxLines)
            continue;
        SCOPED_TRACE(n.element);
        ++checked;
        EXPECT_EQ(texts, expectedTexts(rows, column, n.format, r));
        EXPECT_FALSE(texts.contains("0")) << "a zero prints blank";
    }
    if (!boxLines) {
        EXPECT_GE(checked, 2);
    }
    if (g.groupCaption) {
        QList<int> firstRows;
        const int groups = groupsOn(g.groupField, &firstRows);
        // A header printed again on a page its group goes on shows the group's name as the
        // page before ended with.
        int repeats = 0;
        const vorna::report::Group &outer = *r.body().groups.front();
        const auto name = std::find_if(outer.header->elements().begin(), outer.header->elements().end(),
                                       [](const auto &e) { return e->kind() == vorna::report::Element::Kind::DataField; });
        if (outer.repeatHeader && name != outer.header->elements().end()) {
            QString lastName;
            for (const auto &page : doc.pages) {
                QStringList names;
                for (const auto &item : page.items)
                    if (const auto *text = std::get_if<vorna::report::TextItem>(&item); text && text->source == (*name)->name())
                        names << text->text;
                if (names.isEmpty())
                    continue;
                repeats += names.first() == lastName;
                lastName = names.last();
            }
        }
        EXPECT_EQ(printed(doc, g.groupCaption).size(), groups + repeats)
            << "a caption per group, and on each page a repeating group goes on";
        if (g.quebra == 13) {
            QStringList groupProducts;
            vorna::db::Query &main = window->mainQuery();
            for (int row : firstRows) {
                main.setRecNo(row);
                groupProducts << main.fieldByName("DESCRICAO_PRODUTO").asString();
            }
            EXPECT_EQ(printed(doc, "fldDescricaoProdutoGrupo"), groupProducts)
                << "each lot's header names the product of its rows";
        }
    }
    if (g.quebra != 14) {
        const QStringList sums = printed(doc, "sumCaixas");
        ASSERT_FALSE(sums.isEmpty());
        EXPECT_EQ(sums.last(),
                  vorna::text::formatFloat("#,0;-#,0", total(rows, int(columns.indexOf("CAIXAS"))), r.formats));
    }

    if (!g.firstList)
        return;
    if (!c.analitico) {
        EXPECT_EQ(listed(doc, g.firstList), 0) << "no box list in a synthetic report";
        return;
    }
    EXPECT_EQ(listed(doc, g.firstList), modelBoxes(model, g.member, vorna::est03::stock::MemberKind::Analytic))
        << "every box under its line";
    if (g.firstTitle) {
        EXPECT_EQ(firstText(doc, g.firstTitle), "Etiquetas");
    }
}

// The addressed boxes apart: the first list holds the boxes without an address under "Não
// Endereçadas", the second the addressed ones.
class SplitPages : public ReportPages
{
};

TEST_P(SplitPages, SplitsTheAddressedBoxesWhenAsked)
{
    const Grouping &g = GetParam().grouping;
    choose(g.quebra, 0);
    ui().chkAgruparEnderecadas->setChecked(true);
    vorna::report::Report &r = window->PreparaRelatorio();
    const vorna::report::ReportDocument &doc = r.generate();
    StockModel model(databases, QStringLiteral("STOCK_DB"), plantToday());
    EXPECT_EQ(listed(doc, g.firstList), modelBoxes(model, g.member, vorna::est03::stock::MemberKind::Analytic));
    EXPECT_EQ(listed(doc, g.secondList), modelBoxes(model, g.member, vorna::est03::stock::MemberKind::Addressed));
    EXPECT_GT(listed(doc, g.secondList), 0) << "the plant has addressed boxes";
    if (g.firstTitle) {
        EXPECT_EQ(firstText(doc, g.firstTitle), "Não Endereçadas");
    }
}

// The names of the elements a band prints, with those of its box lists.
QSet<QString> printedBy(const vorna::report::Band *band)
{
    QSet<QString> names;
    if (!band)
        return names;
    for (const auto &e : band->elements()) {
        names.insert(e->name());
        if (const auto *list = dynamic_cast<const vorna::report::SubReport *>(e.get()))
            for (const vorna::report::Band *child : list->child().bands())
                names += printedBy(child);
    }
    return names;
}

// No group header ends a page: a line of its group prints under it on the same page. Where
// the template repeats a group's header, every page with lines on it shows that header above
// the first of them.
TEST_P(ReportPages, GroupHeadersStandOverTheirLinesOnEveryPage)
{
    const Case &c = GetParam();
    choose(c.grouping.quebra, c.analitico ? 0 : 1);
    vorna::report::Report &r = window->PreparaRelatorio();
    const vorna::report::ReportDocument &doc = r.generate();
    // The tops of the first and the last text the elements print on the page.
    const auto extent = [](const vorna::report::Page &page, const QSet<QString> &elements) {
        std::pair<double, double> tops{1e9, -1e9};
        for (const auto &item : page.items)
            if (const auto *text = std::get_if<vorna::report::TextItem>(&item); text && elements.contains(text->source)) {
                tops.first = std::min(tops.first, text->rect.top());
                tops.second = std::max(tops.second, text->rect.top());
            }
        return tops;
    };
    const QSet<QString> lines = printedBy(r.body().detail.get());
    for (const vorna::report::Page &page : doc.pages) {
        SCOPED_TRACE(page.absoluteNumber);
        const auto [firstLine, lastLine] = extent(page, lines);
        for (const auto &group : r.body().groups) {
            const auto [firstHeader, lastHeader] = extent(page, printedBy(group->header.get()));
            if (lastHeader > 0) {
                EXPECT_LT(lastHeader, lastLine) << group->name.toStdString() << "'s header ends the page";
            }
            if (group->repeatHeader && lastLine > 0) {
                EXPECT_LT(firstHeader, firstLine) << group->name.toStdString() << "'s header over the lines";
            }
        }
    }
    const bool repeats = std::any_of(r.body().groups.begin(), r.body().groups.end(),
                                     [](const auto &group) { return group->repeatHeader; });
    EXPECT_EQ(repeats, c.grouping.quebra == 4 || c.grouping.quebra == 7 || c.grouping.quebra == 8
                           || c.grouping.quebra == 14);
}

std::string caseName(const ::testing::TestParamInfo<Case> &row)
{
    return "Item" + std::to_string(row.param.grouping.quebra) + (row.param.analitico ? "_Analitico" : "_Sintetico");
}

INSTANTIATE_TEST_SUITE_P(StockRun, ReportPages, ::testing::ValuesIn(allCases()), caseName);

// Only analytic reports with an addressed list split their boxes.
std::vector<Case> splitCases()
{
    std::vector<Case> out;
    for (const Grouping &g : kGroupings)
        if (g.secondList)
            out.push_back({g, true});
    return out;
}

INSTANTIATE_TEST_SUITE_P(StockRun, SplitPages, ::testing::ValuesIn(splitCases()), caseName);

} // namespace
