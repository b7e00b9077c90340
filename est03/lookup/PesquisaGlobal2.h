#pragma once
// The earlier search dialog F_PesquisaGlobal2 (class TF_PesquisaGlobal2), kept for code of
// the suite that calls it: the search dialog's list and search bar, with its own button
// "&Pesquisar" in the bar, "Contendo" first among the comparisons, and a search that never
// confirms by itself. No window of the library opens it.

#include "est03/lookup/PesquisaGlobal5.h"

#include <QVariant>

namespace vorna::est03::lookup {

class TF_PesquisaGlobal2 : public SearchDialog, public WordSearchBar
{
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal2(QWidget *owner = nullptr);

    QToolButton *B_Pesquisa = nullptr;

    // Kept for callers of the earlier style; Open takes its own arguments.
    int ResultField = 0;
    bool WordSearch = false;
    QWidget *TableForm = nullptr;

    /// As TF_PesquisaGlobal5::Open without an order column; a rowid column is shown and
    /// searchable like any other.
    QVariant Open(const QString &SQL, int resultField, int DefaultField, int DefaultOperator, pgStyle Style);

    QString Predicado(const QString &operador, const QString &valor) const;

protected:
    void runSearch() override;
    void showEvent(QShowEvent *event) override;

private:
    void B_PesquisaClick();

    bool m_wordSearch = true;
};

} // namespace vorna::est03::lookup
