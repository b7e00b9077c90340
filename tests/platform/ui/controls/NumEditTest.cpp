// The numeric edit in a real window (offscreen): parsing, focus display, key filtering,
// range check on leaving, and the unfocused painting.

#include "platform/ui/controls/NumEdit.h"

#include "platform/text/Formats.h"
#include "tests/support/ActiveWindow.h"
#include "tests/support/EditInk.h"
#include "tests/support/QtPrinters.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using vorna::ui::controls::TNumEdit;

namespace {

// Puts the numeric edit beside a plain one that holds the focus at the start, so entering and
// leaving are steps the test takes. The window owns both edits through its layout.
class NumEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto *layout = new QHBoxLayout(&window);
        edit = new TNumEdit;
        edit->setObjectName(QStringLiteral("edit"));
        // Typing stops when the box is full, so a set width keeps the key tests independent of
        // what the layout would give.
        edit->setFixedWidth(160);
        other = new QLineEdit;
        layout->addWidget(edit);
        layout->addWidget(other);
        // Focus changes need an active window; a failed assertion in SetUp keeps the test body
        // from running without one.
        ASSERT_TRUE(showActive(window));
        other->setFocus(Qt::OtherFocusReason);
    }

    void enter() { edit->setFocus(Qt::TabFocusReason); }
    void leave() { other->setFocus(Qt::TabFocusReason); }

    // Keys by their portable names: "5", ",", "-", "Backspace", "Ctrl+A", "Return".
    void press(const QStringList &keys)
    {
        // The strings go out one by one as separate key sequences, so a key meets the text and
        // caret that the key before it left.
        for (const QString &key : keys)
            QTest::keySequence(edit, QKeySequence(key));
    }

    QWidget window;
    TNumEdit *edit = nullptr;
    QLineEdit *other = nullptr;

    // Changes the edit's separators.
    void setSeparators(QChar decimal, QChar thousands)
    {
        // Starts from a copy of the edit's present formats, so settings other than the two
        // separators stay as they were.
        vorna::text::FormatSettings formats = edit->formats();
        formats.decimalSeparator = decimal;
        formats.thousandSeparator = thousands;
        edit->setFormats(formats);
    }
};

// --- Parsing -----------------------------------------------------------------------------

struct ParseCase
{
    const char *text;
    double value;
};

void PrintTo(const ParseCase &c, std::ostream *os)
{
    *os << readable::quoted(c.text) << " -> " << readable::number(c.value);
}

// Parsing is checked on a bare edit with no window, since value() reads the text without needing
// the focus.
class NumEditParse : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(NumEditParse, ReadsDigitsAndFirstSeparatorOnly)
{
    TNumEdit edit;
    edit.setText(QString::fromUtf8(GetParam().text));
    EXPECT_DOUBLE_EQ(edit.value(), GetParam().value) << GetParam().text;
}

// The rows give the reading rules. A minus counts as the first character and nowhere else, so
// "12-3" is 123 and " -5" is 5. Thousand separators and letters are skipped. The first decimal
// separator splits the number and later ones are dropped while their digits stay, so "1,2,3" is
// 1.23. A text without digits is 0.
INSTANTIATE_TEST_SUITE_P(Texts, NumEditParse,
                         ::testing::Values(ParseCase{"1.234,56", 1234.56},
                                           ParseCase{"", 0},
                                           ParseCase{"-12,5", -12.5},
                                           ParseCase{"12-3", 123},
                                           ParseCase{" -5", 5},
                                           ParseCase{"-", 0},
                                           ParseCase{"1,2,3", 1.23},
                                           ParseCase{"R$ 7,", 7},
                                           ParseCase{",5", 0.5}),
                         readable::numberedBy(&ParseCase::text));

