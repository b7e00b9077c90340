#pragma once
// The library-wide instances and what the three exports do with them. Calling order:
// load (loadLibrary), syncDatabase with the host's handle, openStockReport as often as
// wanted, finalizeLibrary once; nothing afterwards.

#include <QPointer>

#include <functional>

namespace vorna::lookup {
class TF_PesquisaGlobal;
class TF_PesquisaGlobal2;
class TF_PesquisaGlobal5;
class TF_PesquisaGlobal5Report;
} // namespace vorna::lookup
namespace vorna::errors {
class TF_Erro;
}
namespace vorna::report {
class TF_REstoqueGeral;
}

namespace vorna::library {

class TDataModule_Library;

extern lookup::TF_PesquisaGlobal *F_PesquisaGlobal;
extern lookup::TF_PesquisaGlobal2 *F_PesquisaGlobal2;
extern lookup::TF_PesquisaGlobal5 *F_PesquisaGlobal5;
extern lookup::TF_PesquisaGlobal5Report *F_PesquisaGlobal5Report;
extern errors::TF_Erro *F_Erro;
extern TDataModule_Library *DataModule_Library;
/// The report window opened last; null once it is gone.
extern QPointer<report::TF_REstoqueGeral> F_REstoqueGeral;

/// The load sequence: the six instances in order, hidden and owned by the library's
/// application object, then the short date format "dd/mm/yyyy".
void loadLibrary();

/// DBSync: application window, F_Erro's Translate as exception handler, then the data
/// module's binding to the host's handle.
void syncDatabase(const void *handle);

/// Ex_F_REstoqueGeral: a new report window; modal calls check the server clock first and
/// destroy the window when it closes; non-modal calls return at once.
void openStockReport(bool modal);

/// The computer's clock the server clock is compared with (days); tests fix it.
extern std::function<double()> localClock;

/// Whether the server and local clocks are within three hours (0.125 day) of each other.
bool clocksAgree(double serverDays, double localDays);

/// LibExit: destroys the six instances in creation order, each reference cleared first,
/// then the application object's windows and its own QApplication.
void finalizeLibrary();

} // namespace vorna::library
