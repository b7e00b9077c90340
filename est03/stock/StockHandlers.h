#pragma once
// The before-open handlers of the stock query family, written once over the member table:
// switch the member's clause list off, then each filter slot in use back on, binding what
// the restored clause uses, and the run's binding of a synthetic member.

#include "est03/stock/StockFilters.h"
#include "est03/stock/StockMembers.h"

#include <QStringList>

namespace vorna::db {
class Query;
}

namespace vorna::est03::stock {

/// The marker names a member's handler switches off before it restores any.
QStringList clauseNames(const StockMember &member);

/// What a member's last opening switched on and the text that gave: an opening that
/// restores the same clauses on that same text has nothing to rewrite.
struct SwitchedText
{
    QStringList restored;
    QStringList lines; // the query's text after that opening's switching
};

/// The member's before-open handler on its query. An analytic member reads the master's
/// current row as it is at this moment. A code field whose text is not an integer throws
/// the platform's ConversionError, leaving the query closed. last, when given, remembers
/// the switching between openings.
void runBeforeOpen(const StockMember &member, db::Query &query, const StockFilters &filters,
                   const db::Query *master, SwitchedText *last = nullptr);

/// What the report run binds before it opens a synthetic member: the common parameters
/// of the filters, each where the query's text holds it.
void bindRunParameters(db::Query &query, const StockFilters &filters);

} // namespace vorna::est03::stock
