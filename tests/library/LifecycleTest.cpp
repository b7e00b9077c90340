/*
 * Takes the library from load to exit against a plant test database and records its messages
 * instead of showing them. The fixture loads the library and pins the local clock; tests that open
 * the stock report first pass the host's handle to syncDatabase. A modal call compares server time
 * with local time before it shows the window, while a non-modal call skips that check. The
 * library's instances and clock are global state, so TearDown finalizes whatever is still loaded
 * and restores the real clock.
 */
#include "errors/Erro.h"
#include "library/DataModuleLibrary.h"
#include "library/Lifecycle.h"
#include "lookup/PesquisaGlobal.h"
#include "lookup/PesquisaGlobal2.h"
#include "lookup/PesquisaGlobal5.h"
#include "lookup/PesquisaGlobal5Report.h"
#include "platform/db/Error.h"
#include "platform/db/Formats.h"
#include "platform/ui/LibraryApplication.h"
#include "platform/ui/SilentAbort.h"
#include "report/stock/REstoqueGeral.h"

#include "tests/support/PlantFixture.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/RecordingDialogs.h"

#include <QApplication>
#include <QTimer>

using namespace vorna;
using namespace vorna::library;

namespace {

// The fraction is the time of day: 0.25 is 6/24. Quarters and eighths of a day are exact in
// binary, so the cases at exactly three hours meet the limit without rounding.
constexpr double kLocal = 46371.25;        // 15/12/2026 06:00
constexpr double kOneSecond = 1.0 / 86400;

class LifecycleTest : public PlantDatabaseTest
{
protected:
    void SetUp() override
    {
        PlantDatabaseTest::SetUp();
        // Set to another format before loading, so the dd/mm/yyyy checked later can only come from
        // loadLibrary.
        db::formatSettings().shortDateFormat = "yyyy-mm-dd";
        loadLibrary();
        // A clock that stands still keeps a case one second past the limit from drifting while the
        // test runs.
        localClock = [] { return kLocal; };
    }

    void TearDown() override
    {
        // A test may have finalized the library already, which leaves this pointer null.
        if (DataModule_Library)
            finalizeLibrary();
        localClock = db::nowDays;
        PlantDatabaseTest::TearDown();
    }

