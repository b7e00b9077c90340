// The stock report run's checks and what it writes: the messages that stop it (a table of
// cases, each checked for its message, icon, focus and the IN-list rows it leaves alone), the
// list memos and the product mix written under their IN-list keys with the header texts, the
// stock age taken from the production period, and the preview released on every way out.
#include "tests/est03/stock/StockRunFixture.h"

#include "est03/frame/Preview.h"
#include "est03/stock/StockQueries.h"
#include "platform/db/Query.h"
#include "platform/report/view/PageViewer.h"
#include "platform/ui/SilentAbort.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/QtPrinters.h"

#include <QToolButton>

#include <functional>

using namespace stocktest;
using vorna::ui::MessageKind;

namespace {

// Runs the window's report preparation and its preview and print buttons, then reads back what
// each run left behind: messages, focus, filter flags, header texts and the rows of the IN-list
// table. The table of stops feeds one parameterised test, while the other tests each set the
// controls for a run of their own. Controls are set first, then the run is started, and only then
// is the outcome read. Rows planted before a run stand for what an earlier run left, so their
// survival or removal shows how far the new run got.
class RunChecks : public StockRunTest
{
protected:
    // The values under an IN-list key, in the order written (numbers as whole numbers).
    QStringList inList(int key)
    {
        // Number keys fill NUMERO and text keys CARACTER, so NVL reads both kinds through one
        // column: key 2 holding 77 gives "77", key 3 holding OLD gives "OLD". An unused key gives
        // an empty list.
        vorna::db::Query q(databases, QStringLiteral("STOCK_DB"));
        q.setSqlText(QStringLiteral("SELECT NVL(TO_CHAR(NUMERO), CARACTER) V FROM VORNA.CLAUSULA_IN "
                                    "WHERE CHAVE = :K ORDER BY ROWID"));
        q.paramByName(QStringLiteral("K")).setAsFloat(key);
        q.open();
        QStringList out;
        for (q.first(); !q.eof(); q.next())
            out << q.field(0).value().toString();
        return out;
    }

    static QString focused()
    {
        // With no focused widget the name is empty, so a focus check fails with a readable
        // difference instead of dereferencing null.
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }

