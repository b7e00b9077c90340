#pragma once
// Oracle's meaning of the arithmetic operators where SQLite's differs and the statement
// translation cannot rewrite it into native SQL alone.
//
// ORA_DIVISOR(b)   the divisor of a / b, as a REAL so that SQLite divides with a fraction
//                  as Oracle does (7 / 2 is 3.5); a null or '' stays null; zero fails with
//                  "ORA-01476: divisor is equal to zero" where SQLite would give null; a
//                  text is read as TO_NUMBER reads it.

namespace vorna::db::sqlite {

class ConnectionContext;

/// Registers the functions above on the context's connection.
void registerOracleOperators(ConnectionContext &context);

} // namespace vorna::db::sqlite
