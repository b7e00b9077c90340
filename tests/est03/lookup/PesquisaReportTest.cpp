// The report-filter search dialog: its parameter record, the check column bound to SEL,
// the active-flag panel, the one-row rule, and its silence when the list cannot be shown.

#include "est03/lookup/PesquisaGlobal5Report.h"
#include "platform/ui/LibraryApplication.h"
#include "platform/ui/grid/QueryTableModel.h"

#include "tests/est03/lookup/LookupFixture.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/RecordingDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

using namespace vorna;
using namespace vorna::est03;
using lookup::TF_PesquisaGlobal5Report;

namespace {

// Fixture for tests that fill the dialog's public parameter record, open it, act on it while it is
// shown and then check both the answer and the record.
class Report : public LookupTest
{
protected:
    // Asks the shell for the dialog at each call. The tests set parameters through one call and
    // open through another, so they rely on getting the same object back.
    TF_PesquisaGlobal5Report &dialog() { return *shell::F_PesquisaGlobal5Report(); }

    // Hands the action and the call to Open() to whileShown. The result is nullopt after a cancel,
    // and an empty list when the user confirms with no row marked.
    std::optional<QStringList> open(const std::function<void(TF_PesquisaGlobal5Report &)> &act)
    {
        return whileShown<TF_PesquisaGlobal5Report>(act, [this] { return dialog().Open(); });
    }

    // The state a caller must find after every Open(). Since Sql is emptied too, it has to be set
    // again before each opening.
    static void expectDefaults(const lookup::TParametrosPesquisa &p)
    {
        EXPECT_TRUE(p.Sql.isEmpty());
        EXPECT_EQ(p.ResultField.toInt(), 1);
        EXPECT_EQ(p.DefaultField.toInt(), 2);
        EXPECT_EQ(p.DefaultOperator.toInt(), 3);
        EXPECT_TRUE(p.nomeCampoAtivo.isEmpty());
        EXPECT_EQ(p.Style, lookup::pgWordSearch);
        EXPECT_FALSE(p.utilizaMultiplasSelecao);
    }

    /// Checks or unchecks a row's check column, as a click on it does.
    static void mark(TF_PesquisaGlobal5Report &d, int row, bool marked)
    {
        // The column is found through the check field's name, so the helper does not depend on
        // where SEL stands in the list.
        ui::grid::QueryTableModel &model = d.gridModel();
        model.setData(model.index(row, model.columnOfField(model.checkField())), marked ? Qt::Checked : Qt::Unchecked,
                      Qt::CheckStateRole);
    }

    // Reads the marks back as cell text, in the model's row order. The text "1" means marked;
    // anything else, empty text included, counts as unmarked.
    static QList<bool> marks(TF_PesquisaGlobal5Report &d)
    {
        QList<bool> result;
        ui::grid::QueryTableModel &model = d.gridModel();
        for (int row = 0; row < model.rowCount(); ++row)
            result << (model.textAt(row, model.checkField()) == "1");
        return result;
    }
};

} // namespace

TEST_F(Report, SingleSelectionTakesTheCurrentRowAndResetsTheParameters)
{
    dialog().parametrosPesquisa.Sql = "SELECT CODIGO, NOME FROM LISTA ORDER BY CODIGO";
    QString searchColumn;
    QString comparison;
    // Starts as true so that the check below fails if the action never runs.
    bool panels = true;
    const auto chosen = open([&](TF_PesquisaGlobal5Report &d) {
        searchColumn = d.ComboBox1->currentText();
        comparison = d.ComboBox2->currentText();
        panels = d.pnlAtivo->isVisible() || d.pnlMultiplasSelecao->isVisible();
        EXPECT_EQ(codes(d.query()), (QList<int>{1, 2, 3, 10, 11, 12, 21}));
        // Rows count from zero, so row 3 of 1, 2, 3, 10, 11, 12, 21 is code 10. ResultField is at
        // its default of 1, which picks CODIGO.
        d.setCurrentRow(3);
        d.B_OK->click();
    });
    EXPECT_EQ(chosen, QStringList{"10"});
    EXPECT_EQ(searchColumn, "NOME");
    EXPECT_EQ(comparison, "Contendo");
    EXPECT_FALSE(panels);
    expectDefaults(dialog().parametrosPesquisa);

    // Cancelled after a caller set everything: the next caller starts from the defaults.
    lookup::TParametrosPesquisa &p = dialog().parametrosPesquisa;
    // Filled by position, so the values must follow the record's order. Each one differs from its
    // default, and a field that Open() forgot to reset would show up.
    p = {"SELECT 0 SEL, CODIGO, NOME FROM LISTA", 2, 1, 1, "ATIVO", lookup::pgSingle, true};
    EXPECT_EQ(open([](TF_PesquisaGlobal5Report &d) { d.B_Cancela->click(); }), std::nullopt);
    // p refers to the dialog's own record, so it sees the reset made by Open().
    expectDefaults(p);
}

