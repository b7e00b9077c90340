#pragma once
// The stock report's request from est03's options, without a window: what the window would
// hold after its start-up, once the user had typed each option into its field and left it
// (descriptions looked up, the company's default warehouse loaded, codes checked), ticked its
// boxes and clicked its items (the product-class cycle, the base date, the address panel of
// the chamber-and-address grouping). Options not given keep the window's defaults.

#include "est03/shell/LibraryQuery.h"
#include "est03/stock/StockRequest.h"

#include <QString>

#include <functional>

namespace vorna::cli {

struct BatchOptions;

/// The fields in the order the window's user fills them: company, warehouse, line, chamber,
/// contract, conservation, product, mix, lists, classes, base date, periods, age, packing,
/// availability, blocked production, grouping, report type, ordering, addressed labels,
/// address. A field the window refuses is told through refused (the window's message) and
/// left as the window leaves it; the building goes on, as the user would read every message
/// before mending, and the caller runs nothing once any was told. A code the platform cannot
/// convert throws its conversion error.
est03::stock::StockRequest requestFromOptions(const BatchOptions &options, const est03::shell::DatabasePlace &at,
                                              const std::function<void(const QString &message)> &refused);

} // namespace vorna::cli
