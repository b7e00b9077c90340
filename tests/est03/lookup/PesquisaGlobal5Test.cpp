// The single-choice search dialog and its multiple-selection relative, driven while shown
// modally, on a small list table of a fresh plant database.

#include "est03/lookup/PesquisaGlobal5.h"
#include "est03/lookup/PesquisaMultiplaSelecao5.h"
#include "platform/db/Error.h"
#include "platform/ui/LibraryApplication.h"
#include "platform/ui/grid/QueryTableModel.h"

#include "tests/est03/lookup/LookupFixture.h"
#include "tests/support/QtPrinters.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest/QTest>

using namespace vorna;
using namespace vorna::est03;
using lookup::TF_PesquisaGlobal5;
using lookup::TF_PesquisaMultiplaSelecao5;

namespace {

// Describes one search as a user would enter it: column, comparison, letter case and text. The
// tests enter it with typeSearch, click the search button and read the rows left in the query, all
// inside the callback that whileShown runs while Open blocks. A search that leaves one row closes
// the dialog by itself, so callbacks cancel only where it is still open. The single-choice dialog
// is reached through the shell and keeps its text between uses, while the multiple-selection tests
// build their own dialogs.
struct Search
{
    const char *column;
    const char *comparison;
    lookup::LetterCase letterCase;
    const char *text;
};

// Fills in the bar without starting the search, so the caller must still click. It takes the bar
// that both dialogs share. A column the combo box doesn't list would leave the old choice in
// place, because setCurrentText on a fixed list ignores unknown text.
void typeSearch(lookup::WordSearchBar &bar, const Search &s)
{
    bar.ComboBox1->setCurrentText(QString::fromUtf8(s.column));
    bar.ComboBox2->setCurrentText(QString::fromUtf8(s.comparison));
    QRadioButton *radio = s.letterCase == lookup::LetterCase::Upper   ? bar.RadioMaiuscula
                          : s.letterCase == lookup::LetterCase::Lower ? bar.RadioMinuscula
                                                                      : bar.RadioIdentico;
    radio->setChecked(true);
    bar.Word_Search->setText(QString::fromUtf8(s.text));
}

// Counts statement lines that begin with a capital WHERE. The plain list has none, so the result
// is the number of conditions added by searches.
int whereLines(const db::Query &query)
{
    int count = 0;
    for (const QString &line : query.sql())
        count += line.startsWith(QLatin1String("WHERE")) ? 1 : 0;
    return count;
}

} // namespace

using Global5 = LookupTest;

TEST_F(Global5, EachComparisonAndLetterCaseNarrowsTheList)
{
    using C = lookup::LetterCase;
    // The expected codes are in list order, which the loop below fixes by opening the list ordered
    // by "Código".
    struct Case
    {
        Search search;
        QList<int> expected;
    };
    // The first and third rows show the effect of letter case: "cost" under Upper finds Costela
    // and costela janela, but as it is only the latter. "<" differs in the same way: as numbers, 1
    // and 2 lie below 3, while as text "1", "10", "11" and "12" lie below "2".
    const Case cases[] = {
        {{"Descrição", "Iniciado", C::Upper, "cost"}, {2, 12}},
        {{"Descrição", "Iniciado", C::Lower, "COST"}, {2, 12}},
        {{"Descrição", "Iniciado", C::Identical, "cost"}, {12}},
        {{"Descrição", "Finalizado", C::Upper, "la"}, {2, 11, 12}},
        {{"Descrição", "Contendo", C::Upper, "pi"}, {1, 10}},
        {{"Descrição", "Contendo", C::Upper, "ém"}, {21}},
        {{"Descrição", "=", C::Identical, "Cupim"}, {10}},
        {{"Descrição", "<>", C::Identical, "Cupim"}, {1, 2, 3, 11, 12, 21}},
        {{"Descrição", "Contendo", C::Upper, "%"}, {1, 2, 3, 10, 11, 12, 21}},
        {{"Descrição", "Contendo", C::Upper, "nada disso"}, {}},
        // Numbers: compared as numbers as they are, as text under Upper() and Lower().
        {{"Código", "<", C::Identical, "3"}, {1, 2}},
        {{"Código", ">=", C::Identical, "11"}, {11, 12, 21}},
        {{"Código", "<=", C::Identical, "2"}, {1, 2}},
        {{"Código", ">", C::Identical, "12"}, {21}},
        {{"Código", "<", C::Upper, "2"}, {1, 10, 11, 12}},
        {{"Código", "Iniciado", C::Upper, "1"}, {1, 10, 11, 12}},
    };
    TF_PesquisaGlobal5 &dialog = *shell::F_PesquisaGlobal5();
    for (const Case &c : cases) {
        // No row has code -1, so a callback that never ran can't pass for a search that found
        // nothing.
        QList<int> found{-1};
            const QVariant result = whileShown<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5 &d) {
            typeSearch(d, c.search);
            d.B_Localiza->click();
            // Still readable after a one-row search has confirmed the dialog, because the query is
            // closed only when Open returns.
            found = codes(d.query());
            // A one-row result has already closed the dialog. Every other case must be cancelled
            // here, or Open would not return.
            if (d.isVisible())
                d.B_Cancela->click();
        },
        [&] { return dialog.Open(kList, 1, 2, 1, lookup::pgWordSearch, "Código"); });
        EXPECT_EQ(found, c.expected) << c.search.column << ' ' << c.search.comparison << ' ' << c.search.text;
        // A search that leaves one row confirms it at once.
        if (c.expected.size() == 1)
            EXPECT_EQ(result.toInt(), c.expected.first()) << c.search.text;
        else
            EXPECT_TRUE(result.isNull()) << c.search.text;
    }
    EXPECT_FALSE(dialog.query().isActive());
}

