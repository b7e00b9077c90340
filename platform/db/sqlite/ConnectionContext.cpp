#include "platform/db/sqlite/ConnectionContext.h"

#include "platform/text/DateTime.h"
#include "platform/db/Error.h"

#include <sqlite3.h>

namespace vorna::db::sqlite {

namespace {
// Connections are opened and used on the one user-interface thread; the map only lets a
// function find the context of the connection that runs it.
// Never destroyed: connections the session still holds at exit unregister after static
// destruction has begun.
QHash<sqlite3 *, ConnectionContext *> &registry()
{
    static auto *contexts = new QHash<sqlite3 *, ConnectionContext *>;
    return *contexts;
}
} // namespace

ConnectionContext::ConnectionContext(sqlite3 *db)
    : clock(text::nowDays)
    , m_db(db)
{
    registry().insert(db, this);
}

ConnectionContext::~ConnectionContext()
{
    registry().remove(m_db);
}

void ConnectionContext::addFunction(const QString &name, int nArgs, ScalarFunction fn,
                                    bool deterministic, void *userData, void (*destroy)(void *))
{
    const QByteArray utf8 = name.toUtf8();
    int flags = SQLITE_UTF8 | (deterministic ? SQLITE_DETERMINISTIC : 0);
    int rc = sqlite3_create_function_v2(m_db, utf8.constData(), nArgs, flags,
                                        userData ? userData : this, fn, nullptr, nullptr,
                                        destroy);
    if (rc != SQLITE_OK)
        throw DbError(QStringLiteral("Cannot register SQL function %1: %2")
                          .arg(name, QString::fromUtf8(sqlite3_errmsg(m_db))),
                      rc);
    QList<int> &counts = m_functions[name.toUpper()];
    if (!counts.contains(nArgs))
        counts.append(nArgs);
}

bool ConnectionContext::hasFunction(const QString &name) const
{
    return m_functions.contains(name.toUpper());
}

bool ConnectionContext::hasNiladicFunction(const QString &name) const
{
    const QList<int> counts = m_functions.value(name.toUpper());
    return counts.contains(0) || counts.contains(-1);
}

ConnectionContext *contextOf(sqlite3_context *ctx)
{
    return registry().value(sqlite3_context_db_handle(ctx));
}

} // namespace vorna::db::sqlite
