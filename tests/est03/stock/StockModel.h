#pragma once
// The reference model of the stock query family: what each member should return, computed
// in plain C++ from the meaning of the filters and groupings over the plant's rows read
// table by table (never through the templates). Rows are compared as lists of canonical
// cell texts over the columns a member's check names.

#include "est03/stock/StockFilters.h"
#include "est03/stock/StockMembers.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace vorna::db {
class DatabaseList;
class Query;
} // namespace vorna::db

namespace stocktest {

using Row = QHash<QString, QVariant>;

/// A cell as the comparison sees it: null, a number to six places, or the text.
QString canonical(const QVariant &value);

/// The rows of the query from its current state, projected on the columns, sorted.
QList<QStringList> projectedRows(vorna::db::Query &query, const QStringList &columns);

/// Both lists the same: on failure, the sizes and the first row that differs.
::testing::AssertionResult sameRows(const QList<QStringList> &actual, const QList<QStringList> &expected);

class StockModel
{
public:
    /// Reads the plant's tables and the IN-list keys on the database of that name.
    StockModel(vorna::db::DatabaseList &databases, const QString &databaseName, double today);
    ~StockModel();

    /// The columns a synthetic member's rows are compared on: its group keys (those the
    /// model can tell without the host's formatting functions) and its totals.
    QStringList syntheticColumns(const QString &member, const vorna::est03::stock::StockFilters &f) const;
    /// The expected rows of a synthetic member (Q_CamaraEndereco included), projected on
    /// syntheticColumns and sorted.
    QList<QStringList> syntheticRows(const QString &member, const vorna::est03::stock::StockFilters &f) const;

    /// The columns an analytic member's boxes are compared on.
    static QStringList analyticColumns(const vorna::est03::stock::StockMember &member);
    /// The expected boxes of an analytic member under the master's current row.
    QList<QStringList> analyticRows(const vorna::est03::stock::StockMember &member,
                                    const vorna::est03::stock::StockFilters &f,
                                    const vorna::db::Query &master) const;

    /// The ids of the boxes a synthetic member counts (each as often as it is counted).
    QList<qint64> countedBoxes(const QString &member, const vorna::est03::stock::StockFilters &f) const;

    /// The plant's rows, read once.
    struct Tables;

private:
    std::unique_ptr<Tables> t;
    double m_today;
};

} // namespace stocktest
