/*
 * Gives a test one open connection, shared by the database component and the queries that name it.
 * TearDown releases the component before it closes the connection, the reverse of SetUp.
 */
#pragma once
// A fresh SQLite file per test, opened through the engine's session and bound to a
// database component named "Data_Base", as the library's queries expect.

#include "platform/db/Database.h"
#include "platform/db/DatabaseList.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"

#include <QTemporaryDir>

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <memory>

class EngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("engine.db");
        handle = session().openConnection("SQLITE", {"DATABASE NAME=" + path, "USER NAME=TESTER", "CREATE=TRUE"});
        database = std::make_unique<vorna::db::Database>(databases, "Data_Base");
        database->bind(handle);
    }

    void TearDown() override
    {
        database.reset();
        // A test may have closed the handle itself, and closing it twice throws.
        if (session().findConnection(handle))
            session().closeConnection(handle);
    }

    static vorna::db::Session &session() { return vorna::db::Session::defaultSession(); }

    void exec(const QString &sql)
    {
        vorna::db::Query q(databases, "Data_Base");
        q.setSqlText(sql);
        q.execSql();
    }

    QTemporaryDir dir;
    QString path;
    vorna::db::Connection *handle = nullptr;
    vorna::db::DatabaseList databases;
    // Declared after the list it was created with, so it is destroyed first even if TearDown did
    // not reset it.
    std::unique_ptr<vorna::db::Database> database;
};
