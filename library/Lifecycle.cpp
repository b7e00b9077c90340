/*
 * Creates the library-wide windows and data module, connects them to the host's database, opens
 * report windows and tears everything down. The global pointers are the shared state: loadLibrary
 * fills them, syncDatabase relies on the data module being there, and finalizeLibrary clears them.
 * Report windows belong to the application object, but a modal call deletes its own.
 */
#include "library/Lifecycle.h"

#include "errors/Erro.h"
#include "library/DataModuleLibrary.h"
#include "library/UVorna.h"
#include "lookup/PesquisaGlobal.h"
#include "lookup/PesquisaGlobal2.h"
#include "lookup/PesquisaGlobal5.h"
#include "lookup/PesquisaGlobal5Report.h"
#include "platform/db/Formats.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/LibraryApplication.h"
#include "report/stock/REstoqueGeral.h"

namespace vorna::library {

lookup::TF_PesquisaGlobal *F_PesquisaGlobal = nullptr;
lookup::TF_PesquisaGlobal2 *F_PesquisaGlobal2 = nullptr;
lookup::TF_PesquisaGlobal5 *F_PesquisaGlobal5 = nullptr;
lookup::TF_PesquisaGlobal5Report *F_PesquisaGlobal5Report = nullptr;
errors::TF_Erro *F_Erro = nullptr;
TDataModule_Library *DataModule_Library = nullptr;
QPointer<report::TF_REstoqueGeral> F_REstoqueGeral;
std::function<double()> localClock = db::nowDays;

namespace {

ui::LibraryApplication &application()
{
    return ui::LibraryApplication::instance();
}

// Clears the reference before destroying what it designated.
template <typename T>
void destroy(T *&reference)
{
    // Code that runs during the deletion and tests the global finds null, not a half-destroyed
    // object. A repeated call deletes null, which does nothing.
    T *object = reference;
    reference = nullptr;
    delete object;
}

} // namespace

void loadLibrary()
{
    ui::LibraryApplication &app = application();
    F_PesquisaGlobal = app.createOwnedWindow<lookup::TF_PesquisaGlobal>();
    F_PesquisaGlobal2 = app.createOwnedWindow<lookup::TF_PesquisaGlobal2>();
    F_PesquisaGlobal5 = app.createOwnedWindow<lookup::TF_PesquisaGlobal5>();
    F_PesquisaGlobal5Report = app.createOwnedWindow<lookup::TF_PesquisaGlobal5Report>();
    F_Erro = app.createOwnedWindow<errors::TF_Erro>();
    DataModule_Library = new TDataModule_Library(app.mainWindow());
    db::formatSettings().shortDateFormat = QStringLiteral("dd/mm/yyyy");
}

void syncDatabase(const void *handle)
{
    application().mainWindow();
    application().setExceptionHandler([](const std::exception &error) {
        // F_Erro is read when an error arrives, not when the handler is installed, so errors
        // raised after finalizeLibrary has cleared it get the plain dialog.
        if (F_Erro)
            F_Erro->Translate(error);
        else
            ui::showError(QString::fromUtf8(error.what()));
    });
    DataModule_Library->bindToHost(handle);
}

bool clocksAgree(double serverDays, double localDays)
{
    // Exactly three hours still agrees: with server 100.0 and local 100.125 neither comparison
    // holds. With local 100.25, 100.125 < 100.25 holds and the result is false.
    return !(serverDays - 0.125 > localDays || serverDays + 0.125 < localDays);
}

void openStockReport(bool modal)
{
    auto *window = application().createOwnedWindow<report::TF_REstoqueGeral>();
    F_REstoqueGeral = window;
    double server = 0;
    try {
        server = DataHoraServidor();
    } catch (...) {
        // The caller never gets the window, so a modal call has to delete it before passing the
        // error on; F_REstoqueGeral then becomes null by itself.
        if (modal)
            delete window;
        throw;
    }
    const double local = localClock();
    // Non-modal calls skip the comparison, yet the server clock was already read above, so a
    // failure there stops them too.
    if (!modal) {
        window->show();
        return;
    }
    if (clocksAgree(server, local))
        window->exec();
    else
        ui::showWarning(QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
    delete window;
}

void finalizeLibrary()
{
    destroy(F_PesquisaGlobal);
    destroy(F_PesquisaGlobal2);
    destroy(F_PesquisaGlobal5);
    destroy(F_PesquisaGlobal5Report);
    destroy(F_Erro);
    destroy(DataModule_Library);
    // Must come last: it destroys the application object's windows, and the pointers used above
    // would then be dangling.
    application().finalize();
}

} // namespace vorna::library
