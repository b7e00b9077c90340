/*
 * Offers a list for choosing one or several rows, with a filter on an active flag, and returns the
 * chosen values as text. The caller fills parametrosPesquisa before each Open, which resets it on
 * the way out. Open first runs the bare list to learn its columns, derives the check, flag and
 * shown fields from them, then blocks in exec(); FormShow, queued by the show event, starts the
 * filtered search. An empty result means confirmed with nothing chosen, while nullopt means
 * cancelled or failed.
 */
#include "est03/lookup/PesquisaGlobal5Report.h"

#include "est03/frame/FormParts.h"
#include "platform/db/Error.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/LibraryApplication.h"
#include "platform/ui/SourceTexts.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/grid/QueryTableModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorna::est03::lookup {

namespace {

const QString kSel = QStringLiteral("SEL");
const QString kAtivo = QStringLiteral("ATIVO");
// The grid's data columns: a check column and nine more.
constexpr int kGridColumns = 10;

QToolButton *makeFlatButton(QWidget *parent, const char *name, const char *hint)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    ui::setSourceToolTip(button, "SearchDialog", hint);
    ui::setSourceText(button, "SearchDialog", hint);
    button->setAutoRaise(true);
    return button;
}

} // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget *owner)
    : SearchDialog(owner, "F_PesquisaGlobal5Report", QSize(526, 380), "cxGrid1", KeyReach::Form)
{
    static_cast<WordSearchBar &>(*this) = buildWordSearchBar(comparisons());
    B_Localiza = addSearchButton(*this);
    // The same search bar, arranged as this dialog has it: the lists and the text above the
    // active-flag panel, the letter-case choice at the right.
    Panel1->setFixedHeight(57);
    auto *row = new QHBoxLayout(Panel1);
    row->setContentsMargins(0, 0, 0, 0);
    Panel4 = new QWidget(Panel1);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    auto *column = new QVBoxLayout(Panel4);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    Panel5 = new QWidget(Panel4);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    Panel5->setFixedHeight(35);
    auto *lists = new QHBoxLayout(Panel5);
    lists->setContentsMargins(2, 4, 4, 4);
    lists->setSpacing(4);
    for (QWidget *w : {static_cast<QWidget *>(ComboBox1), static_cast<QWidget *>(ComboBox2)}) {
        // Freezes the width each list already has before the layout takes over; the search text,
        // with stretch 1, gets the rest of the row.
        w->setFixedWidth(w->width());
        lists->addWidget(w);
    }
    lists->addWidget(Word_Search, 1);
    column->addWidget(Panel5);
    pnlAtivo = new QWidget(Panel4);
    pnlAtivo->setObjectName(QStringLiteral("pnlAtivo"));
    auto *flags = new QHBoxLayout(pnlAtivo);
    flags->setContentsMargins(2, 0, 0, 0);
    chkAtivos = new QCheckBox(pnlAtivo);
    ui::setSourceText(chkAtivos, "SearchDialog", QT_TRANSLATE_NOOP("SearchDialog", "Ativos"));
    chkAtivos->setObjectName(QStringLiteral("chkAtivos"));
    chkAtivos->setChecked(true);
    chkInativos = new QCheckBox(pnlAtivo);
    ui::setSourceText(chkInativos, "SearchDialog", QT_TRANSLATE_NOOP("SearchDialog", "Inativos"));
    chkInativos->setObjectName(QStringLiteral("chkInativos"));
    flags->addWidget(chkAtivos);
    flags->addWidget(chkInativos);
    flags->addStretch();
    column->addWidget(pnlAtivo);
    row->addWidget(Panel4, 1);
    Panel3 = new QWidget(Panel1);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setMinimumWidth(87);
    auto *cases = new QVBoxLayout(Panel3);
    cases->setContentsMargins(0, 0, 0, 0);
    cases->setSpacing(0);
    for (QRadioButton *radio : {RadioMaiuscula, RadioMinuscula, RadioIdentico}) {
        // The three move together and stay exclusive, as Qt groups radio buttons by parent.
        radio->setParent(Panel3);
        cases->addWidget(radio);
    }
    row->addWidget(Panel3);

    addGrid();
    sortInGrid();
    gridModel().rowForeground = [this](int r) { return QVariant(rowColour(r)); };

    pnlMultiplasSelecao = new QWidget(this);
    pnlMultiplasSelecao->setObjectName(QStringLiteral("pnlMultiplasSelecao"));
    pnlMultiplasSelecao->setFixedHeight(25);
    auto *buttons = new QHBoxLayout(pnlMultiplasSelecao);
    buttons->setContentsMargins(0, 0, 0, 0);
    b_SelecionarTodos = makeFlatButton(pnlMultiplasSelecao, "b_SelecionarTodos", QT_TRANSLATE_NOOP("SearchDialog", "Selecionar Todos"));
    b_DesmarcarTodos = makeFlatButton(pnlMultiplasSelecao, "b_DesmarcarTodos", QT_TRANSLATE_NOOP("SearchDialog", "Desmarcar Todos"));
    b_InverterSelecao = makeFlatButton(pnlMultiplasSelecao, "b_InverterSelecao", QT_TRANSLATE_NOOP("SearchDialog", "Inverter Seleção"));
    for (QToolButton *b : {b_SelecionarTodos, b_DesmarcarTodos, b_InverterSelecao})
        buttons->addWidget(b);
    buttons->addStretch();
    body()->addWidget(pnlMultiplasSelecao);

    // Connected after chkAtivos was ticked above, so building the dialog starts no search while
    // there is no statement yet.
    connect(chkAtivos, &QCheckBox::toggled, this, ui::guard([this](bool) { B_LocalizaClick(); }));
    connect(chkInativos, &QCheckBox::toggled, this, ui::guard([this](bool) { B_LocalizaClick(); }));
    connect(b_SelecionarTodos, &QToolButton::clicked, this, ui::guard([this](bool) { b_SelecionarTodosClick(); }));
    connect(b_DesmarcarTodos, &QToolButton::clicked, this, ui::guard([this](bool) { b_DesmarcarTodosClick(); }));
    connect(b_InverterSelecao, &QToolButton::clicked, this, ui::guard([this](bool) { b_InverterSelecaoClick(); }));
    LimpaParametros();
}

