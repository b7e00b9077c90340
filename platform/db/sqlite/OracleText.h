#pragma once
// Text functions with Oracle's rules, counting characters (code points), not UTF-16 units.
// Positions are 1-based as in SQL. An empty result stands for Oracle's null; the callers
// turn it into SQL NULL.

#include <QString>

#include <optional>

namespace vorna::db::sqlite::oratext {

/// Characters in the text.
qint64 length(const QString &s);

/// SUBSTR: position 0 counts as 1, a negative position counts from the end; a length below
/// 1, or a start outside the text, gives the empty text.
QString substr(const QString &s, qint64 position, std::optional<qint64> length);

/// The longest text, in UTF-8 bytes, a SQL function returns (VARCHAR2 in SQL).
inline constexpr qint64 kMaxTextBytes = 4000;

/// LPAD (left) and RPAD: the text cut or padded with repeats of fill to exactly length
/// characters; a length below 1 gives the empty text. As in Oracle's SQL, a result beyond
/// kMaxTextBytes is cut to it (whole characters), whatever length asks for.
QString pad(const QString &s, qint64 length, const QString &fill, bool left);

/// INSTR: the position of the occurrence-th match of part searching forward from position,
/// or backward from it when it is negative; 0 when there is none. occurrence >= 1.
qint64 instr(const QString &s, const QString &part, qint64 position, qint64 occurrence);

/// LTRIM / RTRIM / TRIM: removes the characters of set from the chosen ends.
QString trim(const QString &s, const QString &set, bool leading, bool trailing);

/// INITCAP: the first letter of each word in upper case, the others in lower case; words are
/// runs of letters and digits.
QString initCap(const QString &s);

/// LIKE, case-sensitive: '%' any run, '_' one character; escape, when given, makes the
/// following '%', '_' or escape literal. Throws OracleError for a bad escape.
bool like(const QString &s, const QString &pattern, std::optional<char32_t> escape);

} // namespace vorna::db::sqlite::oratext
