#pragma once
// The command-line convention of the programs beside the plug-in (est03, vorna-sql,
// vorna-host, vorna-demo-db): --help on standard output with the program's name as typed,
// --version with the project's and the engine's versions, and a bad command line told in
// one line that names what is wrong and points at --help, always with the same status.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace vorna::cli {

/// The status of every program after a bad command line.
inline constexpr int kBadCommandLine = 1;

/// What a command line asks for besides a run.
enum class Asked { Run, Help, Version };

/// A command line refused: message says what is wrong, in one line.
struct BadCommandLine
{
    QString message;
};

/// The program's name as the user typed it, without the folder it was found in.
QString programName(const char *argv0);

/// "est03 0.1 (SQLite 3.40.1, Qt 6.4.2)": the project's version and the engine's libraries
/// as loaded.
QString versionText(const QString &program);

/// The words of a bad command line, the same in every program.
QString unknownOption(const QString &word);
QString missingValue(const QString &option, int values = 1);
QString unexpectedArgument(const QString &word);

/// Whether a word asks for help or the version: reading stops there.
std::optional<Asked> answerWord(const QString &word);

/// The value as a whole number of at least min; BadCommandLine naming the option otherwise.
qint64 wholeNumber(const QString &option, const QString &value, qint64 min);

/// An option of a program with a simple command line: a flag, or a name and one value.
struct CommandLineOption
{
    const char *name;
    bool takesValue;
    std::function<void(const QString &value)> set; // may throw BadCommandLine
};

/// Reads the words by the options. Words that are not options go to positional, or are
/// refused when there is none; "-" is such a word. Reading stops at --help or --version.
/// Throws BadCommandLine.
Asked readCommandLine(const QStringList &words, const std::vector<CommandLineOption> &options,
                      const std::function<void(const QString &)> &positional = {});

/// What a program does before running: the usage or the version on standard output (status
/// 0), or the bad command line's one line on standard error (status kBadCommandLine);
/// nothing when it should run.
std::optional<int> answerCommandLine(const QString &program, Asked asked, const QString &error,
                                     const std::function<QString()> &usage);

} // namespace vorna::cli
