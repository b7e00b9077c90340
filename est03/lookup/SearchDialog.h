#pragma once
// What the library's search dialogs share: the toolbar with B_OK and B_Cancela (and the
// hidden B_Tabela), the list query on the library's database shown in a read-only grid that
// follows the query's current record, the grid's context menu PopupMenu1 (search on F3, OK on
// Enter, Cancela on Escape) and the search bar's PopupMenu2 (search on Enter). Each dialog
// says how far its menus reach: over the whole form, or only over the grid.

#include "est03/lookup/SearchSql.h"
#include "est03/shell/LibraryQuery.h"

#include <QDialog>

#include <vector>

class QAction;
class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QMenu;
class QRadioButton;
class QSortFilterProxyModel;
class QTableView;
class QToolButton;
class QVBoxLayout;

namespace vorna::ui::grid {
class QueryTableModel;
}

namespace vorna::est03::lookup {

/// The search bar: column (ComboBox1), comparison (ComboBox2), text (Word_Search) and the
/// letter-case choice; its panel is Panel1.
struct WordSearchBar
{
    QWidget *Panel1 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QComboBox *ComboBox2 = nullptr;
    QLineEdit *Word_Search = nullptr;
    QRadioButton *RadioMaiuscula = nullptr;
    QRadioButton *RadioMinuscula = nullptr;
    QRadioButton *RadioIdentico = nullptr;

    LetterCase letterCase() const;
    /// The search line for the chosen column, comparison, text and letter case.
    QString condition() const;
    /// Fills ComboBox1 with the query's column names, in order.
    void listColumns(const db::Query &query);
    /// Removes ComboBox1's entry of that name (compared in upper case); its index or -1.
    int removeColumn(const QString &name);
};

class SearchDialog : public QDialog
{
    Q_OBJECT

public:
    ~SearchDialog() override;

    QToolButton *B_OK = nullptr;
    QToolButton *B_Cancela = nullptr;
    QToolButton *B_Tabela = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Pesquisar1 = nullptr;
    QAction *OK1 = nullptr;
    QAction *Cancela1 = nullptr;
    QMenu *PopupMenu2 = nullptr;

    db::Query &query() { return m_query; }
    QTableView *grid() const { return m_grid; }
    ui::grid::QueryTableModel &gridModel() const { return *m_model; }

    /// The grid's current row (0-based, in the list's order), -1 when there is none.
    int currentRow() const;
    void setCurrentRow(int row);
    /// The list's rows (0-based) in the order the grid shows them.
    std::vector<int> rowsAsShown() const;

protected:
    /// How far the keys of the context menus reach.
    enum class KeyReach {
        Form,                 // F3, Enter and Escape anywhere; Enter in the search text searches
        FormButSearchBar,     // as Form, but in the search bar only Enter works (it searches)
        GridOnly,             // F3, Enter and Escape only in the grid; Enter in the search bar searches
    };

    SearchDialog(QWidget *owner, const char *objectName, QSize clientArea, const char *gridName, KeyReach reach);

    QVBoxLayout *body() const { return m_body; }
    void addToolButton(QToolButton *button);
    /// The search bar with its widgets, added to the body; the comparisons in the given order.
    WordSearchBar buildWordSearchBar(const QStringList &comparisonList, QWidget *extra = nullptr);
    /// B_Localiza ("&Localizar") on the toolbar: runs the search, enabled while the bar's
    /// search text holds something.
    QToolButton *addSearchButton(const WordSearchBar &bar);
    /// Puts the grid below whatever the body holds.
    void addGrid();
    /// A title click sorts the rows in the grid itself, leaving the statement alone.
    void sortInGrid();
    /// Where the search bar sits, for the key reach, and the entry of PopupMenu2 (the search
    /// text's menu) that Enter there triggers: the search, then the focus to the grid.
    QAction *setSearchBar(QWidget *bar, QLineEdit *searchText, const char *entryName, const char *caption);
    /// Shows or hides the search bar, with PopupMenu1's search entry enabled to match.
    void showSearchBar(bool shown);

    /// Opens the list (reading the rows into the grid, also when opening fails), then
    /// queryOpened(); the cursor goes to the first row.
    void reopen();
    virtual void queryOpened() {}
    /// Closes the query and empties the grid.
    void closeQuery();
    /// Closes the query when it goes, on every way out of an Open.
    struct QueryCloser
    {
        SearchDialog *dialog;
        ~QueryCloser() { dialog->closeQuery(); }
    };
    QueryCloser closingQuery() { return {this}; }
    /// The search: the condition line in place of the previous one, the list opened again.
    void searchList(const QString &conditionLine);
    /// A title click: the list ordered by the column's field, ascending, keeping the search.
    void DBGrid1TitleClick(int column);

    /// Runs the search on F3 and from the menu entry, when the entry is enabled.
    virtual void runSearch() = 0;
    /// Enter in the search text: the search, then the focus to the grid.
    virtual void searchAndGoToGrid();
    /// A double click on a row: confirms.
    virtual void DBGrid1DblClick();

    void B_OKClick();
    void B_CancelaClick();
    void OK1Click();
    void Cancela1Click();

    /// Puts the focus in the search text with all of it selected, as left from the last use.
    void focusSearchText();

    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    /// The query's current record follows the grid's current row.
    void followCurrentRow();

    shell::LibraryQuery m_query;
    QVBoxLayout *m_body = nullptr;
    QTableView *m_grid = nullptr;
    ui::grid::QueryTableModel *m_model = nullptr;
    QSortFilterProxyModel *m_sorted = nullptr; // between model and grid when sorting in the grid
    QWidget *m_searchBar = nullptr;
    QLineEdit *m_searchText = nullptr;
    KeyReach m_reach;
    bool m_selectWhenActive = false;
    bool m_placed = false; // centred on its first showing; later where the user left it
    int m_toolCount = 0;
    QHBoxLayout *m_toolRow = nullptr;
};

} // namespace vorna::est03::lookup
