// The stock window's code fields: the check on leaving each one, F3 and the search buttons
// opening the right list, and what a choice writes back, on a small plant.

#include "est03/lookup/PesquisaGlobal5.h"
#include "est03/lookup/PesquisaGlobal5Report.h"
#include "est03/lookup/PesquisaMultiplaSelecao5.h"
#include "est03/plugin/Lifecycle.h"
#include "est03/shell/LibraryState.h"
#include "platform/ui/LibraryApplication.h"
#include "platform/ui/grid/QueryTableModel.h"

#include "tests/est03/stock/StockWindowFixture.h"
#include "tests/support/ModalWatcher.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QToolButton>

#include <vector>

using namespace vorna;
using namespace vorna::est03;

namespace {

// Drives the stock window as a user does: a test types into a field and leaves it with Tab, or
// opens a search with F3 or a button, then reads the description label, the field's text, the
// focus and the recorded messages. SetUp puts a small plant into the host tables before a test
// opens the window, and TearDown takes the window down before the library. The steps of a test
// share one window, so a company, line or conservation type entered earlier still narrows later
// checks and lists, and the order of the steps matters.
class Lookups : public StockWindowTest
{
protected:
    void SetUp() override
    {
        StockWindowTest::SetUp();
        plugin::loadLibrary();
        // The first value is the row's key and the second the code a user types. Products refer to
        // the key, so the product with SEQUENCIAL_LINHA 2 belongs to the line typed as 102.
        hostExec("INSERT INTO VORNA_VEN.LINHA VALUES (1, '101', 'Bovinos Resfriados')");
        hostExec("INSERT INTO VORNA_VEN.LINHA VALUES (2, '102', 'Bovinos Congelados')");
        hostExec("INSERT INTO VORNA_VEN.TIPO_CONSERVACAO VALUES (1, 'Resfriado')");
        hostExec("INSERT INTO VORNA_VEN.TIPO_CONSERVACAO VALUES (2, 'Congelado')");
        hostExec("INSERT INTO VORNA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, SEQUENCIAL_LINHA, "
                 "ID_TIPO_CONSERVACAO, TIPO_CLASSIFICACAO) VALUES (1, '1001', 'Picanha', 1, 1, 'CSO')");
        hostExec("INSERT INTO VORNA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, SEQUENCIAL_LINHA, "
                 "ID_TIPO_CONSERVACAO, TIPO_CLASSIFICACAO) VALUES (2, '2002', 'Acém congelado', 2, 2, 'CSO')");
        hostExec("INSERT INTO VORNA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA, DESCRICAO, "
                 "NUMERO_REFERENCIA_CLIENTE) VALUES (500, 1, 'Pedido Mercado Central', 'MC-1')");
        hostExec("INSERT INTO VORNA_VEN.PRODUTO_MIX VALUES (7, 'Mix Churrasco')");
        // The id 900 and the typed code 4401 differ on purpose of the address test, which types
        // the code and expects the id to be kept.
        hostExec("INSERT INTO VORNA_MAT.ENDERECO_ALMOXARIFADO VALUES (900, 10, 2, 4401, 'Rua 4 Coluna 4', 1)");
        hostExec("INSERT INTO VORNA_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, CODIGO_EMPRESA, NUMERO_ORDEM, "
                 "DATA_COMPRA) VALUES (1, 1, 1, 46000)");
        // Number and id are the same, and the date grows with them: lot 31 falls on day 46031 and
        // lot 33 on 46033. That makes 33 the latest and fixes the order in which the lot search
        // lists them.
        for (int lote : {31, 32, 33})
            hostExec("INSERT INTO VORNA_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, NUMERO_LOTE, DATA, "
                     "SEQUENCIA) VALUES (:I, 1, :N, :D, 1)",
                     {lote, lote, 46000 + lote});
        hostExec("INSERT INTO VORNA_MAT.ESPECIE VALUES ('TR', 'Transferência')");
        hostExec("INSERT INTO VORNA_MAT.ESPECIE VALUES ('VD', 'Venda')");
    }

    // Undoes SetUp in reverse: the window goes while the library is still loaded, then the
    // library, and the base fixture last.
    void TearDown() override
    {
        window.reset();
        // The library is finalized only while its data module still exists.
        if (shell::DataModule_Library())
            plugin::finalizeLibrary();
        StockWindowTest::TearDown();
    }

