#pragma once
// National formats of numbers and dates: separators, the short date and long time formats.
// There is no process-wide instance: each owner (a database component, a report, an edit
// control, the plug-in) holds its own, so a program and a plug-in loaded into it never change
// each other's formats. A default-constructed value is the library's standard: decimal
// comma, "dd/mm/yyyy", "hh:nn:ss".

#include <QChar>
#include <QString>

namespace vorna::text {

struct FormatSettings
{
    QChar decimalSeparator = u',';
    QChar thousandSeparator = u'.';
    QChar dateSeparator = u'/';
    QChar timeSeparator = u':';
    QString shortDateFormat = QStringLiteral("dd/mm/yyyy");
    QString longTimeFormat = QStringLiteral("hh:nn:ss");
};

/// The standard settings, for callers that keep no settings of their own.
const FormatSettings &standardFormats();

} // namespace vorna::text
