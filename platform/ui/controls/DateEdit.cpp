/*
 * Holds a date-time as a number of days and treats the line edit's text as a view of it. Typed
 * text becomes a value only when it is committed, on Enter, on leaving the edit or before the
 * calendar opens; calendar picks and setter calls go to the value directly. All these paths end in
 * one function that stores the value, rewrites the text and signals a real change. The popup is
 * built on first use, and language changes reach it only once it exists.
 */
#include "platform/ui/controls/DateEdit.h"

#include "platform/text/Formats.h"
#include "platform/ui/LanguageDispatcher.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace vorna::ui::controls {

namespace {

// The button's glyph: a small calendar page.
QIcon calendarGlyph()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QColor(64, 64, 64));
    p.setBrush(Qt::white);
    p.drawRect(2, 3, 11, 10);
    // The one-pixel pen makes the 11 by 10 rectangle cover x 2 to 13 and y 3 to 13, so this band
    // starts just inside the outline and fills its inner width of 10.
    p.fillRect(3, 4, 10, 3, QColor(0, 0, 128));
    for (int y : {8, 10})
        for (int x : {4, 7, 10})
            p.fillRect(x, y, 2, 1, QColor(64, 64, 64));
    return QIcon(pixmap);
}

double wholeDays(double days)
{
    return std::floor(days);
}

} // namespace

TDateEdit::TDateEdit(QWidget *parent)
    : QLineEdit(parent)
{
    QAction *button = addAction(calendarGlyph(), QLineEdit::TrailingPosition);
    button->setObjectName(QStringLiteral("calendarButton"));
    connect(button, &QAction::triggered, this, &TDateEdit::showCalendar);
    LanguageDispatcher::instance().registerComponent(this, [this](int language) { applyLanguage(language); });
}

void TDateEdit::applyLanguage(int language)
{
    const QLocale locale = LanguageDispatcher::localeOf(language);
    setLocale(locale);
    // The language can change before the popup exists; buildPopup calls this function again, so
    // nothing is lost by returning here.
    if (!m_popup)
        return;
    m_popup->setLocale(locale);
    m_calendar->setLocale(locale);
    m_today->setText(QCoreApplication::translate("DateEdit", "Hoje"));
    m_none->setText(QCoreApplication::translate("DateEdit", "Limpar"));
}

TDateEdit::~TDateEdit() = default;

void TDateEdit::setValue(text::Days value)
{
    store(value);
}

void TDateEdit::clear()
{
    store(0);
}

void TDateEdit::setTimeShown(bool shown)
{
    m_timeShown = shown;
    // The text is rebuilt from the value held, so typing not yet committed is discarded.
    setText(textOf(m_value));
}

void TDateEdit::setFormats(const text::FormatSettings &formats)
{
    m_formats = formats;
    // Rewriting from the value, instead of reading the old text again, keeps a date typed in the
    // former format from being misread in the new one.
    setText(textOf(m_value));
}

QString TDateEdit::textOf(text::Days value) const
{
    if (value == 0)
        return {};
    return m_timeShown ? text::dateTimeToStr(value, m_formats) : text::dateToStr(value, m_formats);
}

void TDateEdit::store(text::Days value)
{
    // Compared before the assignment, so that storing the same value again still tidies the text
    // but emits nothing. Slots of valueChanged already find the new value and text in place.
    const bool changed = value != m_value;
    m_value = value;
    setText(textOf(value));
    if (changed)
        Q_EMIT valueChanged(value);
}

void TDateEdit::chooseDate(text::Days date)
{
    // The fraction of a day is the time: with 45000.75 held, choosing day 45010 stores 45010.75.
    // An empty edit holds 0 and so adds no time.
    const double time = m_value - wholeDays(m_value);
    store(wholeDays(date) + time);
}

void TDateEdit::commitText()
{
    const QString typed = text().trimmed();
    // Emptying the text drops a hidden time as well, unlike typing another date.
    if (typed.isEmpty()) {
        store(0);
        return;
    }
    text::Days read = 0;
    if (!text::tryStrToDateTime(typed, &read, m_formats)) {
        // Unreadable text is replaced by the value held, without a signal.
        setText(textOf(m_value));
        return;
    }
    // With the time visible, the typed text decides both parts; with it hidden, only the day is
    // taken from what was read.
    if (m_timeShown)
        store(read);
    else
        chooseDate(read);
}

