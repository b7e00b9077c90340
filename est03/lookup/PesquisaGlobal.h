#pragma once
// The earliest search dialog F_PesquisaGlobal (class TF_PesquisaGlobal), kept for code of
// the suite that calls it: the caller writes the list statement into Query itself, using a
// parameter WordSearch for the typed pattern when the search bar shows; a title click sorts
// the list through OrdenaGrade. No window of the library opens it.

#include "est03/lookup/SearchDialog.h"

#include <QVariant>
#include <QVariantList>

class QTableView;

namespace vorna::est03::lookup {

class TF_PesquisaGlobal : public SearchDialog
{
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal(QWidget *owner = nullptr);

    QWidget *Panel1 = nullptr;
    QLineEdit *Word_Search = nullptr;
    QToolButton *B_Pesquisa = nullptr;
    QRadioButton *RadioButton1 = nullptr;
    QRadioButton *RadioButton2 = nullptr;
    QRadioButton *RadioButton3 = nullptr;

    /// Set by the caller before Open: the column returned (1-based) and whether the search
    /// bar shows.
    int ResultField = 1;
    bool WordSearch = false;

    /// Shows the caller's statement modally; the value of column ResultField of the row
    /// confirmed, or null when cancelled. A confirmed row's values are kept for GetResults.
    QVariant Open();
    /// The value of column index (1-based) of the row last confirmed.
    QVariant GetResults(int index) const;

    /// The pattern bound to WordSearch: the typed text trimmed and in upper case, wrapped in
    /// the percent wildcard as the chosen radio button says.
    QString pattern() const;

protected:
    void runSearch() override;
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void B_PesquisaClick();

    QVariantList m_results;
};

/// Sorts a grid's list by a column: the statement's first "where" condition is kept, its
/// ordering replaced by the column, ascending, or descending when the statement was already
/// ascending on it. Parameter values stay. A statement that then fails shows "Erro no
/// filtro!" and is put back as it was.
void OrdenaGrade(QTableView *grid, int column);

} // namespace vorna::est03::lookup
