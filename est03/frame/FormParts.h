#pragma once
// What the library's base windows share: the white toolbar strip at the top, its flat
// bold-navy buttons, and Enter moving through a window's controls (key preview).

#include <QObject>
#include <QPalette>
#include <QPointer>

class QHBoxLayout;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace vorna::est03::frame {

struct ToolBarStrip
{
    QHBoxLayout *buttons; // ToolBar1's row, left to right
    QVBoxLayout *body;    // below the strip, where a window puts its panels
};

/// Panel_ToolBar (37 pixels, white) with Panel_TopToolBar, the button row (ToolBar1 unless
/// named otherwise) and Bevel_Panel, at the top of the form, which gets a layout of its own.
ToolBarStrip buildToolBarStrip(QWidget *form, const char *toolBarName = "ToolBar1");

/// The suite's emphasis: bold text in navy, in the widget's palette role for text (WindowText
/// for a label, ButtonText for a button).
void setBoldNavy(QWidget *widget, QPalette::ColorRole textRole);

/// A toolbar speed button: 65 x 26, flat, the glyph above the caption, bold navy text.
QToolButton *makeToolButton(QWidget *parent, const char *objectName);

/// Sets the form's active control to none: the focused control loses the focus, so its exit
/// check runs. Returns false when the check rejected the value and took the focus back.
bool clearActiveControl(QWidget *form);

/// Puts a window in the middle of its screen's free area.
void centreOnScreen(QWidget *window);

/// A divider in a toolbar row, 8 pixels wide.
QWidget *makeToolDivider(QWidget *parent, const char *objectName);

/// Key preview for Enter: the form sees the key before the focused control. In an edit
/// box (or any control but a grid or a memo) the key moves the focus on as Tab would; in a
/// grid the selected column moves one to the right, wrapping, and the grid gets the key too;
/// a memo takes it as a new line. Watches the application while the form lives.
class EnterAsTab : public QObject
{
public:
    explicit EnterAsTab(QWidget *form);
    ~EnterAsTab() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    /// Key preview on or off; off, Enter reaches the focused control untouched.
    void setActive(bool active) { m_active = active; }
    bool isActive() const { return m_active; }

private:
    bool handle(QWidget *target);
    QPointer<QWidget> m_form;
    bool m_active = true;
};

} // namespace vorna::est03::frame