TEST_F(Global5, TypedQuotesAndLongTextNeverChangeTheStatement)
{
    TF_PesquisaGlobal5 &dialog = *shell::F_PesquisaGlobal5();
    // "d'á" leaves D'Ávila alone, which confirms the dialog.
    QList<int> found;
    const QVariant chosen = whileShown<TF_PesquisaGlobal5>(
        [&](TF_PesquisaGlobal5 &d) {
            // Typed in lower case but matched against "D'Ávila", so both the quote and the
            // accented letter have to survive the change of case.
            d.Word_Search->setText("d'á");
            d.B_Localiza->click();
            found = codes(d.query());
        },
        [&] { return dialog.Open(kList, 2, 2, 3, lookup::pgWordSearch, {}); });
    // The first number given to Open was 2, so the name comes back and not the code.
    EXPECT_EQ(chosen.toString(), QString::fromUtf8("D'Ávila"));
    EXPECT_EQ(found, QList<int>{11});

    // Each of these must be searched for as plain text. The last one is far longer than the 40
    // characters NOME can hold.
    const QString typed[] = {"x' OR '1'='1", "'); DELETE FROM LISTA; --", QString(5000, u'z')};
    QList<QList<int>> left;
    EXPECT_TRUE(whileShown<TF_PesquisaGlobal5>(
                    [&](TF_PesquisaGlobal5 &d) {
                        for (const QString &text : typed) {
                            d.Word_Search->setText(text);
                            d.B_Localiza->click();
                            // No name matches, and an empty result doesn't confirm the dialog, so
                            // the same window can take the next text.
                            left.append(codes(d.query()));
                        }
                        d.B_Cancela->click();
                    },
                    [&] { return dialog.Open(kList, 1, 2, 3, lookup::pgWordSearch, {}); })
                    .isNull());
    EXPECT_EQ(left, (QList<QList<int>>{{}, {}, {}}));
    // Counts the table itself and not the dialog's rows: all seven records must still be there.
    EXPECT_EQ(hostValue("SELECT COUNT(*) FROM LISTA").toInt(), 7);
}

