#pragma once
// The user's filter sets, kept in the user's settings file (shell::userSettings): the filters
// last used in the window, and named sets saved, loaded, renamed and deleted from the window
// and run by est03 --preset. Each set is held as its option words (FilterOptions.h), so the
// file reads as the command line that would run it.

#include <QString>
#include <QStringList>

#include <optional>

namespace vorna::est03::stock {

class FilterSets
{
public:
    /// The names of the saved sets, in the order of their names.
    static QStringList names();
    /// A saved set's words, or nothing when there is no set of that name.
    static std::optional<QStringList> load(const QString &name);
    /// Saves the set under the name, replacing one of that name.
    static void save(const QString &name, const QStringList &words);
    /// False when there is no set named from, or one named to already (other than from).
    static bool rename(const QString &from, const QString &to);
    static void remove(const QString &name);

    /// The window's filters when it last closed, or nothing.
    static std::optional<QStringList> lastUsed();
    static void rememberLastUsed(const QStringList &words);
};

} // namespace vorna::est03::stock