    /// Types into a field and leaves it for the next one, as Tab does. The window is made
    /// active again first, as it is for a user once a search window has closed.
    void leave(QWidget *field, const QString &typed)
    {
        // A failed ASSERT returns from this helper alone; the calling test carries on with its
        // next line.
        ASSERT_TRUE(showActive(*window));
        typeInto(field, typed);
        // The Tab moves the focus away, and that is what sets off the field's check.
        QTest::keyClick(field, Qt::Key_Tab);
    }
};

} // namespace

TEST_F(Lookups, EveryCodeCheckDescribesItsCode)
{
    open();
    struct Case
    {
        const char *field;
        const char *typed;
        const char *label;
        const char *expected;
        // What the field holds after the check: an unknown code stays as typed, while an empty
        // text or a lone "-" turns into "0".
        const char *fieldAfter;
    };
    // The rows run in order on the same window. Line and conservation type are back at "0" before
    // product 1001 is checked, and the company is back at "0" before the warehouses, so no earlier
    // filter can refuse them.
    const Case cases[] = {
        {"edt_empresa", "9", "Label4", "", "9"},
        {"edt_empresa", "2", "Label4", "Carnes do Sul", "2"},
        {"edt_empresa", "", "Label4", "<Todas>", "0"},
        {"edLinha", "555", "lblLinha", "", "555"},
        {"edLinha", "102", "lblLinha", "Bovinos Congelados", "102"},
        {"edLinha", "0", "lblLinha", "<Todas>", "0"},
        {"edCamara", "6", "lblCamara", "Câmara Comum", "6"},
        {"edCamara", "-1", "lblCamara", "<Sem Câmara>", "-1"},
        {"edCamara", "-", "lblCamara", "<Todas>", "0"},
        {"edCamara", "", "lblCamara", "<Todas>", "0"},
        {"edCamara", "99", "lblCamara", "", "99"},
        {"edContrato", "500", "lblContrato", "Pedido Mercado Central", "500"},
        {"edContrato", "-1", "lblContrato", " <Sem Contrato>", "-1"},
        {"edContrato", "-", "lblContrato", "<Todos>", "0"},
        {"edtConservacao", "2", "txtConservacao", "Congelado", "2"},
        {"edtConservacao", "0", "txtConservacao", "<Todos>", "0"},
        {"EdtProduto", "1001", "Label8", "Picanha", "1001"},
        {"EdtProduto", "", "Label8", "<Todos>", "0"},
        {"Edt_Almoxarifado", "", "lbl_AlmoxarifadoDescricao", "<Todos>", "0"},
        {"Edt_Almoxarifado", "10", "lbl_AlmoxarifadoDescricao", "Expedição Central", "10"},
    };
    RecordingDialogs messages;
    for (const Case &c : cases) {
        auto *field = window->findChild<QLineEdit *>(c.field);
        auto *label = window->findChild<QLabel *>(c.label);
        ASSERT_TRUE(field && label) << c.field;
        // A marker text proves that this check wrote the label. Without it, two rows in a row that
        // expect "<Todas>" would pass even if the second check did nothing.
        label->setText("antes");
        leave(field, QString::fromUtf8(c.typed));
        EXPECT_EQ(label->text(), QString::fromUtf8(c.expected)) << c.field << " " << c.typed;
        EXPECT_EQ(field->text(), QString::fromUtf8(c.fieldAfter)) << c.field << " " << c.typed;
    }
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(Lookups, UnknownCodesAreToldAndKeepTheFocus)
{
    open();
    RecordingDialogs messages;
    // Product of another line: told, back to "0", focus back, description kept.
    leave(ui().edLinha, "101");
    leave(ui().EdtProduto, "1001");
    leave(ui().edLinha, "102");
    leave(ui().EdtProduto, "1001");
    EXPECT_EQ(ui().EdtProduto->text(), "0");
    EXPECT_EQ(ui().Label8->text(), "Picanha");
    EXPECT_EQ(focused(), "EdtProduto");
    // Warehouse of another company.
    leave(ui().edt_empresa, "1");
    // Warehouse 20 exists but belongs to company 2, so it is refused under company 1.
    leave(ui().Edt_Almoxarifado, "20");
    EXPECT_EQ(focused(), "Edt_Almoxarifado");
    EXPECT_TRUE(ui().lbl_AlmoxarifadoDescricao->text().isEmpty());
    // The refused field still has the focus, so a warehouse that company 1 does have is entered
    // before moving on to the mix.
    leave(ui().Edt_Almoxarifado, "10");
    // Mix: only while the filter is on.
    leave(ui().edtMixProduto, "8");
    // The code 8 was already typed once with the filter off and is typed again with it on. Only
    // the second try may add a message, which the list of three texts below confirms.
    ui().ckbMixProduto->setChecked(true);
    leave(ui().edtMixProduto, "8");
    EXPECT_TRUE(ui().edtMixProduto->text().isEmpty());
    leave(ui().edtMixProduto, "7");
    EXPECT_EQ(ui().txtMixProduto->text(), "Mix Churrasco");

    QStringList texts;
    for (const RecordedMessage &m : messages.messages) {
        EXPECT_EQ(m.kind, ui::MessageKind::Warning);
        texts << m.text;
    }
    // One message for each refused code, in the order of the steps: product, warehouse, mix.
    EXPECT_EQ(texts, (QStringList{"Produto não encontrado para esta linha ou não cadastrado no sistema!",
                                  "Almoxarifado não localizado!",
                                  "Mix de Produto não encontrado ou não cadastrado no sistema!"}));
    EXPECT_EQ(messages.messages[1].title, "..:: Atenção ::..");
}

TEST_F(Lookups, TheAddressCheckKeepsTheAddressId)
{
    open();
    chooseGrouping(14);
    leave(ui().edCamara, "6");
    RecordingDialogs messages;
    leave(ui().Edt_Endereco, "4401");
    EXPECT_EQ(ui().Lbl_Endereco->text(), "Rua 4 Coluna 4");
    // The window keeps the id of the row found, 900, not the typed code 4401.
    EXPECT_EQ(window->V_Id_EnderecoAlmoxarifado, "900");
    leave(ui().Edt_Endereco, "4402");
    // A refused code also clears the id, so the 900 of the address before it cannot remain in use.
    EXPECT_EQ(window->V_Id_EnderecoAlmoxarifado, "0");
    EXPECT_TRUE(ui().Lbl_Endereco->text().isEmpty());
    EXPECT_EQ(focused(), "Edt_Endereco");
    // An ASSERT, because the next line reads the first message and needs it to be there.
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].text, "Endereço inválido ou não cadastrado.");
    // Not a number (pasted past the key filter): all addresses.
    ui().Edt_Endereco->setText("x");
    // The refusal left the focus in this field, so Tab alone is enough to leave it and run the
    // check on "x".
    QTest::keyClick(ui().Edt_Endereco, Qt::Key_Tab);
    EXPECT_EQ(ui().Edt_Endereco->text(), "0");
    EXPECT_EQ(ui().Lbl_Endereco->text(), "<Todos>");
}