TEST_F(Report, TheActivePanelFiltersAndColoursTheRows)
{
    RecordingDialogs messages;
    dialog().parametrosPesquisa.Sql = "SELECT CODIGO, NOME, ATIVO FROM LISTA ORDER BY CODIGO";
    QList<QList<int>> seen;
    QStringList searchColumns;
    QList<QColor> colours;
    int columns = 0;
    const auto chosen = open([&](TF_PesquisaGlobal5Report &d) {
        EXPECT_TRUE(d.pnlAtivo->isVisible());
        for (int i = 0; i < d.ComboBox1->count(); ++i)
            searchColumns << d.ComboBox1->itemText(i);
        columns = d.grid()->model()->columnCount();
        seen << codes(d.query()); // opened on the active rows
        // With both boxes checked the list has all seven rows, which lets the next loop read the
        // colours of active and inactive rows together.
        d.chkInativos->setChecked(true);
        seen << codes(d.query());
        for (int row = 0; row < d.gridModel().rowCount(); ++row)
            colours << d.gridModel().data(d.gridModel().index(row, 0), Qt::ForegroundRole).value<QColor>();
        // Leaves only the inactive rows, 3 and 12. The list stays so after the refused change
        // below, and confirming then gives its first row, 3.
        d.chkAtivos->setChecked(false);
        seen << codes(d.query());
        d.chkInativos->setChecked(false); // neither: a message, and the list stays
        seen << codes(d.query());
        d.B_OK->click();
    });
    EXPECT_EQ(seen, (QList<QList<int>>{{1, 2, 10, 11, 21}, {1, 2, 3, 10, 11, 12, 21}, {3, 12}, {3, 12}}));
    // The flag column serves the filter but is offered neither as a search column nor in the grid,
    // which shows two columns for a list of three.
    EXPECT_EQ(searchColumns, (QStringList{"CODIGO", "NOME"}));
    EXPECT_EQ(columns, 2);
    const QColor r = Qt::red;
    const QColor b = Qt::black;
    // The red entries are at rows 2 and 5, which hold the inactive codes 3 and 12.
    EXPECT_EQ(colours, (QList<QColor>{b, b, r, b, b, r, b}));
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].kind, ui::MessageKind::Information);
    EXPECT_EQ(messages.messages[0].text, "Informe uma das situações, \"Ativo\" ou \"Inativo\" !");
    EXPECT_EQ(chosen, QStringList{"3"});
}

TEST_F(Report, TheActiveFlagIsAColumnOfTheList)
{
    QStringList errors;
    // The handler collects errors into a local list by reference, so it must be removed before
    // this function returns.
    ui::LibraryApplication::instance().setExceptionHandler(
        [&](const std::exception &error) { errors << QString::fromUtf8(error.what()); });
    struct Case
    {
        const char *sql;
        const char *nomeCampoAtivo;
        bool panel;
        QList<int> rows;
    };
    const Case cases[] = {
        // The letters in the text only: no panel, and the search works.
        {"SELECT CODIGO, NOME FROM LISTA WHERE NOME <> 'INATIVO' ORDER BY CODIGO", "", false,
         {1, 2, 3, 10, 11, 12, 21}},
        // The caller's own flag column.
        {"SELECT CODIGO, NOME, ATIVO SITUACAO FROM LISTA ORDER BY CODIGO", "situacao", true, {1, 2, 10, 11, 21}},
    };
    for (const Case &c : cases) {
        dialog().parametrosPesquisa.Sql = c.sql;
        // The second case gives the name in small letters while the SQL alias is in capitals; the
        // panel must still find the column.
        dialog().parametrosPesquisa.nomeCampoAtivo = c.nomeCampoAtivo;
        // Starts as the opposite of the expected value, so an action that did not run cannot pass.
        bool panel = !c.panel;
        QList<int> rows;
        open([&](TF_PesquisaGlobal5Report &d) {
            panel = d.pnlAtivo->isVisible();
            rows = codes(d.query());
            d.B_Cancela->click();
        });
        EXPECT_EQ(panel, c.panel) << c.sql;
        EXPECT_EQ(rows, c.rows) << c.sql;
    }
    ui::LibraryApplication::instance().setExceptionHandler({});
    EXPECT_TRUE(errors.isEmpty()) << qPrintable(errors.join('\n'));
}

