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

// Whether the key goes no further: consumed going down, or a typed character dropped.
bool stops(const ControlEvents &events, const QKeyEvent *key)
{
    if (events.onKeyDown && events.onKeyDown(key->key(), key->modifiers()))
        return true;
    const QString typed = key->text();
    return events.onKeyPress && typed.size() == 1 && typed[0].isPrint() && !events.onKeyPress(typed[0]);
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
        // A handler that fails stops the key too, as the key's action would rest on it.
        bool stopped = true;
        guarded([&] { stopped = stops(*this, static_cast<QKeyEvent *>(event)); });
        return stopped;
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
