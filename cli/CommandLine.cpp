/*
 * Turns a program's words into a choice between running, help and version, and a refusal into one
 * line and a status. readCommandLine hands each word to an option's setter or to positional, and
 * throws BadCommandLine at the first one it cannot place. answerCommandLine takes that message as
 * its error text, where an empty text means that nothing was refused. The small text functions
 * hold the wording, so they change no state.
 */
#include "cli/CommandLine.h"

#include <QFileInfo>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>

namespace vorna::cli {

QString programName(const char *argv0)
{
    return QFileInfo(QString::fromLocal8Bit(argv0)).fileName();
}

QString versionText(const QString &program)
{
    // The four values go in with one arg call, so a "%2" inside the program's name is not replaced
    // by a later value.
    return QStringLiteral("%1 %2 (SQLite %3, Qt %4)")
        .arg(program, QStringLiteral(VORNA_PROJECT_VERSION), QString::fromLatin1(sqlite3_libversion()),
             QString::fromLatin1(qVersion()));
}

QString unknownOption(const QString &word)
{
    return QStringLiteral("unknown option '%1'").arg(word);
}

QString missingValue(const QString &option, int values)
{
    return values == 1 ? QStringLiteral("%1 needs a value").arg(option)
                       : QStringLiteral("%1 needs %2 values").arg(option).arg(values);
}

QString unexpectedArgument(const QString &word)
{
    return QStringLiteral("unexpected argument '%1'").arg(word);
}

std::optional<Asked> answerWord(const QString &word)
{
    if (word == QLatin1String("--help") || word == QLatin1String("-h"))
        return Asked::Help;
    if (word == QLatin1String("--version"))
        return Asked::Version;
    return std::nullopt;
}

qint64 wholeNumber(const QString &option, const QString &value, qint64 min)
{
    bool ok = false;
    const qint64 n = value.toLongLong(&ok);
    // Text that is not a number, an empty value and one too large for qint64 all leave ok false.
    // With min 0, "-1" converts but is refused by the second test.
    if (!ok || n < min)
        throw BadCommandLine{QStringLiteral("%1: not a whole number of %2 or more: %3").arg(option).arg(min).arg(value)};
    return n;
}

Asked readCommandLine(const QStringList &words, const std::vector<CommandLineOption> &options,
                      const std::function<void(const QString &)> &positional)
{
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString &word = words[i];
        // Tested before the options, but never on a word already taken as a value: "--pdf --help"
        // gives "--help" to an option --pdf that takes one. Setters of earlier words have already
        // run by then.
        if (const auto asked = answerWord(word))
            return *asked;
        const auto option = std::find_if(options.begin(), options.end(),
                                         [&word](const CommandLineOption &o) { return word == QLatin1String(o.name); });
        if (option != options.end()) {
            if (!option->takesValue) {
                option->set({});
                continue;
            }
            if (i + 1 >= words.size())
                throw BadCommandLine{missingValue(word)};
            // Steps over the value, so it is not read again as a word; it may begin with "-", as
            // in "-5".
            option->set(words[++i]);
        } else if (word.startsWith(u'-') && word != QLatin1String("-")) {
            throw BadCommandLine{unknownOption(word)};
        } else if (positional) {
            positional(word);
        } else {
            throw BadCommandLine{unexpectedArgument(word)};
        }
    }
    return Asked::Run;
}

std::optional<int> answerCommandLine(const QString &program, Asked asked, const QString &error,
                                     const std::function<QString()> &usage)
{
    // An error wins over whatever was asked, and usage is called for Help alone.
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s: %s; see --help\n", program.toLocal8Bit().constData(), error.toUtf8().constData());
        return kBadCommandLine;
    }
    switch (asked) {
    case Asked::Help:
        std::fputs(usage().toUtf8().constData(), stdout);
        return 0;
    case Asked::Version:
        std::printf("%s\n", versionText(program).toUtf8().constData());
        return 0;
    case Asked::Run:
        break;
    }
    return std::nullopt;
}

} // namespace vorna::cli
