/*
 * Checks the library from inside the process: what loading creates, what syncDatabase changes,
 * when openStockReport shows a window and what finalizeLibrary takes away. LifecycleTest loads the
 * library over the plant fixture before each test and puts a constant in place of the local clock,
 * so that most clock tests only move the server's. Tests that need the host's session or data call
 * syncDatabase(handle) first. The application object and the language dispatcher are shared by the
 * whole process, so state left there would reach later tests.
 */
#include "est03/errors/Erro.h"
#include "est03/plugin/Lifecycle.h"
#include "est03/shell/DataModuleLibrary.h"
#include "est03/shell/LibraryState.h"
#include "est03/shell/UVorna.h"
#include "est03/lookup/PesquisaGlobal.h"
#include "est03/lookup/PesquisaGlobal2.h"
#include "est03/lookup/PesquisaGlobal5.h"
#include "est03/lookup/PesquisaGlobal5Report.h"
#include "platform/db/Error.h"
#include "platform/text/ConversionError.h"
#include "platform/text/DateTime.h"
#include "platform/text/Formats.h"
#include "platform/ui/LanguageDispatcher.h"
#include "platform/ui/LibraryApplication.h"
#include "platform/ui/SilentAbort.h"
#include "est03/stock/window/REstoqueGeral.h"

#include "tests/support/ModalWatcher.h"
#include "tests/support/PlantFixture.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/RecordingDialogs.h"
#include "tests/support/ScopedEnvironment.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>

using namespace vorna;
using namespace vorna::est03::plugin;
using namespace vorna::est03::shell;

namespace {

// Clock values are days with the time of day as the fraction: .25 is six hours and 0.125 is three.
constexpr double kLocal = 46371.25;        // 15/12/2026 06:00
constexpr double kOneSecond = 1.0 / 86400;

class LifecycleTest : public PlantDatabaseTest
{
protected:
    void SetUp() override
    {
        PlantDatabaseTest::SetUp();
        // Set before the library is loaded, so a library that took over the host's formats, or
        // changed them, would be noticed in the tests below.
        text::FormatSettings hostFormats; // the host writes its dates its own way
        hostFormats.shortDateFormat = "yyyy-mm-dd";
        host->setFormats(hostFormats);
        loadLibrary();
        // With the real clock, the cases one second past the limit would depend on how long the
        // test takes to run.
        libraryState()->localClock = [] { return kLocal; };
    }

    void TearDown() override
    {
        // DataModule_Library() is null once the library has been finalized, so a test that
        // finalizes it itself does not cause a second run here.
        if (DataModule_Library())
            finalizeLibrary();
        PlantDatabaseTest::TearDown();
    }

