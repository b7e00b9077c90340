/*
 * Runs SQL on a named database and steps through the rows it returns. Changing the text rescans it
 * for parameters; open() then binds their values, executes, builds the fields, reads rows into the
 * cache and settles unknown column types, in that order, because the later steps use the earlier
 * ones. Forward moves go through fetchTo(), which reads missing rows, and then moveTo(), which
 * changes the current row and lets a forward-only query drop old ones. The prepared statement
 * outlives close() but not a change of text, database or connection.
 */
#include "platform/db/Query.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseList.h"
#include "platform/db/Error.h"
#include "platform/db/Session.h"

#include <limits>

namespace vorna::db {

Query::Query(DatabaseList &databases, const QString &databaseName)
    : m_databases(databases)
    , m_databaseName(databaseName)
{
}

// The statement goes first, while the query is still attached to its database.
Query::~Query()
{
    close();
    unprepare();
    if (m_database)
        m_database->detach(this);
}

void Query::setDatabaseName(const QString &name)
{
    close();
    unprepare();
    if (m_database)
        m_database->detach(this);
    m_database = nullptr;
    m_databaseName = name;
}

QString Query::sqlText() const
{
    return m_sql.join(u'\n');
}

void Query::setSql(const QStringList &lines)
{
    m_sql = lines;
    textChanged();
}

void Query::setSqlText(const QString &text)
{
    setSql(text.split(u'\n'));
}

void Query::addSql(const QString &line)
{
    m_sql.append(line);
    textChanged();
}

void Query::clearSql()
{
    setSql({});
}

// The statement must go with the old text: prepare() compares only the connection and would
// otherwise reuse it.
void Query::textChanged()
{
    close();
    unprepare();
    m_scanned = scanParameters(sqlText());
    m_params.follow(m_scanned.names);
}

void Query::defineField(const QString &name, FieldType type)
{
    m_definitions.insert(name.toUpper(), type);
}

// Looks the name up on first use and keeps the result; after a failed lookup nothing is set, so
// the next call tries again.
Database &Query::database()
{
    if (!m_database) {
        Database *db = m_databases.find(m_databaseName);
        if (!db)
            throw DbError(QStringLiteral("Database '%1' not found").arg(m_databaseName));
        db->attach(this);
        m_database = db;
    }
    return *m_database;
}

// The name stays, so the next use looks the database up again.
void Query::databaseGone()
{
    close();
    unprepare();
    m_database = nullptr;
}

void Query::prepare()
{
    Connection &connection = database().connection();
    if (m_statement && m_statementConnection == &connection)
        return;
    unprepare();
    m_statement = connection.prepare(m_scanned.text);
    m_statementConnection = &connection;
}

void Query::unprepare()
{
    m_statement.reset();
    m_statementConnection = nullptr;
}

void Query::bindAndExecute()
{
    // All parameters are checked before anything is prepared, so a missing value fails without
    // running the statement.
    for (int i = 0; i < m_params.count(); ++i) {
        const Param &p = m_params.at(i);
        if (!p.isBound())
            throw DbError(QStringLiteral("No value for parameter '%1'").arg(p.name()), 0,
                          sqlText());
    }
    try {
        prepare();
        for (int i = 0; i < m_params.count(); ++i) {
            const Param &p = m_params.at(i);
            // Index i in the list belongs to the placeholder "?N" with N = i + 1, as the scanner
            // numbered it.
            m_statement->bind(i + 1, BoundValue{p.type(), p.value()});
        }
        m_statement->execute();
    } catch (const DbError &e) {
        // The statement as the caller wrote it, not as the driver received it.
        throw DbError(e.message(), e.code(), sqlText());
    }
}

void Query::setForwardOnly(bool forwardOnly)
{
    if (m_active)
        throw DbError(QStringLiteral("Cannot change the reading mode of an open dataset"));
    m_forwardOnly = forwardOnly;
}

void Query::open()
{
    if (m_active)
        return;
    // Runs before the parameter check, so the hook can still set values or change the text.
    if (beforeOpen)
        beforeOpen(*this);
    bindAndExecute();
    buildFields();
    m_current = 0;
    // A forward-only query reads a few rows now, which the column types are taken from.
    startReading(m_forwardOnly ? kTypeSampleRows : std::numeric_limits<int>::max());
    inferFieldTypes();
    m_active = true;
    m_bof = true;
    m_eof = m_rows.rowCount() == 0;
    if (afterOpen)
        afterOpen(*this);
}

// row is 0-based, so row 0 needs one cached row. Rows are read in order and those in between are
// cached too; once the statement ends or fails, m_fetching stops further reads.
bool Query::fetchTo(int row)
{
    while (m_fetching && m_rows.rowCount() <= row) {
        bool more = false;
        try {
            more = m_statement->next();
        } catch (const DbError &e) {
            m_fetching = false;
            m_statement->release();
            throw DbError(e.message(), e.code(), sqlText());
        }
        if (!more) {
            m_fetching = false;
            break;
        }
        m_rows.appendRow([this](int column) { return m_statement->cell(column); });
    }
    return row < m_rows.rowCount();
}

// For a forward-only query only the 16 sample rows are looked at: a column that is null in all of
// them becomes Text even if row 17 holds a number. Fields are replaced here, so pointers to the
// old ones don't survive.
void Query::inferFieldTypes()
{
    // Field types the database could not declare come from the first value present.
    for (auto &f : m_fields) {
        if (f->dataType() != FieldType::Unknown)
            continue;
        FieldType inferred = FieldType::Unknown;
        for (int r = m_rows.firstHeldRow(); r < m_rows.rowCount() && inferred == FieldType::Unknown; ++r) {
            switch (m_rows.cell(r, f->index()).kind) {
            case CellView::Kind::Float: inferred = FieldType::Float; break;
            case CellView::Kind::Integer: inferred = FieldType::Integer; break;
            case CellView::Kind::Text: inferred = FieldType::Text; break;
            case CellView::Kind::Blob: inferred = FieldType::Blob; break;
            case CellView::Kind::Null: break;
            }
        }
        f = std::make_unique<Field>(this, f->index(), f->fieldName(),
                                    inferred == FieldType::Unknown ? FieldType::Text : inferred);
    }
}

void Query::buildFields()
{
    m_fields.clear();
    m_fieldIndex.clear();
    for (int c = 0; c < m_statement->columnCount(); ++c) {
        const QString name = m_statement->columnName(c);
        FieldType type = m_definitions.value(name.toUpper(), m_statement->declaredType(c));
        m_fields.push_back(std::make_unique<Field>(this, c, name, type));
    }
}

void Query::execSql()
{
    close();
    bindAndExecute();
    m_rowsAffected = m_statement->rowsAffected();
}

// The statement stays prepared, so reopening can skip that step. Both end flags are set, so a loop
// that runs until eof() does nothing on a closed query.
void Query::close()
{
    if (m_fetching && m_statement)
        m_statement->release();
    m_fetching = false;
    m_active = false;
    m_fields.clear();
    m_fieldIndex.clear();
    m_rows.reset(0);
    m_current = 0;
    m_bof = m_eof = true;
}

void Query::checkActive() const
{
    if (!m_active)
        throw DbError(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

void Query::moveTo(int row)
{
    if (!m_rows.holds(row)) {
        throw DbError(QStringLiteral("Record %1 is no longer held by the forward-only query")
                          .arg(row + 1));
    }
    m_current = row;
    // At row 3000 this asks to drop before row 1976; the block holding that row starts at 1008, so
    // rows from 1008 on stay.
    if (m_forwardOnly)
        m_rows.dropBefore(m_current - kRowsKeptBehind);
}

void Query::startReading(int rows)
{
    m_rows.reset(fieldCount());
    m_fetching = true;
    fetchTo(rows - 1);
}

// Executes with the parameter values set now and keeps the Field objects and their types. Cell
// edits are lost with the old cache.
void Query::rerun()
{
    bindAndExecute();
    startReading(1);
}

void Query::first()
{
    checkActive();
    if (m_rows.rowCount() > 0 && !m_rows.holds(0))
        rerun();
    m_current = 0;
    m_bof = true;
    m_eof = m_rows.rowCount() == 0;
}

// Steps row by row, so a forward-only query drops passed blocks on the way instead of first
// caching all that is left.
void Query::last()
{
    checkActive();
    while (fetchTo(m_current + 1))
        moveTo(m_current + 1);
    m_eof = true;
    m_bof = m_rows.rowCount() == 0;
}

void Query::next()
{
    checkActive();
    if (fetchTo(m_current + 1)) {
        moveTo(m_current + 1);
        m_bof = false;
    } else {
        // The current row stays on the last one; only the flag changes.
        m_eof = true;
    }
}

void Query::prior()
{
    checkActive();
    if (m_current > 0) {
        moveTo(m_current - 1);
        m_eof = false;
    } else {
        m_bof = true;
    }
}

void Query::moveBy(int distance)
{
    for (; distance > 0; --distance)
        next();
    for (; distance < 0; ++distance)
        prior();
}

void Query::setRecNo(int recNo)
{
    checkActive();
    // Too large a number reads to the end first, so the message then gives the full count.
    if (recNo < 1 || !fetchTo(recNo - 1)) {
        throw DbError(QStringLiteral("Record %1 out of range (1 to %2)")
                          .arg(recNo)
                          .arg(m_rows.rowCount()));
    }
    moveTo(recNo - 1);
    m_bof = m_eof = false;
}

Field *Query::findField(const QString &name) const
{
    // When two columns share a name, the later one replaces the earlier in the index and is the
    // one found.
    if (m_fieldIndex.isEmpty()) {
        for (const auto &f : m_fields)
            m_fieldIndex.insert(f->fieldName().toUpper(), f->index());
    }
    auto it = m_fieldIndex.constFind(name.toUpper());
    return it == m_fieldIndex.constEnd() ? nullptr : m_fields[size_t(*it)].get();
}

Field &Query::fieldByName(const QString &name) const
{
    Field *f = findField(name);
    if (!f)
        throw DbError(QStringLiteral("Field '%1' not found").arg(name));
    return *f;
}

const text::FormatSettings &Query::formats() const
{
    return m_database ? m_database->formats() : text::standardFormats();
}

CellView Query::cell(int column) const
{
    if (!m_active || m_rows.rowCount() == 0)
        return {};
    return m_rows.cell(m_current, column);
}

void Query::setCell(int column, const QVariant &value)
{
    checkActive();
    if (m_rows.rowCount() == 0)
        throw DbError(QStringLiteral("Cannot edit an empty dataset"));
    // The view may point into storage, which ends with this call; that works because the cache
    // copies the bytes.
    QByteArray storage;
    m_rows.setCell(m_current, column, CellView::ofVariant(value, storage));
}

} // namespace vorna::db
