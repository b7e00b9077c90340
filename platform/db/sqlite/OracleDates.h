#pragma once
// Dates as Oracle reads and writes them: TO_CHAR of a date, TO_DATE, and TRUNC, ROUND,
// ADD_MONTHS and LAST_DAY of a date. Dates are the engine's date-time values (days since
// 30/12/1899, time as fraction). Every failure throws OracleError with Oracle's wording; a
// date outside Oracle's range (01/01/4712 BC to 31/12/9999), given or computed, fails with
// ORA-01841.
//
// Format models: YYYY SYYYY YYY YY Y Y,YYY RRRR RR IYYY CC Q MM MON MONTH RM WW IW W DDD DD D
// DY DAY J HH HH12 HH24 MI SS SSSSS AM PM A.M. P.M. FM FX, "quoted text" and punctuation.
// Names follow NLS_DATE_LANGUAGE (BRAZILIAN PORTUGUESE, PORTUGUESE, AMERICAN or ENGLISH);
// weeks start on Sunday, as in a Brazilian territory. Reading is lenient, as Oracle's is
// without FX: any punctuation matches any, numbers may be shorter than their element, and
// elements left over at the end of the text take their defaults.

#include "platform/text/DateTime.h"

#include <QString>

#include <functional>

namespace vorna::db::sqlite {

/// TO_CHAR(date, model).
QString formatDate(text::Days days, const QString &model, const QString &language);

/// Whether the text is a valid date format model.
bool isDateModel(const QString &model);

/// TO_DATE(text, model): a year or month left out is today's (read from now, only when
/// needed), a day left out is the 1st, a time left out is midnight.
text::Days parseDate(const QString &text, const QString &model, const QString &language,
                   const std::function<text::Days()> &now);

/// TRUNC(date, unit) and ROUND(date, unit); unit as in Oracle ("DD", "MM", "YYYY", "HH24",
/// "IW", ...).
text::Days truncDate(text::Days days, const QString &unit);
text::Days roundDate(text::Days days, const QString &unit);

/// ADD_MONTHS: the same day months later (or earlier), the month's last day when the day is
/// past it or is its month's last; the time is kept.
text::Days addMonths(text::Days days, int months);

/// LAST_DAY: the last day of the date's month, time kept.
text::Days lastDay(text::Days days);

/// MONTHS_BETWEEN(later, earlier): whole months when both dates fall on the same day of the
/// month or both on their month's last day (times then count for nothing); otherwise the
/// days and time left over count in months of 31 days. Negative when later is earlier.
double monthsBetween(text::Days later, text::Days earlier);

/// NEXT_DAY: the first date after days that falls on the named day of the week, time kept.
/// The name is the language's full name or abbreviation; anything after the abbreviation is
/// not read. An unknown name fails with ORA-01846.
text::Days nextDay(text::Days days, const QString &dayName, const QString &language);

} // namespace vorna::db::sqlite