TEST_F(NumEditTest, ValueWritesPlainFixedTextWithTheFormatsSeparator)
{
    edit->setDecimals(3);
    edit->setValue(-1234.5);
    EXPECT_EQ(edit->text(), "-1234,500");
    // At three decimals -0.0001 rounds to zero, and the sign has to go with the lost digits.
    edit->setValue(-0.0001);
    EXPECT_EQ(edit->text(), "0,000") << "a value that rounds to zero has no sign";
    edit->setValue(0.0625);
    edit->setDecimals(2);
    EXPECT_EQ(edit->text(), "0,06") << "decimals rewrite the text from the value";
    // 2.125 is exact in binary, so this is a true half: rounding to even would give 2,12.
    edit->setValue(2.125);
    EXPECT_EQ(edit->text(), "2,13") << "halves round away from zero";
    setSeparators(u'.', u',');
    edit->setValue(3.5);
    EXPECT_EQ(edit->text(), "3.50");
}

// --- Focus display -----------------------------------------------------------------------

TEST_F(NumEditTest, UnfocusedShowsSeparatorsFocusedShowsPlainTextAllSelected)
{
    QSignalSpy entered(edit, &TNumEdit::entered);
    edit->setValue(1234.5);
    EXPECT_EQ(edit->formattedText(), "1.234,50");
    edit->setShowSeparator(false);
    EXPECT_EQ(edit->formattedText(), "1234,50");
    edit->setShowSeparator(true);

    // A text with a thousand separator and one decimal, set by code, shows that entering rewrites
    // it: the dot goes and the second decimal is filled in.
    edit->setText(QStringLiteral("1.234,5"));
    enter();
    EXPECT_EQ(edit->text(), "1234,50");
    EXPECT_EQ(edit->selectedText(), edit->text());
    EXPECT_EQ(entered.count(), 1);
}

TEST_F(NumEditTest, WindowActivationIsNeitherEnteringNorLeaving)
{
    edit->setMinValue(5);
    edit->setMaxValue(10);
    edit->setValue(1); // out of range: a leaving would take the focus back
    enter();
    // The spies are made after entering, so the counts start at zero and show just what the change
    // of window causes.
    QSignalSpy entered(edit, &TNumEdit::entered);
    QSignalSpy exited(edit, &TNumEdit::exited);

    QWidget second;
    second.show();
    // Activating another window takes the focus from the edit though the user has not moved to
    // another control. Taken as a leaving, it would run the range check, which the value 1 fails.
    QApplication::setActiveWindow(&second);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&second));
    EXPECT_FALSE(edit->hasFocus());
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(entered.count(), 0);
    EXPECT_EQ(exited.count(), 0);
}

// Stands outside the fixture because the focus must be asked for before the window is first shown,
// and the fixture shows its window in SetUp.
TEST(NumEditWindow, FocusGivenWithTheFirstShowIsAnEntering)
{
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *edit = new TNumEdit;
    layout->addWidget(new QLineEdit);
    layout->addWidget(edit);
    // The window is still hidden, so Qt just remembers the wish; the edit gets the focus once the
    // window is shown and active.
    edit->setFocus();
    QSignalSpy entered(edit, &TNumEdit::entered);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(entered.count(), 1);
    // Nothing was set, so the edit shows zero with its two default decimals, selected as on
    // entering by Tab.
    EXPECT_EQ(edit->selectedText(), "0,00");
}

TEST_F(NumEditTest, ClickOnUnfocusedControlSelectsAllAndDragKeepsIt)
{
    edit->setValue(98.25);
    const QPoint start(10, edit->height() / 2);
    // The press itself brings the focus. In a plain line edit the 20 pixel drag that follows would
    // cut the selection down to the characters dragged over.
    QTest::mousePress(edit, Qt::LeftButton, {}, start);
    QTest::mouseMove(edit, start + QPoint(20, 0));
    QTest::mouseRelease(edit, Qt::LeftButton, {}, start + QPoint(20, 0));
    ASSERT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->selectedText(), "98,25");

    QTest::mouseClick(edit, Qt::LeftButton, {}, start);
    EXPECT_FALSE(edit->hasSelectedText()) << "a click while focused places the caret";
}

// --- Key filtering -----------------------------------------------------------------------

