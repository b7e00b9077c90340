#pragma once
// Oracle-compatible scalar functions for the SQLite driver, with Oracle's semantics
// (null rules, an empty text counting as null, "invalid number" on bad digit text).

namespace vorna::db::sqlite {

class ConnectionContext;

/// Registers DECODE, NVL, TRUNC, TO_NUMBER, TO_CHAR, TO_DATE, LPAD, RPAD, SUBSTR, SYSDATE,
/// USER and the other functions the statements use, on the context's connection.
void registerOracleFunctions(ConnectionContext &context);

} // namespace vorna::db::sqlite
