#pragma once
// Optional clauses of the report queries. A clause is written between two empty comments
// named after it, "/*NAME(I)*/ ... /*NAME(F)*/", so it takes part in the statement. Switched
// off it becomes one comment, "/*NAME(R) ... NAME(R)*/", with every colon of its body
// doubled so that its parameters leave the query's parameter list. Switching back restores
// the text character for character.

#include <QString>
#include <QStringList>

namespace vorna::db {
class Query;
}

namespace vorna::est03::shell {

/// The rewriting itself, on a whole text: restore false switches every active block of each
/// listed name off, restore true switches every removed block back on. Names are handled in
/// list order; other names are untouched. Lone or malformed marks, and a close mark that
/// comes before its open mark, are left as they are.
QString alternaClausulas(QString sql, const QStringList &names, bool restore);

/// Rewrites the query's SQL text in place (read once, written back once, even unchanged;
/// writing closes the query and rebuilds its parameters, kept names keeping their values).
void AlternaClausulasSQL(db::Query &query, const QStringList &names, bool restore);

} // namespace vorna::est03::shell
