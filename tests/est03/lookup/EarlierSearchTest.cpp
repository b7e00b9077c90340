// The earlier search dialogs kept for older callers: TF_PesquisaGlobal2's differences from
// the current dialog, TF_PesquisaGlobal with its bound pattern and kept results, and the
// title-click sorting of OrdenaGrade.

#include "est03/lookup/PesquisaGlobal.h"
#include "est03/lookup/PesquisaGlobal2.h"
#include "platform/ui/grid/QueryTableModel.h"

#include "tests/est03/lookup/LookupFixture.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/RecordingDialogs.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest/QTest>

using namespace vorna;
using namespace vorna::est03;
using lookup::TF_PesquisaGlobal;
using lookup::TF_PesquisaGlobal2;

using Global2 = LookupTest;

// These tests drive three older search tools over the LISTA table: two modal dialogs and a
// function that rewrites a grid's sort order. For a dialog, whileShown calls Open, which blocks
// while the callback types, clicks and copies what it sees into locals, and the assertions follow
// once Open has returned. The copies are needed because the query is closed by then. The
// OrdenaGrade tests need no modal window: they build a SortedGrid and compare the statement text
// and row order after each call.
TEST_F(Global2, SearchesWithoutConfirmingAndShowsRowid)
{
    TF_PesquisaGlobal2 &dialog = *shell::F_PesquisaGlobal2();
    QString comparison;
    QStringList searchColumns;
    // Starts at the opposite of the expected value, so the later EXPECT_FALSE also fails if the
    // callback never ran.
    bool rowidHidden = true;
    bool stillOpen = false;
    QList<int> found;
    bool gridFocused = false;
    const QVariant chosen = whileShown<TF_PesquisaGlobal2>(
        [&](TF_PesquisaGlobal2 &d) {
            comparison = d.ComboBox2->currentText();
            for (int i = 0; i < d.ComboBox1->count(); ++i)
                searchColumns << d.ComboBox1->itemText(i);
            // Grid columns count from 0, so 1 is ROWID here, while the column numbers given to
            // Open count from 1.
            rowidHidden = d.grid()->isColumnHidden(1);
            EXPECT_EQ(d.focusWidget(), d.Word_Search);
            // One row left: the dialog stays open until the user confirms.
            QTest::keyClicks(d.Word_Search, "cupi");
            // Only Cupim contains "cupi", so one row is left. The newer dialog would confirm it at
            // once, but this one must stay visible and move the focus to the grid.
            QTest::keyClick(d.Word_Search, Qt::Key_Return);
            stillOpen = d.isVisible();
            found = codes(d.query());
            gridFocused = d.focusWidget() == d.grid();
            // F3 in the search bar does nothing; in the grid it searches.
            d.Word_Search->setText("c");
            d.Word_Search->setFocus();
            QTest::keyClick(d.Word_Search, Qt::Key_F3);
            // The text is already "c", yet the rows are still those of "cupi": F3 in the text box
            // ran no search.
            EXPECT_EQ(codes(d.query()), QList<int>{10});
            d.grid()->setFocus();
            QTest::keyClick(d.grid(), Qt::Key_F3);
            // Every name but D'Ávila has a "c" in either case, so six of the seven rows remain.
            // Return then takes the current row, the first one, code 1.
            EXPECT_EQ(codes(d.query()), (QList<int>{1, 2, 3, 10, 12, 21}));
            QTest::keyClick(d.grid(), Qt::Key_Return);
        },
        [&] { return dialog.Open("SELECT CODIGO \"Código\", ROWID, NOME \"Descrição\" FROM LISTA", 1, 3, 1,
                                 lookup::pgWordSearch); });
    EXPECT_EQ(comparison, "Contendo");
    EXPECT_EQ(searchColumns, (QStringList{"Código", "ROWID", "Descrição"}));
    EXPECT_FALSE(rowidHidden);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(found, QList<int>{10});
    EXPECT_TRUE(gridFocused);
    EXPECT_EQ(chosen.toInt(), 1);
    // Open closes the query before it returns, so a caller can't read rows from it afterwards.
    EXPECT_FALSE(dialog.query().isActive());

    // Escape in the grid cancels.
    EXPECT_TRUE(whileShown<TF_PesquisaGlobal2>([](TF_PesquisaGlobal2 &d) {
                    d.grid()->setFocus();
                    QTest::keyClick(d.grid(), Qt::Key_Escape);
                },
                                               [&] { return dialog.Open(kList, 1, 2, 1, lookup::pgSingle); })
                    .isNull());
}