struct KeyCase
{
    const char *name;
    const char *text;
    int decimals;
    int selectionStart;   // caret when selectionLength is 0
    int selectionLength;
    QStringList keys;
    const char *expectedText;
    int expectedCaret;
    QChar separator = u',';
};

void PrintTo(const KeyCase &c, std::ostream *os)
{
    *os << c.name;
}

class NumEditKeys : public NumEditTest, public ::testing::WithParamInterface<KeyCase>
{
};

TEST_P(NumEditKeys, FilterKeepsAWellFormedNumber)
{
    const KeyCase &c = GetParam();
    // The thousand separator takes the other mark, so the two separators stay different in the
    // rows that use a full stop for decimals.
    setSeparators(c.separator, c.separator == u',' ? u'.' : u',');
    edit->setDecimals(c.decimals);
    // Entering comes before setText because it rewrites the text with its full decimals: "12"
    // would turn into "12,00" and the row would start from the wrong text.
    enter();
    edit->setText(QString::fromUtf8(c.text));
    if (c.selectionLength > 0)
        edit->setSelection(c.selectionStart, c.selectionLength);
    else
        edit->setCursorPosition(c.selectionStart);

    press(c.keys);

    EXPECT_EQ(edit->text(), QString::fromUtf8(c.expectedText));
    EXPECT_EQ(edit->cursorPosition(), c.expectedCaret);
}

// The filter edits around the key as well as refusing it. A separator typed after the 1 of "12345"
// would give "1,2345", which is cut to two decimals, "1,23". A 5 typed after the comma of "1,23"
// pushes the 3 out and leaves "1,52", while at the end there is nothing to push and the digit is
// refused. Backspace after the 2 of "1,23" takes the 3 as well. A minus toggles the sign and moves
// the caret by one, from 2 to 3 in "12,50", unless the whole text is selected, when it replaces
// it.
INSTANTIATE_TEST_SUITE_P(
    Rules, NumEditKeys,
    ::testing::Values(
        KeyCase{"DigitsAreTyped", "12", 2, 2, 0, {"3", "4"}, "1234", 4},
        KeyCase{"LettersBlanksAndEnterAreRefused", "12", 2, 2, 0, {"A", "Space", "Return", "Esc"}, "12", 2},
        KeyCase{"CtrlAIsRefused", "12", 2, 2, 0, {"Ctrl+A", "5"}, "125", 3},
        KeyCase{"FullStopBecomesTheDecimalComma", "12", 2, 2, 0, {"."}, "12,", 3},
        KeyCase{"CommaBecomesTheDecimalFullStop", "12", 2, 2, 0, {","}, "12.", 3, u'.'},
        KeyCase{"SeparatorRefusedWithoutDecimals", "12", 0, 2, 0, {",", "."}, "12", 2},
        KeyCase{"SecondSeparatorJumpsPastTheFirst", "12,34", 2, 0, 0, {","}, "12,34", 3},
        KeyCase{"SeparatorCutsToDecimalsDigits", "12345", 2, 1, 0, {","}, "1,23", 2},
        KeyCase{"SeparatorReplacesWholeSelection", "12,34", 2, 0, 5, {","}, ",", 1},
        KeyCase{"MinusMakesPositiveNegative", "12,50", 2, 2, 0, {"-"}, "-12,50", 3},
        KeyCase{"MinusMakesNegativePositive", "-12,50", 2, 3, 0, {"-"}, "12,50", 2},
        KeyCase{"MinusLeavesZeroUnsigned", "0,00", 2, 1, 0, {"-"}, "0,00", 1},
        KeyCase{"MinusReplacesWholeSelection", "12,50", 2, 0, 5, {"-", "7"}, "-7", 2},
        KeyCase{"NothingTypedInFrontOfTheSign", "-12", 2, 0, 0, {"5", "Backspace"}, "-12", 0},
        KeyCase{"MinusAtTheStartOfNegativeToggles", "-12", 2, 0, 0, {"-"}, "12", 0},
        KeyCase{"FullDecimalPartShiftsRight", "1,23", 2, 2, 0, {"5"}, "1,52", 3},
        KeyCase{"FullDecimalPartAtEndRefusesDigits", "1,23", 2, 4, 0, {"5"}, "1,23", 4},
        KeyCase{"FullDecimalPartAtEndTakesBackspace", "1,23", 2, 4, 0, {"Backspace"}, "1,2", 3},
        KeyCase{"BackspaceInsideFullDecimalPartDropsTheLastDigitToo", "1,23", 2, 3, 0, {"Backspace"}, "1,", 2},
        KeyCase{"IntegerPartIsFree", "1,23", 2, 1, 0, {"9", "9"}, "199,23", 3},
        KeyCase{"NavigationKeysAreNotFiltered", "1,23", 2, 4, 0, {"Home", "Delete", "End", "Left"}, ",23", 2}),
    [](const ::testing::TestParamInfo<KeyCase> &rule) { return std::string(rule.param.name); });