TEST_F(Global5, SearchesReplaceEachOtherAndATitleClickKeepsTheSearch)
{
    TF_PesquisaGlobal5 &dialog = *shell::F_PesquisaGlobal5();
    QList<QList<int>> seen;
    int conditions = 0;
    EXPECT_TRUE(whileShown<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5 &d) {
        typeSearch(d, {"Descrição", "Contendo", lookup::LetterCase::Upper, "c"});
        d.B_Localiza->click();
        seen.append(codes(d.query()));
        // Replaces the search for "c". D'Ávila has an "a" but no "c", so code 11 in the second
        // result shows that the two conditions were not combined.
        typeSearch(d, {"Descrição", "Contendo", lookup::LetterCase::Upper, "a"});
        d.B_Localiza->click();
        seen.append(codes(d.query()));
        // Exactly one condition must remain after two searches.
        conditions = whereLines(d.query());
        // Emits the header's signal directly, which runs the same handler as a mouse click.
        // Columns count from 0, so 1 is the description.
        d.grid()->horizontalHeader()->sectionClicked(1); // by description
        seen.append(codes(d.query()));
        d.grid()->horizontalHeader()->sectionClicked(1); // the same order again
        seen.append(codes(d.query()));
        d.B_Cancela->click();
    },
        [&] { return dialog.Open(kList, 1, 2, 1, lookup::pgWordSearch, "Código"); }).isNull());
    // Stops here if a step is missing, since the lines below index all four results.
    ASSERT_EQ(seen.size(), 4);
    EXPECT_EQ(seen[0], (QList<int>{1, 2, 3, 10, 12, 21}));
    EXPECT_EQ(seen[1], (QList<int>{1, 2, 3, 11, 12, 21}));
    EXPECT_EQ(conditions, 1);
    // Acém, Contra-filé, Costela, D'Ávila, Picanha, costela janela: ascending, both times.
    EXPECT_EQ(seen[2], (QList<int>{21, 3, 2, 11, 1, 12}));
    // A second click keeps the ascending order, unlike OrdenaGrade, which alternates. Cupim is
    // still left out, so sorting kept the search for "a".
    EXPECT_EQ(seen[3], seen[2]);
}

TEST_F(Global5, KeysConfirmCancelAndSearch)
{
    TF_PesquisaGlobal5 &dialog = *shell::F_PesquisaGlobal5();
    // Enter in the search text searches and moves to the grid; Down and Enter there confirm.
    bool gridFocused = false;
    EXPECT_EQ(whileShown<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5 &d) {
        EXPECT_EQ(d.focusWidget(), d.Word_Search);
        // With no text there is nothing to search for, so the button is enabled only once
        // something is typed.
        EXPECT_FALSE(d.B_Localiza->isEnabled());
        QTest::keyClicks(d.Word_Search, "cost");
        EXPECT_TRUE(d.B_Localiza->isEnabled());
        QTest::keyClick(d.Word_Search, Qt::Key_Return);
        gridFocused = d.focusWidget() == d.grid();
        // The search left Costela and costela janela with the first one current. Down moves to the
        // second, which is why 12 comes back.
        QTest::keyClick(d.grid(), Qt::Key_Down);
        QTest::keyClick(d.grid(), Qt::Key_Return);
    },
        [&] { return dialog.Open(kList, 1, 2, 1, lookup::pgWordSearch, "Código"); }).toInt(), 12);
    EXPECT_TRUE(gridFocused);

    // The text and the letter case stay for the next use; F3 searches with them, Escape cancels.
    QList<int> found;
    EXPECT_TRUE(whileShown<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5 &d) {
        EXPECT_EQ(d.Word_Search->text(), "cost");
        // The kept text is selected, so typing replaces it without deleting it first.
        EXPECT_EQ(d.Word_Search->selectedText(), "cost");
        // Here F3 also works from the search text, which it doesn't in TF_PesquisaGlobal2.
        QTest::keyClick(d.Word_Search, Qt::Key_F3);
        found = codes(d.query());
        QTest::keyClick(d.grid(), Qt::Key_Escape);
    },
        [&] { return dialog.Open(kList, 1, 2, 1, lookup::pgWordSearch, "Código"); }).isNull());
    EXPECT_EQ(found, (QList<int>{2, 12}));

    // A double click on a row confirms it; closing the window returns null.
    EXPECT_EQ(whileShown<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5 &d) {
        d.Word_Search->clear();
        // Row 2 counts from 0: the third record by code is Contra-filé. It is made current first,
        // then the signal is emitted as a real double click would do.
        const QModelIndex third = d.grid()->model()->index(2, 1);
        d.grid()->setCurrentIndex(third);
        emit d.grid()->doubleClicked(third);
    },
        [&] { return dialog.Open(kList, 2, 2, 1, lookup::pgWordSearch, "Código"); }).toString(), QString::fromUtf8("Contra-filé"));
    EXPECT_TRUE(whileShown<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5 &d) { d.close(); },
        [&] { return dialog.Open(kList, 1, 2, 1, lookup::pgWordSearch, {}); }).isNull());
}

