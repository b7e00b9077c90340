#pragma once
// The filter slots the tests set one at a time and in pairs: each fills the filter state
// (and the IN-list keys its flag reads) with a value the seeded plant holds boxes for.

#include "tests/est03/stock/StockFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace stocktest {

struct FilterSlot
{
    const char *name;
    std::function<void(StockPlantTest &, vorna::est03::stock::StockFilters &)> apply;
};

/// Every slot of the shared filter block and the report's choices.
const std::vector<FilterSlot> &filterSlots();

/// The slot of that name; the program aborts on a name the table lacks.
const FilterSlot &filterSlot(const char *name);

/// A combination of slots applied in order.
struct FilterCase
{
    std::string name;
    std::vector<const char *> slotNames;
};

void PrintTo(const FilterCase &c, std::ostream *os);

/// Applies the case's slots to a default filter state.
vorna::est03::stock::StockFilters applyCase(StockPlantTest &test, const FilterCase &c);

} // namespace stocktest
