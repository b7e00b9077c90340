#pragma once
// The sixteen groupings of the stock report, one row each: the item of the grouping list,
// its main query and the box lists under each line with the keys that tie a box to its line,
// the template it prints with the element names its hooks use, and what sets it apart. The
// query family, the run, the band hooks, the window and the command line read this table;
// none of them knows a grouping by its number.

#include <QString>

#include <vector>

namespace vorna::est03::stock {

/// How a master row's value is bound to its clause.
enum class KeyType { Number, Date, DateTime, Text };

/// One group key of a master row, beyond its product, that an analytic member applies so
/// that its boxes are exactly those the row counts. When the master's field holds a value,
/// the clause is switched on and its parameter (named as the clause) bound with the value of
/// valueField; when it is empty, noneClause, if any, is switched on instead.
struct MasterKey
{
    const char *field;
    const char *clause;
    const char *noneClause = nullptr;
    KeyType type = KeyType::Number;
    const char *valueField = nullptr; // the field bound, when not the one tested
    bool onlyWithExpiry = false;      // a group key only where the grouping groups by expiry

    const char *boundField() const { return valueField ? valueField : field; }
};

/// A box list of the detail band: the sub-report and the analytic member it reads.
struct BoxList
{
    const char *element = nullptr;
    const char *query = nullptr;

    explicit operator bool() const { return element != nullptr; }
};

/// What a grouping that finds no rows says instead of printing an empty report.
struct NoData
{
    const char *message = nullptr; // nullptr: the report prints whatever the rows
    bool information = false;      // the information icon rather than the warning
};

struct StockGrouping
{
    int index;               // the item of the grouping list
    const char *caption;     // the item's text (Portuguese, the catalogue's source)
    const char *mainQuery;   // the synthetic member (or Q_CamaraEndereco)
    const char *layout;      // the template; the synthetic one where the report type chooses
    const char *layoutAnalytic = nullptr; // the analytic template where the report type chooses
    const char *detail = nullptr;         // the detail band that holds the box lists
    BoxList analytic;        // the boxes of a line
    BoxList addressed;       // those with a chamber address, apart when asked
    const char *listTitle = nullptr;      // the first list's title label ("Etiquetas")
    const char *title = nullptr;          // the report's title, before " (Analítico)"; nullptr keeps the design's
    std::vector<MasterKey> keys;          // the main query's group keys its box lists apply
    bool sifTie = false;     // its box lists bind the SIF grouping's key (P_QUEBRA_SIF, P_CODIGO_SIF)

    // Particulars.
    bool groupsBySif = false;      // AGRUPA_SIF: one line per SIF, and the SIF column
    bool groupsByExpiry = false;   // AGRUPA_VALIDADE: one line per expiry date, its column and orderings
    bool productColumns = false;   // the product template, whose columns follow the two above
    bool expiryOrderings = false;  // the main query's text holds the expiry orderings
    bool bindsBlockedProduction = false; // the main query's handler binds FILTRA_PROD_BLOQ
    bool tendalOnly = false;       // counts Tendal (CCO) alone: refused with other classes
    NoData noData;
    bool chamberAddress = false;   // chamber and address: address filters, two templates, no lists
    bool keepsEstoqueEm = false;   // "Estoque em:" stays beside a base date

    bool hasLists() const { return bool(analytic); }
    /// The template for a report type (0 analytic, 1 synthetic), as a resource path.
    QString layoutPath(int tipoRelatorio) const;
    /// The item's text in the active language.
    QString captionText() const;
    /// The title for a report type in the active language, or empty where the design's stays.
    QString titleFor(int tipoRelatorio) const;
};

/// Every grouping, in the order of the grouping list.
const std::vector<StockGrouping> &stockGroupings();

/// The grouping of a list item; throws std::out_of_range for another.
const StockGrouping &stockGrouping(int index);

/// The grouping that lists by chamber and address.
const StockGrouping &chamberAddressGrouping();

} // namespace vorna::est03::stock
