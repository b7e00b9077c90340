#pragma once
// What the three exports do with the library's state (LibraryState.h). Calling order:
// load (loadLibrary), syncDatabase with the host's handle, openStockReport as often as
// wanted, finalizeLibrary once; nothing afterwards.

#include <QtGlobal>

namespace vorna::est03::plugin {

/// The load sequence: the state with its six instances in order, hidden and owned by the
/// library's application object, Qt's own texts in the user's language, and the short date
/// format "dd/mm/yyyy".
void loadLibrary();

/// DBSync: application window, F_Erro's Translate as exception handler, then the data
/// module's binding to the host's handle.
void syncDatabase(const void *handle);

/// The warning of a modal call whose server and local clocks are more than three hours apart.
inline constexpr char kServerClockWarning[] =
    QT_TRANSLATE_NOOP("Lifecycle", "Data/hora do servidor é muito diferente do computador local.");

/// Ex_F_REstoqueGeral: a new report window; modal calls check the server clock first and
/// destroy the window when it closes; non-modal calls return at once. False when the clock
/// check refused the modal window (the warning shown, no window).
bool openStockReport(bool modal);

/// Whether the server and local clocks are within three hours (0.125 day) of each other.
bool clocksAgree(double serverDays, double localDays);

/// LibExit: destroys the six instances in creation order, each reference cleared first,
/// then the state, the application object's windows, Qt's translations and its own
/// QApplication.
void finalizeLibrary();

} // namespace vorna::est03::plugin
