/*
 * Builds a ladder of three dialog windows: a toolbar strip with a body below it, then an exit
 * button with an Esc menu, then the consult buttons and the sorting of a query. Base constructors
 * run first, so toolbar widgets stand in the order of the ladder, and each constructor overwrites
 * the object name and window flags its base set. The middle window keeps two globals up to date:
 * FormCriado, set at creation, and NomeFormAtivo, stored on show and emptied on destruction.
 */
#include "est03/frame/RecordForms.h"

#include "est03/frame/FormParts.h"
#include "est03/shell/ActiveForm.h"
#include "platform/db/Query.h"
#include "platform/ui/LibraryApplication.h"
#include "platform/ui/SourceTexts.h"
#include "platform/ui/WaitCursor.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>

namespace vorna::est03::frame {

using shell::FormCriado;
using shell::NomeFormAtivo;

TF_Global_Form5::TF_Global_Form5(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("F_Global_Form5"));
    ui::setSourceWindowTitle(this, "RecordForms", QT_TRANSLATE_NOOP("RecordForms", "<Inserir um Título>"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    const ToolBarStrip strip = buildToolBarStrip(this);
    m_buttons = strip.buttons;
    m_body = strip.body;
    // The separator takes toolbar index 0, so m_toolCount is already 1 when a derived constructor
    // adds its first button.
    auto *separator = new QWidget(m_buttons->parentWidget());
    separator->setObjectName(QStringLiteral("Panel_Separator_1"));
    separator->setFixedWidth(1);
    addToolWidget(separator);
    ui::followLanguage(this);
}

void TF_Global_Form5::addToolWidget(QWidget *widget)
{
    // Inserts at a running index instead of appending, so whatever the strip already holds stays
    // after the added widgets. In a consult window the separator gets 0, B_Sair 1, the divider 2
    // and B_Localiza 3.
    m_buttons->insertWidget(m_toolCount++, widget);
}

void TF_Global_Form5::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    centreOnScreen(this);
}

TF_Single_Form5::TF_Single_Form5(QWidget *owner)
    : TF_Global_Form5(owner)
{
    setObjectName(QStringLiteral("F_Single_Form5"));
    // Sizeable, with the system menu and a minimise box.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    B_Sair = makeToolButton(this, "B_Sair");
    ui::setSourceText(B_Sair, "RecordForms", QT_TRANSLATE_NOOP("RecordForms", "&Sair"));
    ui::setSourceToolTip(B_Sair, "RecordForms", QT_TRANSLATE_NOOP("RecordForms", "Fechar a tela"));
    addToolWidget(B_Sair);
    connect(B_Sair, &QToolButton::clicked, this, ui::guard([this](bool) { B_SairClick(); }));

    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    QAction *sair = PopupMenu3->addAction(QStringLiteral("&Sair"));
    sair->setObjectName(QStringLiteral("Sair1"));
    sair->setShortcut(Qt::Key_Escape);
    sair->setShortcutContext(Qt::WindowShortcut);
    addAction(sair); // Esc works without opening the menu
    connect(sair, &QAction::triggered, this, ui::guard([this](bool) { Sair1Click(); }));

    new EnterAsTab(this);
    FormCreate();
}

TF_Single_Form5::~TF_Single_Form5()
{
    NomeFormAtivo.clear();
}

void TF_Single_Form5::FormCreate()
{
    // Pending events are handled while the object is still only a TF_Single_Form5: a derived
    // constructor's body has not run yet, and a virtual call made meanwhile reaches this class's
    // version.
    QCoreApplication::processEvents();
    FormCriado = true;
}

void TF_Single_Form5::FormShow()
{
    // The name is read at show time, when all constructors have run, so a consult window stores
    // "F_Consult_Form5" and not the "F_Single_Form5" set here first.
    NomeFormAtivo = objectName();
}

void TF_Single_Form5::showEvent(QShowEvent *event)
{
    TF_Global_Form5::showEvent(event);
    ui::guarded([this] { FormShow(); });
}

void TF_Single_Form5::contextMenuEvent(QContextMenuEvent *event)
{
    // popup() returns at once, unlike exec(), so the menu has to outlive this handler; it is a
    // child of the window for that reason.
    PopupMenu3->popup(event->globalPos());
}

void TF_Single_Form5::B_SairClick()
{
    close();
}

void TF_Single_Form5::Sair1Click()
{
    // Goes through the button, so Esc and the menu entry follow the same path as a click and do
    // nothing while B_Sair is disabled.
    B_Sair->click();
}

TF_Consult_Form5::TF_Consult_Form5(QWidget *owner)
    : TF_Single_Form5(owner)
{
    setObjectName(QStringLiteral("F_Consult_Form5"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinMaxButtonsHint);
    ui::setSourceToolTip(B_Sair, "RecordForms", QT_TRANSLATE_NOOP("RecordForms", "Fechar a janela"));
    addToolWidget(makeToolDivider(this, "ToolButton1"));
    struct Button
    {
        QToolButton **button;
        const char *name;
        const char *caption;
        const char *hint;
    };
    // The rows hold the addresses of the member pointers, so the loop below can create each button
    // and store it in its member. The order of the rows is the order on the toolbar.
    const Button buttons[] = {
        {&B_Localiza, "B_Localiza", QT_TRANSLATE_NOOP("RecordForms", "&Localizar"), QT_TRANSLATE_NOOP("RecordForms", "Localiza um registro")},
        {&b_detalhe, "b_detalhe", QT_TRANSLATE_NOOP("RecordForms", "&Detalhes"), QT_TRANSLATE_NOOP("RecordForms", "Exibir detalhes do item selecionado")},
        {&b_imprime, "b_imprime", QT_TRANSLATE_NOOP("RecordForms", "&Imprime"), QT_TRANSLATE_NOOP("RecordForms", "Imprimir os dados da consulta")},
        {&b_grafico, "b_grafico", QT_TRANSLATE_NOOP("RecordForms", "&Gráfico"), QT_TRANSLATE_NOOP("RecordForms", "Exibir o gráfico da consulta")},
    };
    for (const Button &b : buttons) {
        *b.button = makeToolButton(this, b.name);
        ui::setSourceText(*b.button, "RecordForms", b.caption);
        ui::setSourceToolTip(*b.button, "RecordForms", b.hint);
        addToolWidget(*b.button);
    }
    b_grafico->hide();
    // The lambda calls a virtual method, so a derived window changes what the button does by
    // overriding B_LocalizaClick, without a connection of its own.
    connect(B_Localiza, &QToolButton::clicked, this, ui::guard([this](bool) { B_LocalizaClick(); }));
}

TF_Consult_Form5::~TF_Consult_Form5() = default;

void TF_Consult_Form5::B_LocalizaClick()
{
    clearActiveControl(this);
}

void TF_Consult_Form5::CliqueTitulo(db::Query &query, const QString &fieldName)
{
    const ui::WaitCursor waiting;
    static const QString kOrderBy = QStringLiteral("/* Clausula ORDER BY */");
    QStringList lines = query.sql();
    int marker = 0;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].contains(kOrderBy))
            marker = i;
    }
    // A marker on the very first line counts as none.
    if (marker != 0)
        lines.erase(lines.begin() + marker, lines.end());
    else
        lines.append(QStringLiteral("/* Clausula WHERE */"));
    // The marker is written back in both cases, so the next title click finds this section and
    // replaces it instead of adding a second ORDER BY.
    lines.append(kOrderBy);
    QString quoted = fieldName;
    // Doubling the quotes keeps the field name a single quoted identifier: a"b becomes "a""b" in
    // the clause.
    quoted.replace(u'"', QStringLiteral("\"\""));
    lines.append(QStringLiteral("ORDER BY \"%1\"").arg(quoted));
    query.setSql(lines);
    query.open();
}

} // namespace vorna::est03::frame
