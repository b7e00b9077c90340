#include "platform/db/sqlite/SqliteDriver.h"

#include "platform/db/Error.h"
#include "platform/db/Field.h"
#include "platform/db/Session.h"
#include "platform/db/sqlite/ConnectionContext.h"
#include "platform/db/sqlite/OracleFunctions.h"
#include "platform/db/sqlite/SelectList.h"
#include "platform/db/sqlite/SqliteErrors.h"
#include "platform/db/sqlite/SqliteStatement.h"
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

// A statement of the engine: the Oracle text, run as the one or more SQLite statements
// it was translated to; rows come from the last of them, their columns named and typed as
// the Oracle text's select list says where SQLite cannot tell.
class TranslatedStatement : public Statement
{
public:
    TranslatedStatement(sqlite3 *db, std::vector<SqliteStatement> parts, std::vector<SelectItem> selectList)
        : m_db(db), m_parts(std::move(parts)), m_selectList(std::move(selectList)),
          m_columnItems(itemsOfColumns(m_selectList, last().columnCount()))
    {
    }

    void bind(int index, const BoundValue &value) override
    {
        if (m_stepped) {
            for (SqliteStatement &part : m_parts)
                part.reset();
            m_stepped = false;
        }
        for (SqliteStatement &part : m_parts) {
            if (index <= part.parameterCount())
                bindOne(part, index, value);
        }
    }

    void execute() override
    {
        m_changes = 0;
        m_pending = false;
        m_stepped = true;
        m_hasRow = false;
        if (m_parts.size() == 1) {
            SqliteStatement &part = m_parts.front();
            part.reset();
            m_pending = part.step();
            m_changes = sqlite3_changes(m_db);
            return;
        }
        executeBlock();
    }

    bool next() override
    {
        if (m_pending) {
            m_pending = false;
            m_hasRow = true;
            return true;
        }
        if (!m_hasRow)
            return false;
        m_hasRow = false; // stays so when the step throws
        m_hasRow = last().step();
        return m_hasRow;
    }

    int columnCount() const override { return last().columnCount(); }

    QString columnName(int column) const override
    {
        const SelectItem *item = itemOf(column);
        return item && !item->name.isEmpty() ? item->name : last().columnName(column);
    }

    FieldType declaredType(int column) const override
    {
        const FieldType declared = fieldTypeOfDeclared(last().declaredType(column));
        const SelectItem *item = itemOf(column);
        return declared == FieldType::Unknown && item && item->date ? FieldType::DateTime : declared;
    }

    QVariant value(int column) const override { return last().value(column); }

    CellView cell(int column) const override { return last().cell(column); }

    qint64 rowsAffected() const override { return m_changes; }

    void release() noexcept override
    {
        for (SqliteStatement &part : m_parts)
            part.release();
        m_pending = m_hasRow = false;
    }

private:
    // The statements of a BEGIN ... END block, all or none: when one fails, the block's
    // earlier statements are undone, as Oracle undoes an anonymous block that raises.
    void executeBlock()
    {
        exec("SAVEPOINT VORNA_BLOCK");
        try {
            for (SqliteStatement &part : m_parts) {
                part.reset();
                part.step();
                m_changes += sqlite3_changes(m_db);
                part.reset();
            }
        } catch (...) {
            exec("ROLLBACK TO VORNA_BLOCK");
            exec("RELEASE VORNA_BLOCK");
            throw;
        }
        exec("RELEASE VORNA_BLOCK");
    }

