#include "platform/ui/controls/NumEdit.h"

#include "platform/text/DisplayFormat.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace vorna::ui::controls {

namespace {

constexpr QChar kBackspace = QChar(8);
constexpr QChar kCtrlC = QChar(3);
constexpr QChar kCtrlV = QChar(22);
constexpr QChar kCtrlX = QChar(24);

// QLineEdit keeps this many pixels between its contents rectangle and the text.
constexpr int kLineEditHorizontalMargin = 2;

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The character a key types, as a classic edit sees it: printable text, Backspace, Enter,
// Escape and Ctrl+letter control codes. Navigation and editing keys (arrows, Home, End,
// Delete, Ctrl+arrows) type nothing and go to the edit unfiltered.
std::optional<QChar> typedCharacter(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Backspace:
        return kBackspace;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QChar(13);
    case Qt::Key_Escape:
        return QChar(27);
    default:
        break;
    }
    if (event.modifiers() & Qt::ControlModifier) {
        if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
            return QChar(event.key() - Qt::Key_A + 1);
        return std::nullopt;
    }
    const QString text = event.text();
    if (!text.isEmpty() && text.front().isPrint())
        return text.front();
    return std::nullopt;
}

// Control codes the filter refuses; they are left to the window's shortcuts.
bool isRefusedControlCode(QChar c)
{
    return c.unicode() < 32 && c != kBackspace && c != kCtrlC && c != kCtrlV && c != kCtrlX;
}

} // namespace

TNumEdit::TNumEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Text comes in by typing and pasting only, both held to what fits the box.
    setAcceptDrops(false);
}

double TNumEdit::value() const
{
    const QChar dec = m_formats.decimalSeparator;
    QString collected = QStringLiteral("0");
    bool separatorSeen = false;
    for (const QChar c : text()) {
        if (isDigit(c)) {
            collected += c;
        } else if (c == dec && !separatorSeen) {
            collected += u'.';
            separatorSeen = true;
        }
    }
    if (collected.endsWith(u'.'))
        collected.chop(1);
    const double number = collected.toDouble();
    return collected != QLatin1String("0") && text().startsWith(u'-') ? -number : number;
}

void TNumEdit::setValue(double value)
{
    setText(plainText(value));
    if (hasFocus())
        selectAll();
    update();
}

void TNumEdit::setDecimals(int decimals)
{
    const double current = value();
    m_decimals = std::clamp(decimals, 0, 255);
    setText(plainText(current));
    if (hasFocus())
        selectAll();
    update();
}

void TNumEdit::setShowSeparator(bool show)
{
    if (show == m_showSeparator)
        return;
    m_showSeparator = show;
    update();
}

QString TNumEdit::plainText(double value) const
{
    // Halves round away from zero, as the formatted display does.
    const double scale = std::pow(10.0, m_decimals);
    if (std::isfinite(value * scale))
        value = std::round(value * scale) / scale;
    QString text = QString::number(value, 'f', m_decimals);
    // A value that rounds to zero shows no sign.
    if (text.startsWith(u'-') && std::all_of(text.cbegin() + 1, text.cend(),
                                             [](QChar c) { return c == u'0' || c == u'.'; }))
        text.remove(0, 1);
    text.replace(u'.', m_formats.decimalSeparator);
    return text;
}

QString TNumEdit::formattedText() const
{
    return displayText(value());
}

QString TNumEdit::displayText(double value) const
{
    if (!m_showSeparator)
        return plainText(value);
    QString format = QStringLiteral("#,0");
    if (m_decimals > 0)
        format += u'.' + QString(m_decimals, u'0');
    return text::formatFloat(format, value, m_formats);
}

int TNumEdit::widthFor(double value) const
{
    // The painted text takes one pixel more than its advance, as the edit's caret does.
    const QFontMetrics metrics = fontMetrics();
    const int textWidth = std::max(metrics.horizontalAdvance(displayText(value)) + 1,
                                   metrics.horizontalAdvance(plainText(value)));
    return textWidth + width() - textRect().width();
}

