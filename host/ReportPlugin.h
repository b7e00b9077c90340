#pragma once
// libest03.so loaded with dlopen, its three exports resolved; unloaded on destruction.

#include "vorna/est03.h"

#include <QString>

#include <stdexcept>

namespace vorna::host {

class ReportPlugin
{
public:
    /// Loads the library (its load sequence runs now). Throws std::runtime_error (in
    /// Portuguese, dlerror's reason on its own line) when it cannot be loaded or lacks an export.
    explicit ReportPlugin(const QString &path);
    ~ReportPlugin();
    ReportPlugin(const ReportPlugin &) = delete;
    ReportPlugin &operator=(const ReportPlugin &) = delete;

    /// Each throws std::runtime_error naming the call, with the library's message, when it failed.
    void dbSync(VornaDbHandle handle);
    void openStockReport(bool modal);
    /// Once; the destructor calls it when nobody did.
    void libExit();

private:
    void *m_library = nullptr;
    decltype(&::DBSync) m_dbSync = nullptr;
    decltype(&::Ex_F_REstoqueGeral) m_open = nullptr;
    decltype(&::LibExit) m_exit = nullptr;
    bool m_exited = false;
};

} // namespace vorna::host
