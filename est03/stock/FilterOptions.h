#pragma once
// The stock window's filters and report choice as the user gives them, in words: codes as
// typed into the fields, lists one item per line, dates, the grouping, the report type. The
// same words are est03's options ("--warehouse 101 --analytic") and a saved filter set, so a
// set saved in the window runs unchanged in est03 and loads back into the window.
//
// Reading checks the shape of every value (numbers, dates, choices); what the filters mean
// is left to the checks the window's fields make when the values are typed into them.

#include <QDate>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace vorna::est03::stock {

struct FilterOptions
{
    // Code fields, as typed into the window ("0" all; -1 none where the field has it).
    std::optional<QString> company, warehouse, line, chamber, contract, conservation, product, mix;
    // One line of the window's list memos per item, as given.
    QStringList sif, species, lots;
    // Product classes: Tendal, Desossa, Miúdos, Sub-Produto. Empty: the window's default.
    std::optional<std::array<bool, 4>> classes;

    std::optional<QDate> baseDate;
    std::optional<std::pair<QDate, QDate>> production, packing;
    std::optional<std::pair<QString, QString>> age; // stock age in days, first and last

    bool availableOnly = false;
    std::optional<int> blocked; // grpbxProducaoBloqueada: 0 list, 1 hide, 2 only them
    int grouping = 0;           // item of cmbQuebra
    int reportType = 1;         // rgTipoRelatorio: 0 analytic, 1 synthetic
    int order = 0;              // rgOrdenacao: 0 by code, 1 by description
    bool splitAddressed = false;

    // Chamber-and-address grouping: the address code, or the position inside the chamber.
    std::optional<QString> address;
    std::optional<QString> street, column, level, apt;

    bool operator==(const FilterOptions &) const = default;
};

/// A value an option cannot take: the message names the option and the value.
struct BadOption
{
    QString message;
};

/// One option word: its name ("--warehouse"), how many values follow it, and what it sets.
/// set throws BadOption.
template <class Options>
struct OptionRule
{
    const char *name;
    int values;
    std::function<void(Options &, const QString &option, const QStringList &values)> set;
};

/// The rules of the filter and report options.
const std::vector<OptionRule<FilterOptions>> &filterOptionRules();

/// Reads option words by the rules into options (over what they hold), adding each name
/// read to given. A name for which stopAt says true ends the reading there: the result is
/// then true. Throws BadOption on an unknown option, one given twice, a missing value, or
/// the rule's own refusal.
template <class Options>
bool readOptionWords(const QStringList &words, const std::vector<OptionRule<Options>> &rules, Options &options,
                     QStringList &given, const std::function<bool(const QString &name)> &stopAt = {})
{
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString &name = words[i];
        if (stopAt && stopAt(name))
            return true;
        const auto rule = std::find_if(rules.begin(), rules.end(),
                                       [&name](const OptionRule<Options> &r) { return name == QLatin1String(r.name); });
        if (rule == rules.end())
            throw BadOption{QStringLiteral("unknown option '%1'").arg(name)};
        if (given.contains(name))
            throw BadOption{name + QStringLiteral(" given twice")};
        given << name;
        if (i + rule->values >= words.size())
            throw BadOption{rule->values == 1 ? QStringLiteral("%1 needs a value").arg(name)
                                              : QStringLiteral("%1 needs %2 values").arg(name).arg(rule->values)};
        rule->set(options, name, words.mid(i + 1, rule->values));
        i += rule->values;
    }
    return false;
}

/// The filter options given that exclude each other: --analytic with --synthetic.
void checkFilterOptionsTogether(const QStringList &given);

/// The value as a whole number from first to last; BadOption naming the option otherwise.
int intInRange(const QString &option, const QString &value, int first, int last);

/// Reads filter option words into options (over what they hold), names in given; throws
/// BadOption on what readOptionWords refuses, or --analytic with --synthetic.
void readFilterOptions(const QStringList &words, FilterOptions &options, QStringList *given = nullptr);

/// The words that read back into the same options: every filter, also the defaults, so a
/// set saved holds the whole window as it was.
QStringList filterOptionWords(const FilterOptions &options);

} // namespace vorna::est03::stock
