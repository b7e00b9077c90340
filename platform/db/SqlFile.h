#pragma once
// SQL kept as data: one statement (or script) per file, usually a Qt resource built into
// the program, read into the lines a Query takes. Products keep their query templates and
// schema scripts this way instead of as string constants in code.
//
// A file may include a named fragment of another file, so that a block several statements
// share is written once:
//
//   --@include blocks.sql#stock_filter TABLE=V DAY="TRUNC(SYSDATE)"
//
// puts the lines of the fragment in its place, each with the directive's own indentation in
// front and every ${TABLE} and ${DAY} replaced by the value given (in double quotes when it
// holds blanks). blocks.sql, beside the including file, holds the fragment between
//
//   --@fragment stock_filter
//   ...
//   --@end
//
// with nothing but comments and blank lines outside its fragments. Fragments may include
// others. An include that cannot be resolved (no such file or fragment, a parameter missing
// or not used, an include of itself) fails naming the file and the line.

#include <QString>
#include <QStringList>

namespace vorna::db {

class Query;

/// The file's text as UTF-8; throws DbError naming the file when it cannot be read.
QString readSqlFile(const QString &path);

/// The file's lines with its includes expanded, without line ends and without a final empty
/// line. Throws DbError naming the file (and the line) when it cannot be read or expanded.
QStringList readSqlLines(const QString &path);

/// Sets the query's SQL text to the file's expanded lines (closing it; kept parameter names
/// keep their values).
void loadSql(Query &query, const QString &path);

} // namespace vorna::db
