#pragma once
// TDateEdit: a date edit that can be empty. The date is typed as text in the short date
// format ("dd/mm/yyyy") or picked from a calendar popup (the button at the right, F4 or
// Alt+Down). The value is a date-time in days (text::Days); an empty edit holds 0. A
// date-time edit may keep its time of day hidden: the text then shows the date only, and
// choosing another date keeps the hidden time. The text is what a report prints for it.
// The calendar names months and days in the language dispatcher's language, switched live;
// the typed text keeps the short date format whatever the language.

#include "platform/text/DateTime.h"
#include "platform/text/FormatSettings.h"

#include <QLineEdit>

class QCalendarWidget;
class QFrame;
class QPushButton;

namespace vorna::ui::controls {

class TDateEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(bool timeShown READ timeShown WRITE setTimeShown)

public:
    explicit TDateEdit(QWidget *parent = nullptr);
    ~TDateEdit() override;

    /// The date-time held, in days; 0 while the edit is empty.
    text::Days value() const { return m_value; }
    /// Sets date and time of day; 0 (or less) empties the edit.
    void setValue(text::Days value);
    bool isEmpty() const { return m_value <= 0; }
    void clear();

    /// Whether the text shows the time of day after the date (when it is not midnight).
    bool timeShown() const { return m_timeShown; }
    void setTimeShown(bool shown);

    /// The formats the text is read and written with (the standard ones unless set).
    const text::FormatSettings &formats() const { return m_formats; }
    void setFormats(const text::FormatSettings &formats);

    /// Opens the calendar on the date held (today when empty).
    void showCalendar();
    /// The popup's calendar and frame (created on first use); for the window's tests.
    QCalendarWidget *calendar();
    QFrame *calendarPopup();

Q_SIGNALS:
    /// The value changed, by typing (on leaving or Enter), the calendar or setValue.
    void valueChanged(vorna::text::Days value);

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Reads the typed text: a date takes the place of the one held (keeping a hidden time),
    // an empty text empties the edit, anything else goes back to the value held.
    void commitText();
    // Sets the value and rewrites the text; emits valueChanged when it differs.
    void store(text::Days value);
    // A date chosen without a time: the hidden time of day already held is kept.
    void chooseDate(text::Days date);
    QString textOf(text::Days value) const;
    void buildPopup();
    // The calendar's locale and the popup's buttons in a language (1 to 3).
    void applyLanguage(int language);

    text::Days m_value = 0;
    bool m_timeShown = false;
    text::FormatSettings m_formats;
    QFrame *m_popup = nullptr;
    QCalendarWidget *m_calendar = nullptr;
    QPushButton *m_today = nullptr;
    QPushButton *m_none = nullptr;
};

} // namespace vorna::ui::controls
