/*
 * Builds the common parts of a form and steers its keyboard focus. A form first gets its strip and
 * body from buildToolBarStrip, then puts buttons and dividers in the returned row and its panels
 * in the returned body; the widgets have Qt parents, which delete them. EnterAsTab filters the
 * events of the whole application and narrows them to one form: eventFilter decides whether a key
 * press concerns it, and handle acts on it and says whether the key is used up.
 */
#include "est03/frame/FormParts.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorna::est03::frame {

// Call it once, on a form that has no layout yet: Qt does not install a second layout on a widget.
ToolBarStrip buildToolBarStrip(QWidget *form, const char *toolBarName)
{
    auto *outer = new QVBoxLayout(form);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto *panel = new QFrame(form);
    panel->setObjectName(QStringLiteral("Panel_ToolBar"));
    panel->setFixedHeight(37);
    // Without this a child widget does not paint its palette's Window colour, and the white set
    // below would not show.
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);

    auto *top = new QWidget(panel);
    top->setObjectName(QStringLiteral("Panel_TopToolBar"));
    top->setFixedHeight(5);
    panelLayout->addWidget(top);

    auto *toolBar = new QWidget(panel);
    toolBar->setObjectName(QString::fromLatin1(toolBarName));
    toolBar->setFixedHeight(30);
    auto *buttons = new QHBoxLayout(toolBar);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    panelLayout->addWidget(toolBar);

    auto *bevel = new QFrame(panel);
    bevel->setObjectName(QStringLiteral("Bevel_Panel"));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFixedHeight(3);
    panelLayout->addWidget(bevel);
    outer->addWidget(panel);

    // The body takes all the room below the strip, whatever its panels' sizes.
    auto *bodyWidget = new QWidget(form);
    bodyWidget->setObjectName(QStringLiteral("Panel_Body"));
    bodyWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *body = new QVBoxLayout(bodyWidget);
    body->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(bodyWidget, 1);
    // The buttons sit at the left; hidden ones take no room, as in a tool bar.
    buttons->addStretch();
    // The stretch is already in the row, so a button belongs before it, at index count() - 1: the
    // first at 0, the second at 1. One appended after it would land at the right edge.
    return {buttons, body};
}

QToolButton *makeToolButton(QWidget *parent, const char *objectName)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(objectName));
    b->setFixedSize(65, 26);
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setBoldNavy(b, QPalette::ButtonText);
    return b;
}

void setBoldNavy(QWidget *widget, QPalette::ColorRole textRole)
{
    // Font and palette are changed as copies of the widget's own, so the family, size and other
    // colours stay.
    QFont bold = widget->font();
    bold.setBold(true);
    widget->setFont(bold);
    QPalette navy = widget->palette();
    navy.setColor(textRole, QColor(0, 0, 128));
    widget->setPalette(navy);
}

bool clearActiveControl(QWidget *form)
{
    // Asked twice, because clearing the focus can move it. isAncestorOf excludes the form itself
    // and other windows, so focus there counts as no active control.
    const auto focusedInForm = [form] {
        QWidget *focused = QApplication::focusWidget();
        return focused && form->isAncestorOf(focused) ? focused : nullptr;
    };
    QWidget *focused = focusedInForm();
    if (!focused)
        return true;
    // The focus-out event is delivered during this call, so an exit check has already run when the
    // focus is read again below.
    focused->clearFocus();
    return focusedInForm() == nullptr;
}

void centreOnScreen(QWidget *window)
{
    // Needs the final size. On a free area of 1920 x 1040 at the origin, an 800 x 600 window goes
    // to (959 - 399, 519 - 299) = (560, 220).
    if (QScreen *screen = window->screen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

QWidget *makeToolDivider(QWidget *parent, const char *objectName)
{
    auto *divider = new QFrame(parent);
    divider->setObjectName(QString::fromLatin1(objectName));
    divider->setFrameShape(QFrame::VLine);
    divider->setFixedWidth(8);
    return divider;
}

EnterAsTab::EnterAsTab(QWidget *form)
    : QObject(form)
    , m_form(form)
{
    // Installed on the application, since a filter on the form alone would not see keys sent to
    // its child controls.
    qApp->installEventFilter(this);
}

EnterAsTab::~EnterAsTab()
{
    // The application object may already be gone when a form is destroyed late.
    if (qApp)
        qApp->removeEventFilter(this);
}

bool EnterAsTab::eventFilter(QObject *watched, QEvent *event)
{
    // Every event of the application passes here, so the unrelated ones leave first. The type
    // checks also make the two static casts below valid.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() || !m_form || !m_active)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    auto *target = static_cast<QWidget *>(watched);
    // A key a control passes on reaches its parents too: only its first receiver, the
    // focused control, counts.
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier
        && target != m_form && target->window() == m_form && target == QApplication::focusWidget())
        return handle(target);
    return false;
}

// Returns true when the key is used up, false when the control must still receive it.
bool EnterAsTab::handle(QWidget *target)
{
    if (qobject_cast<QPlainTextEdit *>(target) || qobject_cast<QTextEdit *>(target))
        return false;
    if (auto *view = qobject_cast<QAbstractItemView *>(target)) {
        const QModelIndex current = view->currentIndex();
        if (current.isValid() && view->model()) {
            const int columns = view->model()->columnCount(current.parent());
            // Stays on the row: with four columns, column 1 goes to 2 and column 3 to (3 + 1) % 4
            // = 0. The test for zero columns avoids a modulo by zero.
            view->setCurrentIndex(current.sibling(current.row(), columns ? (current.column() + 1) % columns : 0));
        }
        return false; // the grid gets the key as well
    }
    // As Tab would: the control's own Tab handling moves the focus along the tab order.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    // Delivered before the call returns, so an event on the stack is enough. It passes through
    // this filter too, which ignores it because it is not Enter.
    QCoreApplication::sendEvent(target, &tab);
    return true;
}

} // namespace vorna::est03::frame