bool TNumEdit::inRange(double value) const
{
    if (m_maxValue == 0 && m_minValue == 0)
        return true;
    return value <= m_maxValue && value >= m_minValue;
}

QRect TNumEdit::textRect() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                               .marginsRemoved(textMargins());
    return contents.adjusted(kLineEditHorizontalMargin, 0, -kLineEditHorizontalMargin, 0);
}

bool TNumEdit::fitsWidth(const QString &candidate) const
{
    return fontMetrics().horizontalAdvance(candidate) <= textRect().width();
}

bool TNumEdit::insertFitting(const QString &inserted)
{
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const QString kept = QString(text()).remove(start, selectionLength());
    auto fits = [&](qsizetype count) {
        return fitsWidth(QString(kept).insert(start, inserted.left(count)));
    };
    // The longest beginning of the inserted text that fits: wider with every character.
    qsizetype low = 0;
    qsizetype high = inserted.size();
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle - 1;
    }
    if (low == 0 && !inserted.isEmpty())
        return false;
    insert(inserted.left(low));
    return true;
}

bool TNumEdit::pasteFitting()
{
    return insertFitting(QGuiApplication::clipboard()->text());
}

bool TNumEdit::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        const std::optional<QChar> typed = typedCharacter(*key);
        if (typed && isRefusedControlCode(*typed)) {
            key->ignore();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void TNumEdit::focusInEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    const bool returning = reason == Qt::PopupFocusReason
                           || (reason == Qt::ActiveWindowFocusReason && m_focusedAtDeactivation);
    m_focusedAtDeactivation = false;
    if (returning || m_refocusing) {
        QLineEdit::focusInEvent(event);
        return;
    }
    setText(plainText(value()));
    QLineEdit::focusInEvent(event);
    Q_EMIT entered();
    selectAll();
    m_selectOnClick = reason == Qt::MouseFocusReason;
}

void TNumEdit::focusOutEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) {
        m_focusedAtDeactivation = reason == Qt::ActiveWindowFocusReason;
        QLineEdit::focusOutEvent(event);
        return;
    }
    m_selectOnClick = false;
    if (inRange(value())) {
        update();
        QLineEdit::focusOutEvent(event);
        Q_EMIT exited();
        return;
    }
    if (isSignalConnected(QMetaMethod::fromSignal(&TNumEdit::outOfRange)))
        Q_EMIT outOfRange();
    else
        QApplication::beep();
    selectAll();
    m_refocusing = true;
    setFocus(Qt::OtherFocusReason);
    m_refocusing = false;
}

void TNumEdit::keyPressEvent(QKeyEvent *event)
{
    Q_EMIT keyDown(event->key(), event->modifiers());
    if (event->modifiers() & Qt::AltModifier) {
        // Alt combinations are menu mnemonics, never typing.
        event->ignore();
        return;
    }
    const std::optional<QChar> typed = typedCharacter(*event);
    if (!typed && event->matches(QKeySequence::Paste)) {
        // Shift+Insert: Ctrl+V types a character and goes through the filter.
        event->accept();
        if (!pasteFitting())
            QApplication::beep();
        return;
    }
    if (!typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!typeCharacter(*typed))
        QApplication::beep();
}