TEST_F(NumEditTest, ClipboardKeysPassTheFilter)
{
    edit->setDecimals(0);
    enter();
    edit->setText(QStringLiteral("42"));
    // Selected by code because the filter refuses Ctrl+A.
    edit->selectAll();
    press({"Ctrl+C"});
    EXPECT_EQ(QApplication::clipboard()->text(), "42");
    // The caret at the end drops the selection, so the paste adds to "42" and gives "4242" where
    // it would otherwise replace it.
    edit->setCursorPosition(2);
    press({"Ctrl+V"});
    EXPECT_EQ(edit->text(), "4242");
    edit->selectAll();
    press({"Ctrl+X"});
    EXPECT_EQ(edit->text(), "");
}

TEST_F(NumEditTest, TypingStopsWhenTheTextFillsTheBox)
{
    edit->setFixedWidth(60);
    edit->setDecimals(0);
    enter();
    edit->setText(QString());
    // Far more digits than 60 pixels can hold, so the end of typing comes from the box and not
    // from the end of the input.
    const QString typed(40, u'8');
    QTest::keyClicks(edit, typed);
    const QString kept = edit->text();
    ASSERT_FALSE(kept.isEmpty());
    EXPECT_LT(kept.size(), typed.size());
    EXPECT_TRUE(typed.startsWith(kept));
    const QFontMetrics metrics = edit->fontMetrics();
    EXPECT_LE(metrics.horizontalAdvance(kept), edit->width());
    // The kept text is bounded from both sides: it fits the width, and two more digits would pass
    // the width less its frame. The two digits of slack leave room for the margins inside the
    // frame.
    const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    EXPECT_GT(metrics.horizontalAdvance(kept + QStringLiteral("88")), edit->width() - 2 * frame)
        << "typing stopped before the box was full";
}

