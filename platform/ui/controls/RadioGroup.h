#pragma once
// TRadioGroup: a group of radio buttons known by item number, laid out in columns. The items
// are texts; itemIndex is the checked one (-1 for none). A click on an item reports its
// number; setting the index from code does not. The index may be set before the items (as a
// form sets its properties): the item of that number is checked once it exists.

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QGridLayout;

namespace vorna::ui::controls {

class TRadioGroup : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(QStringList items READ items WRITE setItems)
    Q_PROPERTY(int columns READ columns WRITE setColumns)
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex)

public:
    explicit TRadioGroup(QWidget *parent = nullptr);

    QStringList items() const { return m_items; }
    /// Replaces the buttons; the item of the index last set or clicked is checked, if any.
    /// A list as long as the one shown only renames its buttons.
    void setItems(const QStringList &items);

    int columns() const { return m_columns; }
    void setColumns(int columns);

    int itemIndex() const;
    void setItemIndex(int index);

Q_SIGNALS:
    /// The user clicked an item (after it became the checked one).
    void clicked(int index);

private:
    void layoutButtons();

    QStringList m_items;
    int m_columns = 1;
    int m_wanted = -1; // the index last set or clicked
    QButtonGroup *m_buttons = nullptr;
    QGridLayout *m_grid = nullptr;
};

} // namespace vorna::ui::controls