using Global = LookupTest;

TEST_F(Global, WithoutTheSearchBarListsEverything)
{
    TF_PesquisaGlobal &dialog = *shell::F_PesquisaGlobal();
    // This dialog's Open takes no arguments: the statement and the two settings below must be in
    // place before the call.
    dialog.query().setSqlText("SELECT CODIGO, NOME FROM LISTA ORDER BY CODIGO");
    // Counts from 1, so 2 returns NOME and not CODIGO.
    dialog.ResultField = 2;
    dialog.WordSearch = false;
    bool bar = true;
    bool entry = true;
    QList<int> rows;
    const QVariant chosen = whileShown<TF_PesquisaGlobal>(
        [&](TF_PesquisaGlobal &d) {
            bar = d.Panel1->isVisible();
            entry = d.Pesquisar1->isEnabled();
            rows = codes(d.query());
            // Rows count from 0, so this is the second record, Costela with code 2. GetResults
            // below counts columns from 1.
            d.setCurrentRow(1);
            QTest::keyClick(d.grid(), Qt::Key_Return);
        },
        [&] { return dialog.Open(); });
    EXPECT_FALSE(bar);
    EXPECT_FALSE(entry);
    EXPECT_EQ(rows, (QList<int>{1, 2, 3, 10, 11, 12, 21}));
    EXPECT_EQ(chosen.toString(), "Costela");
    EXPECT_EQ(dialog.GetResults(1).toInt(), 2);
}

TEST_F(Global, ThePatternIsBoundAndResultsStayAfterACancel)
{
    TF_PesquisaGlobal &dialog = *shell::F_PesquisaGlobal();
    dialog.query().setSqlText("SELECT CODIGO, NOME FROM LISTA WHERE UPPER(NOME) LIKE :WordSearch ORDER BY CODIGO");
    dialog.ResultField = 1;
    dialog.WordSearch = true;
    QList<QList<int>> seen;
    const QVariant chosen = whileShown<TF_PesquisaGlobal>(
        [&](TF_PesquisaGlobal &d) {
            EXPECT_TRUE(d.Word_Search->text().isEmpty());
            // With no text typed, the bound pattern lets all seven rows through.
            seen << codes(d.query());
            d.RadioButton2->setChecked(true);
            // The blanks around the word must be dropped before binding: no name contains "cost"
            // with blanks on both sides, yet rows 2 and 12 are expected.
            d.Word_Search->setText("  cost ");
            d.B_Pesquisa->click();
            seen << codes(d.query());
            d.RadioButton3->setChecked(true);
            // The quote travels as part of the bound value, so the statement stays valid and
            // simply finds nothing.
            d.Word_Search->setText("'a");
            QTest::keyClick(d.Word_Search, Qt::Key_Return); // searches, then the grid
            seen << codes(d.query());
            EXPECT_EQ(d.focusWidget(), d.grid());
            d.RadioButton1->setChecked(true);
            // "osTel" neither starts nor ends a name, so finding 2 and 12 shows that this choice
            // matches inside the text and ignores case.
            d.Word_Search->setText("osTel");
            QTest::keyClick(d.grid(), Qt::Key_F3);
            seen << codes(d.query());
            // The second of the two rows found, 12, becomes the result.
            d.setCurrentRow(1);
            d.B_OK->click();
        },
        [&] { return dialog.Open(); });
    EXPECT_EQ(seen, (QList<QList<int>>{{1, 2, 3, 10, 11, 12, 21}, {2, 12}, {}, {2, 12}}));
    EXPECT_EQ(chosen.toInt(), 12);
    EXPECT_EQ(dialog.GetResults(2).toString(), "costela janela");

    // Escape in the search text does nothing; in the grid it cancels. The results stay.
    bool openAfterEscape = false;
    EXPECT_TRUE(whileShown<TF_PesquisaGlobal>(
                    [&](TF_PesquisaGlobal &d) {
                        QTest::keyClick(d.Word_Search, Qt::Key_Escape);
                        openAfterEscape = d.isVisible();
                        d.grid()->setFocus();
                        QTest::keyClick(d.grid(), Qt::Key_Escape);
                    },
                    [&] { return dialog.Open(); })
                    .isNull());
    EXPECT_TRUE(openAfterEscape);
    // The cancelled run returned null, but GetResults still gives the 12 confirmed in the run
    // before it.
    EXPECT_EQ(dialog.GetResults(1).toInt(), 12);
    EXPECT_FALSE(dialog.query().isActive());
}

