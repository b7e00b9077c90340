/*
 * Builds the frame that concrete search dialogs fill in: a toolbar, a read-only grid over one list
 * query, two context menus and an optional search bar. A search rewrites lines of the query's
 * statement and goes through reopen, which loads the rows, calls the queryOpened hook and puts the
 * cursor on the first row shown. The query's current record follows the grid's current row, also
 * when a sorting proxy sits between grid and model; row numbers handed between methods are the
 * model's, not the proxy's. Keys reach the menu actions through keyPressEvent, and the menus' OK
 * and Cancela go through the toolbar buttons.
 */
#include "est03/lookup/SearchDialog.h"

#include "est03/frame/FormParts.h"
#include "platform/db/Query.h"
#include "platform/ui/LanguageDispatcher.h"
#include "platform/ui/LibraryApplication.h"
#include "platform/ui/SourceTexts.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/grid/QueryTableModel.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace vorna::est03::lookup {

namespace {

// The context of the lists' column titles: the names the lists' statements give their
// columns, kept by hand in est03/translations/columns_<language>.ts.
constexpr const char *kColumnContext = "SearchColumns";

QRadioButton *makeRadio(QWidget *parent, const char *name, const char *caption)
{
    auto *radio = new QRadioButton(parent);
    ui::setSourceText(radio, "SearchDialog", caption);
    radio->setObjectName(QString::fromLatin1(name));
    QFont bold = radio->font();
    bold.setBold(true);
    radio->setFont(bold);
    return radio;
}

QAction *makeAction(QMenu *menu, const char *name, const char *caption, QKeySequence key)
{
    QAction *action = menu->addAction(QString());
    ui::setSourceText(action, "SearchDialog", caption);
    action->setObjectName(QString::fromLatin1(name));
    // Shown in the menu; the dialog routes the keys itself (keyPressEvent), since the same
    // key means different things in the search text and in the grid.
    action->setShortcut(key);
    // Keeps Qt from firing the shortcut across the window, which would compete with the routing in
    // keyPressEvent.
    action->setShortcutContext(Qt::WidgetShortcut);
    return action;
}

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

LetterCase WordSearchBar::letterCase() const
{
    if (RadioMaiuscula->isChecked())
        return LetterCase::Upper;
    if (RadioMinuscula->isChecked())
        return LetterCase::Lower;
    return LetterCase::Identical;
}

// The combo boxes' item data holds the untranslated names, so the condition is the same whatever
// language the entries are shown in.
QString WordSearchBar::condition() const
{
    return searchLine(ComboBox1->currentData().toString(), letterCase(), ComboBox2->currentData().toString(), Word_Search->text());
}

// Entry i stands for field i of the query until removeColumn takes one out; the entries after that
// one then sit one position lower.
void WordSearchBar::listColumns(const db::Query &query)
{
    ComboBox1->clear();
    QStringList names;
    for (int i = 0; i < query.fieldCount(); ++i)
        names << query.field(i).fieldName();
    // The columns' titles in the user's language; the search reads the field's own name.
    ui::setSourceItems(ComboBox1, kColumnContext, names);
}

// Removes the first match only. With entries A, B, C, removing B returns 1 and C moves from 2 to
// 1, so a position past the returned index has to be lowered by one.
int WordSearchBar::removeColumn(const QString &name)
{
    for (int i = 0; i < ComboBox1->count(); ++i) {
        if (ComboBox1->itemData(i).toString().toUpper() == name.toUpper()) {
            ComboBox1->removeItem(i);
            return i;
        }
    }
    return -1;
}

SearchDialog::SearchDialog(QWidget *owner, const char *objectName, QSize clientArea,
                           const char *gridName, KeyReach reach)
    : QDialog(owner)
    , m_reach(reach)
{
    setObjectName(QString::fromLatin1(objectName));
    ui::setSourceWindowTitle(this, "SearchDialog", QT_TRANSLATE_NOOP("SearchDialog", "Pesquisa "));
    resize(clientArea);

    const frame::ToolBarStrip strip = frame::buildToolBarStrip(this, "ToolBar2");
    m_toolRow = strip.buttons;
    m_body = strip.body;
    B_OK = frame::makeToolButton(this, "B_OK");
    ui::setSourceText(B_OK, "SearchDialog", QT_TRANSLATE_NOOP("SearchDialog", "&OK"));
    B_Cancela = frame::makeToolButton(this, "B_Cancela");
    ui::setSourceText(B_Cancela, "SearchDialog", QT_TRANSLATE_NOOP("SearchDialog", "&Cancela"));
    B_Tabela = frame::makeToolButton(this, "B_Tabela");
    ui::setSourceText(B_Tabela, "SearchDialog", QT_TRANSLATE_NOOP("SearchDialog", "&Tabela"));
    B_Tabela->hide();
    addToolButton(B_OK);
    addToolButton(B_Cancela);
    addToolButton(B_Tabela);
    connect(B_OK, &QToolButton::clicked, this, ui::guard([this](bool) { B_OKClick(); }));
    connect(B_Cancela, &QToolButton::clicked, this, ui::guard([this](bool) { B_CancelaClick(); }));

    m_grid = new QTableView(this);
    m_grid->setObjectName(QString::fromLatin1(gridName));
    m_model = new ui::grid::QueryTableModel(m_grid);
    m_model->setQuery(&m_query);
    // translate() gives the name back unchanged when it has no translation, so an unlisted column
    // still gets a title.
    m_model->headerText = [](const QString &name) {
        return QCoreApplication::translate(kColumnContext, name.toUtf8().constData());
    };
    m_grid->setModel(m_model);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Selection by whole rows is what selectedRows() relies on in the dialogs that allow several
    // marks.
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 4);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setStretchLastSection(true);
    QFont boldTitles = m_grid->horizontalHeader()->font();
    boldTitles.setBold(true);
    m_grid->horizontalHeader()->setFont(boldTitles);
    m_grid->horizontalHeader()->setSectionsClickable(true);
    // The focused row in white on dark blue, whether or not the grid has the focus.
    QPalette colours = m_grid->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, QPalette::Highlight, QColor(10, 36, 106));
        colours.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    m_grid->setPalette(colours);
    // Has to come after setModel, which creates the selection model this connects to.
    followCurrentRow();
    connect(m_grid, &QTableView::doubleClicked, this, ui::guard([this](const QModelIndex &) { DBGrid1DblClick(); }));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Pesquisar1 = makeAction(PopupMenu1, "Pesquisar1", QT_TRANSLATE_NOOP("SearchDialog", "&Localizar"), Qt::Key_F3);
    PopupMenu1->addSeparator();
    OK1 = makeAction(PopupMenu1, "OK1", QT_TRANSLATE_NOOP("SearchDialog", "OK"), Qt::Key_Return);
    Cancela1 = makeAction(PopupMenu1, "Cancela1", QT_TRANSLATE_NOOP("SearchDialog", "Cancela"), Qt::Key_Escape);
    connect(Pesquisar1, &QAction::triggered, this, ui::guard([this](bool) { runSearch(); }));
    connect(OK1, &QAction::triggered, this, ui::guard([this](bool) { OK1Click(); }));
    connect(Cancela1, &QAction::triggered, this, ui::guard([this](bool) { Cancela1Click(); }));
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports the position in viewport coordinates; mapping from the grid itself
    // would shift the menu by the height of the titles.
    connect(m_grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupMenu1->popup(m_grid->viewport()->mapToGlobal(at)); });
    // With GridOnly the menu opens over the grid alone, matching where its keys work.
    if (m_reach != KeyReach::GridOnly) {
        setContextMenuPolicy(Qt::CustomContextMenu);
        connect(this, &QWidget::customContextMenuRequested, this,
                [this](const QPoint &at) { PopupMenu1->popup(mapToGlobal(at)); });
    }
    // Stays empty until setSearchBar adds the entry that Enter triggers.
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    // Texts given by their source follow the language while the dialog lives.
    ui::followLanguage(this);
    // Column titles are computed by headerText and have no stored source text, so the model
    // rebuilds them when the language changes.
    ui::LanguageDispatcher::instance().registerComponent(this, [this](int) { m_model->retitle(); });
}