void TF_PesquisaGlobal5Report::LimpaParametros()
{
    parametrosPesquisa = TParametrosPesquisa();
}

std::optional<QStringList> TF_PesquisaGlobal5Report::Open()
{
    // Declared outside the try, so it runs on every way out from here, after the result has been
    // read; the next use starts from default parameters.
    struct Finish
    {
        TF_PesquisaGlobal5Report *dialog;
        ~Finish()
        {
            dialog->closeQuery();
            dialog->LimpaParametros();
        }
    } finish{this};
    try {
        const TParametrosPesquisa &p = parametrosPesquisa;
        m_multiple = p.utilizaMultiplasSelecao;
        pnlMultiplasSelecao->setVisible(m_multiple);
        // Cleared before the list opens, so rowColour cannot use a field index left from the
        // previous list.
        m_activeName.clear();
        m_activeField = -1;
        MontaConsulta();
        db::Query &list = query();
        // The active flag is a column of the list: the caller's name, or one named ATIVO.
        m_activeName = p.nomeCampoAtivo.toUpper();
        if (m_activeName.isEmpty() && list.findField(kAtivo))
            m_activeName = kAtivo;
        pnlAtivo->setVisible(activeFilter());
        // A flag name the list lacks leaves m_activeField at -1: no field is held back from the
        // grid and no row turns red.
        if (const db::Field *flag = activeFilter() ? list.findField(m_activeName) : nullptr)
            m_activeField = flag->index();
        B_Localiza->show();
        Panel1->show();
        Pesquisar1->setEnabled(true);

        // Nine data columns plus, in multiple mode, the check column: a list of ten passes there
        // and throws in single mode. The catch below turns the throw into nullopt.
        if (list.fieldCount() > (m_multiple ? kGridColumns : kGridColumns - 1))
            throw db::DbError(QStringLiteral("The list has more columns than the grid takes"));
        listColumns(list);
        const db::Field *sel = m_multiple ? list.findField(kSel) : nullptr;
        m_selField = sel ? sel->index() : -1;
        removeColumn(m_activeName);
        // Counted after the flag is removed but before SEL is: SEL, A, B, C make four entries and
        // get fitted widths, while A, B, C make three and are stretched.
        m_fitColumns = ComboBox1->count() > 3;
        std::vector<int> shown;
        for (int f = 0; f < list.fieldCount(); ++f) {
            if (f != m_activeField)
                shown.push_back(f);
        }
        gridModel().setCheckField(m_selField);
        gridModel().setFields(shown);
        // Called directly, because the widths depend on m_fitColumns, m_selField and the fields
        // set just above.
        queryOpened();
        if (m_multiple)
            removeColumn(kSel);
        // Set after the flag and, in multiple mode, SEL are gone, so DefaultField counts the
        // columns left: with SEL, CODE, NAME a 1 is CODE. A value that is no number becomes 0 and
        // selects nothing.
        ComboBox1->setCurrentIndex(p.DefaultField.toInt() - 1);
        ComboBox2->setCurrentIndex(p.DefaultOperator.toInt() - 1);
        if (exec() != QDialog::Accepted)
            return std::nullopt;
        return takeResult();
    } catch (const std::exception &) {
        // Not reported: the caller sees nothing chosen.
        return std::nullopt;
    }
}

