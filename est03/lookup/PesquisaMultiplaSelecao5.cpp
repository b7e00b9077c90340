/*
 * Lets the user mark several rows of a searched list and returns one column's text for each of
 * them. The constructor switches the inherited grid to extended selection and adds a button that
 * selects every row. Open shows the list through the inherited showList, then walks the marked
 * rows through the query, which therefore has to stay open until the last value is read.
 */
#include "est03/lookup/PesquisaMultiplaSelecao5.h"

#include "est03/frame/FormParts.h"
#include "platform/db/Query.h"
#include "platform/ui/LibraryApplication.h"
#include "platform/ui/SourceTexts.h"
#include "platform/ui/grid/QueryTableModel.h"

#include <QItemSelectionModel>
#include <QTableView>
#include <QToolButton>
#include <algorithm>

namespace vorna::est03::lookup {

TF_PesquisaMultiplaSelecao5::TF_PesquisaMultiplaSelecao5(QWidget *owner)
    : TF_PesquisaGlobal5(owner, {"F_PesquisaMultiplaSelecao5", QSize(506, 360), false})
{
    B_SelecionarTudo = frame::makeToolButton(this, "B_SelecionarTudo");
    ui::setSourceText(B_SelecionarTudo, "SearchDialog", QT_TRANSLATE_NOOP("SearchDialog", "Selecionar &Tudo"));
    B_SelecionarTudo->setFixedWidth(120);
    addToolButton(B_SelecionarTudo);
    connect(B_SelecionarTudo, &QToolButton::clicked, this, ui::guard([this](bool) { B_SelecionarTudoClick(); }));
    grid()->setSelectionMode(QAbstractItemView::ExtendedSelection);
}

std::optional<QStringList> TF_PesquisaMultiplaSelecao5::Open(const QString &SQL, int ResultField, int DefaultField,
                                                             int DefaultOperator, pgStyleMultiplaSelecao Style,
                                                             const QString &OrderField)
{
    // Declared first so that its destructor closes the query on each return, after the values
    // below have been read.
    const QueryCloser closing = closingQuery();
    if (!showList(SQL, DefaultField, DefaultOperator, Style == pgWordSearchMultiplaSelecao, OrderField))
        return std::nullopt;
    std::vector<int> rows;
    for (const QModelIndex &marked : grid()->selectionModel()->selectedRows())
        rows.push_back(marked.row());
    // A search that leaves one row confirms it at once, before the user could mark it.
    if (rows.empty() && query().recordCount() == 1)
        rows.push_back(0);
    // The selection model promises no row order; sorting restores the list's.
    std::sort(rows.begin(), rows.end());
    QStringList values;
    for (int row : rows) {
        gridModel().moveQueryTo(row);
        // ResultField counts from 1, field() from 0.
        values.append(query().field(ResultField - 1).asString());
    }
    return values;
}

void TF_PesquisaMultiplaSelecao5::B_SelecionarTudoClick()
{
    grid()->selectAll();
}

} // namespace vorna::est03::lookup