TEST_F(Lookups, LeavingTheCompanyLoadsItsDefaultWarehouse)
{
    hostExec("INSERT INTO VORNA_VEN.PARAMETROS (CODIGO_EMPRESA, ALMOXARIFADO_PADRAO) VALUES (2, 20)");
    open();
    EXPECT_EQ(ui().Edt_Almoxarifado->text(), "10");
    EXPECT_TRUE(ui().pnlLote->isVisible());
    // Cleared first, so that the 20 expected next can only come from leaving the company field.
    leave(ui().Edt_Almoxarifado, "0");
    leave(ui().edt_empresa, "2");
    EXPECT_EQ(ui().Edt_Almoxarifado->text(), "20");
    EXPECT_EQ(ui().lbl_AlmoxarifadoDescricao->text(), "Depósito Sul");
    EXPECT_FALSE(ui().pnlLote->isVisible());
    // Company "0" brings back warehouse 10 and the lot panel, the same state as when the window
    // opened.
    leave(ui().edt_empresa, "0");
    EXPECT_EQ(ui().Edt_Almoxarifado->text(), "10");
    EXPECT_TRUE(ui().pnlLote->isVisible());
}

TEST_F(Lookups, BadCodesRaiseTheConversionErrorAndChangeNothingElse)
{
    open();
    QStringList errors;
    // Errors thrown by the window's event code end up in this handler, in the order they happen,
    // instead of reaching the test.
    ui::LibraryApplication::instance().setExceptionHandler(
        [&](const std::exception &e) { errors << QString::fromUtf8(e.what()); });
    // Pasted text skips the key filter.
    ui().edCamara->setFocus();
    ui().edCamara->setText("5-");
    // Moving the focus on is what leaves the chamber field and raises the first error. The same
    // pattern follows for the conservation type, whose text is set before it gets the focus and
    // checked when the company takes it.
    ui().edContrato->setFocus();
    ui().edtConservacao->setText("1x");
    ui().edtConservacao->setFocus();
    ui().edt_empresa->setFocus();
    ui().edt_empresa->setText("abc");
    ui().b_Contrato->click();
    // The handler holds a reference to the local list, so it is removed before that list goes out
    // of scope.
    ui::LibraryApplication::instance().setExceptionHandler({});
    // The chamber and conservation texts on leaving; the company on leaving and again when
    // the contract search needs it.
    EXPECT_EQ(errors, (QStringList{"'5-' is not a valid integer value", "'1x' is not a valid integer value",
                                   "'abc' is not a valid integer value", "'abc' is not a valid integer value"}));
    EXPECT_EQ(ui().edCamara->text(), "5-");
    EXPECT_EQ(ui().lblCamara->text(), "<Todas>");
}

