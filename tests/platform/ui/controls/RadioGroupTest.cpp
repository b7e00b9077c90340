// The radio group known by item number: its buttons per item, the columns they run down, the
// checked item, and the click that only the user makes.

#include "platform/ui/controls/RadioGroup.h"

#include "tests/support/ActiveWindow.h"
#include "tests/support/QtPrinters.h"

#include <QRadioButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

using vorna::ui::controls::TRadioGroup;

namespace {

class RadioGroupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        group.setObjectName("rgTipo");
        group.setItems({"Listar", "Não Listar", "Lista somente bloqueadas"});
        group.resize(420, 80);
    }

    QRadioButton *item(int index) { return group.findChild<QRadioButton *>(QStringLiteral("rgTipo_%1").arg(index)); }

    // A click on the item's round mark.
    void click(int index)
    {
        QRadioButton *button = item(index);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }

    TRadioGroup group;
};

TEST_F(RadioGroupTest, OneButtonPerItemNoneChecked)
{
    ASSERT_TRUE(showActive(group));
    EXPECT_EQ(group.itemIndex(), -1);
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(item(i), nullptr) << i;
        EXPECT_EQ(item(i)->text(), group.items()[i]);
    }
    group.setItems({"Analítico", "Sintético"});
    EXPECT_EQ(group.findChildren<QRadioButton *>().size(), 2);
    EXPECT_EQ(item(2), nullptr);
}

TEST_F(RadioGroupTest, ItemsRunDownTheColumns)
{
    group.setItems({"a", "b", "c", "d", "e"});
    group.setColumns(2);
    ASSERT_TRUE(showActive(group));
    // Three rows: a b c down the first column, d e down the second.
    EXPECT_EQ(item(0)->x(), item(2)->x());
    EXPECT_LT(item(0)->y(), item(1)->y());
    EXPECT_LT(item(1)->y(), item(2)->y());
    EXPECT_GT(item(3)->x(), item(0)->x());
    EXPECT_EQ(item(3)->y(), item(0)->y());
    group.setColumns(5);
    group.adjustSize();
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(item(i)->y(), item(0)->y()) << i; // one row
}

TEST_F(RadioGroupTest, IndexSetByCodeOrByTheUser)
{
    ASSERT_TRUE(showActive(group));
    QSignalSpy clicked(&group, &TRadioGroup::clicked);
    group.setItemIndex(1);
    EXPECT_EQ(group.itemIndex(), 1);
    EXPECT_TRUE(item(1)->isChecked());
    EXPECT_TRUE(clicked.isEmpty()); // code sets it without a click
    click(2);
    EXPECT_EQ(group.itemIndex(), 2);
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked[0][0].toInt(), 2);
    group.setItemIndex(-1);
    EXPECT_EQ(group.itemIndex(), -1);
    EXPECT_FALSE(item(2)->isChecked());
    group.setItemIndex(7); // no such item: none
    EXPECT_EQ(group.itemIndex(), -1);
}

// A form sets the index before the items; new items keep the number last chosen.
TEST_F(RadioGroupTest, IndexBeforeItems)
{
    TRadioGroup fresh;
    fresh.setItemIndex(1);
    EXPECT_EQ(fresh.itemIndex(), -1);
    fresh.setItems({"Analítico", "Sintético"});
    EXPECT_EQ(fresh.itemIndex(), 1);
    ASSERT_TRUE(showActive(group));
    click(0);
    group.setItems({"x", "y"});
    EXPECT_EQ(group.itemIndex(), 0);
}

} // namespace