    void exec(const char *sql)
    {
        checkResult(m_db, sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr), QString::fromUtf8(sql));
    }

    SqliteStatement &last() { return m_parts.back(); }
    const SqliteStatement &last() const { return m_parts.back(); }

    const SelectItem *itemOf(int column) const
    {
        return column >= 0 && size_t(column) < m_columnItems.size() ? m_columnItems[size_t(column)] : nullptr;
    }

    static void bindOne(SqliteStatement &part, int index, const BoundValue &value)
    {
        const QVariant &v = value.value;
        if (v.isNull()) {
            part.bindNull(index);
            return;
        }
        switch (value.type) {
        case ParamType::Integer:
            part.bind(index, v.toLongLong());
            break;
        case ParamType::Float:
        case ParamType::Date:
        case ParamType::DateTime:
            part.bind(index, v.toDouble());
            break;
        case ParamType::Blob:
            part.bindBlob(index, v.toByteArray());
            break;
        default:
            // Oracle holds no empty text: it is null, in comparisons, counts and groups.
            if (const QString text = v.toString(); text.isEmpty())
                part.bindNull(index);
            else
                part.bind(index, text);
        }
    }

    sqlite3 *m_db;
    std::vector<SqliteStatement> m_parts;
    std::vector<SelectItem> m_selectList;
    std::vector<const SelectItem *> m_columnItems; // into m_selectList, one per result column
    bool m_pending = false; // the first row was stepped by execute()
    bool m_hasRow = false;
    bool m_stepped = false; // values can only be bound after a reset
    qint64 m_changes = 0;
};

// Opens the file and reads its schema, with the connection's settings: the busy timeout
// before the first read, so another program's write lock is waited for from the start; a
// file that is not a database only shows itself on that read. LIKE compares case as
// Oracle's does; memory-mapped reads halve the time of the large stock statements. The
// handle is left in *db also on failure, for its message.
int openAndRead(const QByteArray &name, int flags, sqlite3 **db)
{
    int rc = sqlite3_open_v2(name.constData(), db, flags, nullptr);
    if (rc != SQLITE_OK)
        return rc;
    sqlite3_busy_timeout(*db, 5000);
    return sqlite3_exec(*db,
                        "PRAGMA foreign_keys = ON; PRAGMA case_sensitive_like = ON; "
                        "PRAGMA mmap_size = 1073741824; SELECT count(*) FROM sqlite_schema",
                        nullptr, nullptr, nullptr);
}

// A plant file is kept with a write-ahead log, whose readers share an index file beside it
// (FILE-shm). Where this user may create nothing in the file's folder and no program has the
// file open (none left its index there), SQLite cannot read it at all; the file is then read
// as it stands, which it is: with no index beside it, no log holds anything the file lacks.
bool needsReadingAsItStands(int rc, sqlite3 *db, const QString &path)
{
    const int primary = rc & 0xff;
    const QFileInfo log(path + QStringLiteral("-wal"));
    return (primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN) && db
        && sqlite3_db_readonly(db, "main") == 1 && !QFileInfo::exists(path + QStringLiteral("-shm"))
        && (!log.exists() || log.size() == 0);
}

// The URI that opens the file as one nobody changes meanwhile (no locks, no log).
QByteArray unchangingFileUri(const QString &path)
{
    QByteArray uri = QFileInfo(path).absoluteFilePath().toUtf8().toPercentEncoding("/");
    return "file:" + uri + "?immutable=1";
}

