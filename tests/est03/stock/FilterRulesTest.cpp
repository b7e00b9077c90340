// The filter panel's rules while the user edits: the product-class cycle, the periods, the base
// date and blocked production, the product mix, the grouping of addressed labels, the address
// panel per chamber, the key filters, the stock-age fields, the memos where Enter moves on.

#include "tests/est03/stock/StockWindowFixture.h"

#include "platform/text/DateTime.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace {

using vorna::ui::controls::TRadioGroup;

// The user clicks an item of a radio group, on its round mark.
void clickItem(TRadioGroup *group, int item)
{
    // The item number indexes the buttons in the order findChildren() returns them, so the group
    // has to create its buttons in item order. The click goes near the left edge because a radio
    // button ignores clicks beyond its mark and label, and the middle of a wide button may lie
    // there.
    QRadioButton *button = group->findChildren<QRadioButton *>()[item];
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// The names of the cases tell which class is unchecked last, since that click decides which class
// is checked in its place.
struct ClassCase
{
    const char *name;
    std::vector<int> unchecked; // classes unchecked in this order (0 Tendal .. 3 Sub-Produto)
    std::array<bool, 4> after;
};

void PrintTo(const ClassCase &c, std::ostream *os)
{
    *os << c.name;
}

class ClassCycle : public StockWindowTest, public ::testing::WithParamInterface<ClassCase>
{
};

// For {1, 2, 3, 0} the first three clicks leave only Tendal checked. Unchecking Tendal would leave
// none, so the next class, Desossa, comes on. From Sub-Produto, the last, the cycle wraps round to
// Tendal.
TEST_P(ClassCycle, NeverLeavesAllFourUnchecked)
{
    open();
    const std::array<QCheckBox *, 4> classes = {ui().chkTendal, ui().chkDesossa, ui().chkMiudos, ui().chkSubProduto};
    // A click toggles, so this unchecks only because every class starts checked and appears at
    // most once in a case.
    for (int c : GetParam().unchecked)
        QTest::mouseClick(classes[c], Qt::LeftButton);
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(classes[c]->isChecked(), GetParam().after[c]) << classes[c]->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, ClassCycle,
    ::testing::Values(ClassCase{"threeLeftAsTheyAre", {0, 1, 2}, {false, false, false, true}},
                      ClassCase{"tendalLastChecksDesossa", {1, 2, 3, 0}, {false, true, false, false}},
                      ClassCase{"desossaLastChecksMiudos", {0, 2, 3, 1}, {false, false, true, false}},
                      ClassCase{"miudosLastChecksSubProduto", {0, 1, 3, 2}, {false, false, false, true}},
                      ClassCase{"subProdutoLastChecksTendal", {0, 1, 2, 3}, {true, false, false, false}}),
    [](const auto &p) { return std::string(p.param.name); });

TEST_F(StockWindowTest, PeriodsEnableTheirDatesWhileChecked)
{
    open();
    QTest::mouseClick(ui().Chk_Periodo, Qt::LeftButton);
    EXPECT_TRUE(ui().DT_Inicial->isEnabled());
    EXPECT_TRUE(ui().DT_Final->isEnabled());
    // The two periods are independent: checking one must not open the other's dates, and
    // unchecking it below must not close them.
    EXPECT_FALSE(ui().DT_EmbalagemInicio->isEnabled());
    QTest::mouseClick(ui().chk_dataEmbalagem, Qt::LeftButton);
    EXPECT_TRUE(ui().DT_EmbalagemInicio->isEnabled());
    EXPECT_TRUE(ui().DT_EmbalagemFim->isEnabled());
    QTest::mouseClick(ui().Chk_Periodo, Qt::LeftButton);
    EXPECT_FALSE(ui().DT_Inicial->isEnabled());
    EXPECT_FALSE(ui().DT_Final->isEnabled());
    EXPECT_TRUE(ui().DT_EmbalagemFim->isEnabled());
}

class BaseDate : public StockWindowTest, public ::testing::WithParamInterface<int>
{
};

// Whatever was chosen for blocked production, the base date switches it to "Não Listar";
// unchecking the base date leaves that choice and empties the date.
TEST_P(BaseDate, SwitchesBlockedProductionToNaoListar)
{
    open();
    // The starting choice is the parameter, so the switch to item 1 is tried from each of the
    // three items, including item 1 itself.
    clickItem(ui().grpbxProducaoBloqueada, GetParam());
    QTest::mouseClick(ui().ckbDataBase, Qt::LeftButton);
    EXPECT_TRUE(ui().edtDataBase->isEnabled());
    EXPECT_EQ(ui().grpbxProducaoBloqueada->itemIndex(), 1);
    // The half day added is noon: the field takes a value with a time part and still shows the
    // date alone.
    ui().edtDataBase->setValue(vorna::text::toDays(QDate(2026, 11, 30)) + 0.5);
    EXPECT_EQ(ui().edtDataBase->text(), "30/11/2026");
    // Choose again while the base date is on, so that the last line can tell "left alone" from
    // "reset to item 1". For parameters 0 and 2 the two outcomes differ.
    clickItem(ui().grpbxProducaoBloqueada, GetParam());
    QTest::mouseClick(ui().ckbDataBase, Qt::LeftButton);
    EXPECT_FALSE(ui().edtDataBase->isEnabled());
    // Zero stands for no date, and the field shows it as empty text, not as the date that day
    // number zero would give.
    EXPECT_EQ(ui().edtDataBase->value(), 0);
    EXPECT_TRUE(ui().edtDataBase->text().isEmpty());
    EXPECT_EQ(ui().grpbxProducaoBloqueada->itemIndex(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Table, BaseDate, ::testing::Values(0, 1, 2), [](const auto &p) {
    return std::string(std::array{"listar", "naoListar", "listaSomenteBloqueadas"}[std::size_t(p.param)]);
});

TEST_F(StockWindowTest, ProductMixOpensAndClosesItsField)
{
    open();
    QTest::mouseClick(ui().ckbMixProduto, Qt::LeftButton);
    EXPECT_FALSE(ui().edtMixProduto->isReadOnly());
    // The colours are compared with the window's own palette, so the test holds under any theme:
    // the field looks like an input while open and like the window's buttons while read-only.
    EXPECT_EQ(ui().edtMixProduto->palette().color(QPalette::Base), window->palette().color(QPalette::Base));
    EXPECT_TRUE(ui().btnMixProduto->isEnabled());
    EXPECT_TRUE(ui().txtMixProduto->isVisible());
    // Fill both texts first, or the checks for emptiness after the second click would pass without
    // any clearing.
    ui().edtMixProduto->setText("3");
    ui().txtMixProduto->setText("Mix Exportação");
    QTest::mouseClick(ui().ckbMixProduto, Qt::LeftButton);
    EXPECT_TRUE(ui().edtMixProduto->isReadOnly());
    EXPECT_EQ(ui().edtMixProduto->palette().color(QPalette::Base), window->palette().color(QPalette::Button));
    EXPECT_TRUE(ui().edtMixProduto->text().isEmpty());
    EXPECT_TRUE(ui().txtMixProduto->text().isEmpty());
    EXPECT_FALSE(ui().btnMixProduto->isEnabled());
    EXPECT_FALSE(ui().txtMixProduto->isVisible());
    QTest::mouseClick(ui().ckbMixProduto, Qt::LeftButton);
    EXPECT_TRUE(ui().edtMixProduto->text().isEmpty()); // checking clears too
}

struct AddressedCase
{
    const char *name;
    int reportType;   // 0 Analítico, 1 Sintético
    int grouping;     // item of cmbQuebra
    // Expected for both the enabled and the checked state, as the test checks the box beforehand.
    bool enabled;
};

void PrintTo(const AddressedCase &c, std::ostream *os)
{
    *os << c.name;
}

class AddressedLabels : public StockWindowTest, public ::testing::WithParamInterface<AddressedCase>
{
};

// Enabled exactly for the analytic report outside grouping 14; disabled means unchecked.
TEST_P(AddressedLabels, GroupedApartOnlyInTheAnalyticReportOutsideGrouping14)
{
    open();
    // Start from the analytic report with a grouping that allows the box, check it, then apply the
    // case. The order matters: the box has to be on before the rule runs, so that "disabled means
    // unchecked" is really tried.
    clickItem(ui().rgTipoRelatorio, 0);
    ui().chkAgruparEnderecadas->setChecked(true);
    chooseGrouping(GetParam().grouping);
    // In the analytic cases this clicks the item already chosen. Under grouping 14 that must not
    // bring the box back.
    clickItem(ui().rgTipoRelatorio, GetParam().reportType);
    EXPECT_EQ(ui().chkAgruparEnderecadas->isEnabled(), GetParam().enabled);
    EXPECT_EQ(ui().chkAgruparEnderecadas->isChecked(), GetParam().enabled);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AddressedLabels,
    ::testing::Values(AddressedCase{"analyticByLine", 0, 0, true}, AddressedCase{"syntheticByLine", 1, 0, false},
                      AddressedCase{"analyticByChamberAndAddress", 0, 14, false},
                      AddressedCase{"syntheticByChamberAndAddress", 1, 14, false},
                      AddressedCase{"analyticByWarehouse", 0, 15, true}),
    [](const auto &p) { return std::string(p.param.name); });

TEST_F(StockWindowTest, AddressedLabelsFollowTheGroupingAndTheBlockedProductionClick)
{
    open();
    clickItem(ui().rgTipoRelatorio, 0);
    EXPECT_TRUE(ui().chkAgruparEnderecadas->isEnabled());
    // Here the grouping changes without a click on the report type, so the rule has to run on the
    // grouping's own change, both ways.
    chooseGrouping(14);
    EXPECT_FALSE(ui().chkAgruparEnderecadas->isEnabled());
    chooseGrouping(5);
    EXPECT_TRUE(ui().chkAgruparEnderecadas->isEnabled());
    ui().chkAgruparEnderecadas->setChecked(true);
    clickItem(ui().grpbxProducaoBloqueada, 2); // the same rule, unchanged outcome
    EXPECT_TRUE(ui().chkAgruparEnderecadas->isChecked());
}

struct ChamberCase
{
    const char *name;
    const char *chamber;
    // The two panels exclude each other, so this one flag gives the visibility of both.
    bool positions; // the street, column, level and apartment show instead of the address code
};

void PrintTo(const ChamberCase &c, std::ostream *os)
{
    *os << c.name;
}

class AddressPanel : public StockWindowTest, public ::testing::WithParamInterface<ChamberCase>
{
};

// All address fields are filled before grouping 14 is chosen, so whatever is empty or reset
// afterwards was changed by preparing the panel. For chamber 5 the parts keep their "9" and only
// the address code goes back to "0"; for the others the parts are emptied as well.
TEST_P(AddressPanel, ShowsPositionsOnlyForAChamberWithThem)
{
    open();
    ui().edCamara->setText(QString::fromUtf8(GetParam().chamber));
    ui().Edt_Endereco->setText("123");
    ui().Lbl_Endereco->setText("Rua A");
    for (QLineEdit *part : {ui().Edt_CamaraRua, ui().Edt_CamaraColuna, ui().Edt_CamaraNivel, ui().Edt_CamaraApto})
        part->setText("9");
    chooseGrouping(14);
    EXPECT_TRUE(ui().Pnl_CamaraEndereco->isVisible());
    EXPECT_EQ(ui().Pnl_CamaraEndereco->height(), 26);
    EXPECT_EQ(ui().Pnl_EstruturaEndereco->isVisible(), GetParam().positions);
    EXPECT_EQ(ui().Pnl_Endereco->isVisible(), !GetParam().positions);
    // Either way the address code starts over: positions reset it; another chamber than the
    // last one prepared (none yet) does too.
    EXPECT_EQ(ui().Edt_Endereco->text(), "0");
    EXPECT_EQ(ui().Lbl_Endereco->text(), "<Todos>");
    const QString parts = GetParam().positions ? "9" : "";
    for (QLineEdit *part : {ui().Edt_CamaraRua, ui().Edt_CamaraColuna, ui().Edt_CamaraNivel, ui().Edt_CamaraApto})
        EXPECT_EQ(part->text(), parts) << part->objectName().toStdString();
    // The chamber is remembered as the text typed, even when it is no number ("5-"). A later call
    // compares against it to tell whether the chamber changed.
    EXPECT_EQ(window->V_CodigoCamara, QString::fromUtf8(GetParam().chamber));

    chooseGrouping(0);
    EXPECT_FALSE(ui().Pnl_CamaraEndereco->isVisible());
    EXPECT_EQ(ui().Edt_Endereco->text(), "0");
    EXPECT_EQ(ui().Lbl_Endereco->text(), "<Todos>");
}

// Only chamber 5 has positions. Chamber 7 shows that a position without a size does not count, and
// "5-" that a text which is not wholly a number is not read as chamber 5. Zero, negative and
// unknown codes fall back to the address code instead of failing.
INSTANTIATE_TEST_SUITE_P(Table, AddressPanel,
                         ::testing::Values(ChamberCase{"withPositions", "5", true},
                                           ChamberCase{"withoutPositions", "6", false},
                                           ChamberCase{"positionWithoutSize", "7", false},
                                           ChamberCase{"allChambers", "0", false},
                                           ChamberCase{"noChamber", "-1", false},
                                           ChamberCase{"unknownChamber", "99", false},
                                           ChamberCase{"notANumber", "5-", false}),
                         [](const auto &p) { return std::string(p.param.name); });

TEST_F(StockWindowTest, SameChamberWithoutPositionsKeepsTheAddressCode)
{
    open();
    ui().edCamara->setText("6");
    chooseGrouping(14);
    ui().Edt_Endereco->setText("123");
    ui().Lbl_Endereco->setText("Rua A");
    // Choosing grouping 14 has already prepared the panel for chamber 6, so this call finds the
    // same chamber and must leave the user's address code alone.
    window->AtualizaPainelEndereco(true); // leaving the chamber field with the same chamber
    EXPECT_EQ(ui().Edt_Endereco->text(), "123");
    EXPECT_EQ(ui().Lbl_Endereco->text(), "Rua A");
    ui().edCamara->setText("7"); // another chamber without positions
    window->AtualizaPainelEndereco(true);
    EXPECT_EQ(ui().Edt_Endereco->text(), "0");
    EXPECT_EQ(ui().Lbl_Endereco->text(), "<Todos>");
    ui().Edt_Endereco->setText("123");
    ui().edCamara->setText("5"); // positions: the address code is always reset
    window->AtualizaPainelEndereco(true);
    EXPECT_EQ(ui().Edt_Endereco->text(), "0");
    // With the same chamber prepared again, the position parts typed by the user stay, although
    // the address code is reset on each call.
    ui().Edt_CamaraRua->setText("02");
    window->AtualizaPainelEndereco(true);
    EXPECT_EQ(ui().Edt_CamaraRua->text(), "02");
}

TEST_F(StockWindowTest, ChamberWithPositions)
{
    open();
    EXPECT_TRUE(window->CamaraEnderecada(5));
    EXPECT_FALSE(window->CamaraEnderecada(6));
    EXPECT_FALSE(window->CamaraEnderecada(7));
    EXPECT_FALSE(window->CamaraEnderecada(0));
    // One part with both position and size is enough. Each part is set alone and emptied again
    // before the next, so no part can pass on the strength of an earlier one. The chamber's answer
    // changes with each update, so CamaraEnderecada() must not keep an old result per chamber.
    for (const char *part : {"CAMARA", "COLUNA", "NIVEL", "APTO"}) {
        hostExec(QStringLiteral("UPDATE VORNA_MAT.CAMARA SET POSICAO_%1 = 1, TAMANHO_%1 = 2 WHERE CODIGO_CAMARA = 6")
                     .arg(QLatin1String(part)));
        EXPECT_TRUE(window->CamaraEnderecada(6)) << part;
        hostExec(QStringLiteral("UPDATE VORNA_MAT.CAMARA SET POSICAO_%1 = NULL, TAMANHO_%1 = NULL "
                                "WHERE CODIGO_CAMARA = 6")
                     .arg(QLatin1String(part)));
    }
}

struct KeyCase
{
    const char *field;
    const char *typed;
    // The text left after the filter and one backspace, so it is one character shorter than what
    // the filter let through.
    const char *text;
};

void PrintTo(const KeyCase &c, std::ostream *os)
{
    *os << c.field << " <- " << readable::quoted(c.typed);
}

class KeyFilter : public StockWindowTest, public ::testing::WithParamInterface<KeyCase>
{
};

TEST_P(KeyFilter, DropsWhatTheFieldDoesNotTake)
{
    open();
    auto *field = window->findChild<QLineEdit *>(GetParam().field);
    ASSERT_NE(field, nullptr);
    // The address field shows only under grouping 14; in a hidden panel it could not take the
    // focus for typing.
    if (QString(GetParam().field) == "Edt_Endereco")
        chooseGrouping(14);
    typeInto(field, QString::fromUtf8(GetParam().typed));
    QTest::keyClick(field, Qt::Key_Backspace); // backspace always passes
    EXPECT_EQ(field->text(), QString::fromUtf8(GetParam().text));
}

// "1-2a3,4 5" in edLinha passes as 12345 and loses the 5 to the backspace; fourteen digits are cut
// to ten, then to nine. The chamber, contract, conservation and stock-age fields let a minus
// through as well, even after a digit: "7-x8" becomes "7-8", then "7-". The last three fields
// named, from edt_empresa on, take letters too: "1a" ends as "1" only because the "a" was accepted
// and then deleted.
INSTANTIATE_TEST_SUITE_P(
    Table, KeyFilter,
    ::testing::Values(KeyCase{"edLinha", "1-2a3,4 5", "1234"}, KeyCase{"edLinha", "12345678901234", "123456789"},
                      KeyCase{"edCamara", "-1x", "-"}, KeyCase{"edCamara", "a-12b3", "-12"},
                      KeyCase{"edContrato", "-1.5", "-1"}, KeyCase{"edtConservacao", "7-x8", "7-"},
                      KeyCase{"Edt_Endereco", "4x0+1", "40"}, KeyCase{"EdtDiasEstoqueIni", "-3 0d", "-3"},
                      KeyCase{"EdtDiasEstoqueFim", "9,99", "99"}, KeyCase{"edt_empresa", "1a", "1"},
                      KeyCase{"EdtProduto", "x-1.", "x-1"}, KeyCase{"Edt_Almoxarifado", "ab", "a"}),
    [](const auto &p) { return readable::numbered(p.index, p.param.field); });

TEST_F(StockWindowTest, PastedLettersStayUntilAHandlerConvertsThem)
{
    open();
    ui().edCamara->setFocus(Qt::TabFocusReason);
    ui().edCamara->selectAll();
    // QLineEdit::insert() raises no key event, so code that converts this field has to cope with
    // letters despite the key filter.
    ui().edCamara->insert("abc"); // as a paste does: the key filter sees no key
    EXPECT_EQ(ui().edCamara->text(), "abc");
    chooseGrouping(14); // read as a number, it is no chamber (0)
    EXPECT_TRUE(ui().Pnl_Endereco->isVisible());
}

class StockAge : public StockWindowTest, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(StockAge, EmptyBecomesZeroOnLeaving)
{
    open();
    auto *field = window->findChild<QLineEdit *>(GetParam());
    // The other field is given a value of its own, to show that leaving one field does not touch
    // its neighbour.
    auto *other = field == ui().EdtDiasEstoqueIni ? ui().EdtDiasEstoqueFim : ui().EdtDiasEstoqueIni;
    other->setText("12");
    typeInto(field, "");
    EXPECT_EQ(field->text(), ""); // while editing it stays empty
    // Tab moves the focus away, and that is when the empty text turns into "0"; doing it on every
    // change would get in the way of retyping a number.
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_EQ(field->text(), "0");
    EXPECT_EQ(other->text(), "12");
    typeInto(field, "45");
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_EQ(field->text(), "45");
}

INSTANTIATE_TEST_SUITE_P(Table, StockAge, ::testing::Values("EdtDiasEstoqueIni", "EdtDiasEstoqueFim"),
                         [](const auto &p) { return std::string(p.param); });

// The SIF list takes one entry per line, so Return has to stay in its memo. The other two memos
// hand the focus on, and their text must not gain a line break from that key.
TEST_F(StockWindowTest, EnterMovesOnFromLotsAndSpeciesButAddsALineToSif)
{
    open();
    ui().MemoSIF->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(ui().MemoSIF, "1234");
    QTest::keyClick(ui().MemoSIF, Qt::Key_Return);
    QTest::keyClicks(ui().MemoSIF, "567");
    EXPECT_EQ(ui().MemoSIF->toPlainText(), "1234\n567");
    EXPECT_EQ(focused(), "MemoSIF");

    ui().edtEspecieMovimento->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(ui().edtEspecieMovimento, "12");
    QTest::keyClick(ui().edtEspecieMovimento, Qt::Key_Return);
    EXPECT_EQ(ui().edtEspecieMovimento->toPlainText(), "12");
    EXPECT_EQ(focused(), "chk_dataEmbalagem");

    ui().memoLoteAbate->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(ui().memoLoteAbate, "7");
    // Key_Enter is the keypad's key and a different code from Key_Return, used for the memo above;
    // a handler that tests for one alone would let the other add a line.
    QTest::keyClick(ui().memoLoteAbate, Qt::Key_Enter);
    EXPECT_EQ(ui().memoLoteAbate->toPlainText(), "7");
    EXPECT_EQ(focused(), "chkListarSomenteCaixasDisponivel");
}

TEST_F(StockWindowTest, EnterInAnEditMovesOn)
{
    open();
    typeInto(ui().edLinha, "3");
    QTest::keyClick(ui().edLinha, Qt::Key_Return);
    EXPECT_EQ(focused(), "edCamara");
}

} // namespace