SearchDialog::~SearchDialog() = default;

// The counter keeps the buttons in call order from the left. The constructor uses positions 0 to
// 2, so the first button a derived dialog adds gets position 3, after the hidden B_Tabela.
void SearchDialog::addToolButton(QToolButton *button)
{
    m_toolRow->insertWidget(m_toolCount++, button);
}

// The returned struct is a set of plain pointers and can be copied freely: Panel1 owns the widgets
// and the dialog owns Panel1, so the pointers hold as long as the dialog lives.
WordSearchBar SearchDialog::buildWordSearchBar(const QStringList &comparisonList, QWidget *extra)
{
    WordSearchBar bar;
    bar.Panel1 = new QWidget(this);
    bar.Panel1->setObjectName(QStringLiteral("Panel1"));
    bar.Panel1->setFixedHeight(54);
    bar.ComboBox1 = new QComboBox(bar.Panel1);
    bar.ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    bar.ComboBox1->setGeometry(2, 4, 145, 22);
    bar.ComboBox2 = new QComboBox(bar.Panel1);
    bar.ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ui::setSourceItems(bar.ComboBox2, "SearchDialog", comparisonList);
    // As wide as the longest comparison needs, at least the designed 81 pixels.
    const int comparisonWidth = std::max(81, bar.ComboBox2->sizeHint().width());
    bar.ComboBox2->setGeometry(152, 4, comparisonWidth, 22);
    bar.Word_Search = new QLineEdit(bar.Panel1);
    bar.Word_Search->setObjectName(QStringLiteral("Word_Search"));
    // Starts 4 pixels after ComboBox2. At the minimum width of 81 that is x = 237, the field's
    // right edge is 432, and an extra widget below starts at 438.
    bar.Word_Search->setGeometry(156 + comparisonWidth, 4, 196, 22);
    bar.RadioMaiuscula = makeRadio(bar.Panel1, "RadioMaiuscula", QT_TRANSLATE_NOOP("SearchDialog", "&Maiúsculas"));
    bar.RadioMinuscula = makeRadio(bar.Panel1, "RadioMinuscula", QT_TRANSLATE_NOOP("SearchDialog", "Mi&núsculas"));
    bar.RadioIdentico = makeRadio(bar.Panel1, "RadioIdentico", QT_TRANSLATE_NOOP("SearchDialog", "&Idêntico"));
    bar.RadioMaiuscula->setGeometry(2, 31, 110, 20);
    bar.RadioMinuscula->setGeometry(120, 31, 110, 20);
    bar.RadioIdentico->setGeometry(238, 31, 100, 20);
    bar.RadioMaiuscula->setChecked(true);
    if (extra) {
        extra->setParent(bar.Panel1);
        extra->setGeometry(bar.Word_Search->geometry().right() + 6, 2, 80, 26);
    }
    m_body->addWidget(bar.Panel1);

    setSearchBar(bar.Panel1, bar.Word_Search, "Localizar1", QT_TRANSLATE_NOOP("SearchDialog", "Localizar"));
    return bar;
}