    // Runs a modal call, closing whatever modal window comes up; returns its title. The
    // report window processes events while it is created, so the answer waits for the
    // window to be modal rather than for the first turn of the event loop.
    QString openModal(bool *opened = nullptr)
    {
        // Stays empty when no modal window comes up, which is how a refused call is recognised.
        QString shown;
        // The watcher must exist before the call: the window is modal, and this callback is what
        // closes it so that openStockReport can return.
        ModalWatcher watcher([&](QWidget *w) {
            shown = w->windowTitle();
            w->close();
        });
        const bool result = openStockReport(true);
        if (opened)
            *opened = result;
        return shown;
    }
};

TEST_F(LifecycleTest, LoadCreatesTheSixInstancesHiddenAndOwned)
{
    QWidget *app = ui::LibraryApplication::instance().mainWindow();
    const QList<QObject *> instances = {F_PesquisaGlobal(), F_PesquisaGlobal2(), F_PesquisaGlobal5(),
                                        F_PesquisaGlobal5Report(), F_Erro(), DataModule_Library()};
    const QStringList names = {"F_PesquisaGlobal", "F_PesquisaGlobal2", "F_PesquisaGlobal5",
                               "F_PesquisaGlobal5Report", "F_Erro", "DataModule_Library"};
    for (int i = 0; i < instances.size(); ++i) {
        ASSERT_NE(instances[i], nullptr) << names[i].toStdString();
        EXPECT_EQ(instances[i]->objectName(), names[i]);
        EXPECT_EQ(instances[i]->parent(), app);
        if (auto *w = qobject_cast<QWidget *>(instances[i])) {
            EXPECT_FALSE(w->isVisible());
        }
    }
    // Created in this order: the application window's children list keeps it.
    QStringList order;
    for (QObject *child : app->children())
        order << child->objectName();
    // Compares the six consecutive children starting at F_PesquisaGlobal; other children may stand
    // before or after them, but not in between.
    EXPECT_EQ(order.mid(order.indexOf("F_PesquisaGlobal"), 6), names);
    EXPECT_EQ(libraryState()->formats.shortDateFormat, "dd/mm/yyyy");
    EXPECT_EQ(DataModule_Library()->Database1.formats().shortDateFormat, "dd/mm/yyyy");
    EXPECT_EQ(host->formats().shortDateFormat, "yyyy-mm-dd");
    // Loading alone must not connect, since the host's handle is handed over only later, by
    // syncDatabase.
    EXPECT_FALSE(DataModule_Library()->Database1.isConnected());
}

TEST_F(LifecycleTest, DatesReachTheInListInTheLibrarysFormatWhateverTheHostUses)
{
    // SetUp gave the host's database "yyyy-mm-dd": the library still writes "dd/mm/yyyy",
    // which the session's IN-list conversion reads.
    syncDatabase(handle);
    InsereClausulaIn(4, QDate(2026, 12, 15));
    // The stored day count is compared instead of a text, so a date written in one format and read
    // in another cannot pass by looking right.
    EXPECT_EQ(hostValue("SELECT DATA FROM VORNA.CLAUSULA_IN WHERE CHAVE = 4").toDouble(),
              text::toDays(QDate(2026, 12, 15)));
    EXPECT_EQ(host->formats().shortDateFormat, "yyyy-mm-dd");
}

TEST_F(LifecycleTest, ExitClearsEveryReferenceAndDestroysInOrder)
{
    // A QPointer becomes null when its object is deleted, so this proves the destruction itself;
    // the accessors returning null would not be enough.
    QList<QPointer<QObject>> watched = {F_PesquisaGlobal(), F_PesquisaGlobal2(), F_PesquisaGlobal5(),
                                        F_PesquisaGlobal5Report(), F_Erro(), DataModule_Library()};
    finalizeLibrary();
    for (const auto &p : watched)
        EXPECT_TRUE(p.isNull());
    EXPECT_EQ(F_PesquisaGlobal(), nullptr);
    EXPECT_EQ(F_Erro(), nullptr);
    EXPECT_EQ(DataModule_Library(), nullptr);
    EXPECT_FALSE(ui::LibraryApplication::instance().hasMainWindow());
}

TEST_F(LifecycleTest, ExceptionsGoPlainBeforeSyncAndToTheErrorDialogAfter)
{
    RecordingDialogs dialogs;
    // The handler sits on the process-wide application object, so one that was already set would
    // take the first exception away from the plain dialog.
    ui::LibraryApplication::instance().setExceptionHandler(nullptr);
    ui::guarded([] { throw std::runtime_error("antes"); });
    ui::guarded([] { ui::abortSilently(); });
    EXPECT_FALSE(ui::LibraryApplication::instance().hasExceptionHandler());

    syncDatabase(handle);
    EXPECT_TRUE(ui::LibraryApplication::instance().hasExceptionHandler());
    ModalWatcher watcher;
    ui::guarded([] { throw std::runtime_error("depois"); });
    ui::guarded([] { ui::abortSilently(); });
    // Of the four guarded calls two leave a trace: "antes" as a plain message and "depois" in
    // F_Erro. The silent aborts show nothing, either before or after the sync.
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text, "antes");
    EXPECT_EQ(dialogs.messages[0].kind, ui::MessageKind::Error);
    EXPECT_EQ(watcher.shown, QStringList{"F_Erro"});
    EXPECT_EQ(F_Erro()->mensagemTecnica(), "depois");
}

TEST_F(LifecycleTest, QtsOwnTextsFollowTheSessionsLanguageUntilExit)
{
    hostExec("INSERT INTO vorna.vorna_session (name, c_value, n_value) VALUES ('*BDE*LANGUAGE', '2', 1)");
    syncDatabase(handle);
    QDialogButtonBox box(QDialogButtonBox::Close);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(box.button(QDialogButtonBox::Close)->text(), "Cerrar");
    finalizeLibrary();
    // Qt announces a changed translation to widgets through posted events. No event loop runs
    // here, so they are delivered by hand before the button's text is read again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(box.button(QDialogButtonBox::Close)->text(), "Close");
    // Puts language 1 back for the tests that follow, because this one switched the shared
    // dispatcher to language 2.
    ui::LanguageDispatcher::instance().setActiveLanguage(1);
}

// One server time set against the fixed local clock, and whether the modal window must open.
struct ClockCase
{
    const char *label;
    double server;
    bool shown;
};

// GoogleTest finds this by argument-dependent lookup and prints the label in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const ClockCase &c, std::ostream *os)
{
    *os << c.label;
}

class ClockBoundary : public LifecycleTest, public ::testing::WithParamInterface<ClockCase>
{
};

