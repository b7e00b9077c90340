#pragma once
// A banded template read as a table, for writers that put a report's rows into cells rather
// than onto pages: the detail band's data fields are its columns, left to right, each
// captioned by the label above it (the lowest row of labels of the innermost header that has
// one, a heading over that label in the same box joined as "Cx (Heading)"); each group's
// header texts and footer totals, the totals set under the columns they print under. Read
// from the elements' state when called, so a hook that hid or moved columns counts.

#include "platform/report/Elements.h"
#include "platform/report/Template.h"

#include <QString>

#include <optional>
#include <vector>

namespace vorna::report {

struct TableColumn
{
    const DataField *field = nullptr;
    QString caption; // the field's name when no label stands above it
};

/// A total of a group footer or of the summary: a running sum or count, or a data field
/// whose value the footer prints from the group's last record.
struct TableTotal
{
    int column = -1; // the column it prints under
    const TextElement *element = nullptr; // a Calc or a DataField
};

struct TableGroup
{
    const Group *group = nullptr;            // nullptr: the report's summary
    std::vector<const TextElement *> header; // its header's texts in reading order, captions apart
    QString footerCaption;                   // the footer's labels ("Total"), joined
    std::vector<TableTotal> totals;
};

struct TemplateTable
{
    std::vector<TableColumn> columns;
    std::vector<TableGroup> groups; // outermost first
    TableGroup summary;
};

TemplateTable templateTable(const Template &layout);

/// The decimals of a number display format's first section ("#,0.000;-#,0.000" is 3), or
/// nothing for a date format or none.
std::optional<int> formatDecimals(const QString &displayFormat);

} // namespace vorna::report
