#pragma once
// Oracle-to-SQLite statement translation, token by token (never inside literals, quoted
// names or comments):
//  - a name qualified by one of the host's schemas (the connection's list, compared without
//    case) becomes one quoted name: SCHEMA.TABLE -> "SCHEMA.TABLE";
//    when it names a function written without parentheses, "()" is added;
//  - bare SYSDATE and USER become SYSDATE() and USER();
//  - DELETE name gains FROM;
//  - an anonymous BEGIN ... END; block becomes its statements, a procedure call becoming
//    SELECT proc(args);
//  - SET ROLE name IDENTIFIED BY password becomes SELECT SET_ROLE('name', 'password'),
//    a function the database provides;
//  - SCHEMA.TABLE.COLUMN (no function of that name) becomes "SCHEMA.TABLE".COLUMN;
//  - a || b || c becomes ORA_CONCAT(a, b, c), since Oracle's || reads a null as empty
//    text; its operands are whole terms, || standing with + and - (1+2||'x' is '3x');
//  - a / b divides with a fraction: a non-zero number in the text becomes REAL (7/2.0),
//    any other divisor becomes ORA_DIVISOR(b), which fails on zero with ORA-01476;
//  - each ORDER BY key that does not say where its nulls go gets Oracle's default:
//    NULLS LAST ascending, NULLS FIRST descending (queries and windows alike);
//  - EXTRACT(YEAR|MONTH|DAY FROM d) reads the field with strftime; DATE 'yyyy-mm-dd' is
//    the day number; TRIM(LEADING|TRAILING|BOTH c FROM x) is LTRIM/RTRIM/TRIM(x, c);
//    CURRENT_DATE is SYSDATE();
//  - the empty literal '' becomes NULL, as Oracle reads it;
//  - MINUS becomes EXCEPT; a trailing semicolon is dropped.
//
// (+) outer joins, ROWNUM and CONNECT BY, an operator without its operand and an invalid
// DATE literal are refused: DbError naming the construct (and the portable form to write),
// with the statement as written.

#include <QString>
#include <QStringList>

#include <functional>

namespace vorna::db::sqlite {

/// Whether a (possibly qualified) name is a function taking no argument.
using NiladicLookup = std::function<bool(const QString &name)>;

/// The SQLite statements, in order, that carry out the Oracle statement. Throws DbError
/// when the statement cannot keep its meaning on SQLite.
QStringList translateStatement(const QString &oracleSql, const QStringList &hostSchemas,
                               const NiladicLookup &isNiladic);

} // namespace vorna::db::sqlite