TEST_P(ClockBoundary, ModalWindowOnlyWithinThreeHours)
{
    RecordingDialogs dialogs;
    syncDatabase(handle);
    setServerClock(GetParam().server);
    bool opened = false;
    const QString shown = openModal(&opened);
    EXPECT_TRUE(F_REstoqueGeral().isNull()); // destroyed when the call returns
    EXPECT_EQ(opened, GetParam().shown);
    if (GetParam().shown) {
        EXPECT_EQ(shown, "EST03 - Estoque Físico de Produto Acabado");
        EXPECT_TRUE(dialogs.messages.isEmpty());
    } else {
        // The warning is recorded by RecordingDialogs as a message, so the modal watcher sees no
        // window and the title stays empty.
        EXPECT_TRUE(shown.isEmpty());
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_EQ(dialogs.messages[0].kind, ui::MessageKind::Warning);
        EXPECT_EQ(dialogs.messages[0].text, "Data/hora do servidor é muito diferente do computador local.");
    }
}

// The limit is inclusive in both directions: a difference of 0.125 days opens the window, one
// second more does not. 46371.25 and 0.125 are both exact in a double, so the sum 46371.375 and
// the difference 46371.125 are exact too, and rounding does not decide the boundary cases.
INSTANTIATE_TEST_SUITE_P(
    Table, ClockBoundary,
    ::testing::Values(ClockCase{"same", kLocal, true},
                      ClockCase{"exactlyThreeHoursAhead", kLocal + 0.125, true},
                      ClockCase{"exactlyThreeHoursBehind", kLocal - 0.125, true},
                      ClockCase{"oneSecondMoreAhead", kLocal + 0.125 + kOneSecond, false},
                      ClockCase{"oneSecondMoreBehind", kLocal - 0.125 - kOneSecond, false}),
    [](const auto &p) { return std::string(p.param.label); });

// VORNA_SYSDATE fixes the plant database's SYSDATE for reproducible runs; the computer's
// clock the modal check reads is that same instant, however far from the wall clock.
TEST_F(LifecycleTest, VornaSysdateFixesTheComputersClockToo)
{
    // Replaces the constant from SetUp with the real function, which is what reads VORNA_SYSDATE.
    libraryState()->localClock = computerClock;
    const double fixed = text::toDays(QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)));
    {
        ScopedEnvironment clock("VORNA_SYSDATE", "2001-02-03T04:05:06");
        EXPECT_DOUBLE_EQ(computerClock(), fixed);
        RecordingDialogs dialogs;
        syncDatabase(handle);
        // The plant connection was opened in SetUp, before the variable was set, so the server's
        // side has to be given the same instant by hand.
        setServerClock(fixed);
        bool opened = false;
        EXPECT_EQ(openModal(&opened), "EST03 - Estoque Físico de Produto Acabado");
        EXPECT_TRUE(opened);
        EXPECT_TRUE(dialogs.messages.isEmpty());
    }
    {
        ScopedEnvironment unset("VORNA_SYSDATE", "");
        // The tolerance is one hour (1/24 of a day), so the time passing between the two readings
        // cannot fail the check.
        EXPECT_NEAR(computerClock(), text::nowDays(), 1.0 / 24);
    }
    // A day-first date is not understood, and the call throws instead of quietly falling back to
    // the wall clock.
    ScopedEnvironment wrong("VORNA_SYSDATE", "03/02/2001");
    EXPECT_THROW(computerClock(), text::ConversionError);
}

TEST_F(LifecycleTest, NonModalCallsOpenIndependentWindowsWithoutClockCheck)
{
    RecordingDialogs dialogs;
    syncDatabase(handle);
    // Two days ahead is far outside the three hours that a modal call allows, so the windows
    // opening without a message shows that the check is skipped.
    setServerClock(kLocal + 2);
    openStockReport(false);
    // F_REstoqueGeral() refers to the newest window, so the first one has to be kept here before
    // the second call replaces it.
    QPointer<est03::stock::TF_REstoqueGeral> first = F_REstoqueGeral();
    openStockReport(false);
    ASSERT_FALSE(first.isNull());
    ASSERT_FALSE(F_REstoqueGeral().isNull());
    EXPECT_NE(first.data(), F_REstoqueGeral().data());
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(F_REstoqueGeral()->isVisible());
    EXPECT_EQ(F_REstoqueGeral()->parent(), ui::LibraryApplication::instance().mainWindow());
    EXPECT_TRUE(dialogs.messages.isEmpty());
    first->close(); // closing hides; the application object still owns it
    EXPECT_FALSE(first.isNull());
    finalizeLibrary();
    EXPECT_TRUE(first.isNull());
}

TEST_F(LifecycleTest, ServerClockFailureReachesTheCaller)
{
    syncDatabase(handle);
    // The server's time is selected from DUAL, so dropping the table makes that read fail; the
    // error must come out of openStockReport and leave no window behind.
    hostExec("DROP TABLE DUAL");
    EXPECT_THROW(openStockReport(true), db::DbError);
    EXPECT_TRUE(F_REstoqueGeral().isNull());
}

} // namespace
