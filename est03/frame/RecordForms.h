#pragma once
// The ladder of base windows below the report form base: TF_Global_Form5 (the white
// toolbar strip), TF_Single_Form5 (exit button, Esc menu, Enter as Tab, the active window's
// name) and TF_Consult_Form5 (the consult toolbar and sorting a grid's query by a title
// click).

#include <QDialog>

class QMenu;
class QPrinter;
class QToolButton;
class QVBoxLayout;
class QHBoxLayout;

namespace vorna::db {
class Query;
}

namespace vorna::est03::frame {

class TF_Global_Form5 : public QDialog
{
    Q_OBJECT

public:
    explicit TF_Global_Form5(QWidget *owner = nullptr);

    /// Where a derived window puts its panels, below the toolbar.
    QVBoxLayout *bodyLayout() const { return m_body; }

    /// Adds a widget to ToolBar1 after the ones there.
    void addToolWidget(QWidget *widget);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QHBoxLayout *m_buttons = nullptr;
    QVBoxLayout *m_body = nullptr;
    int m_toolCount = 0;
};

class TF_Single_Form5 : public TF_Global_Form5
{
    Q_OBJECT

public:
    explicit TF_Single_Form5(QWidget *owner = nullptr);
    ~TF_Single_Form5() override;

    QToolButton *B_Sair = nullptr;
    QMenu *PopupMenu3 = nullptr;

protected:
    virtual void FormShow();
    void showEvent(QShowEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void FormCreate();
    void B_SairClick();
    void Sair1Click();
};

class TF_Consult_Form5 : public TF_Single_Form5
{
    Q_OBJECT

public:
    explicit TF_Consult_Form5(QWidget *owner = nullptr);
    ~TF_Consult_Form5() override;

    QToolButton *B_Localiza = nullptr;
    QToolButton *b_detalhe = nullptr;
    QToolButton *b_imprime = nullptr;
    QToolButton *b_grafico = nullptr;

    /// Sorts the grid's query by the clicked column's field: the query's order-by section
    /// (from its last "/* Clausula ORDER BY */" line) is replaced, or a where marker and an
    /// order-by section are appended when it has none; then the query opens again.
    void CliqueTitulo(db::Query &query, const QString &fieldName);

    /// Takes the focus off the active control, so that its exit check runs; derived
    /// windows extend it.
    virtual void B_LocalizaClick();
};

} // namespace vorna::est03::frame
