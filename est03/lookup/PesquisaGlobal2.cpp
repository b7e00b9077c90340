/*
 * Wraps the caller's query in an outer SELECT, shows it with an optional search bar and returns
 * one field of the confirmed row. Open sets the style before exec(), since showEvent reads
 * m_wordSearch to place the focus. The button and runSearch both end in B_PesquisaClick, which
 * narrows the list and leaves confirming to the user.
 */
#include "est03/lookup/PesquisaGlobal2.h"

#include "platform/db/Query.h"
#include "platform/ui/LibraryApplication.h"
#include "platform/ui/SourceTexts.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/grid/QueryTableModel.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QToolButton>

namespace vorna::est03::lookup {

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget *owner)
    : SearchDialog(owner, "F_PesquisaGlobal2", QSize(705, 440), "DBGrid1", KeyReach::FormButSearchBar)
{
    B_Pesquisa = new QToolButton(this);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    ui::setSourceText(B_Pesquisa, "SearchDialog", QT_TRANSLATE_NOOP("SearchDialog", "&Pesquisar"));
    // Assigns just the WordSearchBar part of this object, filling the bar's members. The button is
    // created first because it is handed in here.
    static_cast<WordSearchBar &>(*this) = buildWordSearchBar(earlierComparisons(), B_Pesquisa);
    ui::setSourceText(PopupMenu2->actions().value(0), "SearchDialog", QT_TRANSLATE_NOOP("SearchDialog", "&Localizar"));
    ui::setSourceText(Pesquisar1, "SearchDialog", QT_TRANSLATE_NOOP("SearchDialog", "&Pesquisar"));
    addGrid();
    connect(B_Pesquisa, &QToolButton::clicked, this, ui::guard([this](bool) { B_PesquisaClick(); }));
    connect(grid()->horizontalHeader(), &QHeaderView::sectionClicked, this,
            ui::guard([this](int column) { DBGrid1TitleClick(column); }));
}

QVariant TF_PesquisaGlobal2::Open(const QString &SQL, int resultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style)
{
    const QueryCloser closing = closingQuery();
    db::Query &list = query();
    list.close();
    list.setSql({QStringLiteral("SELECT * FROM ("), SQL, QStringLiteral(")"), kWhereMarker, kOrderByMarker});
    reopen();
    m_wordSearch = Style == pgWordSearch;
    B_Pesquisa->setVisible(m_wordSearch);
    showSearchBar(m_wordSearch);
    if (m_wordSearch) {
        listColumns(list);
        // Needs the entries from listColumns. DefaultField 2 picks entry 1; 0 gives -1, which
        // leaves nothing selected.
        ComboBox1->setCurrentIndex(DefaultField - 1);
        ComboBox2->setCurrentIndex(DefaultOperator - 1);
    }
    if (exec() != QDialog::Accepted || list.isEmpty())
        return {};
    return list.field(resultField - 1).asVariant();
}

QString TF_PesquisaGlobal2::Predicado(const QString &operador, const QString &valor) const
{
    // The qualified name reaches the free function; unqualified, the call would find this member
    // and recurse.
    return lookup::Predicado(operador, valor);
}

void TF_PesquisaGlobal2::runSearch()
{
    B_PesquisaClick();
}

void TF_PesquisaGlobal2::B_PesquisaClick()
{
    searchList(condition());
}

void TF_PesquisaGlobal2::showEvent(QShowEvent *event)
{
    SearchDialog::showEvent(event);
    if (m_wordSearch && Word_Search->isEnabled())
        Word_Search->setFocus();
}

} // namespace vorna::est03::lookup
