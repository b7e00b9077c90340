#include "est03/stock/OwnConnection.h"

#include "est03/shell/LibraryQuery.h"
#include "est03/shell/UVorna.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseList.h"
#include "platform/db/Session.h"

namespace vorna::est03::stock {

namespace {

// A place whose one database is bound to the connection while it lives.
struct BoundPlace
{
    explicit BoundPlace(db::Connection *connection)
    {
        database.bind(connection);
    }
    db::DatabaseList list;
    db::Database database{list, QStringLiteral("OWN")};
    shell::DatabasePlace place{&list, QStringLiteral("OWN")};
};

} // namespace

OwnConnection::OwnConnection(db::Connection &from)
{
    db::Session &session = db::Session::defaultSession();
    // The session's company lives in the session (a package's state): a new one starts at
    // the default company, so it is handed over.
    const QVariant company = shell::EmpresaAtual(BoundPlace(&from).place);
    m_connection = session.openAnother(from);
    try {
        BoundPlace own(m_connection);
        shell::LibraryQuery set(own.place);
        set.setSql({QStringLiteral("BEGIN VORNA.PKG_VORNA.SET_EMPRESA(:empresa); END;")});
        set.paramByName(QStringLiteral("empresa")).setAsFloat(company.toDouble());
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
