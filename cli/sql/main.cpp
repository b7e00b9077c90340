// vorna-sql: a SQL console on a plant database (see SqlConsole.h).
#include "cli/CommandLine.h"
#include "cli/sql/SqlConsole.h"

#include <QCoreApplication>

#include <cstdio>
#include <exception>

// Every path ends in an exit code: the status answerCommandLine gives, 0 once all statements ran,
// or kStatementFailed for an exception.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    const QString program = vorna::cli::programName(argv[0]);
    try {
        QString error;
        vorna::cli::Asked asked = vorna::cli::Asked::Run;
        const auto options = vorna::cli::parseSqlConsoleOptions(args, &error, &asked);
        // The options are empty after help, version or a bad command line, so the dereference
        // below relies on a status being returned here for those cases.
        if (const auto status = vorna::cli::answerCommandLine(program, asked, error,
                                                              [&] { return vorna::cli::sqlConsoleUsage(program); }))
            return *status;
        vorna::cli::runSqlConsole(*options, stdout);
        return 0;
    } catch (const std::exception &e) {
        // Flushed first so rows already printed come out ahead of the error message.
        std::fflush(stdout);
        std::fprintf(stderr, "%s: %s\n", program.toLocal8Bit().constData(), e.what());
        return vorna::cli::kStatementFailed;
    }
}
