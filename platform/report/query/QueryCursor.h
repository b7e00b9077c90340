#pragma once
// A data pipeline over a database Query: it follows the query's own current record and
// never copies rows, so a band hook that closes and reopens a child query for each master
// record is seen at once by the sub-report reading it.

#include "platform/report/DataCursor.h"

namespace vorna::db {
class Database;
class Query;
}

namespace vorna::report {

class QueryCursor : public DataCursor
{
public:
    explicit QueryCursor(db::Query &query);

    db::Query &query() const { return m_query; }

    void open() override;
    void first() override;
    void next() override;
    bool eof() const override;
    int position() const override;
    void setPosition(int position) override;
    bool hasField(const QString &field) const override;
    FieldValue value(const QString &field) const override;

private:
    db::Query &m_query;
};

class Report;

/// Every run of the report reads one read snapshot of the database (db::ReadSnapshot), held
/// from its first query to its last page. The database must outlive the report's runs.
void holdReadSnapshot(Report &report, db::Database &database);

} // namespace vorna::report
