// vorna-demo-db: builds a demo plant database file.
//   vorna-demo-db --boxes N --seed S --out FILE

#include "cli/CommandLine.h"
#include "host/database/SeedGenerator.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <exception>

namespace {

// Besides 0 and the bad command line's status: the database could not be made.
constexpr int kBuildError = 3;

// One arg() call fills both %1 marks with the program's name. The defaults 20000 and 1 are plain
// text here, while main starts from SeedOptions' own initial values, so a change there has to be
// repeated in this text.
QString usage(const QString &program)
{
    return QStringLiteral(
               "Usage: %1 --out FILE [--boxes N] [--seed S]\n"
               "       %1 --help | --version\n"
               "Builds a demo plant database (SQLite) with the schema of the stock report and a\n"
               "deterministic plant: the same options give the same database. Dates are spread\n"
               "around VORNA_SYSDATE (ISO date-time) when it is set, else around now.\n"
               "  --out FILE   the database file to write; an existing file is replaced (required)\n"
               "  --boxes N    labels to create, 0 or more (default: 20000)\n"
               "  --seed S     random seed, 0 or more (default: 1)\n"
               "  --help       this text\n"
               "  --version    the program's version and the SQLite and Qt it runs on\n"
               "Exit status: 0 written; 1 bad command line (one line on standard error); 3 the\n"
               "database could not be written (the reason on standard error).\n")
        .arg(program);
}

} // namespace

// Runs in two stages: the command line is read and answered first, and only a complete, valid one
// reaches the generator. Nothing is written to disk for --help, --version or a bad argument.
int main(int argc, char *argv[])
{
    // Must exist before arguments() is called, as Qt takes the list from the application object.
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    const QString program = vorna::cli::programName(argv[0]);

    vorna::demo::SeedOptions options;
    QString error;
    vorna::cli::Asked asked = vorna::cli::Asked::Run;
    try {
        using vorna::cli::wholeNumber;
        asked = vorna::cli::readCommandLine(
            args, {
                      {"--out", true, [&](const QString &v) { options.outPath = v; }},
                      {"--boxes", true, [&](const QString &v) { options.boxes = wholeNumber(QStringLiteral("--boxes"), v, 0); }},
                      {"--seed", true,
                       [&](const QString &v) {
                           // The seed may use the whole unsigned 64-bit range. Text such as "-1",
                           // "abc" or a number too large leaves ok false and ends as a bad command
                           // line.
                           bool ok = false;
                           options.seed = v.toULongLong(&ok);
                           if (!ok)
                               throw vorna::cli::BadCommandLine{QStringLiteral("--seed: not a whole number of 0 or more: %1").arg(v)};
                       }},
                  });
        // Checked only for a real run, so --help and --version work without --out.
        if (asked == vorna::cli::Asked::Run && options.outPath.isEmpty())
            throw vorna::cli::BadCommandLine{QStringLiteral("--out FILE is required")};
    } catch (const vorna::cli::BadCommandLine &bad) {
        // Kept rather than printed, so that help, version and errors are all answered by the one
        // call below. If the reader itself threw, asked still holds Run.
        error = bad.message;
    }
    // A status here means the program is done; an empty result lets the build go on.
    if (const auto status = vorna::cli::answerCommandLine(program, asked, error, [&] { return usage(program); }))
        return *status;

    try {
        QElapsedTimer timer;
        timer.start();
        const vorna::demo::SeedSummary summary = vorna::demo::generateDemoDatabase(options);
        // The casts and formats must agree in width: the seed is cast to match %llu. The elapsed
        // time is in milliseconds, so 1500 prints as 1.5 s.
        std::printf("Wrote %s: %lld labels, %lld products, %lld sales orders, %lld slaughter "
                    "records (seed %llu) in %.1f s\n",
                    qPrintable(options.outPath), summary.boxes, summary.products, summary.orders,
                    summary.slaughterRecords, static_cast<unsigned long long>(options.seed),
                    double(timer.elapsed()) / 1000.0);
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "%s: %s\n", program.toLocal8Bit().constData(), failure.what());
        return kBuildError;
    }
    return 0;
}
