/*
 * Converts between Qt dates, ISO text and the day count used as the engine's date value. Dates and
 * times are taken as written, without applying a zone, and fromDays labels its result UTC for the
 * same reason. Whole days come from the Julian day number and the fraction from the milliseconds
 * since midnight, so toDays and fromDays undo each other to the millisecond.
 */
#include "platform/text/DateTime.h"

#include "platform/text/ConversionError.h"

#include <cmath>

namespace vorna::text {

Days toDays(const QDate &value)
{
    return value.isValid() ? double(value.toJulianDay() - kJulianDayZero) : 0.0;
}

Days toDays(const QDateTime &value)
{
    if (!value.isValid())
        return 0.0;
    // The value's own date and time of day, whatever its zone: dates here are naive.
    return toDays(value.date()) + double(value.time().msecsSinceStartOfDay()) / kMsecsPerDay;
}

QDateTime fromDays(Days days)
{
    qint64 totalMs = qint64(std::llround(days * double(kMsecsPerDay)));
    qint64 day = totalMs / kMsecsPerDay;
    qint64 ms = totalMs % kMsecsPerDay;
    // Division truncates towards zero, so a negative remainder borrows a day: -0.25 gives day 0
    // and -21,600,000 ms, which becomes day -1 and 64,800,000 ms, or 29/12/1899 18:00.
    if (ms < 0) {
        ms += kMsecsPerDay;
        --day;
    }
    // UTC: a naive value must not meet a daylight-saving gap of the local zone.
    return QDateTime(QDate::fromJulianDay(day + kJulianDayZero),
                     QTime::fromMSecsSinceStartOfDay(int(ms)), Qt::UTC);
}

Days nowDays()
{
    // Read once, so that midnight cannot fall between taking the date and taking the time.
    const QDateTime now = QDateTime::currentDateTime();
    return toDays(now.date()) + double(now.time().msecsSinceStartOfDay()) / kMsecsPerDay;
}

bool parseIsoDays(const QString &text, Days *days)
{
    const QString t = text.trimmed();
    QDateTime dt = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!dt.isValid()) {
        QDate d = QDate::fromString(t, Qt::ISODate);
        if (!d.isValid())
            return false;
        dt = QDateTime(d, QTime(0, 0), Qt::UTC);
    }
    *days = toDays(dt.date()) + double(dt.time().msecsSinceStartOfDay()) / kMsecsPerDay;
    return true;
}

std::optional<Days> instantFromEnvironment(const char *variable)
{
    const QString fixed = qEnvironmentVariable(variable);
    if (fixed.isEmpty())
        return std::nullopt;
    Days days = 0;
    if (!parseIsoDays(fixed, &days))
        throw ConversionError(QStringLiteral("%1 holds '%2', which is not an ISO date or date-time such as "
                                             "2026-12-15T08:30:00")
                                  .arg(QString::fromLatin1(variable), fixed));
    return days;
}

} // namespace vorna::text
