#pragma once
// The report variants of the stock window, one per item of cmbQuebra: the grouping's main
// query, its report template, the band hooks that template carries and the box lists its
// detail band shows per record. The run and the band hooks are written once over this table.

#include <QString>

namespace vorna::est03::stock {

struct StockVariant
{
    int quebra;              // the item of cmbQuebra
    const char *mainQuery;
    const char *layout;      // the synthetic template for item 14
    const char *layoutAnalitico; // item 14's analytic template; nullptr elsewhere
    const char *detail;      // detail band with the box lists; nullptr for item 14
    const char *firstList;   // analytic box list (sub-report) and its query
    const char *firstQuery;
    const char *secondList;  // addressed box list and its query; nullptr where there is none
    const char *secondQuery;
    const char *firstTitle;  // the first list's title label; nullptr where it has no title band
    const char *tituloAnalitico; // title texts; nullptr keeps the design title
    const char *tituloSintetico;
    bool keepsEstoqueEm;     // "Estoque em:" stays beside the base date
    bool chamberAddress;     // the two chamber-and-address templates

    bool hasLists() const { return firstList != nullptr; }
};

/// The variant of a cmbQuebra item (0 to 15); throws std::out_of_range for another.
const StockVariant &stockVariant(int quebra);

/// The template a variant prints: item 14 chooses by the report type (0 analytic).
QString layoutPath(const StockVariant &variant, int tipoRelatorio);

} // namespace vorna::est03::stock
