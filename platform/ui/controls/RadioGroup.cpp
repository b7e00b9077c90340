#include "platform/ui/controls/RadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace vorna::ui::controls {

TRadioGroup::TRadioGroup(QWidget *parent)
    : QGroupBox(parent)
    , m_buttons(new QButtonGroup(this))
    , m_grid(new QGridLayout(this))
{
    // The items fill the box: a group without a title may be one row high.
    m_grid->setContentsMargins(6, 0, 6, 0);
    m_grid->setSpacing(0);
    connect(m_buttons, &QButtonGroup::idClicked, this, [this](int index) {
        m_wanted = index;
        Q_EMIT clicked(index);
    });
}

void TRadioGroup::setItems(const QStringList &items)
{
    // As many items as before is the same list in other words (a change of language): the
    // buttons stay, with their focus, order and check.
    const QList<QAbstractButton *> kept = m_buttons->buttons();
    if (!kept.isEmpty() && kept.size() == items.size()) {
        m_items = items;
        for (QAbstractButton *button : kept)
            button->setText(items[m_buttons->id(button)]);
        layoutButtons();
        return;
    }
    for (QAbstractButton *button : m_buttons->buttons())
        delete button;
    m_items = items;
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items[i], this);
        button->setObjectName(objectName() + QStringLiteral("_%1").arg(i));
        m_buttons->addButton(button, i);
    }
    layoutButtons();
    setItemIndex(m_wanted);
}

void TRadioGroup::setColumns(int columns)
{
    m_columns = qMax(1, columns);
    layoutButtons();
}

// Items run down each column, columns filled left to right, as many rows as the widest needs.
void TRadioGroup::layoutButtons()
{
    const QList<QAbstractButton *> buttons = m_buttons->buttons();
    const int rows = (int(buttons.size()) + m_columns - 1) / m_columns;
    for (int i = 0; i < buttons.size(); ++i)
        m_grid->addWidget(buttons[i], rows ? i % rows : 0, rows ? i / rows : 0);
}

int TRadioGroup::itemIndex() const
{
    return m_buttons->checkedId();
}

void TRadioGroup::setItemIndex(int index)
{
    m_wanted = index;
    if (QAbstractButton *button = m_buttons->button(index)) {
        button->setChecked(true);
        return;
    }
    // No item: none checked (an exclusive group keeps one unless told otherwise).
    if (QAbstractButton *checked = m_buttons->checkedButton()) {
        m_buttons->setExclusive(false);
        checked->setChecked(false);
        m_buttons->setExclusive(true);
    }
}

} // namespace vorna::ui::controls