TEST_F(Report, MultipleSelectionMarksInTheCacheOnly)
{
    struct Case
    {
        const char *name;
        const char *sql;
        std::function<void(TF_PesquisaGlobal5Report &)> act;
        // nullopt stands for a cancelled dialog, which differs from an empty list, the answer when
        // OK is pressed with nothing marked.
        std::optional<QStringList> expected;
    };
    const char *all = "SELECT 0 SEL, CODIGO, NOME FROM LISTA ORDER BY CODIGO";
    const Case cases[] = {
        {"marked rows come in list order, whatever the grid's order", all,
         [](auto &d) {
             EXPECT_TRUE(d.pnlMultiplasSelecao->isVisible());
             EXPECT_TRUE(d.gridModel().headerData(0, Qt::Horizontal, Qt::DisplayRole).toString().isEmpty());
             EXPECT_EQ(d.ComboBox1->currentText(), "NOME");
             d.grid()->sortByColumn(1, Qt::DescendingOrder);
             // Row numbers still follow the query after the grid is sorted: row 4 is code 11 and
             // row 0 is code 1. They are marked in reverse to show that the order of marking does
             // not matter either.
             mark(d, 4, true);
             mark(d, 0, true);
             d.B_OK->click();
         },
         QStringList{"1", "11"}},
        {"select all, invert, unmark one", all,
         [](auto &d) {
             d.b_SelecionarTodos->click();
             EXPECT_EQ(marks(d), QList<bool>(7, true));
             d.b_InverterSelecao->click();
             EXPECT_EQ(marks(d), QList<bool>(7, false));
             mark(d, 2, true);
             // Only row 2 was marked, so this marks all the others. Row 0 is then unmarked,
             // everything is cleared, and the single mark on row 6 leaves code 21.
             d.b_InverterSelecao->click();
             mark(d, 0, false);
             d.b_DesmarcarTodos->click();
             mark(d, 6, true);
             d.B_OK->click();
         },
         QStringList{"21"}},
        {"a double click marks the row and confirms", all,
         [](auto &d) {
             mark(d, 0, true);
             // The signal is emitted by hand with the current index, so the current row must be
             // set first. Row 2 is code 3, which joins code 1 marked before.
             d.setCurrentRow(2);
             emit d.grid()->doubleClicked(d.grid()->currentIndex());
         },
         QStringList{"1", "3"}},
        {"the list's own marks count", "SELECT CASE WHEN CODIGO > 10 THEN 1 ELSE 0 END SEL, CODIGO, NOME FROM LISTA ORDER BY CODIGO",
         [](auto &d) { d.B_OK->click(); }, QStringList{"11", "12", "21"}},
        {"a one-row list gives its row, marked or not", "SELECT 0 SEL, CODIGO, NOME FROM LISTA WHERE CODIGO = 21",
         [](auto &) {}, QStringList{"21"}},
        {"nothing marked", all, [](auto &d) { d.B_OK->click(); }, QStringList{}},
        {"cancelled", all, [](auto &d) { mark(d, 1, true); d.B_Cancela->click(); }, std::nullopt},
    };
    for (const Case &c : cases) {
        // The SQL and the selection flag are set again in each round because the previous Open()
        // cleared them.
        lookup::TParametrosPesquisa &p = dialog().parametrosPesquisa;
        p.Sql = c.sql;
        p.utilizaMultiplasSelecao = true;
        EXPECT_EQ(open(c.act), c.expected) << c.name;
        expectDefaults(p);
    }
}

TEST_F(Report, AListThatCannotShowGivesNothingSilently)
{
    RecordingDialogs messages;
    const char *lists[] = {"SELECT NADA FROM LISTA",
                           "SELECT 1 A, 2 B, 3 C, 4 D, 5 E, 6 F, 7 G, 8 H, 9 I, 10 J FROM DUAL"};
    for (const char *sql : lists) {
        dialog().parametrosPesquisa.Sql = sql;
        // A value other than the default, so that the check after Open() proves the record is
        // reset on the failing path as well.
        dialog().parametrosPesquisa.ResultField = 3;
        ModalWatcher watcher;
        EXPECT_EQ(dialog().Open(), std::nullopt) << sql;
        EXPECT_TRUE(watcher.shown.isEmpty()) << sql;
        expectDefaults(dialog().parametrosPesquisa);
        // The query must be left closed, including for the ten-column list, whose SQL can run but
        // has too many columns for single selection.
        EXPECT_FALSE(dialog().query().isActive());
    }
    EXPECT_TRUE(messages.messages.isEmpty());
    // The check column and nine more take ten columns with multiple selection.
    dialog().parametrosPesquisa.Sql = "SELECT 0 SEL, 1 A, 2 B, 3 C, 4 D, 5 E, 6 F, 7 G, 8 H, 9 I FROM DUAL";
    dialog().parametrosPesquisa.utilizaMultiplasSelecao = true;
    // The action is empty because a one-row list answers without a click. The result is A, the
    // first column after SEL, so the check column is not counted by ResultField.
    EXPECT_EQ(open([](auto &) {}), QStringList{"1"});
}