    // Looks the button up by its object name. The tests click the result without a null check, so
    // the name must match the form's.
    QToolButton *button(const char *name) { return window->findChild<QToolButton *>(QLatin1String(name)); }
};

// One way to stop a run. Each row spoils the controls or the data in one respect and leaves the
// rest as the fixture set it, because the test accepts exactly one message.
struct Stop
{
    // Also the test's name in googletest, so it must be unique and made of letters, digits or
    // underscores. TellsAndStops reads it too, to tell early stops from late ones.
    const char *name;
    // Gets the test as well as the controls, so that a row can change the database, as the base
    // date row does.
    std::function<void(RunChecks &, Ui::F_REstoqueGeral &)> set;
    MessageKind kind;
    const char *message;
    const char *focus; // the control left with the focus
};

// Googletest finds this by argument lookup and prints the row's name on a failure; otherwise it
// would dump the struct's bytes.
void PrintTo(const Stop &s, std::ostream *os)
{
    *os << s.name;
}

const Stop kStops[] = {
    {"MixWithoutMix",
     [](RunChecks &, Ui::F_REstoqueGeral &ui) {
         ui.ckbMixProduto->setChecked(true);
         ui.edtMixProduto->clear();
     },
     MessageKind::Warning, "ATENÇÃO! É necessário informar o Mix de Produto. Por favor verifique.",
     "edtEspecieMovimento"},
    {"ClassificationWithDesossa",
     [](RunChecks &, Ui::F_REstoqueGeral &ui) {
         // Index 11 is the grouping by slaughter classification. Tendal is ticked too, which shows
         // that Desossa beside it is enough to stop the run.
         ui.cmbQuebra->setCurrentIndex(11);
         ui.chkTendal->setChecked(true);
         ui.chkDesossa->setChecked(true);
     },
     MessageKind::Warning, "ATENÇÃO! A quebra por Classificação Abate só é possível para produtos do tipo Tendal.",
     "edtEspecieMovimento"},
    {"ProductionWithoutFirstDate",
     [](RunChecks &, Ui::F_REstoqueGeral &ui) {
         ui.Chk_Periodo->setChecked(true);
         // The last date is filled in, so the empty first date is the only thing wrong with the
         // period.
         ui.DT_Final->setValue(plantToday());
         ui.DT_Inicial->clear();
     },
     MessageKind::Error, "Período de Produção inválido!", "DT_Inicial"},
    {"ProductionReversed",
     [](RunChecks &, Ui::F_REstoqueGeral &ui) {
         ui.Chk_Periodo->setChecked(true);
         // Yesterday to the day before: the period ends one day before it starts, the smallest
         // reversal there is.
         ui.DT_Inicial->setValue(plantToday() - 1);
         ui.DT_Final->setValue(plantToday() - 2);
     },
     MessageKind::Error, "Período de Produção inválido!", "DT_Inicial"},
    {"PackingReversed",
     [](RunChecks &, Ui::F_REstoqueGeral &ui) {
         ui.chk_dataEmbalagem->setChecked(true);
         ui.DT_EmbalagemInicio->setValue(plantToday());
         ui.DT_EmbalagemFim->setValue(plantToday() - 3);
     },
     MessageKind::Error, "Período de Embalagem inválido!", "DT_EmbalagemInicio"},
    {"NoFirstStockDay", [](RunChecks &, Ui::F_REstoqueGeral &ui) { ui.EdtDiasEstoqueIni->setText("  "); },
     MessageKind::Warning,
     "ATENÇÃO! É necessário informar a quantidade de Dias Estoque Inicial. Por favor verifique.", "EdtDiasEstoqueIni"},
    {"NoLastStockDay", [](RunChecks &, Ui::F_REstoqueGeral &ui) { ui.EdtDiasEstoqueFim->clear(); },
     MessageKind::Warning, "ATENÇÃO! É necessário informar a quantidade de Dias Estoque Final. Por favor verifique.",
     "EdtDiasEstoqueFim"},
    {"StockDaysReversed",
     [](RunChecks &, Ui::F_REstoqueGeral &ui) {
         ui.EdtDiasEstoqueIni->setText("30");
         ui.EdtDiasEstoqueFim->setText("7");
     },
     MessageKind::Warning,
     "ATENÇÃO! A quantidade de Dias Estoque Final não pode ser menor que a quantidade de Dias Estoque Inicial. "
     "Por favor verifique.",
     "EdtDiasEstoqueFim"},
    {"BaseDateWithShippedBoxWithoutDeparture",
     [](RunChecks &t, Ui::F_REstoqueGeral &ui) {
         // Makes one box shipped with no departure date: the highest id below 900000 among those
         // produced less than 20 days ago. The base date check has to find this box.
         t.exec("UPDATE VORNA_PCP.LOTE_ENTRADA SET EXPEDIDO = 1, DATA_MOVIMENTACAO_SAIDA = NULL "
                "WHERE ID_LOTE_ENTRADA = (SELECT MAX(ID_LOTE_ENTRADA) FROM VORNA_PCP.LOTE_ENTRADA "
                "WHERE DATA_PRODUCAO > :D AND ID_LOTE_ENTRADA < 900000)",
                {plantToday() - 20});
         ui.ckbDataBase->setChecked(true);
         ui.edtDataBase->setValue(plantToday() - 3);
         // Zero reads as all warehouses, so the box counts whichever one it lies in.
         ui.Edt_Almoxarifado->setText("0");
     },
     MessageKind::Warning,
     "OPERAÇÃO NÃO PERMITIDA!  Não é possivel utilizar a opção de Filtro por Data Base existem etiquetas expedidas ou "
     "canceladas sem registro no campo data movimentação saída",
     "edtEspecieMovimento"},
    {"NomenclatureWithoutRows",
     [](RunChecks &, Ui::F_REstoqueGeral &ui) {
         // The product filter is meant to match no stock. The stop therefore comes from the
         // query's empty result, after the lists have been written, and not from a check of the
         // controls.
         ui.cmbQuebra->setCurrentIndex(12);
         ui.EdtProduto->setText("987654");
     },
     MessageKind::Warning, "Não existe dados para Impressão", "edtEspecieMovimento"},
    {"ChamberAddressWithoutRows",
     [](RunChecks &, Ui::F_REstoqueGeral &ui) {
         // The same empty selection as above, but grouping 14 answers with its own text and as
         // information instead of a warning.
         ui.cmbQuebra->setCurrentIndex(14);
         ui.EdtProduto->setText("987654");
     },
     MessageKind::Information, "Atenção! Para os parâmetros informados não existe dados para ser impresso!",
     "edtEspecieMovimento"},
};

class RunStops : public RunChecks, public ::testing::WithParamInterface<Stop>
{
};

// Every row must end in SilentAbort with one message and the expected focus. What became of the
// planted row then shows whether the stop came before or after the IN-list keys were cleared.
TEST_P(RunStops, TellsAndStops)
{
    const Stop &s = GetParam();
    setInList(2, {77}); // a last run's SIF row
    s.set(*this, ui());
    EXPECT_THROW(window->PreparaRelatorio(), vorna::ui::SilentAbort);
    // An assertion, not an expectation, since the next lines index the first message.
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].kind, s.kind);
    EXPECT_EQ(dialogs.messages[0].text, QString::fromUtf8(s.message));
    EXPECT_EQ(focused(), s.focus);
    // Three rows stop late: the base date check and the two empty results. The other eight stop on
    // the controls alone and must leave 77 in place. A new row that stops late has to be covered
    // by this condition.
    const bool beforeWriting = QString(s.name) != "BaseDateWithShippedBoxWithoutDeparture"
        && !QString(s.name).endsWith("WithoutRows");
    if (beforeWriting) {
        EXPECT_EQ(inList(2), QStringList{"77"}) << "stopped before the IN-list keys are cleared";
    } else {
        // The run cleared key 2 and the SIF memo gave it nothing to write, so 77 is gone.
        EXPECT_TRUE(inList(2).isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(StockRun, RunStops, ::testing::ValuesIn(kStops),
                         [](const ::testing::TestParamInfo<Stop> &row) { return std::string(row.param.name); });

TEST_F(RunChecks, TheBaseDateRunsWhenEveryShippedBoxHasItsDeparture)
{
    // Gives every shipped or cancelled box without a departure date one, the day after production.
    // NVL counts a null flag as zero, so a box with only one flag set is still caught.
    exec("UPDATE VORNA_PCP.LOTE_ENTRADA SET DATA_MOVIMENTACAO_SAIDA = DATA_PRODUCAO + 1 "
         "WHERE NVL(EXPEDIDO,0)+NVL(CANCELADO,0) > 0 AND DATA_MOVIMENTACAO_SAIDA IS NULL");
    ui().ckbDataBase->setChecked(true);
    ui().edtDataBase->setValue(plantToday() - 3);
    ui().Edt_Almoxarifado->setText("x");
    window->PreparaRelatorio();
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(ui().Edt_Almoxarifado->text(), "0") << "a warehouse that is no number reads as all";
    EXPECT_EQ(window->vUtilizaFiltroDataBase, 1);
}

TEST_F(RunChecks, WritesTheListsUnderTheirKeysWithTheirHeaderTexts)
{
    setInList(4, {5}); // a last run's mix
    // Three lines but two rows: the blank line is dropped and " 34 " is trimmed, giving 12 and 34
    // in the table and "12, 34" in the header.
    ui().MemoSIF->setPlainText("12\n   \n 34 ");
    // The trailing blank tells the two outputs apart: the row keeps "TRF " while the header text
    // shows "TRF".
    ui().edtEspecieMovimento->setPlainText("PRD\nTRF ");
    ui().memoLoteAbate->setPlainText("501");
    window->PreparaRelatorio();
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(inList(1), QStringList{"501"});
    EXPECT_EQ(inList(2), (QStringList{"12", "34"}));
    EXPECT_EQ(inList(3), (QStringList{"PRD", "TRF "})) << "species as the lines stand";
    EXPECT_TRUE(inList(4).isEmpty()) << "the mix filter is off";
    EXPECT_EQ(window->cabecalhoSIF, "12, 34");
    EXPECT_EQ(window->cabecalhoEspecieMovimento, "PRD, TRF");
    EXPECT_EQ(window->vUtilizaFiltroLote, 1);
    EXPECT_EQ(window->vUtilizaFiltroSIF, 1);
    EXPECT_EQ(window->vUtilizaFiltroEspecieMovimento, 1);
    EXPECT_EQ(window->vUtilizaFiltroMixProduto, 0);
    EXPECT_EQ(window->consultas().filters.vUtilizaFiltroSIF, 1) << "the queries read the run's flags";
}

TEST_F(RunChecks, AnUnreadableLineIsToldAndSkipped)
{
    // An unreadable line does not stop the run: it costs one warning, and 12 still reaches both
    // the table and the header.
    ui().MemoSIF->setPlainText("A1\n12");
    window->PreparaRelatorio();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text, "Campo Inválido: A1");
    EXPECT_EQ(dialogs.messages[0].kind, MessageKind::Warning);
    EXPECT_EQ(inList(2), QStringList{"12"});
    EXPECT_EQ(window->cabecalhoSIF, "12");

    // Messages add up from run to run, so the first warning must go before the second run is
    // counted.
    dialogs.messages.clear();
    ui().MemoSIF->setPlainText("A1");
    window->PreparaRelatorio();
    EXPECT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(inList(2).isEmpty());
    EXPECT_EQ(window->vUtilizaFiltroSIF, 1) << "the flag stays on with no row written";
}

TEST_F(RunChecks, EmptyListsReadAllAndClearTheLastRun)
{
    setInList(1, {9});
    setInList(3, {QStringLiteral("OLD")});
    // A flag left on by an earlier run; the run must reset it itself when the memo is empty.
    window->vUtilizaFiltroSIF = 1;
    window->PreparaRelatorio();
    EXPECT_TRUE(inList(1).isEmpty());
    EXPECT_TRUE(inList(3).isEmpty());
    EXPECT_EQ(window->cabecalhoSIF, "<Todos>");
    EXPECT_EQ(window->cabecalhoEspecieMovimento, "<Todos>");
    EXPECT_EQ(window->vUtilizaFiltroSIF, 0);
}

TEST_F(RunChecks, TheMixWritesItsProductsUnderKeyFour)
{
    // Taken from the item table, so the chosen mix has at least one product and the count below
    // cannot be zero.
    const QVariant mix = value("SELECT MIN(ID_PRODUTO_MIX) FROM VORNA_VEN.PRODUTO_MIX_ITEM");
    ASSERT_TRUE(mix.isValid());
    const int products =
        value(QStringLiteral("SELECT COUNT(*) FROM VORNA_VEN.PRODUTO_MIX_ITEM WHERE ID_PRODUTO_MIX = %1")
                  .arg(mix.toInt()))
            .toInt();
    ui().ckbMixProduto->setChecked(true);
    ui().edtMixProduto->setText(QString::number(mix.toInt()));
    // The header joins the code and this description as they stand in the controls, here "<code> -
    // Cortes".
    ui().txtMixProduto->setText("Cortes");
    window->PreparaRelatorio();
    EXPECT_EQ(inList(4).size(), products);
    EXPECT_EQ(window->cabecalhoMixProduto, QString::number(mix.toInt()) + " - Cortes");
    EXPECT_EQ(window->vUtilizaFiltroMixProduto, 1);
}

TEST_F(RunChecks, TheProductionPeriodSetsTheStockAge)
{
    ui().Chk_Periodo->setChecked(true);
    ui().DT_Inicial->setValue(plantToday() - 45);
    ui().DT_Final->setValue(plantToday());
    window->PreparaRelatorio();
    // The last stock day follows from the first production date: today less (today - 45) is 45.
    EXPECT_EQ(ui().EdtDiasEstoqueFim->text(), "45");
}

TEST_F(RunChecks, AnUnknownLineIsAConversionError)
{
    ui().edLinha->setText("99999");
    EXPECT_THROW(window->PreparaRelatorio(), std::exception);
    // The same window must run again once the line is put right: a failed run may leave nothing
    // behind that blocks the next. Zero stands for all lines.
    ui().edLinha->setText("0");
    EXPECT_NO_THROW(window->PreparaRelatorio());
    EXPECT_EQ(window->v_sequencialLinha, 0);
}

TEST_F(RunChecks, GroupingsFourSevenAndEightShareQueryAndReport)
{
    QString layout;
    for (int item : {4, 7, 8}) {
        ui().cmbQuebra->setCurrentIndex(item);
        vorna::report::Report &r = window->PreparaRelatorio();
        // Compares addresses, so the three groupings must use the very same query object, not
        // merely equal ones.
        EXPECT_EQ(&window->mainQuery(), &window->consultas().query("Q_Produto"));
        EXPECT_EQ(r.name(), "ppReport_Produto");
    }
    ui().cmbQuebra->setCurrentIndex(14);
    // Unlike the groupings above, item 14 has a template for each report type: 0 picks the
    // analytic one and 1 the synthetic.
    for (int tipo : {0, 1}) {
        ui().rgTipoRelatorio->setItemIndex(tipo);
        EXPECT_EQ(window->PreparaRelatorio().name(),
                  tipo == 0 ? "ppR_CamaraEnderecoAnalitico" : "ppR_CamaraEnderecoSintetico");
    }
}

TEST_F(RunChecks, VisualizaShowsThePreviewAndReleasesIt)
{
    // The callback runs while the preview is open, inside the click below, so it has to close the
    // window for that click to return.
    ModalWatcher watcher([this](QWidget *w) {
        EXPECT_EQ(window->previewAtual(), w) << "published while it runs";
        button("B_Visualiza")->click(); // a second click while the preview is open does nothing
        EXPECT_EQ(window->previewAtual(), w);
        w->close();
    });
    button("B_Visualiza")->click();
    // One entry only, which also proves that the second click opened no other preview.
    EXPECT_EQ(watcher.shown, QStringList{"F_Preview"});
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(window->previewAtual(), nullptr);
    // Looks for the widget itself: a cleared pointer alone would not show that the preview was
    // destroyed.
    EXPECT_TRUE(window->findChildren<vorna::est03::frame::TF_Preview *>().isEmpty());
    EXPECT_FALSE(window->commandRunning());
}

TEST_F(RunChecks, ThePreviewIsReleasedWhenTheReportFails)
{
    ui().rgTipoRelatorio->setItemIndex(0); // analytic: the box lists reopen while pages generate
    vorna::db::Query &boxes = window->consultas().query("Q_LinhaAna");
    // Only the box list's query is broken. The main query still opens, so the failure comes once
    // the preview is up and the pages are being made.
    QStringList sabotaged = boxes.sql();
    sabotaged.replaceInStrings("VORNA_MAT.CAMARA", "VORNA_MAT.NO_SUCH_TABLE");
    boxes.setSql(sabotaged);
    // The report is made in the background: the preview is closed once its run has failed.
    ModalWatcher watcher([](QWidget *w) {
        EXPECT_TRUE(runEnded(w));
        w->close();
    });
    button("B_Visualiza")->click();
    ASSERT_EQ(dialogs.messages.size(), 1) << "the database error is reported";
    EXPECT_EQ(dialogs.messages[0].kind, MessageKind::Error);
    // The missing table's name in the text shows that the error reported is the one caused here.
    EXPECT_TRUE(dialogs.messages[0].text.contains("NO_SUCH_TABLE")) << dialogs.messages[0].text.toStdString();
    EXPECT_EQ(window->previewAtual(), nullptr);
    EXPECT_TRUE(window->findChildren<vorna::est03::frame::TF_Preview *>().isEmpty());
    EXPECT_FALSE(window->commandRunning()) << "the commands work again";
}

// The preview's report is made on a connection of its own: the window's connection holds no
// read of the run, so the plant is written meanwhile, and the run's IN-list rows stay on its
// own connection; once the preview closes the window's next run is back on the window's.
TEST_F(RunChecks, ThePreviewsRunWorksOnAConnectionOfItsOwn)
{
    ui().rgTipoRelatorio->setItemIndex(0);
    ui().MemoSIF->setPlainText("12");
    int pages = 0;
    ModalWatcher watcher([&](QWidget *w) {
        ASSERT_TRUE(runEnded(w));
        // Read while the preview lives, because the viewer is gone after the close; the count is
        // checked once the click has returned.
        pages = w->findChild<vorna::report::PageViewer *>("ppViewer1")->pageCount();
        EXPECT_NO_THROW(exec("INSERT INTO VORNA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (99, 'Nova')"));
        EXPECT_TRUE(inList(2).isEmpty()) << "the run's rows are its own connection's";
        w->close();
    });
    button("B_Visualiza")->click();
    EXPECT_EQ(watcher.shown, QStringList{"F_Preview"});
    EXPECT_GT(pages, 0);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(value("SELECT COUNT(*) FROM VORNA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 99").toInt(), 1);
    // The memo still holds 12. This run is made on the window's connection, where inList reads, so
    // the row that was out of sight during the preview now shows.
    window->PreparaRelatorio();
    EXPECT_EQ(inList(2), QStringList{"12"});
}

TEST_F(RunChecks, ImprimeGoesToThePrinterWithItsDialog)
{
    ModalWatcher watcher; // cancels the print dialog
    button("B_Imprime")->click();
    // The print dialog is the only window shown, and cancelling it must leave no preview
    // published.
    EXPECT_EQ(watcher.shown.size(), 1);
    EXPECT_FALSE(watcher.shown.contains("F_Preview"));
    EXPECT_EQ(window->previewAtual(), nullptr);
}

} // namespace
