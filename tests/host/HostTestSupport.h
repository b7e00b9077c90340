#pragma once
// Shared pieces of the demo database's tests: raw SQLite connections with and without the
// host's functions, a seeded plant built once per test program, and query helpers.

#include "platform/text/DateTime.h"
#include "platform/db/sqlite/ConnectionContext.h"
#include "tests/support/ScopedEnvironment.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <memory>

struct sqlite3;

namespace vorna::demo::test {

/// The instant the test plants are built around: 15/12/2026 08:30.
text::Days plantClock();

/// A raw SQLite connection, closed with the object. No function of ours is registered.
class RawConnection
{
public:
    explicit RawConnection(const QString &path);
    virtual ~RawConnection();
    RawConnection(const RawConnection &) = delete;
    RawConnection &operator=(const RawConnection &) = delete;

    sqlite3 *db() const { return m_db; }

    /// The first column of the first row (null without a row); a failure fails the test.
    QVariant value(const QString &sql, const QVariantList &params = {}) const;
    /// Every row with every column.
    QList<QVariantList> rows(const QString &sql, const QVariantList &params = {}) const;
    /// Runs statements; a failure fails the test.
    void exec(const QString &sql) const;
    /// The error message of a statement that should fail; empty when it succeeds.
    QString errorOf(const QString &sql, const QVariantList &params = {}) const;

private:
    sqlite3 *m_db = nullptr;
};

/// A connection as the host's driver opens one: the Oracle-compatible functions and the host
/// functions registered on it, under a user name.
class HostConnection : public RawConnection
{
public:
    explicit HostConnection(const QString &path, const QString &user = QStringLiteral("PLANTA"));
    ~HostConnection() override;

    db::sqlite::ConnectionContext &context() { return *m_context; }

private:
    std::unique_ptr<db::sqlite::ConnectionContext> m_context;
};

/// Builds a plant around plantClock() into path.
void buildPlant(const QString &path, qint64 boxes, quint64 seed);

/// A 2,000-box plant of seed 7, built once per test program; tests only read it.
const QString &seededPlant();

using ::ScopedEnvironment;

} // namespace vorna::demo::test