namespace {

// What a search showed: the dialog's name and its list's column titles and first column.
struct Shown
{
    QString dialog;
    QStringList titles;
    QStringList codes;
};

// Copies the titles and the first column out of the grid, so the result can be compared after the
// dialog has closed.
Shown look(lookup::SearchDialog &d)
{
    Shown s{d.objectName(), {}, {}};
    ui::grid::QueryTableModel &m = d.gridModel();
    for (int c = 0; c < m.columnCount(); ++c)
        s.titles << m.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    for (int r = 0; r < m.rowCount(); ++r)
        s.codes << m.data(m.index(r, 0)).toString();
    return s;
}

} // namespace

TEST_F(Lookups, F3OpensEachFieldsListAndTheChoiceComesBack)
{
    open();
    struct Case
    {
        const char *field;
        Shown expected;
        int pick;                 // row chosen
        const char *label;
        const char *description;  // after the choice
    };
    const Case cases[] = {
        {"edt_empresa", {"F_PesquisaGlobal5", {"Código Empresa", "Razão Social"}, {"1", "2"}}, 0, "Label4",
         "Frigorífico Vale Verde"},
        {"edLinha", {"F_PesquisaGlobal5", {"Código", "Linha"}, {"0", "102", "101"}}, 1, "lblLinha",
         "Bovinos Congelados"},
        {"edCamara", {"F_PesquisaGlobal5", {"Código", "Câmara", "Número Câmara"}, {"0", "-1", "6", "5", "7"}}, 2,
         "lblCamara", "Câmara Comum"},
        {"edContrato", {"F_PesquisaGlobal5", {"Id", "Ordem venda", "Número ref."}, {"0", "-1", "500"}}, 1,
         "lblContrato", " <Sem Contrato>"},
        {"edtConservacao", {"F_PesquisaGlobal5", {"Código", "Descrição"}, {"1", "2"}}, 1, "txtConservacao",
         "Congelado"},
        // Line 102, conserved frozen.
        {"EdtProduto", {"F_PesquisaGlobal5", {"Código Produto", "Descrição"}, {"0", "2002"}}, 1, "Label8",
         "Acém congelado"},
    };
    for (const Case &c : cases) {
        auto *field = window->findChild<QLineEdit *>(c.field);
        ASSERT_TRUE(showActive(*window));
        field->setFocus();
        Shown shown;
        {
            // The watcher must exist before the key press, because the modal dialog holds up that
            // call until the callback closes it. The list is read before B_OK ends the dialog.
            ModalWatcher watcher([&](QWidget *w) {
                auto &d = *qobject_cast<lookup::SearchDialog *>(w);
                shown = look(d);
                d.setCurrentRow(c.pick);
                d.B_OK->click();
            });
            QTest::keyClick(field, Qt::Key_F3);
            EXPECT_EQ(watcher.leftOpen, 0);
        }
        EXPECT_EQ(shown.dialog, c.expected.dialog) << c.field;
        EXPECT_EQ(shown.titles, c.expected.titles) << c.field;
        EXPECT_EQ(shown.codes, c.expected.codes) << c.field;
        EXPECT_EQ(window->findChild<QLabel *>(c.label)->text(), QString::fromUtf8(c.description)) << c.field;
    }
    // The warehouses of every company, in the report search.
    leave(ui().edt_empresa, "0");
    Shown warehouses;
    {
        ModalWatcher watcher([&](QWidget *w) {
            // Runs the events still queued before the list is read.
            QCoreApplication::processEvents();
            auto &d = *qobject_cast<lookup::TF_PesquisaGlobal5Report *>(w);
            warehouses = look(d);
            d.setCurrentRow(1);
            d.B_OK->click();
        });
        QTest::keyClick(ui().Edt_Almoxarifado, Qt::Key_F3);
    }
    EXPECT_EQ(warehouses.dialog, "F_PesquisaGlobal5Report");
    EXPECT_EQ(warehouses.titles, (QStringList{"Código", "Descrição"}));
    EXPECT_EQ(warehouses.codes, (QStringList{"10", "20"}));
    EXPECT_EQ(ui().Edt_Almoxarifado->text(), "20");
    EXPECT_EQ(ui().lbl_AlmoxarifadoDescricao->text(), "Depósito Sul");
    // One company's one warehouse is confirmed at once.
    leave(ui().edt_empresa, "2");
    // Cleared first, so that the 20 expected below comes from the search and not from the choice
    // made before.
    leave(ui().Edt_Almoxarifado, "0");
    {
        ModalWatcher watcher;
        ui().b_almoxarifado->click();
    }
    EXPECT_EQ(ui().Edt_Almoxarifado->text(), "20");

    // The product list follows the line and the conservation type.
    leave(ui().edLinha, "101");
    // Type 2 is still set from the table above and would keep out 1001, which has type 1.
    leave(ui().edtConservacao, "0");
    Shown products;
    {
        ModalWatcher watcher([&](QWidget *w) {
            auto &d = *qobject_cast<lookup::SearchDialog *>(w);
            products = look(d);
            d.B_Cancela->click();
        });
        ui().SpeedButton1->click();
    }
    EXPECT_EQ(products.codes, (QStringList{"0", "1001"}));
    EXPECT_EQ(ui().EdtProduto->text(), "2002"); // a cancelled search changes nothing
}

