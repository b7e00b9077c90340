#include "host/ReportPlugin.h"

#include <dlfcn.h>

namespace vorna::host {

namespace {

void check(const Est03CallStatus &status, const char *call)
{
    // The library's message is in the user's language: it keeps a line of its own.
    if (status.failed)
        throw std::runtime_error(std::string(call) + " falhou:\n" + status.message);
}

} // namespace

ReportPlugin::ReportPlugin(const QString &path)
{
    m_library = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    // The system's reason stays on a line of its own, in the system's language.
    if (!m_library)
        throw std::runtime_error("Não foi possível carregar a biblioteca de relatórios: "
                                 + path.toStdString() + "\n" + dlerror());
    m_dbSync = reinterpret_cast<decltype(m_dbSync)>(dlsym(m_library, "DBSync"));
    m_open = reinterpret_cast<decltype(m_open)>(dlsym(m_library, "Ex_F_REstoqueGeral"));
    m_exit = reinterpret_cast<decltype(m_exit)>(dlsym(m_library, "LibExit"));
    if (!m_dbSync || !m_open || !m_exit) {
        dlclose(m_library);
        throw std::runtime_error("A biblioteca de relatórios não tem DBSync, Ex_F_REstoqueGeral ou LibExit: "
                                 + path.toStdString());
    }
}

ReportPlugin::~ReportPlugin()
{
    // The library's windows must be gone before its code is unmapped.
    if (!m_exited)
        m_exit();
    dlclose(m_library);
}

void ReportPlugin::dbSync(VornaDbHandle handle)
{
    Est03CallStatus status{};
    m_dbSync(&status, handle, nullptr);
    check(status, "DBSync");
}

void ReportPlugin::openStockReport(bool modal)
{
    Est03CallStatus status{};
    m_open(&status, modal ? 1 : 0);
    check(status, "Ex_F_REstoqueGeral");
}

void ReportPlugin::libExit()
{
    if (!m_exited)
        m_exit();
    m_exited = true;
}

} // namespace vorna::host
