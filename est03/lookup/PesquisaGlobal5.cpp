/*
 * Lets the user pick one row of a list and returns one of its fields. Open hands the work to
 * showList, which builds and opens the statement, prepares the bar for the chosen style and blocks
 * in exec(); the field is then read while the query is still open. As the dialog can be used
 * again, showList sets the style and the bar anew for its list.
 */
#include "est03/lookup/PesquisaGlobal5.h"

#include "est03/frame/FormParts.h"
#include "platform/db/Query.h"
#include "platform/ui/LibraryApplication.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/grid/QueryTableModel.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QToolButton>

namespace vorna::est03::lookup {

namespace {

// Field names are upper-cased before the comparison with it, so it has to stay in upper case.
const QString kRowid = QStringLiteral("ROWID");

} // namespace

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget *owner)
    : TF_PesquisaGlobal5(owner, {"F_PesquisaGlobal5", QSize(540, 438), true})
{
}

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget *owner, const Look &look)
    : SearchDialog(owner, look.objectName, look.clientArea, "DBGrid1", KeyReach::Form)
    , m_hidesRowid(look.hidesRowid)
{
    static_cast<WordSearchBar &>(*this) = buildWordSearchBar(comparisons());
    B_Localiza = addSearchButton(*this);
    addGrid();
    connect(grid()->horizontalHeader(), &QHeaderView::sectionClicked, this,
            ui::guard([this](int column) { DBGrid1TitleClick(column); }));
}

QVariant TF_PesquisaGlobal5::Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QString &OrderField)
{
    const QueryCloser closing = closingQuery();
    // Emptiness is tested after the dialog closes, because a search can empty a list that had rows
    // at opening.
    if (!showList(SQL, DefaultField, DefaultOperator, Style == pgWordSearch, OrderField) || query().isEmpty())
        return {};
    return query().field(ResultField - 1).asVariant();
}

bool TF_PesquisaGlobal5::showList(const QString &SQL, int DefaultField, int DefaultOperator, bool wordSearch,
                                  const QString &OrderField)
{
    db::Query &list = query();
    list.close();
    QStringList lines{QStringLiteral("SELECT * FROM ("), SQL, QStringLiteral(")"), kWhereMarker, kOrderByMarker};
    if (!OrderField.isEmpty())
        lines.append(QStringLiteral("ORDER BY \"%1\"").arg(OrderField.trimmed()));
    list.setSql(lines);
    reopen();

    m_wordSearch = wordSearch;
    B_Localiza->setVisible(wordSearch);
    showSearchBar(wordSearch);
    if (wordSearch) {
        listColumns(list);
        // Chosen before rowid is removed, because DefaultField counts it: with ROWID, CODE, NAME a
        // 2 is entry 1, CODE; after the removal entry 1 would be NAME.
        ComboBox1->setCurrentIndex(DefaultField - 1);
        removeColumn(kRowid);
        ComboBox2->setCurrentIndex(DefaultOperator - 1);
    }
    return exec() == QDialog::Accepted;
}

QString TF_PesquisaGlobal5::Predicado(const QString &operador, const QString &valor) const
{
    return lookup::Predicado(operador, valor);
}

void TF_PesquisaGlobal5::queryOpened()
{
    if (!m_hidesRowid)
        return;
    for (int c = 0; c < gridModel().columnCount(); ++c) {
        const int f = gridModel().fieldIndex(c);
        // Set both ways, so a column hidden for one list shows again for the next. The field stays
        // in the query, so Open can still return it.
        grid()->setColumnHidden(c, query().field(f).fieldName().toUpper() == kRowid);
    }
}

void TF_PesquisaGlobal5::runSearch()
{
    B_LocalizaClick();
}

void TF_PesquisaGlobal5::B_LocalizaClick()
{
    searchList(condition());
    // A single hit confirms itself; with none or several the dialog stays open.
    if (query().recordCount() == 1)
        B_OK->click();
}

void TF_PesquisaGlobal5::showEvent(QShowEvent *event)
{
    SearchDialog::showEvent(event);
    ui::guarded([this] { FormShow(); });
}

void TF_PesquisaGlobal5::FormShow()
{
    if (m_wordSearch) {
        focusSearchText();
    } else {
        grid()->setFocus();
    }
}

} // namespace vorna::est03::lookup
