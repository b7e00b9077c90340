#pragma once
// One batch run of the stock report: the plant database opened as the host opens it (the
// session rows, the current company), the request built from the options as the window
// would hold it, the report's own run preparing the report on a database component of the
// batch's own bound to that connection, and the files written. No window is made: messages
// go to standard error.

namespace vorna::cli {

struct BatchOptions;

/// What est03 returns to the shell that scheduled it.
enum BatchStatus : int {
    BatchWritten = 0,
    BatchBadCommandLine = 1, // the programs' own status for it (CommandLine.h)
    BatchStopped = 2,        // a message the window would show (printed on standard error):
                             // the run stopped, or went on past a refused list line
    BatchDatabaseFailed = 3, // the engine failed; its message on standard error
    BatchMailFailed = 4,     // --mail-to: the settings incomplete (nothing rendered), or the
                             // server unreachable or refusing (the files written stay)
};

/// Needs a QGuiApplication (the report's fonts). Every message and error goes to standard
/// error, and so do the progress line (on a terminal) and the summary line (unless quiet);
/// never throws.
BatchStatus runBatch(const BatchOptions &options);

} // namespace vorna::cli