// Pasting, by either key or the edit's own menu, stops where typing stops: a clipboard of
// 10 kB of digits leaves the digits that fit, not a number too big to read back.
TEST_F(NumEditTest, PastingStopsWhereTypingStops)
{
    edit->setFixedWidth(60);
    edit->setDecimals(0);
    enter();
    edit->setText(QString());
    QTest::keyClicks(edit, QString(40, u'8'));
    // The limit is measured by typing, so the pasted results are held against the edit's own
    // behaviour and not against a number of digits that changes with the font.
    const qsizetype room = edit->text().size();
    // The rows with "1|2" already hold two digits, so there must be room for at least one pasted
    // digit more.
    ASSERT_GT(room, 2);

    enum class Way { CtrlV, ShiftInsert, Menu };
    struct Case
    {
        const char *name;
        Way way;
        const char *before;   // the caret at the '|'
    };
    for (const Case c : {Case{"CtrlVIntoEmpty", Way::CtrlV, "|"},
                         Case{"ShiftInsertIntoEmpty", Way::ShiftInsert, "|"},
                         Case{"MenuIntoEmpty", Way::Menu, "|"},
                         Case{"CtrlVInTheMiddle", Way::CtrlV, "1|2"},
                         Case{"ShiftInsertInTheMiddle", Way::ShiftInsert, "1|2"},
                         Case{"MenuInTheMiddle", Way::Menu, "1|2"}}) {
        QApplication::clipboard()->setText(QString(10000, u'8'));
        const QString before = QString::fromLatin1(c.before);
        // The bar marks the caret and is no part of the text: "1|2" sets "12" with the caret at 1.
        edit->setText(QString(before).remove(u'|'));
        edit->setCursorPosition(int(before.indexOf(u'|')));
        switch (c.way) {
        case Way::CtrlV:
            press({"Ctrl+V"});
            break;
        case Way::ShiftInsert:
            press({"Shift+Ins"});
            break;
        case Way::Menu: {
            bool pasted = false;
            // The result is checked as soon as sendEvent returns, so the timer is set beforehand
            // and does its work while the menu is open. Without a menu it returns early and pasted
            // stays false, which the check reports.
            QTimer::singleShot(0, edit, [&pasted] {
                auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                if (!menu)
                    return;
                for (QAction *action : menu->actions()) {
                    // Compared by its start because Qt may add the shortcut after the label, and
                    // through tr() so that a translated menu matches too.
                    if (action->text().startsWith(QLineEdit::tr("&Paste"))) {
                        action->trigger();
                        pasted = true;
                    }
                }
                // Triggering the action by code does not close the menu, which would otherwise
                // stay open over the next rows.
                menu->close();
            });
            QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                                    edit->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(edit, &click);
            EXPECT_TRUE(pasted) << c.name << ": the menu has its Paste";
            break;
        }
        }
        // The digits already there use up part of the room; the bar is not counted. With room for
        // 7, "1|2" takes 5 eights and becomes "1888882".
        const qsizetype digits = room - (before.size() - 1);
        const QString expected = QString(before).replace(u'|', QString(digits, u'8'));
        EXPECT_EQ(edit->text(), expected) << c.name;
        // Reading the text back as a number shows that the paste left nothing too long for
        // value().
        EXPECT_EQ(edit->value(), expected.toDouble()) << c.name;
    }
}

TEST_F(NumEditTest, RefusedControlKeysLeaveShortcutsToTheWindow)
{
    auto *zoom = new QAction(&window);
    zoom->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    window.addAction(zoom);
    QSignalSpy triggered(zoom, &QAction::triggered);
    enter();
    // The 5 gives a plain line edit something to undo, and it would then keep Ctrl+Z for itself;
    // here the key has to reach the window's action.
    press({"5", "Ctrl+Z"});
    EXPECT_EQ(triggered.count(), 1);
}

TEST_F(NumEditTest, KeyDownSeesEveryKeyFirst)
{
    QSignalSpy keys(edit, &TNumEdit::keyDown);
    enter();
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_PageDown);
    QTest::keyClick(edit, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_5);
    // The Ctrl key itself comes down before Home, as on a real keyboard.
    const std::vector<int> expected{Qt::Key_Return, Qt::Key_PageDown, Qt::Key_Control, Qt::Key_Home,
                                    Qt::Key_5};
    std::vector<int> seen;
    for (const QList<QVariant> &args : keys)
        seen.push_back(args[0].toInt());
    EXPECT_EQ(seen, expected);
    // Entry 3 is Home, after Return, Page Down and the Ctrl key; the signal carries the modifiers
    // held with it.
    EXPECT_EQ(keys[3][1].value<Qt::KeyboardModifiers>(), Qt::ControlModifier);
    // The 5 replaces the "0,00" selected on entering, so none of the keys before it dropped the
    // selection.
    EXPECT_EQ(edit->text(), "5") << "Return and Page Down typed nothing";
}

// --- Range check on leaving --------------------------------------------------------------

struct RangeCase
{
    double minValue;
    double maxValue;
    double value;
    bool accepted;
};

// "accepts 10 in 1 to 10", "refuses 3 in 5 to 0": what the row checks, in words.
std::string rangeWords(const RangeCase &c)
{
    return std::string(c.accepted ? "accepts " : "refuses ") + readable::number(c.value) + " in "
         + readable::number(c.minValue) + " to " + readable::number(c.maxValue);
}

void PrintTo(const RangeCase &c, std::ostream *os)
{
    *os << rangeWords(c);
}

