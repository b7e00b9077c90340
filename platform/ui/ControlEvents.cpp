#include "platform/ui/ControlEvents.h"

#include "platform/ui/LibraryApplication.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

namespace vorna::ui {

namespace {

// The focus moved because of the user or the program inside the window, not because the
// window or a popup took it away or gave it back.
bool movedInside(const QEvent *event)
{
    const Qt::FocusReason reason = static_cast<const QFocusEvent *>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

bool drops(const std::function<bool(QChar)> &onKeyPress, const QEvent *event)
{
    const QString typed = static_cast<const QKeyEvent *>(event)->text();
    return onKeyPress && typed.size() == 1 && typed[0].isPrint() && !onKeyPress(typed[0]);
}

} // namespace

ControlEvents::ControlEvents(QWidget *control)
    : QObject(control)
{
    setObjectName(QStringLiteral("controlEvents"));
    control->installEventFilter(this);
}

ControlEvents &ControlEvents::of(QWidget *control)
{
    if (auto *events = control->findChild<ControlEvents *>(QStringLiteral("controlEvents"),
                                                           Qt::FindDirectChildrenOnly))
        return *events;
    return *new ControlEvents(control);
}

bool ControlEvents::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        if (onEnter && movedInside(event))
            guarded(onEnter);
        return false;
    case QEvent::FocusOut:
        if (onExit && movedInside(event))
            guarded(onExit);
        return false;
    case QEvent::KeyPress: {
        bool dropped = false;
        guarded([&] { dropped = drops(onKeyPress, event); });
        return dropped;
    }
    default:
        return false;
    }
}

std::function<bool(QChar)> acceptOnly(const QString &characters)
{
    return [characters](QChar typed) { return characters.contains(typed); };
}

std::function<bool(QChar)> digitsAnd(const QString &characters)
{
    return [characters](QChar typed) { return (typed >= u'0' && typed <= u'9') || characters.contains(typed); };
}

} // namespace vorna::ui