std::optional<QStringList> TF_PesquisaGlobal5Report::takeResult()
{
    // In single mode a 1 reads field 0. In multiple mode the number is used unchanged, so with SEL
    // as field 0 a 1 reads the column after it.
    const int resultField = parametrosPesquisa.ResultField.toInt() - (m_multiple ? 0 : 1);
    QStringList values;
    if (!m_multiple) {
        const int row = currentRow();
        if (row >= 0)
            values.append(gridModel().textAt(row, resultField));
        return values;
    }
    const int rows = query().recordCount();
    for (int row = 0; row < rows; ++row) {
        // A lone row counts as chosen without a mark, because B_LocalizaClick confirms it without
        // setting one. Among several rows only the marked ones are taken.
        if (rows == 1 || isMarked(row))
            values.append(gridModel().textAt(row, resultField));
    }
    return values;
}

void TF_PesquisaGlobal5Report::MontaConsulta()
{
    db::Query &list = query();
    list.close();
    // Replaces the whole statement, so the condition and flag line of the previous search do not
    // pile up. The caller's SQL has to work as a subquery, without a closing semicolon.
    list.setSql({QStringLiteral("SELECT T.*  FROM ("), parametrosPesquisa.Sql, QStringLiteral(") T "), kWhereMarker,
                 kOrderByMarker});
    reopen();
}

void TF_PesquisaGlobal5Report::runSearch()
{
    B_LocalizaClick();
}

void TF_PesquisaGlobal5Report::B_LocalizaClick()
{
    // With both boxes clear the search stops here and the list stays as it was.
    if (activeFilter() && !chkAtivos->isChecked() && !chkInativos->isChecked()) {
        ui::dialogs().show(ui::MessageKind::Information,
                           QCoreApplication::translate("SearchDialog", "Informe uma das situações, \"Ativo\" ou \"Inativo\" !"),
                           ui::MessageButtons::Ok);
        return;
    }
    {
        const ui::WaitCursor waiting;
        MontaConsulta();
        QStringList lines = query().sql();
        putSearchCondition(lines, condition());
        // The added line continues a condition, so it has to come after putSearchCondition. It
        // also follows kOrderByMarker, where an ORDER BY would break the statement. With only
        // Ativos ticked and the flag ATIVO it reads "AND ATIVO = 1". A null flag equals neither 1
        // nor 0, so such rows show only with both boxes ticked.
        if (activeFilter()) {
            if (chkAtivos->isChecked() && !chkInativos->isChecked())
                lines.append(QStringLiteral("AND %1 = 1").arg(m_activeName));
            else if (chkInativos->isChecked() && !chkAtivos->isChecked())
                lines.append(QStringLiteral("AND %1 = 0").arg(m_activeName));
            else
                lines.append(QString());
        }
        query().setSql(lines);
        reopen();
    }
    // Outside the block above, so the wait cursor object is gone before the dialog confirms.
    if (query().recordCount() == 1)
        B_OK->click();
}