QToolButton *SearchDialog::addSearchButton(const WordSearchBar &bar)
{
    QToolButton *button = frame::makeToolButton(this, "B_Localiza");
    ui::setSourceText(button, "SearchDialog", QT_TRANSLATE_NOOP("SearchDialog", "&Localizar"));
    ui::setSourceToolTip(button, "SearchDialog", QT_TRANSLATE_NOOP("SearchDialog", "Localiza um registro"));
    // Matches an empty search text. textChanged reports later changes only, so the button has to
    // be added before any text is put in the field.
    button->setEnabled(false);
    addToolButton(button);
    connect(button, &QToolButton::clicked, this, ui::guard([this](bool) { runSearch(); }));
    connect(bar.Word_Search, &QLineEdit::textChanged, this,
            ui::guard([button](const QString &text) { button->setEnabled(!text.isEmpty()); }));
    return button;
}

void SearchDialog::addGrid()
{
    // The stretch factor gives the grid the spare height, while the search bar keeps its fixed
    // one.
    m_body->addWidget(m_grid, 1);
}

// The connection belongs to the present selection model, so this has to run again after every
// setModel on the grid.
void SearchDialog::followCurrentRow()
{
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            ui::guard([this](const QModelIndex &, const QModelIndex &) { m_model->moveQueryTo(currentRow()); }));
}