TEST_F(Lookups, LotsAndSpeciesAreAppended)
{
    open();
    // A lot typed by hand, not one of those inserted; it must stay as the first line when choices
    // are added.
    ui().memoLoteAbate->setPlainText("12");
    // The rows are copied: a braced list's array ends with the call that names it, before
    // the dialog shows.
    const auto choose = [](std::vector<int> rows) {
        return ModalWatcher([rows](QWidget *w) {
            auto &d = *qobject_cast<lookup::TF_PesquisaMultiplaSelecao5 *>(w);
            // Select adds to the rows already selected, so rows 0 and 2 end up chosen together.
            for (int row : rows)
                d.grid()->selectionModel()->select(d.grid()->model()->index(row, 0),
                                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
            d.B_OK->click();
        });
    };
    {
        auto watcher = choose({0, 2}); // latest first: 33, 32, 31
        ui().btnLoteAbate->click();
    }
    {
        // Row 1 is lot 32. It lands after 33 and 31, which shows that a second search adds to the
        // end and does not sort.
        auto watcher = choose({1});
        QTest::keyClick(ui().memoLoteAbate, Qt::Key_F3);
    }
    EXPECT_EQ(ui().memoLoteAbate->toPlainText(), "12\n33\n31\n32");
    {
        auto watcher = choose({1});
        ui().btnEspecieMovimento->click();
    }
    EXPECT_EQ(ui().edtEspecieMovimento->toPlainText(), "VD");
    // The search was opened by its button, yet the focus ends in the memo that received the
    // choice.
    EXPECT_EQ(window->focusWidget(), ui().edtEspecieMovimento);
}