class NumEditRange : public NumEditTest, public ::testing::WithParamInterface<RangeCase>
{
};

TEST_P(NumEditRange, LeavingChecksTheRange)
{
    const RangeCase &c = GetParam();
    QSignalSpy exited(edit, &TNumEdit::exited);
    QSignalSpy outOfRange(edit, &TNumEdit::outOfRange);
    edit->setMinValue(c.minValue);
    edit->setMaxValue(c.maxValue);
    edit->setValue(c.value);
    enter();
    // Drops the selection made on entering, so the selected text found after a refusal must have
    // been selected anew.
    edit->setCursorPosition(0);
    leave();

    if (c.accepted) {
        EXPECT_TRUE(other->hasFocus());
        EXPECT_EQ(exited.count(), 1);
        EXPECT_EQ(outOfRange.count(), 0);
    } else {
        EXPECT_TRUE(edit->hasFocus()) << "the focus is taken back";
        EXPECT_EQ(edit->selectedText(), edit->text());
        EXPECT_EQ(exited.count(), 0);
        EXPECT_EQ(outOfRange.count(), 1);
    }
}

// Bounds of 0 and 0 mean no check, so even -1e9 passes. Otherwise both ends belong to the range: 1
// and 10 pass, 0.5 and 10.01 do not. With a minimum of 5 and a maximum of 0 no value fits, so 3, 7
// and 0 are refused alike; a maximum of 0 does not stand for "no upper limit" there.
INSTANTIATE_TEST_SUITE_P(Bounds, NumEditRange,
                         ::testing::Values(RangeCase{0, 0, -1e9, true},
                                           RangeCase{1, 10, 10, true},
                                           RangeCase{1, 10, 1, true},
                                           RangeCase{-5, -1, -3, true},
                                           RangeCase{1, 10, 0.5, false},
                                           RangeCase{1, 10, 10.01, false},
                                           RangeCase{5, 0, 3, false},
                                           RangeCase{5, 0, 7, false},
                                           RangeCase{5, 0, 0, false}),
                         [](const ::testing::TestParamInfo<RangeCase> &row) {
                             // GoogleTest allows just letters, digits and underscores in these
                             // names, so the words of the row are turned into such a name.
                             return readable::name(rangeWords(row.param));
                         });

// Nothing is connected to outOfRange here, so the focus has to be kept by the edit itself. Once
// the value is put in range, the same way out works.
TEST_F(NumEditTest, OutOfRangeWithoutReceiverStillKeepsTheFocus)
{
    QSignalSpy exited(edit, &TNumEdit::exited);
    edit->setMinValue(5);
    edit->setMaxValue(10);
    edit->setValue(1);
    enter();
    leave();
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(exited.count(), 0);
    edit->setValue(6);
    leave();

    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(exited.count(), 1);
}

// --- Painting ----------------------------------------------------------------------------

// Unfocused, the control paints the formatted value exactly where a plain edit holding that
// text would show it: same frame, font, colour and alignment.
TEST_F(NumEditTest, UnfocusedPaintingMatchesAnEditShowingTheFormattedValue)
{
    struct Look
    {
        Qt::Alignment alignment;
        bool enabled;
    };
    for (const Look look : {Look{Qt::AlignRight, true}, Look{Qt::AlignLeft, true},
                            Look{Qt::AlignHCenter, true}, Look{Qt::AlignRight, false}}) {
        QLineEdit reference;
        // A child of the same window but outside its layout, so its place and size are copied from
        // the edit. It lies over the edit, which does no harm because grab() renders one widget at
        // a time.
        reference.setParent(&window);
        reference.setGeometry(edit->geometry());
        reference.show();
        reference.setFont(edit->font());
        edit->setAlignment(look.alignment | Qt::AlignVCenter);
        reference.setAlignment(look.alignment | Qt::AlignVCenter);
        edit->setEnabled(look.enabled);
        reference.setEnabled(look.enabled);
        edit->setValue(-98765.4321);
        reference.setText(QStringLiteral("-98.765,43"));
        // Setting a text leaves the caret at its end; at 0 a line edit shows its text from the
        // start.
        reference.setCursorPosition(0);
        ASSERT_FALSE(edit->hasFocus());

        const QImage painted = edit->grab().toImage();
        const QImage expected = reference.grab().toImage();
        EXPECT_EQ(painted, expected) << "alignment " << int(look.alignment) << " enabled "
                                     << look.enabled;
    }
}

