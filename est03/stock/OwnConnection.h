#pragma once
// A connection of a report run's own to the database of another one, as the same user in
// the same session's company: a run in the background reads there while the window's
// connection stays free for the host and for the user's next questions. Closed when the
// object goes.

namespace vorna::db {
class Connection;
}

namespace vorna::est03::stock {

class OwnConnection
{
public:
    /// Opens it beside `from` (see db::Connection::openAnother) and gives it the company
    /// that `from` works for. Throws DbError when the database cannot be reached twice.
    explicit OwnConnection(db::Connection &from);
    ~OwnConnection();
    OwnConnection(const OwnConnection &) = delete;
    OwnConnection &operator=(const OwnConnection &) = delete;

    db::Connection &connection() const { return *m_connection; }

private:
    db::Connection *m_connection = nullptr;
};

} // namespace vorna::est03::stock
