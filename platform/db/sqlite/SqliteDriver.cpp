#include "platform/db/sqlite/SqliteDriver.h"

#include "platform/db/Error.h"
#include "platform/db/Field.h"
#include "platform/db/Session.h"
#include "platform/db/Session.h"
#include "platform/db/sqlite/ConnectionContext.h"
#include "platform/db/sqlite/OracleFunctions.h"
#include "platform/db/sqlite/SqliteValues.h"
#include "platform/db/sqlite/Translator.h"

#include <QFileInfo>

#include <sqlite3.h>

#include <vector>

namespace vorna::db::sqlite {

namespace {

std::vector<ConnectionInitializer> &initializers()
{
    static std::vector<ConnectionInitializer> list;
    return list;
}

// Every sqlite3 return code goes through here: the message, the code and the statement.
void check(sqlite3 *db, int rc, const QString &statement)
{
    if (rc == SQLITE_OK || rc == SQLITE_ROW || rc == SQLITE_DONE)
        return;
    throw DbError(QString::fromUtf8(sqlite3_errmsg(db)), rc, statement);
}

struct StmtDeleter
{
    void operator()(sqlite3_stmt *s) const { sqlite3_finalize(s); }
};
using StmtPtr = std::unique_ptr<sqlite3_stmt, StmtDeleter>;

class SqliteStatement : public Statement
{
public:
    SqliteStatement(sqlite3 *db, QString oracleText, std::vector<StmtPtr> parts)
        : m_db(db), m_text(std::move(oracleText)), m_parts(std::move(parts))
    {
    }

    void bind(int index, const BoundValue &value) override
    {
        if (m_stepped) {
            for (const StmtPtr &part : m_parts)
                sqlite3_reset(part.get());
            m_stepped = false;
        }
        for (const StmtPtr &part : m_parts) {
            sqlite3_stmt *s = part.get();
            if (index > sqlite3_bind_parameter_count(s))
                continue;
            check(m_db, bindOne(s, index, value), m_text);
        }
    }

    void execute() override
    {
        m_changes = 0;
        m_pending = false;
        m_stepped = true;
        for (size_t i = 0; i < m_parts.size(); ++i) {
            sqlite3_stmt *s = m_parts[i].get();
            sqlite3_reset(s);
            const int rc = sqlite3_step(s);
            if (rc != SQLITE_ROW && rc != SQLITE_DONE)
                fail(s, rc);
            m_changes += sqlite3_changes(m_db);
            m_pending = i + 1 == m_parts.size() && rc == SQLITE_ROW;
        }
        m_hasRow = false;
    }

    bool next() override
    {
        sqlite3_stmt *s = last();
        if (m_pending) {
            m_pending = false;
            m_hasRow = true;
            return true;
        }
        if (!m_hasRow)
            return false;
        const int rc = sqlite3_step(s);
        if (rc == SQLITE_ROW)
            return true;
        m_hasRow = false;
        if (rc != SQLITE_DONE)
            fail(s, rc);
        return false;
    }

    int columnCount() const override { return sqlite3_column_count(last()); }

    QString columnName(int column) const override
    {
        return QString::fromUtf8(sqlite3_column_name(last(), column));
    }

    FieldType declaredType(int column) const override
    {
        return fieldTypeOfDeclared(QString::fromUtf8(sqlite3_column_decltype(last(), column)));
    }

    QVariant value(int column) const override { return columnValue(last(), column); }

    qint64 rowsAffected() const override { return m_changes; }

private:
    sqlite3_stmt *last() const { return m_parts.back().get(); }

    [[noreturn]] void fail(sqlite3_stmt *s, int rc)
    {
        const QString message = QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_reset(s);
        throw DbError(message, rc, m_text);
    }

    static int bindOne(sqlite3_stmt *s, int index, const BoundValue &value)
    {
        const QVariant &v = value.value;
        if (v.isNull())
            return sqlite3_bind_null(s, index);
        switch (value.type) {
        case ParamType::Integer:
            return sqlite3_bind_int64(s, index, v.toLongLong());
        case ParamType::Float:
        case ParamType::Date:
        case ParamType::DateTime:
            return sqlite3_bind_double(s, index, v.toDouble());
        case ParamType::Blob: {
            const QByteArray bytes = v.toByteArray();
            return sqlite3_bind_blob64(s, index, bytes.constData(), sqlite3_uint64(bytes.size()),
                                       SQLITE_TRANSIENT);
        }
        default: {
            const QByteArray utf8 = v.toString().toUtf8();
            return sqlite3_bind_text(s, index, utf8.constData(), int(utf8.size()),
                                     SQLITE_TRANSIENT);
        }
        }
    }