TEST_F(Global5, StylesColumnsAndRowid)
{
    TF_PesquisaGlobal5 &dialog = *shell::F_PesquisaGlobal5();
    QStringList searchColumns;
    // One flag for each grid column, so the check covers ROWID being hidden and the others being
    // shown.
    QList<bool> hidden;
    QString operatorShown;
    // The first row of the list as it stands: ordered by description, Acém first.
    EXPECT_EQ(whileShown<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5 &d) {
        for (int i = 0; i < d.ComboBox1->count(); ++i)
            searchColumns << d.ComboBox1->itemText(i);
        operatorShown = d.ComboBox2->currentText();
        for (int c = 0; c < d.grid()->model()->columnCount(); ++c)
            hidden << d.grid()->isColumnHidden(c);
        EXPECT_EQ(d.grid()->model()->headerData(1, Qt::Horizontal).toString(), "Código");
        EXPECT_TRUE(d.Panel1->isVisible());
        EXPECT_TRUE(d.Pesquisar1->isEnabled());
        // Confirms without a search, so the current row, the first in the opening order, is
        // returned.
        d.B_OK->click();
    },
        [&] { return dialog.Open("SELECT ROWID, CODIGO \"Código\", NOME \"Descrição\" FROM LISTA", 2, 3, 4, lookup::pgWordSearch,
                          " Descrição "); })
                  .toInt(),
              21);
    // ROWID is not offered for searching and its grid column is hidden, but it still counts in the
    // numbers given to Open: 2 means the code here.
    EXPECT_EQ(searchColumns, (QStringList{"Código", "Descrição"}));
    // The 4 given to Open preselects "=" in the comparison list.
    EXPECT_EQ(operatorShown, "=");
    EXPECT_EQ(hidden, (QList<bool>{true, false, false}));

    // These three start at the opposite of what is expected, so a callback that never ran fails
    // the checks.
    bool barShown = true;
    bool entryEnabled = true;
    bool gridFocused = false;
    EXPECT_EQ(whileShown<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5 &d) {
        barShown = d.Panel1->isVisible() || d.B_Localiza->isVisible();
        entryEnabled = d.Pesquisar1->isEnabled();
        // Without a search bar the grid takes the focus, and Return confirms the first row
        // straight away.
        gridFocused = d.focusWidget() == d.grid();
        QTest::keyClick(d.grid(), Qt::Key_Return);
    },
        [&] { return dialog.Open(kList, 1, 2, 1, lookup::pgSingle, {}); }).toInt(), 1);
    EXPECT_FALSE(barShown);
    EXPECT_FALSE(entryEnabled);
    EXPECT_TRUE(gridFocused);
}

TEST_F(Global5, ErrorsReachTheirHandlers)
{
    TF_PesquisaGlobal5 &dialog = *shell::F_PesquisaGlobal5();
    // A list the database refuses: the error reaches the caller and no dialog shows.
    {
        // Watches only within this block, and must exist before Open so that a window shown by
        // mistake would be recorded.
        ModalWatcher none;
        EXPECT_THROW(dialog.Open("SELECT NADA FROM LISTA", 1, 1, 1, lookup::pgWordSearch, {}), db::DbError);
        EXPECT_TRUE(none.shown.isEmpty());
    }
    // The failed Open must not leave the query active for the next use of this dialog.
    EXPECT_FALSE(dialog.query().isActive());

    // A search that fails goes to the application's handler; the dialog stays open.
    QStringList errors;
    // The handler writes to a local list, so it has to be removed again before the test ends.
    ui::LibraryApplication::instance().setExceptionHandler(
        [&](const std::exception &error) { errors << QString::fromUtf8(error.what()); });
    bool stillOpen = false;
    QList<int> afterwards;
    EXPECT_TRUE(whileShown<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5 &d) {
        // Adds a column name the list doesn't have, so the statement is refused only when the
        // search runs, not when the list opens.
        d.ComboBox1->addItem("NAO_EXISTE");
        d.ComboBox1->setCurrentText("NAO_EXISTE");
        d.Word_Search->setText("x");
        d.B_Localiza->click();
        stillOpen = d.isVisible();
        // A valid search straight after the failed one must work. Four names start with "c", so
        // the dialog stays open and is cancelled.
        typeSearch(d, {"Descrição", "Iniciado", lookup::LetterCase::Upper, "c"});
        d.B_Localiza->click();
        afterwards = codes(d.query());
        d.B_Cancela->click();
    },
        [&] { return dialog.Open(kList, 1, 2, 1, lookup::pgWordSearch, "Código"); }).isNull());
    ui::LibraryApplication::instance().setExceptionHandler({});
    // Exactly one error: the second search must not report anything.
    EXPECT_EQ(errors.size(), 1);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(afterwards, (QList<int>{2, 3, 10, 12}));
}