class SqliteConnection : public Connection
{
public:
    explicit SqliteConnection(const QStringList &params)
        : m_params(params)
    {
        QString path = paramValue(params, QStringLiteral("DATABASE NAME"));
        if (path.isEmpty())
            path = paramValue(params, QStringLiteral("PATH"));
        if (path.isEmpty())
            path = paramValue(params, QStringLiteral("SERVER NAME"));
        if (path.isEmpty())
            throw DbError(QStringLiteral("Nenhum arquivo de banco de dados informado (DATABASE NAME)"));
        const bool readOnly = paramValue(params, QStringLiteral("OPEN MODE"))
                                  .compare(QLatin1String("READ ONLY"), Qt::CaseInsensitive) == 0;
        const bool create = paramValue(params, QStringLiteral("CREATE"))
                                .compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;
        const int flags = readOnly ? SQLITE_OPEN_READONLY
                                   : SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
        int rc = openAndRead(path.toUtf8(), flags, &m_db);
        if (needsReadingAsItStands(rc, m_db, path)) {
            sqlite3_close(m_db);
            m_db = nullptr;
            rc = openAndRead(unchangingFileUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, &m_db);
        }
        if (rc != SQLITE_OK) {
            const QString reason = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db))
                                        : QString::fromUtf8(sqlite3_errstr(rc));
            sqlite3_close(m_db);
            throw cannotOpen(path, rc, reason);
        }
        try {
            // A double-quoted name is a name: one that exists nowhere is an error, not a text.
            sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
            sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
            m_context = std::make_unique<ConnectionContext>(m_db);
            m_context->userName = paramValue(params, QStringLiteral("USER NAME"));
            registerOracleFunctions(*m_context);
            for (const ConnectionInitializer &init : initializers())
                init(*m_context);
        } catch (const DbError &e) {
            m_context.reset();
            sqlite3_close_v2(m_db);
            throw cannotOpen(path, e.code(), e.message());
        }
    }

    ~SqliteConnection() override
    {
        m_context.reset();
        sqlite3_close_v2(m_db);
    }

    QString driverName() const override { return QStringLiteral("SQLITE"); }

    bool beginReadSnapshot() override
    {
        if (!sqlite3_get_autocommit(m_db))
            return false;
        run("BEGIN DEFERRED");
        // SQLite takes the snapshot at the first read: read now, so that it is this moment's.
        try {
            run("SELECT 1 FROM sqlite_schema LIMIT 1");
        } catch (...) {
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
        return true;
    }

    void endReadSnapshot() noexcept override
    {
        if (sqlite3_get_autocommit(m_db))
            return; // someone ended it already
        // A transaction that cannot commit must still end, or the connection would hold it.
        if (sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }

    std::unique_ptr<Connection> openAnother() override
    {
        const QString path = sqlite3_db_filename(m_db, "main");
        // A private in-memory database has no file: the name is empty.
        if (path.isEmpty())
            throw DbError(QStringLiteral("Um banco de dados em memória não pode ser aberto outra vez"));
        auto other = std::make_unique<SqliteConnection>(m_params);
        other->m_context->clock = m_context->clock;
        other->m_context->nls = m_context->nls;
        other->m_context->userName = m_context->userName;
        return other;
    }

    std::unique_ptr<Statement> prepare(const QString &text) override
    {
        const QStringList parts = translation(text);
        if (parts.isEmpty())
            throw DbError(QStringLiteral("Empty statement"), SQLITE_MISUSE, text);
        std::vector<SqliteStatement> statements;
        statements.reserve(size_t(parts.size()));
        for (const QString &part : parts) {
            statements.emplace_back(m_db, part.toUtf8(), text);
            requireOwnPlaceholders(statements.back(), text);
        }
        return std::make_unique<TranslatedStatement>(m_db, std::move(statements), describeSelectList(text, isNiladic()));
    }

    ConnectionContext &context() { return *m_context; }

    QStringList translation(const QString &text) const { return translateStatement(text, m_context->hostSchemas, isNiladic()); }

private:
    NiladicLookup isNiladic() const
    {
        return [this](const QString &name) { return m_context->hasNiladicFunction(name); };
    }

    static DbError cannotOpen(const QString &path, int code, const QString &reason)
    {
        return DbError(QStringLiteral("Não foi possível abrir o banco de dados '%1': %2")
                           .arg(path, errorWordingOr(code, reason)),
                       code);
    }

    void run(const char *sql)
    {
        checkResult(m_db, sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr), QString::fromUtf8(sql));
    }

    // The engine binds only the "?N" its parameter scanner wrote. Any other placeholder is a
    // ":name" the scanner did not take (an apostrophe in a comment hides the rest of the text
    // from it): refused, never run with null in its place.
    static void requireOwnPlaceholders(const SqliteStatement &statement, const QString &text)
    {
        for (int i = 1; i <= statement.parameterCount(); ++i) {
            const QString name = statement.parameterName(i);
            if (name.isEmpty() || !name.startsWith(u'?'))
                throw DbError(QStringLiteral("ORA-01008: not all variables bound (%1)")
                                  .arg(name.isEmpty() ? QStringLiteral("?") : name),
                              0, text);
        }
    }

    QStringList m_params; // as opened, for another connection to the same file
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

QStringList translationOn(Connection &connection, const QString &text)
{
    auto *sqlite = dynamic_cast<SqliteConnection *>(&connection);
    if (!sqlite)
        throw DbError(QStringLiteral("Not a connection of the SQLite driver"), 0, text);
    return sqlite->translation(text);
}

ConnectionContext *contextOfConnection(Connection &connection)
{
    auto *sqlite = dynamic_cast<SqliteConnection *>(&connection);
    return sqlite ? &sqlite->context() : nullptr;
}

} // namespace vorna::db::sqlite
