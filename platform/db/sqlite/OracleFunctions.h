#pragma once
// Oracle-compatible scalar functions for the SQLite driver, with Oracle's semantics, so
// that statements written for the plant's Oracle database mean the same here.
//
// Values: dates are REAL days since 30/12/1899 (platform/db/DateTime.h); an empty text
// counts as null wherever Oracle treats '' as NULL. Texts that travel as numbers or dates
// follow the connection's national settings (ConnectionContext::nls).
//
// DECODE(e, s1, r1, ..., [default])  null matches null, '' counts as null, no default: null
// NVL(a, b)                          b when a is null or ''
// TRUNC(date [, 'fmt'])              to the day (or month/year with 'MM'/'YYYY')
// TRUNC(number [, digits])           toward zero
// TO_NUMBER(text)                    null for null/''; bad text fails with
//                                    "ORA-01722: invalid number"
// TO_CHAR(number, '09')              sign position then digits: 3 -> " 03", -3 -> "-03"
// TO_CHAR(date, 'DD/MM/YYYY HH24:MI:SS') and the other usual date elements
// TO_DATE(text [, fmt])              fmt defaults to the session's date format
// LPAD/RPAD(x, n [, pad])            a numeric pad such as LPAD(x, 10, 0) pads with "0";
//                                    longer input is cut to n
// SUBSTR(s, start [, len])           1-based; start 0 counts as 1; negative from the end
// SYSDATE()                          the context's clock
// USER()                             the context's user name

namespace vorna::db::sqlite {

class ConnectionContext;

/// Registers the functions above (and the other Oracle functions the statements use) on
/// the context's connection.
void registerOracleFunctions(ConnectionContext &context);

} // namespace vorna::db::sqlite
