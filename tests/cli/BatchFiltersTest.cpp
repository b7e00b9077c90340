// The filters est03 sets on the stock window, read back from its controls: each option in
// its field with the field's check run (descriptions, panels), and the window's own rules
// applied as a user's clicks apply them.
#include "cli/batch/BatchFilters.h"
#include "cli/batch/BatchOptions.h"
#include "est03/plugin/Lifecycle.h"
#include "est03/shell/LibraryState.h"
#include "platform/text/DateTime.h"

#include "tests/cli/BatchArgs.h"
#include "tests/est03/stock/StockWindowFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <functional>

using namespace vorna;
using vorna::est03::stock::TF_REstoqueGeral;

namespace {

class BatchFiltersTest : public StockWindowTest
{
protected:
    void SetUp() override
    {
        StockWindowTest::SetUp();
        est03::plugin::loadLibrary();
        hostExec("INSERT INTO VORNA_VEN.LINHA VALUES (1, '101', 'Bovinos Resfriados')");
        hostExec("INSERT INTO VORNA_VEN.TIPO_CONSERVACAO VALUES (2, 'Congelado')");
        hostExec("INSERT INTO VORNA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, SEQUENCIAL_LINHA, "
                 "ID_TIPO_CONSERVACAO, TIPO_CLASSIFICACAO) VALUES (1, '1001', 'Picanha', 1, 2, 'CSO')");
        hostExec("INSERT INTO VORNA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA, DESCRICAO, "
                 "NUMERO_REFERENCIA_CLIENTE) VALUES (500, 1, 'Pedido Mercado Central', 'MC-1')");
        hostExec("INSERT INTO VORNA_VEN.PRODUTO_MIX VALUES (7, 'Mix Churrasco')");
        hostExec("INSERT INTO VORNA_MAT.ENDERECO_ALMOXARIFADO VALUES (900, 10, 2, 4401, 'Rua 4 Coluna 4', 1)");
    }

    void TearDown() override
    {
        window.reset();
        if (est03::shell::DataModule_Library())
            est03::plugin::finalizeLibrary();
        StockWindowTest::TearDown();
    }

