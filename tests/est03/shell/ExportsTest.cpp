// libest03.so as the host sees it: loaded with dlopen into a process that has no Qt
// application of its own, driven only through its three exports.
#include "vorna/est03.h"

#include "tests/support/ModalWatcher.h"
#include "tests/support/PlantFixture.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScopedEnvironment.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>

#include <dlfcn.h>

#include <optional>

namespace {

class ExportsTest : public PlantDatabaseTest
{
protected:
    void SetUp() override
    {
        PlantDatabaseTest::SetUp();
        library = dlopen(EST03_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library, nullptr) << dlerror();
        dbSync = reinterpret_cast<decltype(&DBSync)>(dlsym(library, "DBSync"));
        open = reinterpret_cast<decltype(&Ex_F_REstoqueGeral)>(dlsym(library, "Ex_F_REstoqueGeral"));
        libExit = reinterpret_cast<decltype(&LibExit)>(dlsym(library, "LibExit"));
        ASSERT_TRUE(dbSync && open && libExit);
    }

    void TearDown() override
    {
        if (library) {
            libExit();
            dlclose(library);
        }
        PlantDatabaseTest::TearDown();
    }

    // Calls Ex_F_REstoqueGeral; whatever modal window appears is read and closed (once it is
    // modal: the report window processes events while it is created).
    QString openAndClose(unsigned char modal, Est03CallStatus *status)
    {
        QString seen;
        ModalWatcher watcher([&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            seen = box ? box->text() : w->windowTitle();
            w->close();
        });
        open(status, modal);
        return seen;
    }