void TDateEdit::focusOutEvent(QFocusEvent *event)
{
    // The calendar taking the focus is no leaving.
    if (event->reason() != Qt::PopupFocusReason)
        commitText();
    // Called after the commit because the base class may emit editingFinished here, and its
    // listeners should find the new value.
    QLineEdit::focusOutEvent(event);
}

void TDateEdit::keyPressEvent(QKeyEvent *event)
{
    const bool opens = event->key() == Qt::Key_F4
        || (event->key() == Qt::Key_Down && event->modifiers() == Qt::AltModifier);
    if (opens && !isReadOnly()) {
        showCalendar();
        return;
    }
    // Committed before the base class handles the key and emits returnPressed. The key then passes
    // the filter below, as its text is not printable.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        commitText();
    // Only digits and the separators reach the text; control keys act as usual.
    const QString typed = event->text();
    // Only single typed characters are tested here; text pasted from the context menu is checked
    // when commitText reads it.
    if (typed.size() == 1 && typed[0].isPrint()) {
        const QChar c = typed[0];
        const bool allowed = c.isDigit() || c == m_formats.dateSeparator
            || (m_timeShown && (c == m_formats.timeSeparator || c == u' '));
        if (!allowed)
            return;
    }
    QLineEdit::keyPressEvent(event);
}

void TDateEdit::buildPopup()
{
    // As a child of the edit, the frame is deleted with it; the popup flag makes it a window of
    // its own that closes on a click outside.
    m_popup = new QFrame(this, Qt::Popup);
    m_popup->setObjectName(QStringLiteral("calendarPopup"));
    m_popup->setFrameShape(QFrame::Box);
    auto *column = new QVBoxLayout(m_popup);
    column->setContentsMargins(2, 2, 2, 2);
    m_calendar = new QCalendarWidget(m_popup);
    m_calendar->setObjectName(QStringLiteral("calendar"));
    m_calendar->setGridVisible(true);
    column->addWidget(m_calendar);
    auto *buttons = new QHBoxLayout;
    auto *today = m_today = new QPushButton(m_popup);
    today->setObjectName(QStringLiteral("todayButton"));
    auto *none = m_none = new QPushButton(m_popup);
    none->setObjectName(QStringLiteral("clearButton"));
    buttons->addStretch();
    buttons->addWidget(today);
    buttons->addWidget(none);
    column->addLayout(buttons);
    // Must follow the creation of the calendar and both buttons, which applyLanguage uses without
    // checking; it also gives the buttons their first captions.
    applyLanguage(LanguageDispatcher::instance().activeLanguage());

    // The popup is hidden before the value is stored, so valueChanged slots run with the calendar
    // closed.
    connect(m_calendar, &QCalendarWidget::activated, this, [this](QDate date) {
        m_popup->hide();
        chooseDate(text::toDays(date));
    });
    // A pick that raises both clicked and activated stores the same value twice, and store then
    // signals only once.
    connect(m_calendar, &QCalendarWidget::clicked, this, [this](QDate date) {
        m_popup->hide();
        chooseDate(text::toDays(date));
    });
    connect(today, &QPushButton::clicked, this, [this] {
        m_popup->hide();
        chooseDate(text::toDays(QDate::currentDate()));
    });
    connect(none, &QPushButton::clicked, this, [this] {
        m_popup->hide();
        store(0);
    });
}

QCalendarWidget *TDateEdit::calendar()
{
    if (!m_popup)
        buildPopup();
    return m_calendar;
}

QFrame *TDateEdit::calendarPopup()
{
    if (!m_popup)
        buildPopup();
    return m_popup;
}

void TDateEdit::showCalendar()
{
    if (!isEnabled() || isReadOnly())
        return;
    commitText(); // a date typed before opening is the one the calendar shows
    // calendar() builds the popup when needed, which the uses of m_popup below rely on. Selecting
    // a date from code raises neither clicked nor activated, so opening the calendar does not
    // itself choose a date.
    calendar()->setSelectedDate(isEmpty() ? QDate::currentDate() : text::fromDays(m_value).date());
    m_popup->adjustSize();
    m_popup->move(mapToGlobal(rect().bottomLeft()));
    m_popup->show();
    // This is the focus reason that focusOutEvent exempts from committing.
    m_calendar->setFocus(Qt::PopupFocusReason);
}

} // namespace vorna::ui::controls
