// vorna-host: stands in for the plant's desktop application. Opens the plant database,
// leaves the session parameters for the library, loads libest03.so and opens the stock
// report through its three exports.
#include "host/HostOptions.h"
#include "host/ReportPlugin.h"
#include "host/database/HostFunctions.h"
#include "host/database/SeedGenerator.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseList.h"
#include "platform/db/Error.h"
#include "platform/db/Query.h"
#include "platform/db/sqlite/SqliteDriver.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <memory>

using namespace vorna;

namespace {

// The database named on the command line is not there (and no demo plant was asked for).
struct DatabaseNotFound : std::runtime_error
{
    explicit DatabaseNotFound(const QString &path)
        : std::runtime_error(("Banco de dados não encontrado: " + path).toStdString())
    {
    }
};

bool hasDisplay()
{
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
        || qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
}

// The host's own database components.
db::DatabaseList &hostDatabases()
{
    static db::DatabaseList list;
    return list;
}

void writeSessionRows(const host::HostOptions &o)
{
    // The host's own database component writes on its own connection.
    const QList<QPair<QString, QString>> rows = {
        {QStringLiteral("LANGUAGE"), QString::number(o.language)},
        {QStringLiteral("DEFAULT COMPANY"), QString::number(o.company)},
        {QStringLiteral("SERVER NAME"), o.databasePath},
        {QStringLiteral("USER NAME"), o.user},
    };
    db::Query q(hostDatabases(), QStringLiteral("HOST"));
    q.setSql({QStringLiteral("INSERT INTO vorna.vorna_session (name, c_value, n_value)"),
              QStringLiteral("VALUES (:name, :c_value, :n_value)")});
    int order = 0;
    for (const auto &[key, value] : rows) {
        q.paramByName(QStringLiteral("name")).setAsString(QStringLiteral("*BDE*") + key);
        q.paramByName(QStringLiteral("c_value")).setAsString(value);
        q.paramByName(QStringLiteral("n_value")).setAsInteger(++order);
        q.execSql();
    }
    db::Query company(hostDatabases(), QStringLiteral("HOST"));
    company.setSql({QStringLiteral("BEGIN VORNA.PKG_VORNA.SET_EMPRESA(:empresa); END;")});
    company.paramByName(QStringLiteral("empresa")).setAsFloat(o.company);
    company.execSql();
}

// Ends the event loop once no window of the process is on screen. The library's windows
// are secondary windows of its hidden application window, so Qt's own rule (quit when the
// last primary window closes) never sees them close.
class LastWindowWatcher : public QObject
{
public:
    explicit LastWindowWatcher(QObject *parent) : QObject(parent) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow())
            // After the hide completes: a window closing may open or show another first.
            QMetaObject::invokeMethod(this, &LastWindowWatcher::quitWhenNoneShows, Qt::QueuedConnection);
        return false;
    }

private:
    void quitWhenNoneShows()
    {
        const QWidgetList windows = QApplication::topLevelWidgets();
        const bool anyShown = std::any_of(windows.begin(), windows.end(), [](const QWidget *w) {
            return w->isVisible() && !w->testAttribute(Qt::WA_DontShowOnScreen)
                && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip;
        });
        if (!anyShown)
            QCoreApplication::quit();
    }
};

int run(const host::HostOptions &o)
{
    if (!QFileInfo(o.databasePath).isFile()) {
        if (!o.makeDemo)
            throw DatabaseNotFound(o.databasePath);
        std::printf("Criando a planta de demonstração %s (%lld caixas)...\n",
                    qPrintable(o.databasePath), static_cast<long long>(o.demoBoxes));
        std::fflush(stdout);
        QDir().mkpath(QFileInfo(o.databasePath).absolutePath());
        demo::SeedOptions seed;
        seed.boxes = o.demoBoxes;
        seed.outPath = o.databasePath;
        demo::generateDemoDatabase(seed);
    }
    db::sqlite::addConnectionInitializer(demo::registerHostFunctions);
    char error[512] = {};
    const QByteArray params = ("DATABASE NAME=" + o.databasePath + "\nUSER NAME=" + o.user).toUtf8();
    VornaDbHandle handle = vorna_db_open("SQLITE", params.constData(), error, sizeof error);
    if (!handle)
        throw std::runtime_error(error);
    // The host owns its connection: closed on every way out.
    const std::unique_ptr<VornaDbConnection, void (*)(VornaDbHandle)> closeAtEnd(
        handle, [](VornaDbHandle h) { vorna_db_close(h, nullptr, 0); });
    {
        db::Database hostDatabase(hostDatabases(), QStringLiteral("HOST"));
        hostDatabase.bind(handle);
        writeSessionRows(o);
    }

    host::ReportPlugin plugin(o.libraryPath);
    plugin.dbSync(handle);
    if (o.modal) {
        plugin.openStockReport(true);
    } else {
        LastWindowWatcher watcher(nullptr);
        plugin.openStockReport(false);
        QApplication::exec();
    }
    plugin.libExit();
    return host::ExitOk;
}

} // namespace

int main(int argc, char **argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    host::HostOptions defaults;
    defaults.databasePath = QStringLiteral(EST03_DATA_DIR "/demo.db");
    defaults.libraryPath = QStringLiteral(EST03_LIBRARY_PATH);
    QString error;
    cli::Asked asked = cli::Asked::Run;
    const auto options = host::parseHostOptions(args, defaults, &error, &asked);
    const QString program = cli::programName(argv[0]);
    if (const auto status = cli::answerCommandLine(program, asked, error, [&] { return host::hostUsage(program, defaults); }))
        return *status;
    if (!hasDisplay()) {
        std::fprintf(stderr,
                     "%s: sem tela gráfica. Execute-o numa tela virtual, por exemplo\n"
                     "  xvfb-run -a ./dev run\n"
                     "ou defina QT_QPA_PLATFORM=offscreen para executar sem mostrar janelas.\n",
                     program.toLocal8Bit().constData());
        return host::ExitNoDisplay;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("VORNA"));
    try {
        return run(*options);
    } catch (const DatabaseNotFound &e) {
        std::fprintf(stderr, "%s: %s\n", program.toLocal8Bit().constData(), e.what());
        return host::ExitDatabaseNotFound;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s: %s\n", program.toLocal8Bit().constData(), e.what());
        return host::ExitFailed;
    }
}
