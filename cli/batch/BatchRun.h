#pragma once
// One batch run of the stock report: the plant database opened as the host opens it, the
// library loaded and bound to it, the stock window created offscreen with the options'
// filters, the window's own run preparing the report, and the files written.

namespace vorna::cli {

struct BatchOptions;

/// What est03 returns to the shell that scheduled it.
enum BatchStatus : int {
    BatchWritten = 0,
    BatchBadCommandLine = 1,
    BatchStopped = 2,        // a message the window would show (printed on standard error):
                             // the run stopped, or went on past a refused list line
    BatchDatabaseFailed = 3, // the engine failed; its message on standard error
};

/// Needs a QApplication. Every message and error goes to standard error; never throws.
BatchStatus runBatch(const BatchOptions &options);

} // namespace vorna::cli
