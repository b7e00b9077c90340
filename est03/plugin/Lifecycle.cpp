/*
 * Builds, connects, uses and tears down the library's shared state on behalf of the exported
 * calls. Loading fills a LibraryState with windows and a data module, syncing ties that module to
 * the host's connection, and opening a report reads the server clock before a new window is shown.
 * Finalizing destroys those objects first and then releases the state that held their pointers.
 */
#include "est03/plugin/Lifecycle.h"

#include "est03/errors/Erro.h"
#include "est03/lookup/PesquisaGlobal.h"
#include "est03/lookup/PesquisaGlobal2.h"
#include "est03/lookup/PesquisaGlobal5.h"
#include "est03/lookup/PesquisaGlobal5Report.h"
#include "est03/plugin/LibraryLanguage.h"
#include "est03/shell/DataModuleLibrary.h"
#include "est03/shell/LibraryState.h"
#include "est03/shell/UVorna.h"
#include "est03/stock/window/REstoqueGeral.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/LibraryApplication.h"

#include <QCoreApplication>

#include <memory>

namespace vorna::est03::plugin {

using namespace shell;

namespace {

ui::LibraryApplication &application()
{
    return ui::LibraryApplication::instance();
}

// Clears the reference before destroying what it designated.
template <typename T>
void destroy(T *&reference)
{
    // Code reached from the destructor that looks at the reference finds null instead of a
    // half-destroyed object. A null reference passes through harmlessly.
    T *object = reference;
    reference = nullptr;
    delete object;
}

} // namespace

void loadLibrary()
{
    ui::LibraryApplication &app = application();
    app.setApplicationName("est03");
    installLibraryState(std::make_unique<LibraryState>());
    // The catalogue before any window: each one starts in the active language.
    followLibraryLanguage(app.mainWindow());
    LibraryState &s = *libraryState();
    s.pesquisaGlobal = app.createOwnedWindow<lookup::TF_PesquisaGlobal>();
    s.pesquisaGlobal2 = app.createOwnedWindow<lookup::TF_PesquisaGlobal2>();
    s.pesquisaGlobal5 = app.createOwnedWindow<lookup::TF_PesquisaGlobal5>();
    s.pesquisaGlobal5Report = app.createOwnedWindow<lookup::TF_PesquisaGlobal5Report>();
    s.erro = app.createOwnedWindow<errors::TF_Erro>();
    app.installQtTranslations();
    s.dataModule = new TDataModule_Library(app.mainWindow());
    loadToolkitTexts();
    s.formats.shortDateFormat = QStringLiteral("dd/mm/yyyy");
    s.dataModule->Database1.setFormats(s.formats);
}

void syncDatabase(const void *handle)
{
    application().mainWindow();
    // The error form is looked up at each error, not captured here, so when there is none the
    // message still appears in a plain dialog.
    application().setExceptionHandler([](const std::exception &error) {
        if (errors::TF_Erro *erro = F_Erro())
            erro->Translate(error);
        else
            ui::showError(QString::fromUtf8(error.what()));
    });
    bindLibraryToHost(*DataModule_Library(), handle);
}

bool clocksAgree(double serverDays, double localDays)
{
    // Exactly three hours still agrees: server 10.5 and local 10.375 give 10.375 > 10.375, which
    // is false. With local 10.25 the first test is true and the clocks disagree.
    return !(serverDays - 0.125 > localDays || serverDays + 0.125 < localDays);
}

bool openStockReport(bool modal)
{
    LibraryState &s = *libraryState();
    auto *window = application().createOwnedWindow<stock::TF_REstoqueGeral>();
    s.estoqueGeral = window;
    double server = 0;
    // Non-modal calls read the server clock too, so a failed read stops them before show(), but
    // only modal calls compare the result.
    try {
        server = DataHoraServidor();
    } catch (...) {
        if (modal)
            delete window;
        throw;
    }
    if (!modal) {
        window->show();
        return true;
    }
    // The window goes on every way out, also when the local clock cannot be read.
    const std::unique_ptr<stock::TF_REstoqueGeral> modalWindow(window);
    if (!clocksAgree(server, s.localClock())) {
        ui::showWarning(QCoreApplication::translate("Lifecycle", kServerClockWarning));
        return false;
    }
    modalWindow->exec();
    return true;
}

void finalizeLibrary()
{
    // Without a state there are no instances to destroy, yet the application object and the
    // catalogue are still cleaned up.
    if (LibraryState *s = libraryState()) {
        destroy(s->pesquisaGlobal);
        destroy(s->pesquisaGlobal2);
        destroy(s->pesquisaGlobal5);
        destroy(s->pesquisaGlobal5Report);
        destroy(s->erro);
        destroy(s->dataModule);
        releaseLibraryState();
    }
    application().finalize();
    leaveLibraryLanguage();
}

} // namespace vorna::est03::plugin