    void *library = nullptr;
    decltype(&DBSync) dbSync = nullptr;
    decltype(&Ex_F_REstoqueGeral) open = nullptr;
    decltype(&LibExit) libExit = nullptr;
};

TEST_F(ExportsTest, OnlyTheThreeFunctionsAreVisible)
{
    QProcess nm;
    nm.start("nm", {"-D", "--defined-only", EST03_LIBRARY_PATH});
    ASSERT_TRUE(nm.waitForFinished());
    QStringList symbols;
    for (const QString &line : QString::fromLocal8Bit(nm.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        const QString name = line.section(' ', -1);
        if (!QStringList{"__bss_start", "_edata", "_end", "_init", "_fini"}.contains(name))
            symbols << name;
    }
    symbols.sort();
    EXPECT_EQ(symbols, (QStringList{"DBSync", "Ex_F_REstoqueGeral", "LibExit"}));
}

TEST_F(ExportsTest, LoadingCreatesTheApplicationWhenTheHostHasNone)
{
    ASSERT_NE(QApplication::instance(), nullptr);
    EXPECT_NE(qobject_cast<QApplication *>(QApplication::instance()), nullptr);
}

TEST_F(ExportsTest, ForeignHandleIsRefusedThroughTheStatus)
{
    Est03CallStatus status{};
    int foreign = 0;
    dbSync(&status, reinterpret_cast<VornaDbHandle>(&foreign), nullptr);
    EXPECT_EQ(status.failed, 1);
    EXPECT_STREQ(status.message, "Database handle owned by a different session");
    dbSync(&status, nullptr, nullptr);
    EXPECT_EQ(status.failed, 1);
}

// A call after LibExit finds no library to run; the host learns it in the user's words.
TEST_F(ExportsTest, CallsAfterExitAreRefusedInPortuguese)
{
    libExit();
    Est03CallStatus status{};
    dbSync(&status, reinterpret_cast<VornaDbHandle>(handle), nullptr);
    EXPECT_EQ(status.failed, 1);
    EXPECT_STREQ(status.message, "A biblioteca não foi iniciada (sem módulo de dados)");
    status = {};
    open(&status, 0);
    EXPECT_EQ(status.failed, 1);
    EXPECT_STREQ(status.message, "A biblioteca não foi iniciada (sem módulo de dados)");
}

TEST_F(ExportsTest, SyncReadsSessionRowsThenModalWindowOpensAndCloses)
{
    hostExec("INSERT INTO vorna.vorna_session (name, c_value, n_value) VALUES ('*BDE*LANGUAGE', '3', 1)");
    Est03CallStatus status{};
    dbSync(&status, reinterpret_cast<VornaDbHandle>(handle), nullptr);
    ASSERT_EQ(status.failed, 0) << status.message;
    EXPECT_EQ(hostValue("SELECT COUNT(*) FROM vorna.vorna_session").toInt(), 0);

    // The session's language (3, English) reaches the window.
    for (unsigned char modal : {1, 2, 255}) {
        EXPECT_EQ(openAndClose(modal, &status), "EST03 - Physical Stock of Finished Product") << int(modal);
        EXPECT_EQ(status.failed, 0) << status.message;
    }
}

TEST_F(ExportsTest, HostComponentOfTheSameNameDoesNotCaptureTheLibrarysQueries)
{
    // The host has its own "Data_Base", bound to another plant database whose session table
    // holds a row of its own, and a host format of its own.
    const QString otherPath = dir.filePath("other.db");
    sqlite3 *raw = nullptr;
    ASSERT_EQ(sqlite3_open(otherPath.toUtf8().constData(), &raw), SQLITE_OK);
    vorna::demo::createSchema(raw);
    sqlite3_close(raw);
    vorna::db::Connection *other = vorna::db::Session::defaultSession().openConnection(
        "SQLITE", {"DATABASE NAME=" + otherPath, "USER NAME=OUTRO"});
    vorna::db::Database hostDataBase(hostDatabases, "Data_Base");
    hostDataBase.bind(other);
    vorna::text::FormatSettings hostFormats;
    hostFormats.shortDateFormat = "yyyy-mm-dd";
    hostDataBase.setFormats(hostFormats);
    vorna::db::Query otherRows(hostDatabases, "data_base");
    otherRows.setSqlText("INSERT INTO vorna.vorna_session (name, c_value, n_value) VALUES ('*BDE*LANGUAGE', '2', 1)");
    otherRows.execSql();

    hostExec("INSERT INTO vorna.vorna_session (name, c_value, n_value) VALUES ('*BDE*LANGUAGE', '3', 1)");
    Est03CallStatus status{};
    dbSync(&status, reinterpret_cast<VornaDbHandle>(handle), nullptr);
    ASSERT_EQ(status.failed, 0) << status.message;
    EXPECT_EQ(hostValue("SELECT COUNT(*) FROM vorna.vorna_session").toInt(), 0); // the handle's rows
    vorna::db::Query left(hostDatabases, "Data_Base");
    left.setSqlText("SELECT COUNT(*) FROM vorna.vorna_session");
    left.open();
    EXPECT_EQ(left.field(0).asInteger(), 1); // the host's own database is untouched
    // English, the handle's language, not the host database's Spanish.
    EXPECT_EQ(openAndClose(1, &status), "EST03 - Physical Stock of Finished Product");
    EXPECT_EQ(status.failed, 0) << status.message;
    left.close();
    hostDataBase.close();
    vorna::db::Session::defaultSession().closeConnection(other);
}

// The user sees the warning; the host learns through the status that no window was shown.
TEST_F(ExportsTest, ModalCallWarnsWhenTheClocksDisagreeAndReportsNoWindow)
{
    Est03CallStatus status{};
    dbSync(&status, reinterpret_cast<VornaDbHandle>(handle), nullptr);
    setServerClock(1000.0); // 1902
    EXPECT_EQ(openAndClose(1, &status), "Data/hora do servidor é muito diferente do computador local.");
    EXPECT_EQ(status.failed, 1);
    EXPECT_STREQ(status.message, "Data/hora do servidor é muito diferente do computador local.");
}

// The plant's connection opened with VORNA_SYSDATE set answers that instant for SYSDATE; the
// library's local clock is the same instant, so a modal window opens however far it is
// from the wall clock.
class FixedClockExportsTest : public ExportsTest
{
protected:
    void SetUp() override
    {
        clock.emplace("VORNA_SYSDATE", "2001-02-03T04:05:06");
        ExportsTest::SetUp();
    }

    std::optional<ScopedEnvironment> clock;
};

TEST_F(FixedClockExportsTest, ModalWindowOpensOnTheOneFixedClock)
{
    Est03CallStatus status{};
    dbSync(&status, reinterpret_cast<VornaDbHandle>(handle), nullptr);
    ASSERT_EQ(status.failed, 0) << status.message;
    EXPECT_EQ(hostValue("SELECT TO_CHAR(SYSDATE, 'YYYY-MM-DD HH24:MI:SS') FROM DUAL").toString(),
              "2001-02-03 04:05:06");
    EXPECT_EQ(openAndClose(1, &status), "EST03 - Estoque Físico de Produto Acabado");
    EXPECT_EQ(status.failed, 0) << status.message;
}

TEST_F(ExportsTest, NonModalCallReturnsAtOnce)
{
    Est03CallStatus status{};
    dbSync(&status, reinterpret_cast<VornaDbHandle>(handle), nullptr);
    setServerClock(1000.0); // no clock check without modal
    open(&status, 0);
    EXPECT_EQ(status.failed, 0) << status.message;
    QStringList titles;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            titles << w->windowTitle();
    EXPECT_EQ(titles, QStringList{"EST03 - Estoque Físico de Produto Acabado"});
}

} // namespace
