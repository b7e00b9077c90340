// A stand-in libest03.so for vorna-host's tests: it forwards the three exports to the real
// library, writes each call into the file named by EST03_PROBE_LOG, and once a non-modal
// report window is open presses its "Sair" as a user would. The host cannot tell it from
// the real library.
#include "vorna/est03.h"

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <dlfcn.h>

#define PROBE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

void record(const QByteArray &line)
{
    QFile log(qEnvironmentVariable("EST03_PROBE_LOG"));
    if (log.open(QIODevice::Append))
        log.write(line + '\n');
}

template <typename F>
F real(const char *name)
{
    static void *const library = dlopen(EST03_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    return library ? reinterpret_cast<F>(dlsym(library, name)) : nullptr;
}

// The visible window with a "Sair" button, pressed once the event loop runs.
void pressSairWhenShown()
{
    QTimer::singleShot(0, [] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *sair = window->findChild<QToolButton *>(QStringLiteral("B_Sair"));
            if (window->isVisible() && sair) {
                record("Sair " + window->objectName().toUtf8());
                QObject::connect(window, &QObject::destroyed, [] { record("window destroyed"); });
                sair->click();
                return;
            }
        }
        record("no window to close");
    });
}

} // namespace

PROBE_EXPORT void DBSync(Est03CallStatus *status, VornaDbHandle database, void *reserved)
{
    record("DBSync");
    real<decltype(&DBSync)>("DBSync")(status, database, reserved);
}

PROBE_EXPORT void Ex_F_REstoqueGeral(Est03CallStatus *status, unsigned char modal)
{
    record("Ex_F_REstoqueGeral " + QByteArray::number(modal));
    real<decltype(&Ex_F_REstoqueGeral)>("Ex_F_REstoqueGeral")(status, modal);
    if (!modal && !(status && status->failed))
        pressSairWhenShown();
}

PROBE_EXPORT void LibExit(void)
{
    record("LibExit");
    real<decltype(&LibExit)>("LibExit")();
    record("LibExit done");
}
