#pragma once
// Shows a window offscreen and makes it the active one, so that focus moves (and the exit
// checks that run on leaving a field) happen as they do for a user.

#include <QApplication>
#include <QTest>
#include <QWidget>

/// True once the window is shown and active.
[[nodiscard]] inline bool showActive(QWidget &window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}
