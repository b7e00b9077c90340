#pragma once
// The one scanner of parameters in statement text. A colon followed by a name (letters,
// digits, underscore; a name may be all digits, as in ":1") outside quotes (a single-quoted
// literal or a double-quoted name, each closed only by its own quote character) is a
// parameter; two adjacent colons are one literal colon. Comments are not skipped: a
// parameter written inside a comment counts, which is why switched-off clauses double
// their colons.

#include <QList>
#include <QString>
#include <QStringList>

namespace vorna::db {

struct ScannedSql
{
    /// Distinct parameter names in order of first occurrence, as first written.
    QStringList names;
    /// The text with every parameter replaced by "?N" (N the 1-based index in names,
    /// compared without case) and every doubled colon reduced to one.
    QString text;
};

ScannedSql scanParameters(const QString &sql);

} // namespace vorna::db
