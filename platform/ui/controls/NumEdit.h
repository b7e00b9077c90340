#pragma once
// TNumEdit: a one-line edit for a number with a fixed count of decimal places. With the
// focus it edits the plain number (no thousands marks) and lets only a well-formed number
// be typed; without it, it paints the value itself, with thousands marks, aligned as set.
// The number lives only in the text; the separators are those of the edit's formats (the
// standard ones, decimal comma, unless set).

#include "platform/text/FormatSettings.h"

#include <QLineEdit>

namespace vorna::ui::controls {

class TNumEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(int decimals READ decimals WRITE setDecimals)
    Q_PROPERTY(double maxValue READ maxValue WRITE setMaxValue)
    Q_PROPERTY(double minValue READ minValue WRITE setMinValue)
    Q_PROPERTY(bool showSeparator READ showSeparator WRITE setShowSeparator)
    Q_PROPERTY(double value READ value WRITE setValue)

public:
    /// Right-aligned, two decimals, no range, thousands marks shown.
    explicit TNumEdit(QWidget *parent = nullptr);

    /// The text read as a number: its digits and first decimal separator, everything else
    /// skipped; negative when the text starts with '-'. An empty text reads 0.
    double value() const;
    /// Writes the value in plain fixed form; selects all when focused.
    void setValue(double value);

    int decimals() const { return m_decimals; }
    /// 0 to 255; rewrites the text with the new count of places.
    void setDecimals(int decimals);

    /// The range checked when the focus leaves; both 0 means no range.
    double maxValue() const { return m_maxValue; }
    void setMaxValue(double value) { m_maxValue = value; }
    double minValue() const { return m_minValue; }
    void setMinValue(double value) { m_minValue = value; }

    bool showSeparator() const { return m_showSeparator; }

    /// The decimal and thousands separators the edit reads and writes.
    const text::FormatSettings &formats() const { return m_formats; }
    void setFormats(const text::FormatSettings &formats) { m_formats = formats; }
    void setShowSeparator(bool show);

    /// The text painted while the control does not have the focus.
    QString formattedText() const;
    /// The width the control needs to show the value whole, both painted with its
    /// separators and in plain form while being edited.
    int widthFor(double value) const;

Q_SIGNALS:
    /// The focus came in (after the text was rewritten in plain form).
    void entered();
    /// The focus left with an accepted value. Not emitted when the range check refuses it.
    void exited();
    /// The value was out of range as the focus left; without a receiver the control beeps.
    void outOfRange();
    /// Every key that reaches the control, before it is filtered or acted on.
    void keyDown(int key, Qt::KeyboardModifiers modifiers);

protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString plainText(double value) const;
    // The value as painted without the focus.
    QString displayText(double value) const;
    bool inRange(double value) const;
    QRect textRect() const;
    // Acts on one typed character (already mapped to the decimal separator); false when
    // it is refused.
    bool typeCharacter(QChar c);
    bool fitsWidth(const QString &candidate) const;
    // Puts as much of the text at the caret (over the selection) as fits the box, which does
    // not scroll; false when none of it fits.
    bool insertFitting(const QString &inserted);
    bool pasteFitting();

    int m_decimals = 2;
    double m_maxValue = 0;
    double m_minValue = 0;
    bool m_showSeparator = true;
    text::FormatSettings m_formats;
    // A click that gave the focus selects the whole text; the drag that follows it must
    // not undo that.
    bool m_selectOnClick = false;
    bool m_clickSelected = false;
    // The range check is taking the focus back: the re-entry is not a new entering.
    bool m_refocusing = false;
    // The control had the focus when its window went inactive (or hidden): getting it
    // back with the window is not a new entering, as leaving with it was no leaving.
    bool m_focusedAtDeactivation = false;
};

} // namespace vorna::ui::controls
