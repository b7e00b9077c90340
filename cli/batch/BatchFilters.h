#pragma once
// Sets the stock window's filters from the batch options the way a user sets them: each code
// is typed into its field and the field is left, so its check runs (descriptions, default
// warehouse, slaughter-lot panel, address panel); boxes are ticked and radio items clicked, so
// the window's own rules follow (product-class cycle, base date, addressed labels). Options
// not given leave the window's defaults.

namespace vorna::est03::stock {
class TF_REstoqueGeral;
}

namespace vorna::cli {

struct BatchOptions;

/// The window must be shown (its start-up has run). A check that refuses a code tells it
/// through the dialogs service, as it would tell the user; a failing handler throws.
void applyBatchFilters(est03::stock::TF_REstoqueGeral &window, const BatchOptions &options);

} // namespace vorna::cli