using MultiplaSelecao = LookupTest;

TEST_F(MultiplaSelecao, MarkedRowsComeBackInListOrder)
{
    const QString list = "SELECT CODIGO \"Código\", NOME \"Descrição\" FROM LISTA ORDER BY CODIGO";
    struct Case
    {
        const char *name;
        std::function<void(TF_PesquisaMultiplaSelecao5 &)> act;
        std::optional<QStringList> expected;
    };
    // Adds whole rows to the marks already there, as clicks with Ctrl held would. The numbers are
    // grid rows from 0, not codes.
    auto mark = [](TF_PesquisaMultiplaSelecao5 &d, std::initializer_list<int> rows) {
        for (int row : rows)
            d.grid()->selectionModel()->select(d.grid()->model()->index(row, 0),
                                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };
    // An empty list and no value mean different things: OK with nothing marked gives the former,
    // cancelling or closing the latter even when a row was marked. In the first case rows 4, 0 and
    // 2 hold codes 11, 1 and 3, which come back as 1, 3, 11.
    const Case cases[] = {
        {"marked out of order", [&](auto &d) { mark(d, {4, 0, 2}); d.B_OK->click(); }, QStringList{"1", "3", "11"}},
        {"one marked row", [&](auto &d) { mark(d, {5}); d.B_OK->click(); }, QStringList{"12"}},
        {"nothing marked", [](auto &d) { d.B_OK->click(); }, QStringList{}},
        {"all", [](auto &d) { d.B_SelecionarTudo->click(); d.B_OK->click(); },
         QStringList{"1", "2", "3", "10", "11", "12", "21"}},
        {"cancelled", [&](auto &d) { mark(d, {1}); d.B_Cancela->click(); }, std::nullopt},
        {"closed", [&](auto &d) { mark(d, {1}); d.close(); }, std::nullopt},
        // Every search clears the marks.
        {"search after marks",
         [&](auto &d) {
             // The search below leaves codes 2, 3, 10 and 12, so marking row 2 gives 10. If the
             // old marks on rows 0 and 1 had stayed, 2 and 3 would come back as well.
             mark(d, {0, 1, 2});
             typeSearch(d, {"Descrição", "Iniciado", lookup::LetterCase::Upper, "c"});
             d.B_Localiza->click();
             mark(d, {2});
             d.B_OK->click();
         },
         QStringList{"10"}},
        // A search that leaves one row confirms that row.
        {"one row left",
         [](auto &d) {
             // Only Picanha starts with "pic", so the search closes the dialog and returns it
             // without a mark or a click on OK.
             typeSearch(d, {"Descrição", "Iniciado", lookup::LetterCase::Upper, "pic"});
             d.B_Localiza->click();
         },
         QStringList{"1"}},
    };
    for (const Case &c : cases) {
        // A new dialog for each case keeps the text, letter case and marks of one from reaching
        // the next.
        TF_PesquisaMultiplaSelecao5 dialog;
        EXPECT_EQ(whileShown<TF_PesquisaMultiplaSelecao5>(
                      c.act, [&] { return dialog.Open(list, 1, 2, 3, lookup::pgWordSearchMultiplaSelecao, {}); }),
                  c.expected)
            << c.name;
    }
}

TEST_F(MultiplaSelecao, RowidStaysVisibleButIsNotSearchable)
{
    TF_PesquisaMultiplaSelecao5 dialog;
    QStringList searchColumns;
    bool rowidHidden = true;
    // Tests that no value came back, as after any cancel. An optional holding an empty list would
    // count as true and fail here.
    EXPECT_FALSE(whileShown<TF_PesquisaMultiplaSelecao5>([&](auto &d) {
        for (int i = 0; i < d.ComboBox1->count(); ++i)
            searchColumns << d.ComboBox1->itemText(i);
        // ROWID comes first in this statement, so it is grid column 0. The single-choice dialog
        // hides it, this one shows it.
        rowidHidden = d.grid()->isColumnHidden(0);
        d.B_Cancela->click();
    },
        [&] { return dialog.Open("SELECT ROWID, CODIGO FROM LISTA", 2, 2, 3, lookup::pgWordSearchMultiplaSelecao, {}); }));
    EXPECT_EQ(searchColumns, QStringList{"CODIGO"});
    EXPECT_FALSE(rowidHidden);
    EXPECT_EQ(dialog.objectName(), "F_PesquisaMultiplaSelecao5");
}
