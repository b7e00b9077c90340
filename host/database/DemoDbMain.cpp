// vorna-demo-db: builds a demo plant database file.
//   vorna-demo-db --boxes N --seed S --out FILE

#include "host/database/SeedGenerator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <exception>

namespace {

constexpr int kUsageError = 2;
constexpr int kBuildError = 1;

void printError(const QString &message)
{
    std::fprintf(stderr, "vorna-demo-db: %s\n", qPrintable(message));
}

int usageError(const QCommandLineParser &parser, const QString &message)
{
    printError(message);
    std::fprintf(stderr, "\n%s", qPrintable(parser.helpText()));
    return kUsageError;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vorna-demo-db"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Builds a demo plant database (SQLite) with the schema of the stock report and a\n"
        "deterministic plant: the same options give the same database. Dates are spread\n"
        "around VORNA_SYSDATE (ISO date-time) when it is set, else around now."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption boxesOption(QStringLiteral("boxes"),
                                         QStringLiteral("Labels to create (default 20000)."),
                                         QStringLiteral("N"), QStringLiteral("20000"));
    const QCommandLineOption seedOption(QStringLiteral("seed"),
                                        QStringLiteral("Random seed (default 1)."),
                                        QStringLiteral("S"), QStringLiteral("1"));
    const QCommandLineOption outOption(QStringLiteral("out"),
                                       QStringLiteral("Database file to write; an existing file "
                                                      "is replaced."),
                                       QStringLiteral("FILE"));
    parser.addOptions({boxesOption, seedOption, outOption});

    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(parser, parser.errorText());
    if (parser.isSet(helpOption)) {
        std::printf("%s", qPrintable(parser.helpText()));
        return 0;
    }
    if (!parser.positionalArguments().isEmpty())
        return usageError(parser, QStringLiteral("unexpected argument '%1'")
                                      .arg(parser.positionalArguments().front()));
    if (parser.value(outOption).isEmpty())
        return usageError(parser, QStringLiteral("--out FILE is required"));

    vorna::demo::SeedOptions options;
    options.outPath = parser.value(outOption);
    bool ok = false;
    options.boxes = parser.value(boxesOption).toLongLong(&ok);
    if (!ok || options.boxes < 0)
        return usageError(parser, QStringLiteral("--boxes takes a whole number, 0 or more, not '%1'")
                                      .arg(parser.value(boxesOption)));
    options.seed = parser.value(seedOption).toULongLong(&ok);
    if (!ok)
        return usageError(parser, QStringLiteral("--seed takes a whole number, 0 or more, not '%1'")
                                      .arg(parser.value(seedOption)));

    try {
        QElapsedTimer timer;
        timer.start();
        const vorna::demo::SeedSummary summary = vorna::demo::generateDemoDatabase(options);
        std::printf("Wrote %s: %lld labels, %lld products, %lld sales orders, %lld slaughter "
                    "records (seed %llu) in %.1f s\n",
                    qPrintable(options.outPath), summary.boxes, summary.products, summary.orders,
                    summary.slaughterRecords, static_cast<unsigned long long>(options.seed),
                    double(timer.elapsed()) / 1000.0);
    } catch (const std::exception &error) {
        printError(QString::fromUtf8(error.what()));
        return kBuildError;
    }
    return 0;
}
