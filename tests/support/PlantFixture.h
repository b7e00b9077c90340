#pragma once
// A small plant database per test: the demo schema in a fresh file, with the host's
// database functions on every connection, opened through the engine's session as the host
// opens it. Tests add the rows they need.

#include "host/database/DemoSchema.h"
#include "host/database/HostFunctions.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseList.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "platform/db/sqlite/ConnectionContext.h"
#include "platform/db/sqlite/SqliteDriver.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

class PlantDatabaseTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        static const bool registered = [] {
            vorna::db::sqlite::addConnectionInitializer(vorna::demo::registerHostFunctions);
            return true;
        }();
        (void)registered;
    }

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("plant.db");
        sqlite3 *raw = nullptr;
        ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &raw), SQLITE_OK);
        vorna::demo::createSchema(raw);
        if (rollbackJournal)
            ASSERT_EQ(sqlite3_exec(raw, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(raw);
        handle = vorna::db::Session::defaultSession().openConnection(
            "SQLITE", {"DATABASE NAME=" + path, "USER NAME=PLANTA",
                       readOnlyConnection ? "OPEN MODE=READ ONLY" : "OPEN MODE=READ/WRITE"});
        host = std::make_unique<vorna::db::Database>(hostDatabases, "HOST_DB");
        host->bind(handle);
    }

    void TearDown() override
    {
        host.reset();
        if (vorna::db::Session::defaultSession().findConnection(handle))
            vorna::db::Session::defaultSession().closeConnection(handle);
    }

    /// Runs a statement on the host's connection; values bind by name in order.
    void hostExec(const QString &sql, const QVariantList &values = {})
    {
        vorna::db::Query q(hostDatabases, "HOST_DB");
        q.setSqlText(sql);
        for (int i = 0; i < values.size(); ++i) {
            vorna::db::Param &p = q.params().at(i);
            const QVariant &v = values[i];
            if (v.typeId() == QMetaType::QString)
                p.setAsString(v.toString());
            else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
                p.setAsInteger(v.toLongLong());
            else if (v.isNull())
                p.setNull();
            else
                p.setAsFloat(v.toDouble());
        }
        q.execSql();
    }

    /// The first column of the first row of a query on the host's connection.
    QVariant hostValue(const QString &sql)
    {
        vorna::db::Query q(hostDatabases, "HOST_DB");
        q.setSqlText(sql);
        q.open();
        return q.isEmpty() ? QVariant() : q.field(0).value();
    }

    /// The SYSDATE of the host's connection.
    void setServerClock(double days)
    {
        vorna::db::sqlite::contextOfConnection(*handle)->clock = [days] { return days; };
    }

    /// Set before SetUp for a file kept with the rollback journal rather than the plant's
    /// write-ahead log (a file of an older build): there a writer's lock keeps readers out.
    bool rollbackJournal = false;
    /// Set before SetUp for a host connection that may only read the file.
    bool readOnlyConnection = false;
    QTemporaryDir dir;
    QString path;
    vorna::db::Connection *handle = nullptr;
    /// The host program's database components, apart from the library's.
    vorna::db::DatabaseList hostDatabases;
    std::unique_ptr<vorna::db::Database> host;
};
