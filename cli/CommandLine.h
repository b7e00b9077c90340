#pragma once
// What the command-line programs do with a parsed command line before running: the usage on
// standard output for --help, or the reason and the usage on standard error.

#include <QString>

#include <cstdio>
#include <optional>

namespace vorna::cli {

/// The exit status when the program should not run (0 after --help, badStatus after a bad
/// command line); nothing when it should.
inline std::optional<int> answerCommandLine(const char *program, bool parsed, bool helpShown, const QString &error,
                                            const QString &usage, int badStatus)
{
    if (helpShown) {
        std::fputs(usage.toUtf8().constData(), stdout);
        return 0;
    }
    if (!parsed) {
        std::fprintf(stderr, "%s: %s\n\n%s", program, error.toUtf8().constData(), usage.toUtf8().constData());
        return badStatus;
    }
    return std::nullopt;
}

} // namespace vorna::cli
