// No text of the stock report is cut or printed over another: every layout, in every grouping
// and both variants, run from the window on the plant whose texts are as long as the host's
// columns allow, and every page read back with the engine's text metrics. First the check
// itself, on pages made by hand.
#include "tests/est03/stock/LongestValues.h"
#include "tests/est03/stock/StockRunFixture.h"
#include "tests/est03/stock/TextFit.h"

#include "est03/stock/StockGroupings.h"
#include "platform/db/Query.h"
#include "platform/report/TextMetrics.h"
#include "tests/support/QtPrinters.h"

#include <QFileInfo>
#include <QLineEdit>

using namespace stocktest;
using vorna::report::BoxItem;
using vorna::report::LineItem;
using vorna::report::Page;
using vorna::report::TextItem;
namespace metrics = vorna::report::metrics;

namespace {

QFont arial(double points)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    return font;
}

// A line of Arial 8 at the top of its box, 3.5 mm high as the filter block's rows.
TextItem text(const char *source, const QString &printed, QRectF box, Qt::Alignment align = Qt::AlignLeft)
{
    TextItem t;
    t.rect = box;
    t.text = printed;
    t.font = arial(8);
    t.alignment = align | Qt::AlignTop;
    t.source = QString::fromLatin1(source);
    return t;
}

double width(const QString &printed)
{
    return metrics::widthMm(arial(8), printed);
}

struct CheckCase
{
    const char *name;
    std::vector<vorna::report::PageItem> items;
    QStringList kinds; // of the faults found, "<element> <kind>"
};

std::vector<CheckCase> checkCases()
{
    const QString date = QStringLiteral("15/12/2026 06:30:00");
    const QString caption = QStringLiteral("Estoque em:");
    const double w = width(date);
    TextItem memo = text("memo", QStringLiteral("CARNE BOVINA DESOSSADA CONGELADA"), QRectF(0, 0, 20, 20));
    memo.wordWrap = true;
    TextItem word = text("word", QStringLiteral("FRIGORIFICO"), QRectF(0, 0, 8, 10));
    word.wordWrap = true;
    return {
        {"FitsItsBox", {text("a", date, QRectF(10, 10, w + 1, 3.5))}, {}},
        {"WiderThanItsBox", {text("a", date, QRectF(10, 10, w - 1, 3.5))}, {"a wide"}},
        {"RightAlignedWiderThanItsBox", {text("a", date, QRectF(10, 10, w - 1, 3.5), Qt::AlignRight)}, {"a wide"}},
        {"TallerThanItsBox", {text("a", date, QRectF(10, 10, w + 1, 2))}, {"a tall"}},
        {"WrapsWithinItsBox", {memo}, {}},
        {"WordLongerThanAWrappedLine", {word}, {"word wide"}},
        {"BoxesOverlapButNotTheirTexts",
         {text("a", QStringLiteral("Linha:"), QRectF(0, 10, 60, 3.5)),
          text("b", caption, QRectF(30, 10, 40, 3.5), Qt::AlignRight)},
         {}},
        {"TextsTouching",
         {text("a", caption, QRectF(0, 10, 20, 3.5), Qt::AlignRight), text("b", date, QRectF(20, 10, w, 3.5))},
         {}},
        {"TextRunsIntoTheNext",
         {text("a", date, QRectF(0, 10, w + 1, 3.5)), text("b", caption, QRectF(w - 2, 10, 20, 3.5))},
         {"a overlaps b"}},
        {"RowsApart",
         {text("a", date, QRectF(0, 10, w, 3.5)), text("b", date, QRectF(0, 13.7, w, 3.5))},
         {}},
        {"RowsTooClose",
         {text("a", date, QRectF(0, 10, w, 3.5)), text("b", date, QRectF(0, 11, w, 3.5))},
         {"a overlaps b"}},
        {"TextOnAFilledBox",
         {BoxItem{QRectF(0, 9, 60, 5), QColor(0xd7, 0xd7, 0xd7), false}, text("a", date, QRectF(0, 10, w, 3.5))},
         {}},
        {"FilledBoxPaintedOverAText",
         {text("a", date, QRectF(0, 10, w, 3.5)), BoxItem{QRectF(w - 2, 9, 20, 5), QColor(0xd7, 0xd7, 0xd7), false}},
         {"a covered"}},
        {"LineThroughAText", {text("a", date, QRectF(0, 10, w, 3.5)), LineItem{QPointF(0, 11.5), QPointF(60, 11.5)}},
         {"a covered"}},
        {"LineUnderAText", {text("a", date, QRectF(0, 10, w, 3.5)), LineItem{QPointF(0, 13.6), QPointF(60, 13.6)}}, {}},
        {"OutlineAroundAText",
         {text("a", date, QRectF(1, 10, w, 3.5)), BoxItem{QRectF(0, 9, w + 2, 5), Qt::transparent, true}},
         {}},
        {"BlanksOverAText",
         {text("a", date, QRectF(0, 10, w, 3.5)), text("b", QStringLiteral("   "), QRectF(0, 10, 20, 3.5))},
         {}},
        {"TrailingBlanksOverTheNext",
         {text("a", caption + QStringLiteral("      "), QRectF(0, 10, 40, 3.5)),
          text("b", date, QRectF(width(caption) + 0.5, 10, w, 3.5))},
         {}},
    };
}

