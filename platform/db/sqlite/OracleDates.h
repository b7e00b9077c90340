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

#include "platform/db/sqlite/Utf8Text.h"
#include "platform/text/DateTime.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace vorna::db::sqlite {

struct DateToken;

/// A date format model ("DD/MM/YYYY HH24:MI"), compiled once for a statement and used for
/// every row.
class DateModel
{
public:
    /// The model, or nothing when the text is not a date format model.
    static std::optional<DateModel> compile(const QString &model);
    /// The model, or ORA-01821.
    static DateModel compileOrThrow(const QString &model);

    DateModel(DateModel &&) noexcept;
    DateModel &operator=(DateModel &&) noexcept;
    ~DateModel();

    /// TO_CHAR(date, model), written to out; the calendar fields come from the day number
    /// alone (no date object per row).
    void format(text::Days days, QStringView language, Utf8Text &out) const;

    /// TO_DATE(text, model): a year or month left out is today's (read from now, only when
    /// needed), a day left out is the 1st, a time left out is midnight.
    text::Days parse(const QString &text, QStringView language,
                     const std::function<text::Days()> &now) const;

private:
    DateModel();
    std::vector<DateToken> m_tokens;
};

/// TO_DATE(text, model) with a model compiled for this one call.
text::Days parseDate(const QString &text, const QString &model, QStringView language,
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