    /// Opens the window and sets the filters of the command line's options.
    void applyArgs(const char *args)
    {
        QString error;
        bool help = false;
        const auto options = cli::parseBatchOptions(batchArgs(args), &error, &help);
        ASSERT_TRUE(options) << error.toStdString();
        open();
        cli::applyBatchFilters(*window, *options);
    }
};

struct FilterCase
{
    const char *name;
    const char *args;
    std::function<void(const TF_REstoqueGeral &)> check; // EXPECTs on the controls
};

void PrintTo(const FilterCase &c, std::ostream *os)
{
    *os << c.name << ": " << c.args;
}

class BatchFilterTable : public BatchFiltersTest, public ::testing::WithParamInterface<FilterCase>
{
};

TEST_P(BatchFilterTable, SetsTheControls)
{
    RecordingDialogs dialogs;
    applyArgs(GetParam().args);
    GetParam().check(*window);
    for (const RecordedMessage &m : dialogs.messages)
        ADD_FAILURE() << "message shown: " << m.text.toStdString();
}

using W = const TF_REstoqueGeral &;

QString text(const QLineEdit *e)
{
    return e->text();
}

std::array<bool, 4> classes(W w)
{
    return {w.ui.chkTendal->isChecked(), w.ui.chkDesossa->isChecked(), w.ui.chkMiudos->isChecked(),
            w.ui.chkSubProduto->isChecked()};
}

INSTANTIATE_TEST_SUITE_P(
    Table, BatchFilterTable,
    ::testing::Values(
        FilterCase{"noOptionsLeaveTheWindowAsItOpens", "",
                   [](W w) {
                       EXPECT_EQ(text(w.ui.edt_empresa), "0");
                       EXPECT_EQ(text(w.ui.Edt_Almoxarifado), "10"); // the session company's default
                       EXPECT_EQ(w.ui.cmbQuebra->currentIndex(), 0);
                       EXPECT_EQ(w.ui.rgTipoRelatorio->itemIndex(), 1);
                       EXPECT_EQ(w.ui.rgOrdenacao->itemIndex(), 0);
                       EXPECT_EQ(w.ui.grpbxProducaoBloqueada->itemIndex(), 0);
                       EXPECT_EQ(classes(w), (std::array{true, true, true, true}));
                       EXPECT_FALSE(w.ui.ckbMixProduto->isChecked());
                       EXPECT_EQ(text(w.ui.EdtDiasEstoqueFim), "9999");
                   }},
        FilterCase{"companyDescribedWithItsLotPanel", "--company 2",
                   [](W w) {
                       EXPECT_EQ(text(w.ui.edt_empresa), "2");
                       EXPECT_EQ(w.ui.Label4->text(), "Carnes do Sul");
                       EXPECT_TRUE(w.ui.pnlLote->isHidden());
                   }},
        FilterCase{"warehouseAfterItsCompany", "--company 2 --warehouse 20",
                   [](W w) {
                       EXPECT_EQ(text(w.ui.Edt_Almoxarifado), "20");
                       EXPECT_EQ(w.ui.lbl_AlmoxarifadoDescricao->text(), "Depósito Sul");
                   }},
        FilterCase{"codesDescribed", "--line 101 --chamber -1 --contract 500 --conservation 2 --product 1001",
                   [](W w) {
                       EXPECT_EQ(w.ui.lblLinha->text(), "Bovinos Resfriados");
                       EXPECT_EQ(text(w.ui.edCamara), "-1");
                       EXPECT_EQ(w.ui.lblCamara->text(), "<Sem Câmara>");
                       EXPECT_EQ(w.ui.lblContrato->text(), "Pedido Mercado Central");
                       EXPECT_EQ(w.ui.txtConservacao->text(), "Congelado");
                       EXPECT_EQ(w.ui.Label8->text(), "Picanha");
                   }},
        FilterCase{"mixTurnsItsFilterOn", "--mix 7",
                   [](W w) {
                       EXPECT_TRUE(w.ui.ckbMixProduto->isChecked());
                       EXPECT_EQ(text(w.ui.edtMixProduto), "7");
                       EXPECT_EQ(w.ui.txtMixProduto->text(), "Mix Churrasco");
                   }},
        FilterCase{"listsOneItemALine", "--sif 12,34 --species TR,VD --lots 31,32",
                   [](W w) {
                       EXPECT_EQ(w.ui.MemoSIF->toPlainText(), "12\n34");
                       EXPECT_EQ(w.ui.edtEspecieMovimento->toPlainText(), "TR\nVD");
                       EXPECT_EQ(w.ui.memoLoteAbate->toPlainText(), "31\n32");
                   }},
        FilterCase{"oneClassWithoutTheCycle", "--classes subproduto",
                   [](W w) { EXPECT_EQ(classes(w), (std::array{false, false, false, true})); }},
        FilterCase{"twoClasses", "--classes tendal,miudos",
                   [](W w) { EXPECT_EQ(classes(w), (std::array{true, false, true, false})); }},
        FilterCase{"baseDateLeavesBlockedProductionOut", "--base-date 2026-11-30",
                   [](W w) {
                       EXPECT_TRUE(w.ui.ckbDataBase->isChecked());
                       EXPECT_EQ(w.ui.edtDataBase->value(), text::toDays(QDate(2026, 11, 30)));
                       EXPECT_EQ(w.ui.grpbxProducaoBloqueada->itemIndex(), 1);
                   }},
        FilterCase{"blockedChosenOverTheBaseDate", "--base-date 2026-11-30 --blocked only",
                   [](W w) { EXPECT_EQ(w.ui.grpbxProducaoBloqueada->itemIndex(), 2); }},
        FilterCase{"periodsAgeAndAvailability",
                   "--production 2026-10-01 2026-10-31 --packing 2026-10-05 2026-11-02 --age 5 45 --available-only",
                   [](W w) {
                       EXPECT_TRUE(w.ui.Chk_Periodo->isChecked());
                       EXPECT_TRUE(w.ui.DT_Inicial->isEnabled());
                       EXPECT_EQ(w.ui.DT_Inicial->value(), text::toDays(QDate(2026, 10, 1)));
                       EXPECT_EQ(w.ui.DT_Final->value(), text::toDays(QDate(2026, 10, 31)));
                       EXPECT_TRUE(w.ui.chk_dataEmbalagem->isChecked());
                       EXPECT_EQ(w.ui.DT_EmbalagemInicio->value(), text::toDays(QDate(2026, 10, 5)));
                       EXPECT_EQ(w.ui.DT_EmbalagemFim->value(), text::toDays(QDate(2026, 11, 2)));
                       EXPECT_EQ(text(w.ui.EdtDiasEstoqueIni), "5");
                       EXPECT_EQ(text(w.ui.EdtDiasEstoqueFim), "45");
                       EXPECT_TRUE(w.ui.chkListarSomenteCaixasDisponivel->isChecked());
                   }},
        FilterCase{"analyticSplitByDescription", "--grouping 9 --analytic --split-addressed --order description",
                   [](W w) {
                       EXPECT_EQ(w.ui.cmbQuebra->currentIndex(), 9);
                       EXPECT_EQ(w.ui.rgTipoRelatorio->itemIndex(), 0);
                       EXPECT_EQ(w.ui.rgOrdenacao->itemIndex(), 1);
                       EXPECT_TRUE(w.ui.chkAgruparEnderecadas->isEnabled());
                       EXPECT_TRUE(w.ui.chkAgruparEnderecadas->isChecked());
                       EXPECT_TRUE(w.ui.Pnl_CamaraEndereco->isHidden());
                   }},
        FilterCase{"positionsInAChamberThatHasThem", "--chamber 5 --grouping 14 --street 4 --column 3 --level 2 --apt 1",
                   [](W w) {
                       EXPECT_FALSE(w.ui.Pnl_CamaraEndereco->isHidden());
                       EXPECT_FALSE(w.ui.Pnl_EstruturaEndereco->isHidden());
                       EXPECT_TRUE(w.ui.Pnl_Endereco->isHidden());
                       EXPECT_EQ(text(w.ui.Edt_CamaraRua), "4");
                       EXPECT_EQ(text(w.ui.Edt_CamaraColuna), "3");
                       EXPECT_EQ(text(w.ui.Edt_CamaraNivel), "2");
                       EXPECT_EQ(text(w.ui.Edt_CamaraApto), "1");
                       EXPECT_EQ(text(w.ui.Edt_Endereco), "0");
                   }},
        FilterCase{"addressCodeInAChamberWithout", "--chamber 6 --grouping 14 --address 4401",
                   [](W w) {
                       EXPECT_FALSE(w.ui.Pnl_Endereco->isHidden());
                       EXPECT_EQ(text(w.ui.Edt_Endereco), "4401");
                       EXPECT_EQ(w.ui.Lbl_Endereco->text(), "Rua 4 Coluna 4");
                       EXPECT_EQ(w.V_Id_EnderecoAlmoxarifado, "900");
                       EXPECT_FALSE(w.ui.chkAgruparEnderecadas->isEnabled());
                   }}),
    [](const auto &p) { return std::string(p.param.name); });

// A code the window refuses is told as the window tells the user, and stays in its field.
TEST_F(BatchFiltersTest, RefusedCodeIsTold)
{
    RecordingDialogs dialogs;
    applyArgs("--warehouse 99");
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text, "Almoxarifado não localizado!");
    EXPECT_EQ(window->ui.Edt_Almoxarifado->text(), "99");
}

// The run moves the focus before it reads the fields; no field left earlier is left again,
// which would rerun its check over what was set after it (the company's default warehouse).
TEST_F(BatchFiltersTest, FocusMovedByTheRunKeepsTheFields)
{
    RecordingDialogs dialogs;
    applyArgs("--company 1 --warehouse 0");
    window->ui.edtEspecieMovimento->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(window->ui.Edt_Almoxarifado->text(), "0");
    EXPECT_EQ(window->ui.lbl_AlmoxarifadoDescricao->text(), "<Todos>");
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

} // namespace