// A value wider than the box is painted as a wide box paints it, cut to the narrow box
// around its alignment: centred it loses both ends, right-aligned its start.
TEST_F(NumEditTest, TextWiderThanTheBoxKeepsItsAlignment)
{
    edit->setDecimals(0);
    edit->setFixedWidth(60);
    TNumEdit wide(&window);
    wide.setDecimals(0);
    wide.setGeometry(0, 0, 400, edit->height());
    wide.show();
    edit->setValue(123456789);
    wide.setValue(123456789);
    // The rest of the test means nothing if the value fits, so that is made sure of first.
    ASSERT_GT(edit->widthFor(edit->value()), edit->width()) << "the value does not fit";
    ASSERT_FALSE(edit->hasFocus());

    // Columns x of the narrow box inside its frame and margins, against columns x + shift
    // of the wide one; the halves of an odd difference may round either way.
    auto matches = [](const QImage &narrow, const QImage &reference, int shift) {
        // Four pixels are skipped on each side. They also keep x + shift inside the wide image
        // when the shift is tried one pixel off.
        constexpr int kInset = 4;
        for (int y = kInset; y < narrow.height() - kInset; ++y) {
            for (int x = kInset; x < narrow.width() - kInset; ++x) {
                if (narrow.pixel(x, y) != reference.pixel(x + shift, y))
                    return false;
            }
        }
        return true;
    };
    struct Case
    {
        const char *name;
        Qt::Alignment alignment;
        int shift;
    };
    // With widths of 400 and 60 the difference is 340: left-aligned text lies at the same x in
    // both boxes, centred text 170 further right in the wide one, right-aligned text 340.
    const int extra = wide.width() - edit->width();
    for (const Case c : {Case{"Centre", Qt::AlignHCenter, extra / 2},
                         Case{"Right", Qt::AlignRight, extra}, Case{"Left", Qt::AlignLeft, 0}}) {
        edit->setAlignment(c.alignment | Qt::AlignVCenter);
        wide.setAlignment(c.alignment | Qt::AlignVCenter);
        const QImage narrow = edit->grab().toImage();
        const QImage reference = wide.grab().toImage();
        // Pixels are compared row by row at the same y, which needs images of equal height.
        ASSERT_EQ(narrow.height(), reference.height());
        EXPECT_TRUE(matches(narrow, reference, c.shift) || matches(narrow, reference, c.shift - 1)
                    || matches(narrow, reference, c.shift + 1))
            << c.name;
    }
}

// A box as wide as widthFor() says shows the value whole: painted with its separators, and
// typed in full.
TEST_F(NumEditTest, WidthForHoldsTheValuePaintedAndTyped)
{
    edit->setDecimals(0);
    // Centred text that is too wide loses both ends, so a box that is too narrow shows ink at its
    // sides.
    edit->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // From a single digit to a number with two thousand separators, since the width has to cover
    // the separators that are painted but not typed.
    for (const double value : {8.0, 5000.0, 100000.0, 12345678.0}) {
        edit->setFixedWidth(edit->widthFor(value));
        edit->setValue(value);
        EXPECT_EQ(inkAtEditSides(edit->grab().toImage()), 0) << value << " was cut";

        // Entering selects the whole value, so the typed digits replace it and start from an empty
        // box.
        enter();
        const QString digits = QString::number(value, 'f', 0);
        QTest::keyClicks(edit, digits);
        EXPECT_EQ(edit->text(), digits) << "typing stopped early";
        // The next round looks at the unfocused painting, so the focus has to be gone; no range is
        // set, so leaving is not refused.
        leave();
    }
}

} // namespace
