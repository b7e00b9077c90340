#pragma once
// A query's result columns as its Oracle text names and types them, where SQLite cannot:
// SQLite names an expression by its translated text ("SYSDATE()") and knows a column's type
// only from a table's declaration, so a date computed in the query would read as a number.
// Oracle names an expression without alias by its text (words in capitals, blanks left out:
// "SYSDATE", "SUM(PESO)") and knows SYSDATE, TO_DATE(...) or d + 1 to be dates.

#include "platform/db/sqlite/Translator.h"

#include <QString>

#include <vector>

namespace vorna::db::sqlite {

struct SelectItem
{
    enum class Kind {
        Column,     // a column of a table or view, named and typed by SQLite
        Star,       // * or t.*: as many columns as the tables have
        Expression, // anything else
    };
    Kind kind = Kind::Expression;
    /// An expression without alias: the name Oracle gives it; empty otherwise.
    QString name;
    /// The expression gives a date (with its time).
    bool date = false;
};

/// The items of the statement's outermost select list (of its first SELECT when several are
/// joined by UNION and the like); empty when the statement is not a query.
std::vector<SelectItem> describeSelectList(const QString &oracleSql, const NiladicLookup &isNiladic);

/// The item each of columnCount result columns comes from (nullptr where the list cannot
/// tell, as between two stars).
std::vector<const SelectItem *> itemsOfColumns(const std::vector<SelectItem> &items, int columnCount);

} // namespace vorna::db::sqlite
