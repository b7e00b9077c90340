#pragma once
// The search dialog in which several rows of the list can be marked (Ctrl and Shift with
// the mouse or the arrow keys, or "Selecionar Tudo"), returning the chosen column of every
// marked row. Callers create one for each use and release it afterwards.

#include "est03/lookup/PesquisaGlobal5.h"

#include <QStringList>

#include <optional>

namespace vorna::est03::lookup {

enum pgStyleMultiplaSelecao { pgSingleMultiplaSelecao, pgWordSearchMultiplaSelecao };

class TF_PesquisaMultiplaSelecao5 : public TF_PesquisaGlobal5
{
    Q_OBJECT

public:
    explicit TF_PesquisaMultiplaSelecao5(QWidget *owner = nullptr);

    QToolButton *B_SelecionarTudo = nullptr;

    /// As TF_PesquisaGlobal5::Open, returning the text of column ResultField of every marked
    /// row in the list's order (of the one row when the list has just one and none is
    /// marked), or nothing when the user cancelled or closed the window. Every search clears
    /// the marks.
    std::optional<QStringList> Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                                    pgStyleMultiplaSelecao Style, const QString &OrderField);

    void B_SelecionarTudoClick();
};

} // namespace vorna::est03::lookup
