#pragma once
// Per-connection state of the SQLite driver, shared by the Oracle-compatible functions,
// the functions a host registers and the statement translator. One instance lives as long
// as its sqlite3 connection; it is handed to every function as its user data unless the
// registering code passes its own.

#include <QChar>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

struct sqlite3;
struct sqlite3_context;
struct sqlite3_value;

namespace vorna::db::sqlite {

/// The session's national settings: how numbers and dates travel as text
/// (the counterpart of Oracle's NLS_NUMERIC_CHARACTERS, NLS_DATE_FORMAT and
/// NLS_DATE_LANGUAGE).
struct NlsSettings
{
    QChar decimalSeparator = u',';
    QChar groupSeparator = u'.';
    QString dateFormat = QStringLiteral("DD/MM/YYYY HH24:MI:SS");
    /// Month and day names of dates in text (NLS_DATE_LANGUAGE).
    QString dateLanguage = QStringLiteral("BRAZILIAN PORTUGUESE");
};

/// Local date and time of the database server, in days since 30/12/1899.
using Clock = std::function<double()>;

using ScalarFunction = void (*)(sqlite3_context *, int, sqlite3_value **);

class ConnectionContext
{
public:
    explicit ConnectionContext(sqlite3 *db);
    ~ConnectionContext();
    ConnectionContext(const ConnectionContext &) = delete;
    ConnectionContext &operator=(const ConnectionContext &) = delete;

    sqlite3 *db() const { return m_db; }

    /// SYSDATE reads this; defaults to the computer's local clock.
    Clock clock;
    NlsSettings nls;
    /// USER reads this: the login name the connection was opened with.
    QString userName;
    /// The schemas whose qualified names ("SCHEMA.TABLE") the translator merges into one
    /// quoted name, as a database stores a multi-schema host in one file; set by whoever
    /// knows the host (a connection initializer). Empty: names stay as written.
    QStringList hostSchemas;

    /// Registers a scalar SQL function (nArgs -1: any count). userData defaults to this
    /// context; destroy, when given, frees userData with the connection. The name may hold
    /// dots ("SCHEMA.PACKAGE.FUNCTION"): the translator turns a qualified name into one
    /// quoted identifier, which SQLite accepts as a function name. Throws DbError on failure.
    void addFunction(const QString &name, int nArgs, ScalarFunction fn, bool deterministic = true,
                     void *userData = nullptr, void (*destroy)(void *) = nullptr);

    /// Whether a function of that name (compared without case) was registered; the
    /// translator uses it to call a bare qualified name written without parentheses.
    bool hasFunction(const QString &name) const;

    /// Whether a function of that name takes no argument.
    bool hasNiladicFunction(const QString &name) const;

private:
    sqlite3 *m_db;
    QHash<QString, QList<int>> m_functions; // upper-case name -> argument counts
};

/// The context of the connection that runs a function (its default user data).
ConnectionContext *contextOf(sqlite3_context *ctx);

} // namespace vorna::db::sqlite