    // Runs a modal call, closing whatever modal window comes up; returns its title.
    QString openModal()
    {
        QString shown;
        // The timer fires once an event loop runs, here the modal window's own, so it can close
        // the window while openStockReport is still blocked.
        QTimer::singleShot(0, [&] {
            if (QWidget *w = QApplication::activeModalWidget()) {
                shown = w->windowTitle();
                w->close();
            }
        });
        openStockReport(true);
        return shown;
    }
};

TEST_F(LifecycleTest, LoadCreatesTheSixInstancesHiddenAndOwned)
{
    QWidget *app = ui::LibraryApplication::instance().mainWindow();
    const QList<QObject *> instances = {F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5,
                                        F_PesquisaGlobal5Report, F_Erro, DataModule_Library};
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
    // Takes six names from the first instance on, so children created earlier or later do not
    // matter, but one in between would break the match.
    EXPECT_EQ(order.mid(order.indexOf("F_PesquisaGlobal"), 6), names);
    EXPECT_EQ(db::formatSettings().shortDateFormat, "dd/mm/yyyy");
    EXPECT_FALSE(DataModule_Library->Database1.isConnected());
}

TEST_F(LifecycleTest, ExitClearsEveryReferenceAndDestroysInOrder)
{
    // A QPointer turns null when its object is destroyed. These show the destruction itself; the
    // checks below show that the library's references were cleared too.
    QList<QPointer<QObject>> watched = {F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5,
                                        F_PesquisaGlobal5Report, F_Erro, DataModule_Library};
    finalizeLibrary();
    for (const auto &p : watched)
        EXPECT_TRUE(p.isNull());
    EXPECT_EQ(F_PesquisaGlobal, nullptr);
    EXPECT_EQ(F_Erro, nullptr);
    EXPECT_EQ(DataModule_Library, nullptr);
    EXPECT_FALSE(ui::LibraryApplication::instance().hasMainWindow());
}

TEST_F(LifecycleTest, ExceptionsGoPlainBeforeSyncAndToTheErrorDialogAfter)
{
    RecordingDialogs dialogs;
    // Starting without a handler shows that syncDatabase is what installs it.
    ui::LibraryApplication::instance().setExceptionHandler(nullptr);
    ui::guarded([] { throw std::runtime_error("antes"); });
    ui::guarded([] { ui::abortSilently(); });
    EXPECT_FALSE(ui::LibraryApplication::instance().hasExceptionHandler());

    syncDatabase(handle);
    EXPECT_TRUE(ui::LibraryApplication::instance().hasExceptionHandler());
    ui::guarded([] { throw std::runtime_error("depois"); });
    ui::guarded([] { ui::abortSilently(); });
    // Four guarded calls leave two messages, because a silent abort adds none with or without the
    // handler.
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_EQ(dialogs.messages[0].text, "antes");
    EXPECT_EQ(dialogs.messages[1].text, "depois");
    EXPECT_EQ(dialogs.messages[1].kind, ui::MessageKind::Error);
}

struct ClockCase
{
    const char *label;
    double server;
    bool shown;
};

// The fixture already derives from the test base class, so only the parameter interface is added.
class ClockBoundary : public LifecycleTest, public ::testing::WithParamInterface<ClockCase>
{
};

TEST_P(ClockBoundary, ModalWindowOnlyWithinThreeHours)
{
    RecordingDialogs dialogs;
    syncDatabase(handle);
    setServerClock(GetParam().server);
    const QString shown = openModal();
    EXPECT_TRUE(F_REstoqueGeral.isNull()); // destroyed when the call returns
    if (GetParam().shown) {
        EXPECT_EQ(shown, "EST03 - Estoque Físico de Produto Acabado");
        EXPECT_TRUE(dialogs.messages.isEmpty());
    } else {
        EXPECT_TRUE(shown.isEmpty());
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_EQ(dialogs.messages[0].kind, ui::MessageKind::Warning);
        EXPECT_EQ(dialogs.messages[0].text, "Data/hora do servidor é muito diferente do computador local.");
    }
}

// Three hours are 3/24 = 0.125 day, and the limit itself still opens the window: 46371.375 passes,
// one second more is refused. Labels end up in test names, so they must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, ClockBoundary,
    ::testing::Values(ClockCase{"same", kLocal, true},
                      ClockCase{"exactlyThreeHoursAhead", kLocal + 0.125, true},
                      ClockCase{"exactlyThreeHoursBehind", kLocal - 0.125, true},
                      ClockCase{"oneSecondMoreAhead", kLocal + 0.125 + kOneSecond, false},
                      ClockCase{"oneSecondMoreBehind", kLocal - 0.125 - kOneSecond, false}),
    [](const auto &p) { return std::string(p.param.label); });

TEST_F(LifecycleTest, NonModalCallsOpenIndependentWindowsWithoutClockCheck)
{
    RecordingDialogs dialogs;
    syncDatabase(handle);
    // Two days apart, a gap that a modal call would refuse.
    setServerClock(kLocal + 2);
    openStockReport(false);
    // The next call points the global at a new window, so the first one needs its own pointer.
    QPointer<report::TF_REstoqueGeral> first = F_REstoqueGeral;
    openStockReport(false);
    ASSERT_FALSE(first.isNull());
    ASSERT_FALSE(F_REstoqueGeral.isNull());
    EXPECT_NE(first.data(), F_REstoqueGeral.data());
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(F_REstoqueGeral->isVisible());
    EXPECT_EQ(F_REstoqueGeral->parent(), ui::LibraryApplication::instance().mainWindow());
    EXPECT_TRUE(dialogs.messages.isEmpty());
    first->close(); // closing hides; the application object still owns it
    EXPECT_FALSE(first.isNull());
    finalizeLibrary();
    EXPECT_TRUE(first.isNull());
}

TEST_F(LifecycleTest, ServerClockFailureReachesTheCaller)
{
    syncDatabase(handle);
    // Without DUAL the server time cannot be read, and the error must leave openStockReport as an
    // exception, with no window left behind.
    hostExec("DROP TABLE DUAL");
    EXPECT_THROW(openStockReport(true), db::DbError);
    EXPECT_TRUE(F_REstoqueGeral.isNull());
}

} // namespace
