// The date edit that can be empty, in a real window (offscreen): typed dates read on leaving,
// the empty value, the hidden time of day, the calendar popup and the keys it lets through.

#include "platform/ui/controls/DateEdit.h"

#include "platform/text/Formats.h"
#include "tests/support/ActiveWindow.h"
#include "tests/support/QtPrinters.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using vorna::text::Days;
using vorna::ui::controls::TDateEdit;

namespace {

// Gives the Days number of a date at midnight, the form value() is compared in. Tests add a
// fraction of a day to it for a time of day.
Days day(int y, int m, int d)
{
    return vorna::text::toDays(QDate(y, m, d));
}

// The edit shares its window with a plain line edit that starts with the focus, so a test chooses
// when the date edit is entered and has somewhere to leave it for.
class DateEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto *layout = new QHBoxLayout(&window);
        edit = new TDateEdit;
        other = new QLineEdit;
        layout->addWidget(edit);
        layout->addWidget(other);
        ASSERT_TRUE(showActive(window));
        other->setFocus(Qt::OtherFocusReason);
    }

    // Types the text into the emptied edit and leaves it.
    void type(const QString &typed)
    {
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        // Delete clears the selected old text even when nothing is typed after it; without it an
        // empty typed text would leave the old date standing.
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, typed);
        // Moving the focus is what makes the edit read its text, so the tests check value() after
        // this helper returns.
        other->setFocus(Qt::TabFocusReason);
    }

    QWidget window;
    // Owned by the window through its layout, as is other; these pointers just reach them.
    TDateEdit *edit = nullptr;
    QLineEdit *other = nullptr;
};

TEST_F(DateEditTest, StartsEmptyWithValueZero)
{
    EXPECT_TRUE(edit->isEmpty());
    EXPECT_EQ(edit->value(), 0);
    EXPECT_EQ(edit->text(), "");
}

struct TypedCase
{
    const char *name;
    const char *typed;
    const char *text; // the text after leaving
    Days value;
};

void PrintTo(const TypedCase &c, std::ostream *os)
{
    *os << readable::line(c.typed);
}

class TypedDate : public DateEditTest, public ::testing::WithParamInterface<TypedCase>
{
};

// Starting from 01/02/2026 held: what a typed text leaves behind.
TEST_P(TypedDate, IsReadOnLeaving)
{
    // A held date tells the outcomes apart: a refused text brings 01/02/2026 back, an empty one
    // gives 0.
    edit->setValue(day(2026, 2, 1));
    type(QString::fromUtf8(GetParam().typed));
    EXPECT_EQ(edit->text(), QString::fromUtf8(GetParam().text));
    EXPECT_EQ(edit->value(), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TypedDate,
    ::testing::Values(TypedCase{"fullDate", "15/12/2026", "15/12/2026", day(2026, 12, 15)},
                      TypedCase{"lastDayOfLeapFebruary", "29/02/2028", "29/02/2028", day(2028, 2, 29)},
                      TypedCase{"emptyEmpties", "", "", 0},
                      TypedCase{"notADateKeepsTheOldOne", "31/02/2026", "01/02/2026", day(2026, 2, 1)},
                      TypedCase{"lettersAreNotTyped", "1a5/1b2/2026", "15/12/2026", day(2026, 12, 15)},
                      TypedCase{"halfADateKeepsTheOldOne", "15/12", "01/02/2026", day(2026, 2, 1)}),
    [](const auto &p) { return std::string(p.param.name); });

// Typing the same date a second time changes nothing, so three steps give two signals: the new
// date, then 0 for the clearing.
TEST_F(DateEditTest, ReportsEveryChangeOnce)
{
    QSignalSpy changed(edit, &TDateEdit::valueChanged);
    type("15/12/2026");
    type("15/12/2026");
    edit->clear();
    ASSERT_EQ(changed.size(), 2);
    EXPECT_EQ(changed[0][0].toDouble(), day(2026, 12, 15));
    EXPECT_EQ(changed[1][0].toDouble(), 0.0);
}

TEST_F(DateEditTest, HiddenTimeIsKeptWhenTheDateChanges)
{
    edit->setValue(day(2026, 2, 1) + 0.75); // 18:00
    EXPECT_EQ(edit->text(), "01/02/2026");
    type("10/03/2026");
    EXPECT_EQ(edit->value(), day(2026, 3, 10) + 0.75);
    edit->setTimeShown(true);
    EXPECT_EQ(edit->text(), "10/03/2026 18:00:00");
    type("11/03/2026 06:30");
    // 06:30 is 0.25 of a day for six hours plus 1/48 for the half hour; the seconds may be left
    // out when typing.
    EXPECT_EQ(edit->value(), day(2026, 3, 11) + 0.25 + 1.0 / 48);
}

TEST_F(DateEditTest, FormatsDecideTheText)
{
    vorna::text::FormatSettings dashes;
    dashes.dateSeparator = u'-';
    edit->setFormats(dashes);
    type("05-06-2026");
    EXPECT_EQ(edit->value(), day(2026, 6, 5));
    EXPECT_EQ(edit->text(), "05-06-2026");
}

TEST_F(DateEditTest, CalendarChoosesAndClears)
{
    // Noon, so that the chosen day can be seen to keep the time: 20/02/2026 comes back with the
    // same 0.5.
    edit->setValue(day(2026, 2, 1) + 0.5);
    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(edit, Qt::Key_F4);
    QFrame *popup = edit->calendarPopup();
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(edit->calendar()->selectedDate(), QDate(2026, 2, 1));
    EXPECT_EQ(QApplication::focusWidget()->window(), popup); // the calendar took the focus

    edit->calendar()->setSelectedDate(QDate(2026, 2, 20));
    // Selecting a date by code does not emit activated, which the calendar sends for Enter or a
    // double click, so the test emits it itself.
    Q_EMIT edit->calendar()->activated(QDate(2026, 2, 20));
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(edit->value(), day(2026, 2, 20) + 0.5);
    EXPECT_EQ(edit->text(), "20/02/2026");

    edit->showCalendar();
    popup->findChild<QPushButton *>("clearButton")->click();
    EXPECT_TRUE(edit->isEmpty());
    edit->showCalendar();
    EXPECT_EQ(edit->calendar()->selectedDate(), QDate::currentDate()); // empty: opens on today
    popup->findChild<QPushButton *>("todayButton")->click();
    EXPECT_EQ(edit->value(), vorna::text::toDays(QDate::currentDate()));
}

TEST_F(DateEditTest, DisabledEditOpensNoCalendar)
{
    edit->setEnabled(false);
    // Called directly, past the keys, so the refusal has to come from showCalendar itself.
    edit->showCalendar();
    EXPECT_FALSE(edit->calendarPopup()->isVisible());
}

} // namespace
