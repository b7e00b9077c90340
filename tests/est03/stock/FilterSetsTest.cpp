// The stock window's filters kept for the user: the last ones brought back at the next
// opening, named sets saved, loaded, renamed and deleted from the "Filtros" menu, a set read
// back through the fields' own checks, and the option words a set is kept as.
#include "tests/est03/stock/StockWindowFixture.h"

#include "est03/plugin/Lifecycle.h"
#include "est03/shell/LibraryState.h"
#include "est03/stock/FilterOptions.h"
#include "est03/stock/FilterSets.h"
#include "est03/stock/window/FilterSetsMenu.h"

#include <QMenu>
#include <QToolButton>

#include <deque>

using namespace vorna;
using namespace vorna::est03;
using stock::FilterOptions;
using stock::FilterSets;

namespace {

class FilterSetsWindow : public StockWindowTest
{
protected:
    void SetUp() override
    {
        StockWindowTest::SetUp();
        plugin::loadLibrary();
        hostExec("INSERT INTO VORNA_VEN.LINHA VALUES (1, '101', 'Bovinos Resfriados')");
        hostExec("INSERT INTO VORNA_VEN.LINHA VALUES (2, '102', 'Bovinos Congelados')");
        hostExec("INSERT INTO VORNA_VEN.PRODUTO_MIX VALUES (7, 'Mix Churrasco')");
        stock::FilterSetsMenu::namePrompt() = [this](QWidget *, const QString &, const QString &, const QString &proposed)
            -> std::optional<QString> {
            proposals.push_back(proposed);
            if (names.empty())
                return std::nullopt;
            const QString name = names.front();
            names.pop_front();
            return name;
        };
    }

    void TearDown() override
    {
        stock::FilterSetsMenu::namePrompt() = kept;
        window.reset();
        if (shell::DataModule_Library())
            plugin::finalizeLibrary();
        StockWindowTest::TearDown();
    }

    void leave(QLineEdit *field, const QString &text)
    {
        typeInto(field, text);
        field->clearFocus();
    }

    // The menu as it opens, and the action of that text in it or in a submenu of that title.
    QAction *menuAction(const QString &text, const QString &submenu = {})
    {
        QMenu *menu = window->findChild<QToolButton *>("B_Filtros")->menu();
        Q_EMIT menu->aboutToShow();
        if (!submenu.isEmpty())
            for (QAction *a : menu->actions())
                if (a->menu() && a->text() == submenu)
                    menu = a->menu();
        for (QAction *a : menu->actions())
            if (a->text() == text)
                return a;
        return nullptr;
    }

    void trigger(const QString &text, const QString &submenu = {})
    {
        QAction *action = menuAction(text, submenu);
        ASSERT_NE(action, nullptr) << text.toStdString();
        action->trigger();
    }

    // A window with filters of every kind set as the user sets them.
    void setEveryKindOfFilter()
    {
        leave(ui().edLinha, "102");
        leave(ui().edCamara, "6");
        ui().ckbMixProduto->setChecked(true);
        leave(ui().edtMixProduto, "7");
        ui().MemoSIF->setPlainText("12\n34");
        ui().edtEspecieMovimento->setPlainText("TR");
        ui().chkMiudos->setChecked(false);
        ui().Chk_Periodo->setChecked(true);
        ui().DT_Inicial->setValue(text::toDays(QDate(2026, 11, 1)));
        ui().DT_Final->setValue(text::toDays(QDate(2026, 11, 30)));
        ui().chkListarSomenteCaixasDisponivel->setChecked(true);
        chooseGrouping(3);
        ui().rgTipoRelatorio->setItemIndex(0);
        Q_EMIT ui().rgTipoRelatorio->clicked(0);
        ui().rgOrdenacao->setItemIndex(1);
    }

