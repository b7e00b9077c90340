// est03: the stock report without a display (see BatchOptions.h and BatchRun.h).
#include "cli/CommandLine.h"
#include "cli/batch/BatchOptions.h"
#include "cli/batch/BatchRun.h"
#include "est03/shell/Translations.h"
#include "platform/files/PartialFiles.h"

#include <QGuiApplication>

#include <cstdio>

namespace {

bool hasDisplay()
{
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
        || qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
}

// Standard error carries the report's own messages for whoever scheduled the run; Qt's
// notes about the platform (runtime folder, offscreen hints) would bury them.
void onlyCriticalQtMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    QString error;
    vorna::cli::Asked asked = vorna::cli::Asked::Run;
    const auto options = vorna::cli::parseBatchOptions(args, &error, &asked);
    const QString program = vorna::cli::programName(argv[0]);
    if (const auto status = vorna::cli::answerCommandLine(program, asked, error, [&] { return vorna::cli::batchUsage(program); }))
        return *status;
    // Batch runs are scheduled where no one looks: the fonts of the PDF come through the
    // offscreen platform when there is no display.
    if (!hasDisplay())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(onlyCriticalQtMessages);
    // A scheduler's stop (SIGTERM) or a Ctrl+C removes the file being written; an earlier
    // file at the target stays as it was.
    vorna::files::removePartialFilesOnTermination();
    QGuiApplication app(argc, argv);
    // Messages, the summary line and the report in the language the run was given.
    vorna::est03::shell::installCatalogue(options->language);
    return vorna::cli::runBatch(*options);
}
