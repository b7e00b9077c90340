// est03's command line on arbitrary words (split at NUL bytes, each word UTF-8 or not):
// parsing never crashes, and what it gives back holds together: help, or one line saying
// what is wrong, or options that pass every check the parser makes.
#include "cli/batch/BatchOptions.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QStringList args;
    const char *at = reinterpret_cast<const char *>(data);
    const char *end = at + size;
    while (at <= end && args.size() < 64) {
        const char *word = at;
        while (at < end && *at != '\0')
            ++at;
        args << QString::fromUtf8(word, qsizetype(at - word));
        ++at;
    }
    QString error;
    bool help = false;
    const auto options = vorna::cli::parseBatchOptions(args, &error, &help);
    if (help) {
        if (options || !error.isEmpty())
            std::abort();
        return 0;
    }
    if (!options) {
        if (error.isEmpty() || (error.contains(QLatin1Char('\n')) && !args.join(QString()).contains(QLatin1Char('\n'))))
            std::abort(); // a refusal is one line naming the fault
        return 0;
    }
    if (!error.isEmpty() || options->databasePath.isEmpty() || (options->pdfPath.isEmpty() && options->xlsxPath.isEmpty())
        || options->grouping < 0 || options->grouping > 15 || options->reportType < 0 || options->reportType > 1
        || options->order < 0 || options->order > 1 || options->language < 1 || options->language > 3)
        std::abort();
    if (options->splitAddressed && (options->reportType != 0 || options->grouping == 14))
        std::abort();
    if ((options->address || options->street || options->column || options->level || options->apt) && options->grouping != 14)
        std::abort();
    if (options->production && (!options->production->first.isValid() || !options->production->second.isValid()))
        std::abort();
    if (options->classes && *options->classes == std::array<bool, 4>{})
        std::abort();
    return 0;
}
