// The classic control events on plain widgets: entering and exiting by focus moves inside the
// window only, keys consumed going down, characters dropped, and handlers run through the guard.

#include "platform/ui/ControlEvents.h"

#include "platform/ui/LibraryApplication.h"
#include "tests/support/ActiveWindow.h"
#include "tests/support/QtPrinters.h"

#include <QHBoxLayout>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <stdexcept>

using vorna::ui::ControlEvents;

namespace {

class ControlEventsTest : public ::testing::Test
{
protected:
    // Focus is put on the other field before the handlers are set, so the log starts empty and the
    // first move to field is a real change of focus. A window that fails to become active ends the
    // test here, as the focus checks would mean nothing.
    void SetUp() override
    {
        auto *layout = new QHBoxLayout(&window);
        field = new QLineEdit;
        other = new QLineEdit;
        layout->addWidget(field);
        layout->addWidget(other);
        ASSERT_TRUE(showActive(window));
        other->setFocus(Qt::OtherFocusReason);
        ControlEvents &events = ControlEvents::of(field);
        events.onEnter = [this] { log << "enter"; };
        events.onExit = [this] { log << "exit"; };
    }

    // The handler belongs to the shared application object and may capture a test's local
    // variables, so it must be gone before the next test.
    void TearDown() override { vorna::ui::LibraryApplication::instance().setExceptionHandler(nullptr); }

    // The window owns its layout and both fields through Qt parenting; the pointers below are
    // never deleted by hand.
    QWidget window;
    QLineEdit *field = nullptr;
    QLineEdit *other = nullptr;
    QStringList log;
};

TEST_F(ControlEventsTest, OneObjectPerControl)
{
    // Later calls of ControlEvents::of therefore reach the same handlers that SetUp assigned.
    EXPECT_EQ(&ControlEvents::of(field), &ControlEvents::of(field));
    EXPECT_NE(&ControlEvents::of(field), &ControlEvents::of(other));
}

TEST_F(ControlEventsTest, EnterAndExitFollowTheFocusInsideTheWindow)
{
    field->setFocus(Qt::TabFocusReason);
    other->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(log, (QStringList{"enter", "exit"}));
    field->setFocus(Qt::TabFocusReason);
    // Another window taking the focus away and giving it back is no leaving.
    QWidget popup;
    // The only entry added since the first check is the enter from the line above; activating the
    // popup and coming back must log nothing.
    ASSERT_TRUE(showActive(popup));
    ASSERT_TRUE(showActive(window));
    EXPECT_EQ(log, (QStringList{"enter", "exit", "enter"}));
}

TEST_F(ControlEventsTest, KeysConsumedOrCharactersDropped)
{
    ControlEvents &events = ControlEvents::of(field);
    events.onKeyPress = vorna::ui::digitsAnd("-");
    events.onKeyDown = [](int key, Qt::KeyboardModifiers) { return key == Qt::Key_F3; };
    field->setFocus(Qt::TabFocusReason);
    // The letters and the blank are dropped, leaving 1-2; F3 is consumed, then Backspace removes
    // the 2.
    QTest::keyClicks(field, "1a-2 b");
    QTest::keyClick(field, Qt::Key_F3);
    QTest::keyClick(field, Qt::Key_Backspace); // a control key always passes
    EXPECT_EQ(field->text(), "1-");
    // Assigning replaces the earlier filter, so the digit 1 is now dropped along with z, and xy is
    // added to 1-.
    events.onKeyPress = vorna::ui::acceptOnly("xy");
    QTest::keyClicks(field, "x1yz");
    EXPECT_EQ(field->text(), "1-xy");
}

TEST_F(ControlEventsTest, FailingHandlersReachTheExceptionHandlerAndStopTheKey)
{
    QStringList handled;
    vorna::ui::LibraryApplication::instance().setExceptionHandler(
        [&handled](const std::exception &e) { handled << QString::fromUtf8(e.what()); });
    ControlEvents &events = ControlEvents::of(field);
    events.onExit = [] { throw std::runtime_error("saída recusada"); };
    // The return type is spelled out because a lambda that only throws would deduce void and not
    // fit a handler returning bool. The throw counts as a refusal, so the 5 never reaches the
    // field.
    events.onKeyPress = [](QChar) -> bool { throw std::runtime_error("tecla recusada"); };
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(field, "5");
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(handled, (QStringList{"tecla recusada", "saída recusada"}));
    EXPECT_EQ(other, QApplication::focusWidget()); // the focus moved on all the same
}

} // namespace
