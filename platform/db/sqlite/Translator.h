#pragma once
// Oracle-to-SQLite statement translation, token by token (never inside literals, quoted
// names or comments):
//  - a name qualified by one of the host's schemas (the connection's list, compared without
//    case) becomes one quoted name: VORNA_PCP.LOTE_ENTRADA -> "VORNA_PCP.LOTE_ENTRADA";
//    when it names a function written without parentheses, "()" is added;
//  - bare SYSDATE and USER become SYSDATE() and USER();
//  - DELETE name gains FROM;
//  - an anonymous BEGIN ... END; block becomes its statements, a procedure call becoming
//    SELECT proc(args);
//  - SET ROLE name IDENTIFIED BY password becomes SELECT SET_ROLE('name', 'password'),
//    a function the database provides;
//  - a || b || c becomes ORA_CONCAT(a, b, c), since Oracle's || reads a null as empty
//    text (operands are literals, names, calls and parenthesised expressions);
//  - MINUS becomes EXCEPT; a trailing semicolon is dropped.

#include <QString>
#include <QStringList>

#include <functional>

namespace vorna::db::sqlite {

/// Whether a (possibly qualified) name is a function taking no argument.
using NiladicLookup = std::function<bool(const QString &name)>;

/// The SQLite statements, in order, that carry out the Oracle statement.
QStringList translateStatement(const QString &oracleSql, const QStringList &hostSchemas,
                               const NiladicLookup &isNiladic);

} // namespace vorna::db::sqlite