    std::deque<QString> names;      // what the name prompt answers, in turn; none: cancelled
    QStringList proposals;          // what it proposed
    stock::FilterSetsMenu::NamePrompt kept = stock::FilterSetsMenu::namePrompt();
};

TEST_F(FilterSetsWindow, TheWindowReopensWithTheFiltersItClosedWith)
{
    open();
    setEveryKindOfFilter();
    const FilterOptions closedWith = window->opcoesFiltro();
    window->close();
    window.reset();

    RecordingDialogs messages;
    open();
    EXPECT_EQ(window->opcoesFiltro(), closedWith);
    // The codes went through their fields' checks: their descriptions are looked up again.
    EXPECT_EQ(ui().lblLinha->text(), "Bovinos Congelados");
    EXPECT_EQ(ui().txtMixProduto->text(), "Mix Churrasco");
    EXPECT_TRUE(ui().DT_Inicial->isEnabled());
    EXPECT_EQ(ui().cmbQuebra->currentIndex(), 3);
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(FilterSetsWindow, NamedSetsAreSavedLoadedRenamedAndDeleted)
{
    open();
    RecordingDialogs messages(ui::MessageAnswer::Yes);
    setEveryKindOfFilter();
    const FilterOptions congelados = window->opcoesFiltro();
    names = {"Congelados"};
    trigger("Salvar filtros como...");
    leave(ui().edLinha, "101");
    chooseGrouping(0);
    names = {"Resfriados"};
    trigger("Salvar filtros como...");
    EXPECT_EQ(proposals, (QStringList{"", "Congelados"})) << "saving again proposes the last name";
    EXPECT_EQ(FilterSets::names(), (QStringList{"Congelados", "Resfriados"}));

    trigger("Congelados");
    EXPECT_EQ(window->opcoesFiltro(), congelados);
    EXPECT_EQ(ui().lblLinha->text(), "Bovinos Congelados");

    // A name taken is refused; another is taken.
    names = {"Resfriados"};
    trigger("Congelados", "Renomear");
    EXPECT_EQ(FilterSets::names(), (QStringList{"Congelados", "Resfriados"}));
    names = {"Congelados de novembro"};
    trigger("Congelados", "Renomear");
    EXPECT_EQ(FilterSets::names(), (QStringList{"Congelados de novembro", "Resfriados"}));

    trigger("Resfriados", "Excluir");
    EXPECT_EQ(FilterSets::names(), QStringList{"Congelados de novembro"});
    EXPECT_EQ(FilterSets::load("Congelados de novembro"), stock::filterOptionWords(congelados));

    QStringList texts;
    for (const RecordedMessage &m : messages.messages)
        texts << m.text;
    EXPECT_EQ(texts, (QStringList{"Já existe um conjunto de filtros \"Resfriados\".",
                                  "Excluir o conjunto de filtros \"Resfriados\"?"}));
}

// A set is given to the fields as the user would type it: a code no longer in the plant is
// told by its field's own check and left as that check leaves it.
TEST_F(FilterSetsWindow, ACodeNoLongerInThePlantIsToldByItsField)
{
    open();
    ui().ckbMixProduto->setChecked(true);
    leave(ui().edtMixProduto, "7");
    names = {"Churrasco"};
    trigger("Salvar filtros como...");
    hostExec("DELETE FROM VORNA_VEN.PRODUTO_MIX WHERE ID_PRODUTO_MIX = 7");
    ui().ckbMixProduto->setChecked(false);

    RecordingDialogs messages;
    trigger("Churrasco");
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].text, "Mix de Produto não encontrado ou não cadastrado no sistema!");
    EXPECT_TRUE(ui().ckbMixProduto->isChecked());
    EXPECT_TRUE(ui().edtMixProduto->text().isEmpty());
}

// The words a set is kept as read back into the same filters; bad words are refused with
// the option named.
TEST(FilterOptionWords, ReadBackIntoTheSameFilters)
{
    FilterOptions o;
    o.company = "1";
    o.line = "102";
    o.chamber = "-1";
    o.mix = "7";
    o.sif = {"12", "34"};
    o.species = {"TR"};
    o.classes = std::array<bool, 4>{true, false, true, false};
    o.baseDate = QDate(2026, 11, 30);
    o.production = {QDate(2026, 11, 1), QDate(2026, 11, 30)};
    o.age = {"0", "30"};
    o.availableOnly = true;
    o.blocked = 2;
    o.grouping = 14;
    o.reportType = 0;
    o.order = 1;
    o.street = "A";
    o.level = "1";
    FilterOptions back;
    stock::readFilterOptions(stock::filterOptionWords(o), back);
    EXPECT_EQ(back, o);

    const struct
    {
        QStringList words;
        const char *message;
    } bad[] = {
        {{"--line", "x"}, "--line: not a whole number: x"},
        {{"--production", "2026-11-01"}, "--production needs 2 values"},
        {{"--grouping", "99"}, "--grouping: expected 0 to"},
        {{"--analytic", "--synthetic"}, "--analytic and --synthetic exclude each other"},
        {{"--db", "x"}, "unknown option '--db'"},
    };
    for (const auto &b : bad) {
        FilterOptions any;
        try {
            stock::readFilterOptions(b.words, any);
            ADD_FAILURE() << b.words.join(' ').toStdString();
        } catch (const stock::BadOption &e) {
            EXPECT_TRUE(e.message.startsWith(QString::fromUtf8(b.message))) << e.message.toStdString();
        }
    }
}

} // namespace
