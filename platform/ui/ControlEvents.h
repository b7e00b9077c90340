#pragma once
// The classic events of a control, on any widget: entering (the focus comes in), exiting (the
// focus leaves), a key going down (which the handler may consume) and a typed character
// (which the handler may drop). A window switch or a popup
// taking the focus is neither an entering nor an exiting. Each handler runs through the
// guard: an exception goes to the application's exception handler, never through Qt.

#include <QObject>

#include <functional>

class QWidget;

namespace vorna::ui {

class ControlEvents : public QObject
{
public:
    /// The events of a control, created on first use and owned by the control.
    static ControlEvents &of(QWidget *control);

    std::function<void()> onEnter;
    std::function<void()> onExit;
    /// Any key, before the control acts on it; true consumes it.
    std::function<bool(int key, Qt::KeyboardModifiers modifiers)> onKeyDown;
    /// A typed printable character; false drops it. Control keys (Enter, Tab, Backspace,
    /// shortcuts) never reach it.
    std::function<bool(QChar typed)> onKeyPress;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ControlEvents(QWidget *control);
};

/// A key-press handler that keeps only the characters given (and every control key).
std::function<bool(QChar)> acceptOnly(const QString &characters);
/// Digits and the characters given.
std::function<bool(QChar)> digitsAnd(const QString &characters);

} // namespace vorna::ui
