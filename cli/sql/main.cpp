// vorna-sql: a SQL console on a plant database (see SqlConsole.h).
#include "cli/CommandLine.h"
#include "cli/sql/SqlConsole.h"

#include <QCoreApplication>

#include <cstdio>
#include <exception>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    try {
        QString error;
        bool help = false;
        const auto options = vorna::cli::parseSqlConsoleOptions(args, &error, &help);
        if (const auto status = vorna::cli::answerCommandLine("vorna-sql", options.has_value(), help, error,
                                                              vorna::cli::sqlConsoleUsage(), 2))
            return *status;
        vorna::cli::runSqlConsole(*options, stdout);
        return 0;
    } catch (const std::exception &e) {
        std::fflush(stdout);
        std::fprintf(stderr, "vorna-sql: %s\n", e.what());
        return 1;
    }
}
