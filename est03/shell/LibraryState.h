#pragma once
// The library's state while it is loaded: the six library-wide instances, the report
// window opened last, the clock the modal check compares the server's with, and the
// library's own national formats. The load sequence creates the one object and LibExit
// destroys it; the names the windows know them by stay as accessors, each null (or the
// standard value) while the library is not loaded.

#include "platform/text/DateTime.h"
#include "platform/text/FormatSettings.h"

#include <QPointer>

#include <functional>
#include <memory>

namespace vorna::est03::lookup {
class TF_PesquisaGlobal;
class TF_PesquisaGlobal2;
class TF_PesquisaGlobal5;
class TF_PesquisaGlobal5Report;
} // namespace vorna::est03::lookup
namespace vorna::est03::errors {
class TF_Erro;
}
namespace vorna::est03::stock {
class TF_REstoqueGeral;
}

namespace vorna::est03::shell {

class TDataModule_Library;

/// The computer's clock (days). VORNA_SYSDATE, which fixes the plant database's SYSDATE for
/// reproducible runs, fixes this one as well: a fixed clock is then compared with itself,
/// not with the wall clock. Throws ConversionError when VORNA_SYSDATE is not an ISO date-time.
text::Days computerClock();

struct LibraryState
{
    // Owned by the library's application window; destroyed by LibExit in this order.
    lookup::TF_PesquisaGlobal *pesquisaGlobal = nullptr;
    lookup::TF_PesquisaGlobal2 *pesquisaGlobal2 = nullptr;
    lookup::TF_PesquisaGlobal5 *pesquisaGlobal5 = nullptr;
    lookup::TF_PesquisaGlobal5Report *pesquisaGlobal5Report = nullptr;
    errors::TF_Erro *erro = nullptr;
    TDataModule_Library *dataModule = nullptr;
    /// The report window opened last; null once it is gone.
    QPointer<stock::TF_REstoqueGeral> estoqueGeral;
    /// The computer's clock the server clock is compared with (days); tests fix it.
    std::function<text::Days()> localClock = computerClock;
    /// The library's own formats ("dd/mm/yyyy", decimal comma), whatever the host uses.
    text::FormatSettings formats;
};

/// The load sequence installs the state before it creates the instances; LibExit takes it
/// back (the accessors then answer null again) after destroying them.
void installLibraryState(std::unique_ptr<LibraryState> state);
std::unique_ptr<LibraryState> releaseLibraryState();

/// The state of the loaded library, or nullptr.
LibraryState *libraryState();

lookup::TF_PesquisaGlobal *F_PesquisaGlobal();
lookup::TF_PesquisaGlobal2 *F_PesquisaGlobal2();
lookup::TF_PesquisaGlobal5 *F_PesquisaGlobal5();
lookup::TF_PesquisaGlobal5Report *F_PesquisaGlobal5Report();
errors::TF_Erro *F_Erro();
TDataModule_Library *DataModule_Library();
QPointer<stock::TF_REstoqueGeral> F_REstoqueGeral();

/// The library's formats; the standard ones while it is not loaded.
const text::FormatSettings &libraryFormats();

} // namespace vorna::est03::shell