    sqlite3 *m_db;
    QString m_text;
    std::vector<StmtPtr> m_parts;
    bool m_pending = false; // the first row was stepped by execute()
    bool m_hasRow = false;
    bool m_stepped = false; // values can only be bound after a reset
    qint64 m_changes = 0;
};

class SqliteConnection : public Connection
{
public:
    explicit SqliteConnection(const QStringList &params)
    {
        QString path = paramValue(params, QStringLiteral("DATABASE NAME"));
        if (path.isEmpty())
            path = paramValue(params, QStringLiteral("PATH"));
        if (path.isEmpty())
            path = paramValue(params, QStringLiteral("SERVER NAME"));
        if (path.isEmpty())
            throw DbError(QStringLiteral("No database file given (DATABASE NAME)"));
        const bool readOnly = paramValue(params, QStringLiteral("OPEN MODE"))
                                  .compare(QLatin1String("READ ONLY"), Qt::CaseInsensitive) == 0;
        const bool create = paramValue(params, QStringLiteral("CREATE"))
                                .compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;
        const int flags = readOnly ? SQLITE_OPEN_READONLY
                                   : SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
        sqlite3 *db = nullptr;
        const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr);
        if (rc != SQLITE_OK) {
            const QString reason = db ? QString::fromUtf8(sqlite3_errmsg(db))
                                      : QString::fromUtf8(sqlite3_errstr(rc));
            sqlite3_close(db);
            throw DbError(QStringLiteral("Cannot open database file '%1': %2").arg(path, reason), rc);
        }
        m_db = db;
        try {
            // A file that is not a database only shows itself on first read.
            // LIKE compares case as Oracle's does.
            // Memory-mapped reads halve the time of the large stock statements.
            check(m_db, sqlite3_exec(m_db, "PRAGMA foreign_keys = ON; PRAGMA case_sensitive_like = ON; "
                                           "PRAGMA mmap_size = 1073741824; "
                                           "SELECT count(*) FROM sqlite_schema",
                                     nullptr, nullptr, nullptr),
                  QStringLiteral("open %1").arg(path));
            sqlite3_busy_timeout(m_db, 5000);
            m_context = std::make_unique<ConnectionContext>(m_db);
            m_context->userName = paramValue(params, QStringLiteral("USER NAME"));
            registerOracleFunctions(*m_context);
            for (const ConnectionInitializer &init : initializers())
                init(*m_context);
        } catch (const DbError &e) {
            m_context.reset();
            sqlite3_close_v2(m_db);
            throw DbError(QStringLiteral("Cannot open database file '%1': %2").arg(path, e.message()),
                          e.code());
        }
    }

    ~SqliteConnection() override
    {
        m_context.reset();
        sqlite3_close_v2(m_db);
    }

    QString driverName() const override { return QStringLiteral("SQLITE"); }

    std::unique_ptr<Statement> prepare(const QString &text) override
    {
        const QStringList parts = translateStatement(
            text, m_context->hostSchemas,
            [this](const QString &name) { return m_context->hasNiladicFunction(name); });
        if (parts.isEmpty())
            throw DbError(QStringLiteral("Empty statement"), SQLITE_MISUSE, text);
        std::vector<StmtPtr> statements;
        for (const QString &part : parts) {
            const QByteArray utf8 = part.toUtf8();
            sqlite3_stmt *s = nullptr;
            const int rc = sqlite3_prepare_v2(m_db, utf8.constData(), int(utf8.size()), &s, nullptr);
            StmtPtr owned(s);
            check(m_db, rc, text);
            if (!owned)
                throw DbError(QStringLiteral("Empty statement"), SQLITE_MISUSE, text);
            statements.push_back(std::move(owned));
        }
        return std::make_unique<SqliteStatement>(m_db, text, std::move(statements));
    }

    ConnectionContext &context() { return *m_context; }

private:
    sqlite3 *m_db = nullptr;
    std::unique_ptr<ConnectionContext> m_context;
};

} // namespace

void addConnectionInitializer(ConnectionInitializer initializer)
{
    initializers().push_back(std::move(initializer));
}

std::unique_ptr<Connection> openConnection(const QStringList &params)
{
    return std::make_unique<SqliteConnection>(params);
}

// The driver registers itself with the session when the engine is loaded, so every program
// linking the engine can open "SQLITE" connections without a call of its own.
namespace {
[[maybe_unused]] const bool registered = [] {
    Session::defaultSession().registerDriver(QStringLiteral("SQLITE"), openConnection);
    return true;
}();
} // namespace

ConnectionContext *contextOfConnection(Connection &connection)
{
    auto *sqlite = dynamic_cast<SqliteConnection *>(&connection);
    return sqlite ? &sqlite->context() : nullptr;
}

} // namespace vorna::db::sqlite
