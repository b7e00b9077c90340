#pragma once
// The library's search dialog F_PesquisaGlobal5 (class TF_PesquisaGlobal5): the caller's
// list query in a grid, narrowed by a typed search on any column and re-sorted by a title
// click, returning one column of the chosen row. The load sequence creates one instance
// and every single-choice look-up reuses it; the typed text and the letter-case choice stay
// from one use to the next.

#include "est03/lookup/SearchDialog.h"

#include <QVariant>

namespace vorna::est03::lookup {

enum pgStyle { pgSingle, pgWordSearch };

class TF_PesquisaGlobal5 : public SearchDialog, public WordSearchBar
{
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal5(QWidget *owner = nullptr);

    QToolButton *B_Localiza = nullptr;

    /// Shows the list modally and returns the value of column ResultField (1-based) of the
    /// row confirmed, or null when the user cancelled or closed the window, or confirmed an
    /// empty list. DefaultField (1-based, among all the list's columns) is the column searched
    /// at first, DefaultOperator (1-based) the comparison; OrderField, when given, orders the
    /// list at opening. A list query the database refuses throws before the dialog shows.
    QVariant Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const QString &OrderField);

    QString Predicado(const QString &operador, const QString &valor) const;

protected:
    struct Look
    {
        const char *objectName;
        QSize clientArea;
        bool hidesRowid; // the grid hides a column named rowid
    };
    TF_PesquisaGlobal5(QWidget *owner, const Look &look);

    /// Steps shared with the multiple-selection dialog: builds the statement, opens the
    /// list, prepares the search bar and shows the dialog; true when confirmed. The query
    /// is closed by the caller once it has read the result (closeQuery()).
    bool showList(const QString &SQL, int DefaultField, int DefaultOperator, bool wordSearch,
                  const QString &OrderField);

    void runSearch() override;
    void queryOpened() override;
    void showEvent(QShowEvent *event) override;

    void B_LocalizaClick();
    void FormShow();

private:
    bool m_hidesRowid;
    bool m_wordSearch = true; // the style of the current use (the form's tag)
};

} // namespace vorna::est03::lookup
