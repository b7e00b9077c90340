#pragma once
// SQL kept as data: one statement (or script) per file, usually a Qt resource built into
// the program, read into the lines a Query takes. Products keep their query templates and
// schema scripts this way instead of as string constants in code.

#include <QString>
#include <QStringList>

namespace vorna::db {

class Query;

/// The file's text as UTF-8; throws DbError naming the file when it cannot be read.
QString readSqlFile(const QString &path);

/// The file's text split into lines, without line ends and without a final empty line.
QStringList readSqlLines(const QString &path);

/// Sets the query's SQL text to the file's lines (closing it; kept parameter names keep
/// their values).
void loadSql(Query &query, const QString &path);

} // namespace vorna::db
