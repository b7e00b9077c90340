/*
 * Converts between Qt dates and a day number counted from kJulianDayZero, with the time of day as
 * the fraction. Invalid dates become 0.0, the same number as day zero itself.
 */
#include "platform/db/DateTime.h"

#include <cmath>

namespace vorna::db {

Days toDays(const QDate &value)
{
    return value.isValid() ? double(value.toJulianDay() - kJulianDayZero) : 0.0;
}

Days toDays(const QDateTime &value)
{
    if (!value.isValid())
        return 0.0;
    return toDays(value.date()) + double(value.time().msecsSinceStartOfDay()) / kMsecsPerDay;
}

QDateTime fromDays(Days days)
{
    // Rounding to whole milliseconds before the split lets a time just short of midnight carry
    // into the next day.
    qint64 totalMs = qint64(std::llround(days * double(kMsecsPerDay)));
    qint64 day = totalMs / kMsecsPerDay;
    qint64 ms = totalMs % kMsecsPerDay;
    // Integer division truncates towards zero, so negative values need a step back: -0.25 gives
    // day 0 and -21600000 ms, corrected to day -1 at 18:00.
    if (ms < 0) {
        ms += kMsecsPerDay;
        --day;
    }
    return QDateTime(QDate::fromJulianDay(day + kJulianDayZero),
                     QTime::fromMSecsSinceStartOfDay(int(ms)));
}

Days nowDays()
{
    QDateTime now = QDateTime::currentDateTime();
    return toDays(QDateTime(now.date(), now.time()));
}

// On failure *days keeps its old value.
bool parseIsoDays(const QString &text, Days *days)
{
    const QString t = text.trimmed();
    QDateTime dt = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!dt.isValid()) {
        QDate d = QDate::fromString(t, Qt::ISODate);
        if (!d.isValid())
            return false;
        dt = QDateTime(d, QTime(0, 0));
    }
    *days = toDays(QDateTime(dt.date(), dt.time()));
    return true;
}

} // namespace vorna::db