// Puts the proxy between model and grid. setModel gives the grid a new selection model, hence the
// second followCurrentRow; without it the query would stop following the cursor.
void SearchDialog::sortInGrid()
{
    m_sorted = new QSortFilterProxyModel(m_grid);
    m_sorted->setSourceModel(m_model);
    m_sorted->setSortRole(ui::grid::QueryTableModel::SortRole);
    m_grid->setModel(m_sorted);
    followCurrentRow();
    // Enabling sorting sorts at once by the header's present indicator; the indicator of -1 set
    // next makes the proxy return to the source order.
    m_grid->setSortingEnabled(true);
    // The list's own order until a title is clicked.
    m_grid->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
}

// The proxy only reorders and filters nothing, so the model's row count fits both. If sorting puts
// model row 2 on top, the result starts with 2.
std::vector<int> SearchDialog::rowsAsShown() const
{
    std::vector<int> rows;
    const int count = m_model->rowCount();
    for (int shown = 0; shown < count; ++shown)
        rows.push_back(m_sorted ? m_sorted->mapToSource(m_sorted->index(shown, 0)).row() : shown);
    return rows;
}

// Needs an earlier setSearchBar. While the entry is disabled, keyPressEvent still consumes F3 but
// starts no search.
void SearchDialog::showSearchBar(bool shown)
{
    m_searchBar->setVisible(shown);
    Pesquisar1->setEnabled(shown);
}

// Call it once for each dialog: keyPressEvent takes the first entry of PopupMenu2, so Enter would
// never reach one added by a second call.
QAction *SearchDialog::setSearchBar(QWidget *bar, QLineEdit *searchText, const char *entryName,
                                    const char *caption)
{
    m_searchBar = bar;
    m_searchText = searchText;
    QAction *search = makeAction(PopupMenu2, entryName, caption, Qt::Key_Return);
    connect(search, &QAction::triggered, this, ui::guard([this](bool) { searchAndGoToGrid(); }));
    searchText->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(searchText, &QWidget::customContextMenuRequested, this,
            [this, searchText](const QPoint &at) { PopupMenu2->popup(searchText->mapToGlobal(at)); });
    return search;
}

int SearchDialog::currentRow() const
{
    QModelIndex current = m_grid->currentIndex();
    if (m_sorted)
        current = m_sorted->mapToSource(current);
    return current.isValid() ? current.row() : -1;
}

// Takes a model row and ignores one outside the list, so an empty list needs no check by the
// caller.
void SearchDialog::setCurrentRow(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    // Keeps the cursor's column; with no current cell the column is -1 and becomes 0.
    QModelIndex at = m_model->index(row, std::max(0, m_grid->currentIndex().column()));
    if (m_sorted)
        at = m_sorted->mapFromSource(at);
    // Where rows are marked, moving the cursor marks nothing.
    const auto how = m_grid->selectionMode() == QAbstractItemView::SingleSelection
                         ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                         : QItemSelectionModel::NoUpdate;
    m_grid->selectionModel()->setCurrentIndex(at, how);
    // currentRowChanged is silent when the cursor is already on this row, so the query is moved
    // explicitly as well.
    m_model->moveQueryTo(row);
}

void SearchDialog::reopen()
{
    {
        // The destructor reloads the model even when open() throws, so the grid never keeps rows
        // of the previous result. The inner block ends before the columns are measured, so on
        // success they are sized to the new rows.
        struct Reload
        {
            ui::grid::QueryTableModel *model;
            ~Reload() { model->reload(); }
        } reload{m_model};
        m_query.open();
    }
    m_grid->resizeColumnsToContents();
    // Runs before the cursor is placed, so a derived dialog can still change what the grid shows.
    queryOpened();
    // In a sorted grid the top row need not be model row 0.
    const std::vector<int> shown = rowsAsShown();
    if (!shown.empty())
        setCurrentRow(shown.front());
}