void PrintTo(const CheckCase &c, std::ostream *os)
{
    *os << c.name;
}

class TextFitCheck : public ::testing::TestWithParam<CheckCase>
{
};

TEST_P(TextFitCheck, FindsCutAndOverprintedTexts)
{
    Page page;
    page.items = GetParam().items;
    QStringList kinds;
    for (const TextFault &fault : textFaults(page))
        kinds << fault.element + u' ' + fault.kind;
    EXPECT_EQ(kinds, GetParam().kinds);
}

INSTANTIATE_TEST_SUITE_P(Pages, TextFitCheck, ::testing::ValuesIn(checkCases()),
                         [](const auto &row) { return std::string(row.param.name); });

struct Variant
{
    int quebra;
    bool analitico;
};

std::vector<Variant> allRuns()
{
    std::vector<Variant> out;
    for (int quebra = 0; quebra < 16; ++quebra)
        for (bool analitico : {false, true})
            out.push_back({quebra, analitico});
    return out;
}

class LongestTexts : public StockRunTest, public ::testing::WithParamInterface<Variant>
{
protected:
    LongestTexts() { userName = longestUserName(); }
    QString plantFile() const override { return longestPlantFile(); }

    static QString layoutOf(const Variant &run)
    {
        using namespace vorna::est03::stock;
        return QFileInfo(stockGrouping(run.quebra).layoutPath(run.analitico ? 0 : 1)).baseName();
    }

    /// The values of a column, in the plant's order.
    QStringList column(const QString &sql)
    {
        vorna::db::Query q(databases, QStringLiteral("STOCK_DB"));
        q.setSqlText(sql);
        q.open();
        QStringList out;
        for (q.first(); !q.eof(); q.next())
            out << q.field(0).asString();
        return out;
    }

    /// Every filter of the window on: a product with its line and conservation, a chamber
    /// with addresses and one of them, a contract, a mix, every SIF and movement species,
    /// both periods and the longest blocked-production text.
    void setEveryFilter()
    {
        const QString produto = QStringLiteral("(SELECT MIN(SEQUENCIAL_PRODUTO) FROM VORNA_VEN.PRODUTO"
                                               " WHERE ID_TIPO_CONSERVACAO IS NOT NULL)");
        leave(ui().edLinha, value(QStringLiteral("SELECT L.CODIGO_LINHA FROM VORNA_VEN.LINHA L JOIN VORNA_VEN.PRODUTO P"
                                                 " ON P.SEQUENCIAL_LINHA = L.SEQUENCIAL_LINHA WHERE P.SEQUENCIAL_PRODUTO = ")
                                  + produto)
                                .toString());
        leave(ui().edtConservacao, value(QStringLiteral("SELECT ID_TIPO_CONSERVACAO FROM VORNA_VEN.PRODUTO"
                                                        " WHERE SEQUENCIAL_PRODUTO = ")
                                         + produto)
                                       .toString());
        leave(ui().EdtProduto,
              value(QStringLiteral("SELECT CODIGO_PRODUTO FROM VORNA_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = ") + produto)
                  .toString());
        // A chamber of the warehouse with named addresses, not parts at fixed places.
        const QString camara = value(QStringLiteral("SELECT MIN(C.CODIGO_CAMARA) FROM VORNA_MAT.CAMARA C"
                                                    " JOIN VORNA_MAT.ENDERECO_ALMOXARIFADO E ON E.ID_CAMARA = C.ID_CAMARA"
                                                    " WHERE C.CODIGO_ALMOXARIFADO = 101 AND COALESCE(C.POSICAO_CAMARA,"
                                                    " C.POSICAO_RUA, C.POSICAO_COLUNA, C.POSICAO_NIVEL, C.POSICAO_APTO) IS NULL"))
                                   .toString();
        leave(ui().edCamara, camara);
        if (!ui().Edt_Endereco->isHidden())
            leave(ui().Edt_Endereco,
                  value(QStringLiteral("SELECT MIN(E.BUSCA) FROM VORNA_MAT.ENDERECO_ALMOXARIFADO E JOIN VORNA_MAT.CAMARA C"
                                       " ON C.ID_CAMARA = E.ID_CAMARA WHERE C.CODIGO_CAMARA = ")
                        + camara)
                      .toString());
        leave(ui().edContrato,
              value(QStringLiteral("SELECT MAX(ID_ORDEM_VENDA) FROM VORNA_VEN.ORDEM_VENDA WHERE CODIGO_EMPRESA = 1"))
                  .toString());
        ui().ckbMixProduto->click();
        leave(ui().edtMixProduto, value(QStringLiteral("SELECT MIN(ID_PRODUTO_MIX) FROM VORNA_VEN.PRODUTO_MIX")).toString());
        ui().MemoSIF->setPlainText(
            column(QStringLiteral("SELECT DISTINCT CODIGO_SIF FROM VORNA_PCP.LOTE_ENTRADA WHERE CODIGO_SIF IS NOT NULL"))
                .join(u'\n'));
        ui().edtEspecieMovimento->setPlainText(
            column(QStringLiteral("SELECT CODIGO_ESPECIE FROM VORNA_MAT.ESPECIE")).join(u'\n'));
        ui().Chk_Periodo->click();
        ui().DT_Inicial->setValue(plantToday() - 300);
        ui().DT_Final->setValue(plantToday());
        ui().chk_dataEmbalagem->click();
        ui().DT_EmbalagemInicio->setValue(plantToday() - 300);
        ui().DT_EmbalagemFim->setValue(plantToday());
        ui().grpbxProducaoBloqueada->setItemIndex(2);
    }

