// The three exports of libest03.so and the load sequence that runs when the host maps it.
// Only these functions are visible; no exception crosses them.
#include "include/vorna/est03.h"

#include "est03/plugin/Lifecycle.h"
#include "est03/shell/LibraryState.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/LibraryApplication.h"
#include "platform/ui/SilentAbort.h"

#include <cstring>

#define EST03_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

void succeed(Est03CallStatus *status)
{
    if (status) {
        status->failed = 0;
        status->message[0] = '\0';
    }
}

void writeFailure(Est03CallStatus &status, const char *message)
{
    status.failed = 1;
    std::strncpy(status.message, message, sizeof status.message - 1);
    status.message[sizeof status.message - 1] = '\0';
}

void fail(Est03CallStatus *status, const char *message)
{
    if (!status) {
        // Nobody to hand the error to: the user sees it.
        vorna::ui::LibraryApplication::instance().handleException(
            std::make_exception_ptr(std::runtime_error(message)));
        return;
    }
    writeFailure(*status, message);
}

template <typename F>
void exported(Est03CallStatus *status, F &&body) noexcept
{
    try {
        body();
        succeed(status);
    } catch (const vorna::ui::SilentAbort &) {
        succeed(status);
    } catch (const std::exception &e) {
        fail(status, e.what());
    } catch (...) {
        fail(status, "Erro desconhecido");
    }
}

// Before the load sequence ran, or after LibExit.
constexpr const char *kNotStarted = "A biblioteca não foi iniciada (sem módulo de dados)";

__attribute__((constructor)) void onLoad()
{
    try {
        vorna::est03::plugin::loadLibrary();
    } catch (...) {
        // A failed start leaves the instances unset; the exports then report it.
    }
}

} // namespace

EST03_EXPORT void DBSync(Est03CallStatus *status, VornaDbHandle database, void *)
{
    exported(status, [database] {
        if (!vorna::est03::shell::DataModule_Library())
            throw std::runtime_error(kNotStarted);
        vorna::est03::plugin::syncDatabase(database);
    });
}

EST03_EXPORT void Ex_F_REstoqueGeral(Est03CallStatus *status, unsigned char modal)
{
    bool opened = true;
    exported(status, [modal, &opened] {
        if (!vorna::est03::shell::DataModule_Library())
            throw std::runtime_error(kNotStarted);
        opened = vorna::est03::plugin::openStockReport(modal != 0);
    });
    // The user has seen the clock warning; the caller learns that no window was shown.
    if (!opened && status)
        writeFailure(*status, vorna::est03::plugin::kServerClockWarning);
}

EST03_EXPORT void LibExit(void)
{
    exported(nullptr, [] { vorna::est03::plugin::finalizeLibrary(); });
}
