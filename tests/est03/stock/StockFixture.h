#pragma once
// A small seeded plant for the stock queries: the demo generator's plant of a few thousand
// labels, built once per test program, plus hand-made boxes for the edge cases the seed
// leaves to chance. Each test opens its own connection on a copy, as the host opens one, with
// the server's clock fixed at the plant's clock, and the stock window's forty queries on it.

#include "est03/stock/StockQueries.h"
#include "host/database/HostFunctions.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseList.h"
#include "platform/db/Query.h"

#include <QTemporaryDir>
#include <QVariantList>

#include <gtest/gtest.h>

#include <memory>

namespace stocktest {

/// The plant's clock: 15/12/2026 08:30.
vorna::text::Days plantClock();

/// The day the edge-case boxes were made: the plant clock's day.
vorna::text::Days plantToday();

/// The seeded plant's file, built on first use (and shared by the program's tests).
QString seededPlantFile();

class StockPlantTest : public ::testing::Test
{
public:
    /// Runs a statement on the test's connection; values bind in order of their names.
    void exec(const QString &sql, const QVariantList &values = {});
    /// The first column of the first row of a statement on the test's connection.
    QVariant value(const QString &sql);
    /// Refills IN-list key with the values (numbers, or texts for key 3).
    void setInList(int key, const QVariantList &values);

protected:
    static void SetUpTestSuite();
    void SetUp() override;
    /// The plant the test copies: the seeded plant, unless a suite brings its own.
    virtual QString plantFile() const { return seededPlantFile(); }
    void TearDown() override;

    QTemporaryDir dir;
    vorna::db::Connection *handle = nullptr;
    QString userName = QStringLiteral("PLANTA"); // what the connection's USER answers

public:
    vorna::db::DatabaseList databases;
    std::unique_ptr<vorna::db::Database> database;
    std::unique_ptr<vorna::est03::stock::StockQueries> queries;
};

} // namespace stocktest