namespace {

// A grid over a library query, as a caller of OrdenaGrade has it.
struct SortedGrid
{
    // The order matters: the parameter exists only once the statement is set, and it needs its
    // value before the query opens. The pattern is skipped for statements without a :P.
    explicit SortedGrid(const QString &sql, const QString &pattern = {})
    {
        query.setSqlText(sql);
        if (!pattern.isEmpty())
            query.paramByName("P").setAsString(pattern);
        query.open();
        model.setQuery(&query);
        grid.setModel(&model);
    }
    // Members are destroyed in reverse order, so the grid goes before its model and the model
    // before the query it reads. Keep this order.
    shell::LibraryQuery query;
    ui::grid::QueryTableModel model;
    QTableView grid;
};

} // namespace

TEST_F(Global, OrdenaGradeAlternatesAndKeepsTheCondition)
{
    SortedGrid sorted("SELECT CODIGO, NOME FROM LISTA\nWHERE UPPER(NOME) LIKE :P", "%C%");
    lookup::OrdenaGrade(&sorted.grid, 0);
    // The rewrite keeps the condition and its parameter, puts it on a new line with a lower-case
    // "where", and ends with a marker naming the direction.
    EXPECT_EQ(sorted.query.sqlText(),
              "SELECT CODIGO, NOME FROM LISTA\r\n where UPPER(NOME) LIKE :P order by \"CODIGO\" ASC /* ORDER ASC */");
    EXPECT_EQ(codes(sorted.query), (QList<int>{1, 2, 3, 10, 12, 21}));
    lookup::OrdenaGrade(&sorted.grid, 0);
    EXPECT_EQ(codes(sorted.query), (QList<int>{21, 12, 10, 3, 2, 1}));
    EXPECT_TRUE(sorted.query.sqlText().endsWith("order by \"CODIGO\" DESC /* ORDER DESC */"));
    lookup::OrdenaGrade(&sorted.grid, 0);
    EXPECT_EQ(codes(sorted.query), (QList<int>{1, 2, 3, 10, 12, 21}));
    lookup::OrdenaGrade(&sorted.grid, 1);
    // The last sort was ascending by CODIGO, yet a different column starts ascending again and
    // isn't flipped. "costela janela" comes last because lower-case letters sort after capitals.
    EXPECT_EQ(codes(sorted.query), (QList<int>{21, 3, 2, 10, 1, 12}));
    EXPECT_EQ(sorted.model.rowCount(), 6);
}

TEST_F(Global, OrdenaGradeUndoesAStatementThatFails)
{
    RecordingDialogs messages;
    // The first "where" stands inside a text: the cut statement no longer parses.
    const QString sql = "SELECT CODIGO, NOME, 'somewhere' ONDE FROM LISTA ORDER BY NOME";
    SortedGrid sorted(sql);
    const QList<int> before = codes(sorted.query);
    lookup::OrdenaGrade(&sorted.grid, 0);
    // Stops the test here if no message came, since the next lines index the first one.
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].kind, ui::MessageKind::Error);
    EXPECT_EQ(messages.messages[0].text, "Erro no filtro!");
    // After the failure the old statement must be back, open and with the same rows, so the
    // caller's grid still shows all seven.
    EXPECT_EQ(sorted.query.sqlText(), sql);
    EXPECT_TRUE(sorted.query.isActive());
    EXPECT_EQ(codes(sorted.query), before);
    EXPECT_EQ(sorted.model.rowCount(), 7);
}
