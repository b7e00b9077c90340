#pragma once
// Oracle-compatible scalar functions for the SQLite driver, with Oracle's semantics, so
// that statements written for the plant's Oracle database mean the same here.
//
// Values: dates are REAL days since 30/12/1899 (platform/db/DateTime.h); an empty text
// counts as null wherever Oracle treats '' as NULL. Texts that travel as numbers or dates
// follow the connection's national settings (ConnectionContext::nls).
//
// DECODE(e, s1, r1, ..., [default])  null matches null, '' counts as null, no default: null;
//                                    compared in s1's type, returned in r1's type
// NVL(a, b), NVL2, COALESCE, NULLIF  '' counts as null
// GREATEST / LEAST                   null if any argument is; in the first argument's type
// TRUNC / ROUND(date [, 'fmt'])      to the day, or the unit: 'MM', 'YYYY', 'Q', 'IW', 'HH24'...
// TRUNC / ROUND(number [, digits])   on the decimal the double stands for (15 significant
//                                    digits): TRUNC(1.15, 2) is 1.15, TRUNC(0.7 + 0.1, 1) 0.8
// MOD, ABS, CEIL, FLOOR, SIGN        MOD(m, 0) is m; decimals as TRUNC reads them, so
//                                    FLOOR((0.7 + 0.1) * 10) is 8
// TO_NUMBER(text [, fmt [, nls]])    null for null/''; bad text fails with
//                                    "ORA-01722: invalid number"
// TO_CHAR(number, '09')              sign position then digits: 3 -> " 03", -3 -> "-03"
// TO_CHAR(number)                    shortest text, session's decimal character: ",5", "12,25"
// TO_CHAR(date, 'DD/MM/YYYY HH24:MI:SS') and the other date elements; a date is a number
//                                    here, so only a date model makes TO_CHAR read a date
// TO_DATE(text [, fmt [, nls]])      fmt defaults to the session's date format; a year or
//                                    month left out is the clock's
// ADD_MONTHS, LAST_DAY               Oracle's month-end rule, time kept
// MONTHS_BETWEEN(d1, d2)             whole when the days match or both are month ends, else
//                                    the rest counted in 31-day months, times included
// NEXT_DAY(date, day)                the first later day of that name (session's language,
//                                    its abbreviation or more), time kept
// LPAD/RPAD(x, n [, pad])            a numeric pad such as LPAD(x, 10, 0) pads with "0";
//                                    longer input is cut to n; the result to 4000 bytes
// SUBSTR(s, start [, len])           1-based; start 0 counts as 1; negative from the end
// INSTR, LENGTH, REPLACE, CONCAT, TRIM/LTRIM/RTRIM, UPPER/LOWER/INITCAP: characters, not
//                                    bytes; Unicode case; an empty result is null
// x LIKE p [ESCAPE e]                case-sensitive, as on Oracle
// SYSDATE()                          the context's clock to the second, read once per run
//                                    of a statement
// USER()                             the context's user name
//
// A format model or NLS parameter text is compiled once for a statement and reused for every
// row while the argument holds the same text (CompiledArgument.h); results are written in
// place, so a row formats without building a date or text object.
//
// Dates outside 01/01/4712 BC to 31/12/9999, as arguments or as results, fail with ORA-01841.
// Errors carry Oracle's code and wording ("ORA-01843: not a valid month").

namespace vorna::db::sqlite {

class ConnectionContext;

/// Registers the functions above (and the other Oracle functions the statements use) on
/// the context's connection.
void registerOracleFunctions(ConnectionContext &context);

} // namespace vorna::db::sqlite
