// The stock report window as it opens: every filter's default, the sixteen groupings, the
// captions and description labels, the tab order, the window's height per company, the
// default warehouse, and the two commands bound to one handler.

#include "tests/est03/stock/StockWindowFixture.h"

#include "platform/text/Formats.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

using vorna::est03::stock::TF_REstoqueGeral;

namespace {

// The two lists pair by position: fields[i] names an edit and its label, descriptions[i] the text
// that label must show, so a new field needs its entry at the same index in both. The warehouse
// edit is absent because its start value comes from the database, which
// DefaultWarehouseOfTheSessionCompany checks.
TEST_F(StockWindowTest, CodeFieldsStartAtAllWithTheirDescriptions)
{
    open();
    const QList<std::pair<const char *, const char *>> fields = {
        {"edt_empresa", "Label4"}, {"edLinha", "lblLinha"}, {"edCamara", "lblCamara"},
        {"edContrato", "lblContrato"}, {"edtConservacao", "txtConservacao"}, {"EdtProduto", "Label8"},
        {"Edt_Endereco", "Lbl_Endereco"}};
    const QStringList descriptions = {"<Todas>", "<Todas>", "<Todas>", "<Todos>", "<Todos>", "<Todos>", "<Todos>"};
    for (qsizetype i = 0; i < fields.size(); ++i) {
        auto *edit = window->findChild<QLineEdit *>(fields[i].first);
        auto *label = window->findChild<QLabel *>(fields[i].second);
        // ASSERT ends the test when a name finds nothing, before the next lines would dereference
        // a null pointer; the streamed name tells which pair broke.
        ASSERT_TRUE(edit && label) << fields[i].first;
        EXPECT_EQ(edit->text(), "0") << fields[i].first;
        EXPECT_EQ(label->text(), descriptions[i]) << fields[i].second;
    }
    EXPECT_EQ(ui().edLinha->maxLength(), 10);
    EXPECT_EQ(ui().EdtDiasEstoqueIni->text(), "0");
    // With the 0 above this is an age range of 0 to 9999 days. StockModel's sharedBlock takes both
    // bounds as inclusive, so a box made today passes the default range.
    EXPECT_EQ(ui().EdtDiasEstoqueFim->text(), "9999");
    EXPECT_TRUE(ui().MemoSIF->toPlainText().isEmpty());
    EXPECT_TRUE(ui().edtEspecieMovimento->toPlainText().isEmpty());
    EXPECT_TRUE(ui().memoLoteAbate->toPlainText().isEmpty());
}

TEST_F(StockWindowTest, OptionsStartAsTheReportExpects)
{
    open();
    for (QCheckBox *classe : {ui().chkTendal, ui().chkDesossa, ui().chkMiudos, ui().chkSubProduto})
        EXPECT_TRUE(classe->isChecked()) << classe->objectName().toStdString();
    for (QCheckBox *off : {ui().ckbMixProduto, ui().ckbDataBase, ui().Chk_Periodo, ui().chk_dataEmbalagem,
                           ui().chkListarSomenteCaixasDisponivel, ui().chkAgruparEnderecadas})
        EXPECT_FALSE(off->isChecked()) << off->objectName().toStdString();
    // No date is preset: the date edits stay empty and disabled until their box is checked.
    for (vorna::ui::controls::TDateEdit *date :
         {ui().edtDataBase, ui().DT_Inicial, ui().DT_Final, ui().DT_EmbalagemInicio, ui().DT_EmbalagemFim}) {
        // A value of 0 stands for no date; the text check below makes sure it shows as blank and
        // not as the date that day number 0 would be.
        EXPECT_EQ(date->value(), 0) << date->objectName().toStdString();
        EXPECT_TRUE(date->text().isEmpty());
        EXPECT_FALSE(date->isEnabled());
    }
    EXPECT_EQ(ui().edtDataBase->width(), 160);
    EXPECT_FALSE(ui().edtDataBase->timeShown());
    EXPECT_EQ(ui().grpbxProducaoBloqueada->itemIndex(), 0);
    // The order matters as much as the words, because the choice is read back as an index:
    // StockModel takes producaoBloqueada 0 as all boxes, 1 as those not blocked and 2 as the
    // blocked ones, in step with these three captions.
    EXPECT_EQ(ui().grpbxProducaoBloqueada->items(), (QStringList{"Listar", "Não Listar", "Lista somente bloqueadas"}));
    EXPECT_EQ(ui().grpbxProducaoBloqueada->columns(), 3);
    // Index 1 is the second caption, so the window opens on "Sintético". In StockModel a
    // tipoRelatorio of 0 is the value that splits Q_CamaraEndereco down to single boxes.
    EXPECT_EQ(ui().rgTipoRelatorio->itemIndex(), 1);
    EXPECT_EQ(ui().rgTipoRelatorio->items(), (QStringList{"Analítico", "Sintético"}));
    EXPECT_EQ(ui().rgOrdenacao->itemIndex(), 0);
    EXPECT_EQ(ui().rgOrdenacao->items(), (QStringList{"Ordem Código", "Ordem Alfabética"}));
    EXPECT_FALSE(ui().chkAgruparEnderecadas->isEnabled());
    // isVisible() depends on the whole chain of parents and is false for a child of a hidden
    // window, so this check says something only after open(); LotPanel gets true for its panel
    // from the same call.
    EXPECT_FALSE(ui().Pnl_CamaraEndereco->isVisible());
    // The mix field waits for its box: read-only, in the button-face colour, no search, no label.
    EXPECT_TRUE(ui().edtMixProduto->isReadOnly());
    // Compared with the window's own button colour and not with a fixed RGB value, so the check
    // holds under whatever palette the test runs with.
    EXPECT_EQ(ui().edtMixProduto->palette().color(QPalette::Base), window->palette().color(QPalette::Button));
    EXPECT_FALSE(ui().btnMixProduto->isEnabled());
    EXPECT_FALSE(ui().txtMixProduto->isVisible());
}

// A grouping is known by its position in this list. StockModel::product, for one, compares quebra
// with 7 to keep the expiry date and with 8 to keep the SIF code, and counting from 0 those are
// "por Produto, Data de Produção e Validade" and "por Produto, Data de Produção e SIF". An entry
// inserted higher up would shift both.
TEST_F(StockWindowTest, SixteenGroupingsInTheirOrder)
{
    open();
    const QStringList expected = {"por Linha de Produto",
                                  "por Contrato",
                                  "por Data de Produção",
                                  "por Data de Embalagem e Data de Produção",
                                  "por Produto e Data de Produção",
                                  "por Câmara",
                                  "por Código de Rastreabilidade",
                                  "por Produto, Data de Produção e Validade",
                                  "por Produto, Data de Produção e SIF",
                                  "por Família e Grupo",
                                  "por Tipo Conversão",
                                  "por Classificação Abate",
                                  "por Nomenclatura e Linha de Produto",
                                  "por Lote Separação",
                                  "por Camara e Endereço",
                                  "por Almoxarifado"};
    QStringList items;
    // The items are gathered first so that one comparison covers number, order and text, and a
    // failure prints both whole lists.
    for (int i = 0; i < ui().cmbQuebra->count(); ++i)
        items << ui().cmbQuebra->itemText(i);
    EXPECT_EQ(items, expected);
    EXPECT_EQ(ui().cmbQuebra->currentIndex(), 0);
    EXPECT_FALSE(ui().cmbQuebra->isEditable());
}

TEST_F(StockWindowTest, CaptionsAndBoldNavyDescriptions)
{
    open();
    EXPECT_EQ(window->windowTitle(), "EST03 - Estoque Físico de Produto Acabado");
    EXPECT_EQ(window->objectName(), "F_REstoqueGeral");
    // The leading blanks belong to the captions and are compared exactly; trimming them in the
    // form would fail these lines.
    EXPECT_EQ(ui().ckbMixProduto->text(), "    Mix de Produto");
    EXPECT_EQ(ui().ckbDataBase->text(), "           Data Base");
    EXPECT_EQ(ui().Chk_Periodo->text(), "    Data Produção");
    EXPECT_EQ(ui().chk_dataEmbalagem->text(), " Data Embalagem");
    EXPECT_EQ(ui().chkListarSomenteCaixasDisponivel->text(), "Listar Somente Caixas em Câmaras Disponíveis para Venda");
    EXPECT_EQ(ui().chkAgruparEnderecadas->text(), "Agrupar Etiquetas Endereçadas");
    for (QLabel *description : {ui().Label4, ui().lbl_AlmoxarifadoDescricao, ui().lblLinha, ui().lblCamara,
                                ui().lblContrato, ui().txtConservacao, ui().Label8, ui().txtMixProduto,
                                ui().Lbl_Endereco}) {
        // Qt may put off applying style fonts and palettes until a widget is first shown, and
        // txtMixProduto is still hidden after open(). Polishing by force makes the font and colour
        // read below the final ones.
        description->ensurePolished();
        EXPECT_TRUE(description->font().bold()) << description->objectName().toStdString();
        EXPECT_EQ(description->palette().color(QPalette::WindowText), QColor(0, 0, 128))
            << description->objectName().toStdString();
    }
    // The field column: edits from x = 125, search buttons at 198, descriptions from 222.
    EXPECT_EQ(ui().edLinha->x(), 125);
    EXPECT_EQ(ui().b_Linha->x(), 198);
    EXPECT_EQ(ui().lblLinha->x(), 222);
}

// The expected top of each panel is the sum of the heights above it. From the toolbar's 37 the
// tops are 37, 453, 515, 540 and 560, and the options start at 591. A changed height therefore
// also moves the expected place of each later panel, and the table must keep the order from top to
// bottom.
TEST_F(StockWindowTest, PanelsStackUnderTheToolbarInTheirHeights)
{
    open(); // the session's company prints the slaughter lot: every panel shows
    int y = window->findChild<QWidget *>("Panel_ToolBar")->height();
    EXPECT_EQ(y, 37);
    for (const auto &[name, height] : std::vector<std::pair<const char *, int>>{{"pnlFiltro", 416},
                                                                               {"pnlLote", 62},
                                                                               {"pnlChekCamara", 25},
                                                                               {"pnlListarCaixasProducaoBloqueada", 20},
                                                                               {"Pnl_Quebra", 31}}) {
        auto *panel = window->findChild<QWidget *>(name);
        ASSERT_NE(panel, nullptr) << name;
        // mapTo gives the panel's corner in window coordinates, so the check does not depend on
        // how deeply the panel is nested.
        EXPECT_EQ(panel->mapTo(window.get(), QPoint(0, 0)).y(), y) << name;
        EXPECT_EQ(panel->height(), height) << name;
        EXPECT_EQ(panel->width(), window->width()) << name;
        y += height;
    }
    // The options take the rest of the window's height.
    EXPECT_EQ(ui().Pnl_Opcao->mapTo(window.get(), QPoint(0, 0)).y(), y);
    // At the full height of 727 that LotPanel expects with the lot panel shown, this leaves 727 -
    // 591 = 136 for the options.
    EXPECT_EQ(ui().Pnl_Opcao->height(), window->height() - y);
    EXPECT_EQ(window->width(), 626);
}

// The object names follow no common pattern, so they are listed as they stand. The search is also
// typed: a widget of the right name that is no QToolButton gives null and fails the ASSERT.
TEST_F(StockWindowTest, EveryCodeFieldHasItsSearchButton)
{
    open();
    for (const char *name : {"btn_empresa", "b_almoxarifado", "b_Linha", "b_Camara", "b_Contrato", "btnConservacao",
                             "SpeedButton1", "btnMixProduto", "SpB_Endereco", "btnLoteAbate", "btnEspecieMovimento"}) {
        auto *button = window->findChild<QToolButton *>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << name; // Tab and Enter pass them by
    }
}

TEST_F(StockWindowTest, TabGoesDownTheFilterColumn)
{
    open();
    // The four boxes are checked first because the edits behind them start disabled or read-only,
    // and Qt's Tab passes over disabled widgets. Without this step the date edits would be missing
    // from the visited list.
    ui().Chk_Periodo->setChecked(true);
    ui().chk_dataEmbalagem->setChecked(true);
    ui().ckbDataBase->setChecked(true);
    ui().ckbMixProduto->setChecked(true);
    QStringList visited;
    // The name is noted before the key is sent, so the first entry is the field that has the focus
    // after open(), and 27 rounds record 27 stops with 26 moves between them. The list also shows
    // that Tab leaves the multi-line memos, where Qt's default would insert a tab character.
    for (int i = 0; i < 27; ++i) {
        visited << focused();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(visited, (QStringList{"edt_empresa", "Edt_Almoxarifado", "edLinha", "edCamara", "edContrato",
                                    "edtConservacao", "EdtProduto", "ckbMixProduto", "edtMixProduto", "MemoSIF",
                                    "chkTendal", "chkDesossa", "chkMiudos", "chkSubProduto", "ckbDataBase",
                                    "edtDataBase", "Chk_Periodo", "DT_Inicial", "DT_Final", "EdtDiasEstoqueIni",
                                    "EdtDiasEstoqueFim", "edtEspecieMovimento", "chk_dataEmbalagem",
                                    "DT_EmbalagemInicio", "DT_EmbalagemFim", "memoLoteAbate",
                                    "chkListarSomenteCaixasDisponivel"}));
}

struct LotPanelCase
{
    const char *name;
    const char *parameters; // the statement that sets up VORNA_PCP.PARAMETROS, or none
    int sessionCompany;
    bool panelShown;
    // The height of the whole window, not of the panel: hiding the 62 high lot panel takes 727
    // down to 665.
    int height;
};

// GoogleTest finds this overload through the argument's namespace, so it must stay beside
// LotPanelCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const LotPanelCase &c, std::ostream *os)
{
    *os << c.name;
}

class LotPanel : public StockWindowTest, public ::testing::WithParamInterface<LotPanelCase>
{
};

// The parameter row and the session company are set before open(), because the window settles its
// panel and height from them while it opens.
TEST_P(LotPanel, FollowsTheSessionCompanysParameter)
{
    if (GetParam().parameters)
        hostExec(QString::fromUtf8(GetParam().parameters));
    setSessionCompany(GetParam().sessionCompany);
    open();
    EXPECT_EQ(ui().pnlLote->isVisible(), GetParam().panelShown);
    EXPECT_EQ(window->height(), GetParam().height);
}

// The panel shows for company 1 with the seeded parameter alone. A missing row hides it like a
// company that does not print, and so does the value 2, which shows that the parameter is not read
// as "anything but zero". The case names become part of the test names, so they must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, LotPanel,
    ::testing::Values(LotPanelCase{"printsTheLot", nullptr, 1, true, 727},
                      LotPanelCase{"doesNotPrintIt", nullptr, 2, false, 665},
                      LotPanelCase{"noParameterRow", "DELETE VORNA_PCP.PARAMETROS WHERE CODIGO_EMPRESA = 2", 2, false,
                                   665},
                      LotPanelCase{"anyOtherValue",
                                   "UPDATE VORNA_PCP.PARAMETROS SET IMPRIME_LOTE_ABATE_TESTEIRA = 2 "
                                   "WHERE CODIGO_EMPRESA = 1",
                                   1, false, 665}),
    [](const auto &p) { return std::string(p.param.name); });

// Hiding the panel must not clear the memo: the two lots, one per line, are still there under
// company 2, and going back to company 1 restores the panel and the 62 of height.
TEST_F(StockWindowTest, LotPanelFollowsACompanyChosenLaterAndKeepsItsLots)
{
    open();
    ui().memoLoteAbate->setPlainText("101\n102");
    window->ConfiguraPainelLote(2);
    EXPECT_FALSE(ui().pnlLote->isVisible());
    EXPECT_EQ(window->height(), 665);
    EXPECT_EQ(ui().memoLoteAbate->toPlainText(), "101\n102");
    window->ConfiguraPainelLote(1);
    EXPECT_TRUE(ui().pnlLote->isVisible());
    EXPECT_EQ(window->height(), 727);
}

TEST_F(StockWindowTest, DefaultWarehouseOfTheSessionCompany)
{
    // Created before open(), so that a message raised during start-up is recorded too.
    RecordingDialogs dialogs;
    open();
    EXPECT_EQ(ui().Edt_Almoxarifado->text(), "10");
    EXPECT_EQ(ui().lbl_AlmoxarifadoDescricao->text(), "Expedição Central");
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(StockWindowTest, RestoredByTheWindowSystemKeepsWhatTheUserSet)
{
    open();
    // The 0 serves as a marker: it differs from the default 10, so a second run of the start-up
    // would overwrite it and be noticed.
    ui().Edt_Almoxarifado->setText("0");
    window->showMinimized();
    window->showNormal();
    EXPECT_EQ(ui().Edt_Almoxarifado->text(), "0");
    window->hide();
    window->show(); // shown again by the program: the start-up runs again
    EXPECT_EQ(ui().Edt_Almoxarifado->text(), "10");
}

// Company 2 has no row in VORNA_VEN.PARAMETROS at first, which counts as "all" and brings no
// message. The same call after the insert finds 20, so the default is read anew on each call and
// not remembered.
TEST_F(StockWindowTest, DefaultWarehouseOfAnotherCompanyOrNone)
{
    RecordingDialogs dialogs;
    open();
    window->AlmoxarifadoPadrao("2"); // no default warehouse: all
    EXPECT_EQ(ui().Edt_Almoxarifado->text(), "0");
    EXPECT_EQ(ui().lbl_AlmoxarifadoDescricao->text(), "<Todos>");
    hostExec("INSERT INTO VORNA_VEN.PARAMETROS (CODIGO_EMPRESA, ALMOXARIFADO_PADRAO) VALUES (2, 20)");
    window->AlmoxarifadoPadrao("2");
    EXPECT_EQ(ui().Edt_Almoxarifado->text(), "20");
    EXPECT_EQ(ui().lbl_AlmoxarifadoDescricao->text(), "Depósito Sul");
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// A refusal leaves the typed code in the edit, empties its description and returns the focus to
// the edit, so the user can correct what was typed. The company given as 0 lifts the ownership
// check, and 20 is then found.
TEST_F(StockWindowTest, DefaultWarehouseOfAnotherCompanyIsRefused)
{
    RecordingDialogs dialogs;
    open();
    // Company 1's default warehouse belongs to company 1 only.
    window->ValidaAlmoxarifado(2, "10");
    // ASSERT and not EXPECT, because the next lines index messages[0].
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].kind, vorna::ui::MessageKind::Warning);
    EXPECT_EQ(dialogs.messages[0].text, "Almoxarifado não localizado!");
    EXPECT_EQ(dialogs.messages[0].title, "..:: Atenção ::..");
    EXPECT_EQ(ui().Edt_Almoxarifado->text(), "10");
    EXPECT_TRUE(ui().lbl_AlmoxarifadoDescricao->text().isEmpty());
    EXPECT_EQ(focused(), "Edt_Almoxarifado");
    window->ValidaAlmoxarifado(0, "20"); // all companies
    EXPECT_EQ(ui().lbl_AlmoxarifadoDescricao->text(), "Depósito Sul");
}

// "1x" begins with a digit, so a lenient conversion would give company 1 and look up its
// warehouse; the call must throw instead.
TEST_F(StockWindowTest, ACompanyThatIsNotANumberIsAConversionError)
{
    open();
    EXPECT_ANY_THROW(window->AlmoxarifadoPadrao("1x"));
}

// The preview and print commands reach the one handler with their button.
class CommandWindow : public TF_REstoqueGeral
{
public:
    QList<QObject *> senders;
    QObject *button(const char *name) { return findChild<QObject *>(name); }

protected:
    // Replacing the virtual handler records who called it and leaves out the base class's work, so
    // the clicks in the test below produce no report.
    void Imprime_Visualiza(QObject *sender) override { senders << sender; }
};

TEST_F(StockWindowTest, VisualizaAndImprimeShareOneHandler)
{
    CommandWindow commands;
    commands.show();
    // The click goes by slot name through the meta-object, so the test needs no button type. The
    // result is not checked here: a click that fails to arrive shows up as a missing entry in
    // senders, whose order must also match the order of the clicks.
    QMetaObject::invokeMethod(commands.button("B_Visualiza"), "click");
    QMetaObject::invokeMethod(commands.button("B_Imprime"), "click");
    EXPECT_EQ(commands.senders, (QList<QObject *>{commands.button("B_Visualiza"), commands.button("B_Imprime")}));
}

} // namespace
