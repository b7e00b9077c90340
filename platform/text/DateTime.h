#pragma once
// Date-time values of the engine: days since 30 December 1899, the time of day as the
// fraction (so 1.5 is 31/12/1899 12:00). Stored as REAL in SQLite so that Oracle date
// arithmetic in the statements (TRUNC(SYSDATE) - D, SYSDATE - 100) works unchanged.

#include <QDateTime>
#include <QString>

#include <optional>

namespace vorna::text {

using Days = double;

constexpr qint64 kMsecsPerDay = 86'400'000;

/// Julian day number of 30/12/1899, the engine's day zero.
constexpr qint64 kJulianDayZero = 2'415'019;

/// A date-time's own date and time of day to days (its zone is not applied); an invalid
/// value gives 0.
Days toDays(const QDateTime &value);
Days toDays(const QDate &value);

/// Days to a date-time in UTC holding the naive date and time, rounded to the millisecond.
QDateTime fromDays(Days days);

/// The computer's local date and time now, in days.
Days nowDays();

/// Parses an ISO 8601 date or date-time ("2026-12-15" or "2026-12-15T08:30:00");
/// returns false when the text is not one.
bool parseIsoDays(const QString &text, Days *days);

/// The instant an environment variable fixes for reproducible runs (an ISO date or
/// date-time), or nothing when it is unset or empty. Throws ConversionError naming the
/// variable when it holds another text.
std::optional<Days> instantFromEnvironment(const char *variable);

} // namespace vorna::text