    /// Every page's faults, listed with the layout, page, element and text of each.
    static void expectWholeAndApart(const vorna::report::ReportDocument &doc, const Variant &run)
    {
        const QStringList faults = textFaults(doc, layoutOf(run));
        EXPECT_TRUE(faults.isEmpty()) << faults.size() << " texts cut or printed over another:\n"
                                      << faults.join(u'\n').toStdString();
    }

    /// Types into a field and leaves it by Tab, so that its check runs as for a user.
    void leave(QLineEdit *field, const QString &typed)
    {
        field->setFocus(Qt::TabFocusReason);
        field->selectAll();
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Tab);
    }
};

// The analytic reports list the addressed boxes apart, so that both lists print.
TEST_P(LongestTexts, PrintWholeAndApartOnEveryPage)
{
    const Variant run = GetParam();
    leave(ui().edt_empresa, QStringLiteral("1")); // a company prints its name, not "Todas"
    choose(run.quebra, run.analitico ? 0 : 1);
    ui().chkAgruparEnderecadas->setChecked(run.analitico);
    const vorna::report::ReportDocument &doc = window->PreparaRelatorio().generate();
    ASSERT_FALSE(doc.pages.empty());
    EXPECT_TRUE(dialogs.messages.isEmpty());

    const QString empresa = run.quebra == 14 ? QStringLiteral("lblEmpresa") : QStringLiteral("fldEmpresa");
    ASSERT_TRUE(firstText(doc, empresa).contains(longText(100, 1))) << "the company's name at its longest";

    expectWholeAndApart(doc, run);
}

void PrintTo(const Variant &v, std::ostream *os)
{
    *os << "item " << v.quebra << (v.analitico ? " analytic" : " synthetic");
}

// Every filter set, each code's description at its longest: the filter block of every
// layout holds them all, row under row. One box of the plant passes all of them at once,
// since the chamber-and-address report stops when no box does.
TEST_P(LongestTexts, TheFilterBlockHoldsEveryFilterAtItsLongest)
{
    const Variant run = GetParam();
    leave(ui().edt_empresa, QStringLiteral("1"));
    choose(run.quebra, run.analitico ? 0 : 1);
    setEveryFilter();
    const vorna::report::ReportDocument &doc = window->PreparaRelatorio().generate();
    ASSERT_FALSE(doc.pages.empty());
    EXPECT_TRUE(dialogs.messages.isEmpty());
    for (const char *value : {"lblLinha", "lblCamara", "lblContrato", "lblTipoConservacao", "lblProduto",
                              "lblMixProduto", "lblAlmoxarifado"})
        EXPECT_GE(firstText(doc, value).size(), 40) << value << " holds a description at its longest";
    if (run.quebra == 14) {
        EXPECT_GE(firstText(doc, "lblEndereco").size(), 40) << "the address at its longest";
    }

    expectWholeAndApart(doc, run);
}

INSTANTIATE_TEST_SUITE_P(StockRun, LongestTexts, ::testing::ValuesIn(allRuns()), [](const auto &row) {
    return "Item" + std::to_string(row.param.quebra) + (row.param.analitico ? "_Analitico" : "_Sintetico");
});

} // namespace
