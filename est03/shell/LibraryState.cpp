/*
 * Keeps the single LibraryState in a function-local slot that the free accessors read. The slot is
 * empty until installLibraryState fills it and again once releaseLibraryState has moved the object
 * out. Each accessor checks it on every call, so callers have to expect null outside that span.
 */
#include "est03/shell/LibraryState.h"

namespace vorna::est03::shell {

namespace {

std::unique_ptr<LibraryState> &state()
{
    static std::unique_ptr<LibraryState> instance;
    return instance;
}

} // namespace

text::Days computerClock()
{
    // A VORNA_SYSDATE that is set but malformed throws; the fallback to the real clock covers only
    // an absent value.
    return text::instantFromEnvironment("VORNA_SYSDATE").value_or(text::nowDays());
}

void installLibraryState(std::unique_ptr<LibraryState> installed)
{
    state() = std::move(installed);
}

std::unique_ptr<LibraryState> releaseLibraryState()
{
    // Moving out leaves the slot null at once, so the accessors answer null while the caller still
    // holds the state.
    return std::move(state());
}

LibraryState *libraryState()
{
    return state().get();
}

lookup::TF_PesquisaGlobal *F_PesquisaGlobal()
{
    return state() ? state()->pesquisaGlobal : nullptr;
}

lookup::TF_PesquisaGlobal2 *F_PesquisaGlobal2()
{
    return state() ? state()->pesquisaGlobal2 : nullptr;
}

lookup::TF_PesquisaGlobal5 *F_PesquisaGlobal5()
{
    return state() ? state()->pesquisaGlobal5 : nullptr;
}

lookup::TF_PesquisaGlobal5Report *F_PesquisaGlobal5Report()
{
    return state() ? state()->pesquisaGlobal5Report : nullptr;
}

errors::TF_Erro *F_Erro()
{
    return state() ? state()->erro : nullptr;
}

TDataModule_Library *DataModule_Library()
{
    return state() ? state()->dataModule : nullptr;
}

QPointer<stock::TF_REstoqueGeral> F_REstoqueGeral()
{
    // The window class is only declared here: the pointer is copied, never converted.
    if (!state())
        return {};
    return state()->estoqueGeral;
}

const text::FormatSettings &libraryFormats()
{
    return state() ? state()->formats : text::standardFormats();
}

} // namespace vorna::est03::shell
