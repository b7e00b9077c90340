#include "est03/stock/OwnConnection.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseList.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"

namespace vorna::est03::stock {

namespace {

// The session's company lives in the session (a package's state): a new one starts at the
// default company, so it is handed over.
double companyOf(db::DatabaseList &list, const QString &name)
{
    db::Query q(list, name);
    q.setSql({QStringLiteral("select VORNA.PKG_VORNA.Get_Empresa EMPRESA from dual")});
    q.open();
    return q.fieldByName(QStringLiteral("EMPRESA")).asFloat();
}

} // namespace

OwnConnection::OwnConnection(db::Connection &from)
{
    db::Session &session = db::Session::defaultSession();
    const QString name = QStringLiteral("OWN");
    double company = 0;
    {
        db::DatabaseList list;
        db::Database source(list, name);
        source.bind(&from);
        company = companyOf(list, name);
    }
    m_connection = session.openAnother(from);
    try {
        db::DatabaseList list;
        db::Database own(list, name);
        own.bind(m_connection);
        db::Query set(list, name);
        set.setSql({QStringLiteral("BEGIN VORNA.PKG_VORNA.SET_EMPRESA(:empresa); END;")});
        set.paramByName(QStringLiteral("empresa")).setAsFloat(company);
        set.execSql();
    } catch (...) {
        session.closeConnection(m_connection);
        throw;
    }
}

OwnConnection::~OwnConnection()
{
    db::Session &session = db::Session::defaultSession();
    if (session.findConnection(m_connection))
        session.closeConnection(m_connection);
}

} // namespace vorna::est03::stock