// The reload has to follow the close: it is what makes the grid drop the rows of the closed query.
void SearchDialog::closeQuery()
{
    m_query.close();
    m_model->reload();
}

// The condition stays in the query's statement, so the next search replaces it and a title click
// keeps it.
void SearchDialog::searchList(const QString &conditionLine)
{
    const ui::WaitCursor waiting;
    QStringList lines = m_query.sql();
    putSearchCondition(lines, conditionLine);
    m_query.setSql(lines);
    reopen();
}

void SearchDialog::DBGrid1TitleClick(int column)
{
    // A negative index means that the column has no field to order by.
    const int f = m_model->fieldIndex(column);
    if (f < 0)
        return;
    const ui::WaitCursor waiting;
    QStringList lines = m_query.sql();
    putOrdering(lines, m_query.field(f).fieldName());
    m_query.setSql(lines);
    reopen();
}

void SearchDialog::searchAndGoToGrid()
{
    runSearch();
    // The search may itself confirm and close the dialog, for instance when one row is left; the
    // focus moves only if the window is still there.
    if (isVisible())
        m_grid->setFocus();
}

void SearchDialog::DBGrid1DblClick()
{
    // Clicking the button instead of calling accept() means that nothing happens while B_OK is
    // disabled.
    B_OK->click();
}

void SearchDialog::B_OKClick()
{
    accept();
}

void SearchDialog::B_CancelaClick()
{
    reject();
}

void SearchDialog::OK1Click()
{
    B_OK->click();
}

void SearchDialog::Cancela1Click()
{
    B_Cancela->click();
}

void SearchDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_placed) {
        m_placed = true;
        frame::centreOnScreen(this);
    }
}

// Selects the text now and leaves a flag for changeEvent, which repeats the selection once at the
// next activation.
void SearchDialog::focusSearchText()
{
    m_searchText->setFocus();
    m_searchText->selectAll();
    m_selectWhenActive = true;
}

void SearchDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // The window system's activation can drop the selection made while showing; it is made
    // again once the window is active.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_selectWhenActive) {
        m_selectWhenActive = false;
        // The zero delay lets the activation finish first. The field is the timer's context, so
        // the call is dropped if the field is destroyed, and the focus test leaves the text alone
        // if the user has moved on.
        QTimer::singleShot(0, m_searchText, [text = m_searchText] {
            if (text->hasFocus())
                text->selectAll();
        });
    }
}

// Picks a menu action by key, focus and reach, then triggers it if enabled. Keys without an action
// go to QDialog, except Enter and Escape, which would otherwise press a default button or reject
// the dialog directly.
void SearchDialog::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    QWidget *focus = focusWidget();
    const bool inGrid = focus && (focus == m_grid || m_grid->isAncestorOf(focus));
    const bool inBar = focus && m_searchBar && (focus == m_searchBar || m_searchBar->isAncestorOf(focus));
    const bool inSearchText = focus && focus == m_searchText;
    QAction *menuEntry = nullptr;
    // Enter in the search text searches for every reach. Elsewhere in the bar, say on ComboBox1,
    // it searches too, except with Form, where the next branch makes it OK.
    if (isEnter(key) && (inSearchText || (inBar && m_reach != KeyReach::Form))) {
        // With FormButSearchBar, F3 in the bar matches neither branch and Escape there is
        // swallowed below.
        menuEntry = PopupMenu2->actions().value(0);
    } else if (inGrid || m_reach == KeyReach::Form || (m_reach == KeyReach::FormButSearchBar && !inBar)) {
        if (key == Qt::Key_F3)
            menuEntry = Pesquisar1;
        else if (isEnter(key))
            menuEntry = OK1;
        else if (key == Qt::Key_Escape)
            menuEntry = Cancela1;
    }
    if (menuEntry) {
        if (menuEntry->isEnabled())
            menuEntry->trigger();
        // Accepted even when the entry is disabled, so the key does not go on to QDialog.
        event->accept();
        return;
    }
    // Escape closes the dialog only through its menu.
    if (key == Qt::Key_Escape || isEnter(key)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace vorna::est03::lookup
