#pragma once
// The plant database's own SQL functions and per-connection objects, as the production
// database provides them in its packages: the session's company, company permissions, the
// user's wording of errors, the text functions the report's statements call, the national
// settings procedure, the accounting-inconsistency package, and the private IN-list table
// VORNA.CLAUSULA_IN. Procedures are functions that return null, as the engine runs
// "BEGIN P(:x); END;" as "SELECT P(?)".

#include "platform/text/DateTime.h"
#include "platform/db/sqlite/ConnectionContext.h"

#include <optional>

namespace vorna::demo {

/// The plant's national settings: decimal comma, dot as group separator, dates as
/// "DD/MM/YYYY HH24:MI:SS" (what VORNA.SET_NLS_PARAMETERS sets).
db::sqlite::NlsSettings plantNlsSettings();

/// The instant the environment variable VORNA_SYSDATE fixes for the plant's clock (an ISO
/// date or date-time), or nothing when it is unset or empty. Throws DbError when it holds
/// another text.
std::optional<text::Days> fixedSysdate();

/// The plant's schemas, whose objects the demo database stores under one quoted name
/// ("VORNA_PCP.LOTE_ENTRADA").
const QStringList &hostSchemas();

/// Sets the connection's host schemas, registers every host function on it and creates its private
/// VORNA.CLAUSULA_IN with the trigger that converts numbers and dates sent as text (through
/// TO_NUMBER and TO_DATE, which the Oracle-compatible functions provide). When the
/// environment variable VORNA_SYSDATE holds an ISO date or date-time, SYSDATE answers that
/// instant on this connection, for reproducible runs. Each connection keeps its own
/// session state (current company, recorded inconsistencies). Throws DbError on failure,
/// also when VORNA_SYSDATE holds another text.
void registerHostFunctions(db::sqlite::ConnectionContext &context);

} // namespace vorna::demo
