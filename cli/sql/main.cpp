// vorna-sql: a SQL console on a plant database (see SqlConsole.h).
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
        if (help) {
            std::fputs(vorna::cli::sqlConsoleUsage().toUtf8().constData(), stdout);
            return 0;
        }
        if (!options) {
            std::fprintf(stderr, "vorna-sql: %s\n\n%s", error.toUtf8().constData(),
                         vorna::cli::sqlConsoleUsage().toUtf8().constData());
            return 2;
        }
        vorna::cli::runSqlConsole(*options, stdout);
        return 0;
    } catch (const std::exception &e) {
        std::fflush(stdout);
        std::fprintf(stderr, "vorna-sql: %s\n", e.what());
        return 1;
    }
}