bool TNumEdit::typeCharacter(QChar c)
{
    const QChar dec = m_formats.decimalSeparator;
    if (c == u',' || c == u'.')
        c = dec;
    if (!isDigit(c) && c != dec && c != u'-' && c != kBackspace && c != kCtrlC && c != kCtrlV
        && c != kCtrlX)
        return false;
    // Nothing may be typed in front of the sign.
    if (value() < 0 && cursorPosition() == 0 && !hasSelectedText() && c != u'-')
        return false;
    if (c == dec && m_decimals == 0)
        return false;

    const bool allSelected = selectionLength() == text().size();
    if (c == u'-' && !allSelected) {
        // The minus key toggles the sign; the caret stays in front of the same digit.
        const int caret = cursorPosition();
        const double current = value();
        if (current > 0) {
            setText(u'-' + text());
            setCursorPosition(caret + 1);
        } else if (current < 0) {
            setText(text().mid(1));
            setCursorPosition(std::max(0, caret - 1));
        }
        return true;
    }
    if (c == dec) {
        const qsizetype existing = text().indexOf(dec);
        if (existing >= 0 && !allSelected) {
            setCursorPosition(int(existing) + 1);
            return true;
        }
        // Cut what follows so that the separator gets exactly Decimals digits after it.
        const int insertEnd = hasSelectedText() ? selectionEnd() : cursorPosition();
        if (text().size() - insertEnd > m_decimals) {
            const int start = hasSelectedText() ? selectionStart() : cursorPosition();
            const int length = selectionLength();
            setText(text().left(insertEnd + m_decimals));
            if (length > 0)
                setSelection(start, length);
            else
                setCursorPosition(start);
        }
    }

    // A full decimal part: typing inside it shifts its digits to the right; at its end
    // only Backspace works.
    const QString current = text();
    const qsizetype separator = current.indexOf(dec);
    const int caret = cursorPosition();
    if (separator >= 0 && caret > separator && current.size() - separator - 1 >= m_decimals
        && !hasSelectedText()) {
        if (caret < current.size()) {
            setText(current.left(current.size() - 1));
            setCursorPosition(caret);
        } else if (c != kBackspace) {
            return false;
        }
    }

    if (c == kBackspace) {
        backspace();
    } else if (c == kCtrlC) {
        copy();
    } else if (c == kCtrlV) {
        return pasteFitting();
    } else if (c == kCtrlX) {
        cut();
    } else {
        // The box does not scroll: typing stops when the text fills it.
        return insertFitting(QString(c));
    }
    return true;
}

void TNumEdit::contextMenuEvent(QContextMenuEvent *event)
{
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    // The menu's Paste is held to the box like Ctrl+V. The edit names its entries by their
    // translated text alone, followed by the shortcut when one is shown.
    const QString pasteText = QLineEdit::tr("&Paste");
    for (QAction *action : menu->actions()) {
        if (action->text() != pasteText && !action->text().startsWith(pasteText + u'\t'))
            continue;
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this, [this] {
            if (!pasteFitting())
                QApplication::beep();
        });
    }
    menu->exec(event->globalPos());
}

void TNumEdit::mousePressEvent(QMouseEvent *event)
{
    if (m_selectOnClick && event->button() == Qt::LeftButton) {
        m_selectOnClick = false;
        m_clickSelected = true;
        selectAll();
        event->accept();
        return;
    }
    m_selectOnClick = false;
    QLineEdit::mousePressEvent(event);
}

void TNumEdit::mouseMoveEvent(QMouseEvent *event)
{
    if (m_clickSelected) {
        event->accept();
        return;
    }
    QLineEdit::mouseMoveEvent(event);
}

void TNumEdit::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_clickSelected) {
        m_clickSelected = false;
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TNumEdit::paintEvent(QPaintEvent *event)
{
    if (hasFocus()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    painter.setFont(font());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                   QPalette::Text));
    // Placed as the edit places a text that fits: the width it takes is the text and the
    // caret; right alignment keeps one more pixel free. A text wider than the box keeps
    // its alignment too (centred, it loses both ends), where the edit would show its start.
    const QString shown = formattedText();
    const QRect line = textRect();
    const int used = qRound(QFontMetricsF(font()).horizontalAdvance(shown)) + 1;
    int x = line.x();
    const Qt::Alignment horizontal = QStyle::visualAlignment(layoutDirection(), alignment())
                                     & Qt::AlignHorizontal_Mask;
    if (horizontal & Qt::AlignRight)
        x -= used - line.width() + 1;
    else if (horizontal & Qt::AlignHCenter)
        x -= (used - line.width()) / 2;
    painter.setClipRect(line);
    painter.drawText(QRect(x, line.y(), used, line.height()),
                     int(Qt::AlignLeft | Qt::AlignVCenter), shown);
}

} // namespace vorna::ui::controls