void TF_PesquisaGlobal5Report::queryOpened()
{
    QHeaderView *titles = grid()->horizontalHeader();
    if (m_fitColumns) {
        titles->setSectionResizeMode(QHeaderView::Interactive);
        grid()->resizeColumnsToContents();
    } else {
        titles->setSectionResizeMode(QHeaderView::Stretch);
    }
    if (m_selField >= 0) {
        const int check = gridModel().columnOfField(m_selField);
        if (check >= 0) {
            // Has to follow the mode set for the whole header, which would override this section's
            // fixed width.
            titles->setSectionResizeMode(check, QHeaderView::Fixed);
            titles->resizeSection(check, 41);
        }
    }
}

void TF_PesquisaGlobal5Report::DBGrid1DblClick()
{
    const int row = currentRow();
    if (row < 0)
        return;
    // Sets the mark instead of toggling it, so takeResult returns this row along with those
    // already marked.
    if (m_multiple && m_selField >= 0)
        gridModel().setData(gridModel().index(row, gridModel().columnOfField(m_selField)), Qt::Checked,
                            Qt::CheckStateRole);
    B_OK->click();
}

bool TF_PesquisaGlobal5Report::isMarked(int row) const
{
    return m_selField >= 0 && gridModel().textAt(row, m_selField) == QLatin1String("1");
}

// The callback gets a row's present mark and returns the new one: inverting turns 1, 0, 1 into 0,
// 1, 0. Without a SEL field or without rows nothing happens.
void TF_PesquisaGlobal5Report::markAll(const std::function<bool(bool marked)> &mark)
{
    if (m_selField < 0 || query().isEmpty())
        return;
    const int remembered = currentRow();
    const int check = gridModel().columnOfField(m_selField);
    for (int row : rowsAsShown()) {
        gridModel().setData(gridModel().index(row, check), mark(isMarked(row)) ? Qt::Checked : Qt::Unchecked,
                            Qt::CheckStateRole);
    }
    setCurrentRow(remembered);
}

void TF_PesquisaGlobal5Report::b_SelecionarTodosClick()
{
    markAll([](bool) { return true; });
}

void TF_PesquisaGlobal5Report::b_DesmarcarTodosClick()
{
    markAll([](bool) { return false; });
}

void TF_PesquisaGlobal5Report::b_InverterSelecaoClick()
{
    markAll([](bool marked) { return !marked; });
}

QColor TF_PesquisaGlobal5Report::rowColour(int row) const
{
    // Any text other than 1 counts as inactive, an empty flag included.
    if (activeFilter() && m_activeField >= 0 && gridModel().textAt(row, m_activeField) != QLatin1String("1"))
        return Qt::red;
    return Qt::black;
}

void TF_PesquisaGlobal5Report::showEvent(QShowEvent *event)
{
    SearchDialog::showEvent(event);
    // After the dialog's loop runs, so that a search leaving one row can confirm it.
    QTimer::singleShot(0, this, ui::guard([this] { FormShow(); }));
}

void TF_PesquisaGlobal5Report::FormShow()
{
    focusSearchText();
    chkInativos->setChecked(false);
    chkAtivos->setChecked(true);
    // Changing a box above already runs a search, which can confirm a lone row and close the
    // dialog; this test then prevents another search.
    if (isVisible())
        B_LocalizaClick();
}

void TF_PesquisaGlobal5Report::done(int result)
{
    // Kept on acceptance, since takeResult reads ResultField after exec() returns.
    if (result != QDialog::Accepted)
        LimpaParametros();
    SearchDialog::done(result);
}

} // namespace vorna::est03::lookup
