#pragma once
// The search dialog for report filters, F_PesquisaGlobal5Report (class
// TF_PesquisaGlobal5Report): configured through its parameter record, it shows the list
// with an optional check column (multiple selection), an optional filter on the list's
// active flag with inactive rows in red, and sorts by a title click in the grid itself. It
// returns the chosen column of the chosen rows. The load sequence creates one instance; the
// parameters hold for one Open and go back to their defaults after it.

#include "est03/lookup/PesquisaGlobal5.h"

#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

class QCheckBox;

namespace vorna::est03::lookup {

struct TParametrosPesquisa
{
    QString Sql;
    /// 1-based, not counting the selection column.
    QVariant ResultField = 1;
    /// 1-based among the search columns.
    QVariant DefaultField = 2;
    /// 1-based among the comparisons; 3 is "Contendo".
    QVariant DefaultOperator = 3;
    /// The list's active-flag column (upper case); empty lets the dialog look for ATIVO.
    QString nomeCampoAtivo;
    pgStyle Style = pgWordSearch;
    /// A check column bound to the list's first column, SEL (0 or 1).
    bool utilizaMultiplasSelecao = false;
};

class TF_PesquisaGlobal5Report : public SearchDialog, public WordSearchBar
{
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal5Report(QWidget *owner = nullptr);

    TParametrosPesquisa parametrosPesquisa;

    QToolButton *B_Localiza = nullptr;
    QWidget *Panel3 = nullptr;
    QWidget *Panel4 = nullptr;
    QWidget *Panel5 = nullptr;
    QWidget *pnlAtivo = nullptr;
    QCheckBox *chkAtivos = nullptr;
    QCheckBox *chkInativos = nullptr;
    QWidget *pnlMultiplasSelecao = nullptr;
    QToolButton *b_SelecionarTodos = nullptr;
    QToolButton *b_DesmarcarTodos = nullptr;
    QToolButton *b_InverterSelecao = nullptr;

    /// Shows the list the parameters describe and returns the text of column ResultField of
    /// the chosen rows: the current row in single selection; in multiple selection every
    /// row marked, in the list's order, or the one row of a one-row list. Nothing when the
    /// user cancelled or closed the window, or when the list could not be shown (a statement
    /// the database refuses, more columns than the grid takes). The parameters go back to
    /// their defaults in every case.
    std::optional<QStringList> Open();

    void LimpaParametros();

    /// Whether the list has a check column and an active-flag filter (for the current Open).
    bool multipleSelection() const { return m_multiple; }
    bool activeFilter() const { return !m_activeName.isEmpty(); }

    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();

protected:
    void runSearch() override;
    void queryOpened() override;
    void DBGrid1DblClick() override;
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void MontaConsulta();
    void B_LocalizaClick();
    void FormShow();
    std::optional<QStringList> takeResult();
    /// Sets SEL on every row, walking them as the grid shows them.
    void markAll(const std::function<bool(bool marked)> &mark);
    bool isMarked(int row) const;
    QColor rowColour(int row) const;

    bool m_multiple = false;
    bool m_fitColumns = false;
    QString m_activeName; // the active-flag column while the panel shows
    int m_activeField = -1;
    int m_selField = -1;
};

} // namespace vorna::est03::lookup
