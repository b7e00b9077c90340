/*
 * Keeps named sets of option words, and the words last used, in the user's settings. The named
 * sets form one array that is read whole into a map; save, rename and remove change the map and
 * write the whole array back. The last used words have a key of their own outside that array, so
 * rewriting the sets leaves them alone.
 */
#include "est03/stock/FilterSets.h"

#include "est03/shell/UserSettings.h"

#include <QMap>

namespace vorna::est03::stock {

namespace {

const QString kSets = QStringLiteral("conjuntosFiltros");
const QString kName = QStringLiteral("nome");
const QString kWords = QStringLiteral("opcoes");
const QString kLast = QStringLiteral("filtros/ultimos");

// The sets by name, as an array of name and words: names may hold any character, which
// keys of the file may not.
QMap<QString, QStringList> readSets(QSettings &settings)
{
    QMap<QString, QStringList> sets;
    const int count = settings.beginReadArray(kSets);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        const QString name = settings.value(kName).toString();
        // An entry without a name is skipped, and so disappears at the next write. Of two entries
        // with the same name, the later one wins.
        if (!name.isEmpty())
            sets.insert(name, settings.value(kWords).toStringList());
    }
    // Closes the array's key prefix, without which later keys would be looked up inside it.
    settings.endArray();
    return sets;
}

void writeSets(QSettings &settings, const QMap<QString, QStringList> &sets)
{
    // Clears the old array first: going from three sets to two would otherwise leave the third
    // one's keys in the file.
    settings.remove(kSets);
    settings.beginWriteArray(kSets, int(sets.size()));
    int i = 0;
    for (auto set = sets.cbegin(); set != sets.cend(); ++set, ++i) {
        settings.setArrayIndex(i);
        settings.setValue(kName, set.key());
        settings.setValue(kWords, set.value());
    }
    settings.endArray();
}

} // namespace

QStringList FilterSets::names()
{
    return readSets(*shell::userSettings()).keys();
}

std::optional<QStringList> FilterSets::load(const QString &name)
{
    const QMap<QString, QStringList> sets = readSets(*shell::userSettings());
    const auto set = sets.constFind(name);
    if (set == sets.cend())
        return std::nullopt;
    return *set;
}

void FilterSets::save(const QString &name, const QStringList &words)
{
    const auto settings = shell::userSettings();
    QMap<QString, QStringList> sets = readSets(*settings);
    sets.insert(name, words);
    writeSets(*settings, sets);
}

// Renaming a set to its own name succeeds. The words are taken out before the insert, so that case
// does not delete the set.
bool FilterSets::rename(const QString &from, const QString &to)
{
    const auto settings = shell::userSettings();
    QMap<QString, QStringList> sets = readSets(*settings);
    if (!sets.contains(from) || to.isEmpty() || (to != from && sets.contains(to)))
        return false;
    const QStringList words = sets.take(from);
    sets.insert(to, words);
    writeSets(*settings, sets);
    return true;
}

void FilterSets::remove(const QString &name)
{
    const auto settings = shell::userSettings();
    QMap<QString, QStringList> sets = readSets(*settings);
    if (sets.remove(name) > 0)
        writeSets(*settings, sets);
}

std::optional<QStringList> FilterSets::lastUsed()
{
    const auto settings = shell::userSettings();
    // A missing key would also read as an empty list, so its presence is checked first.
    if (!settings->contains(kLast))
        return std::nullopt;
    return settings->value(kLast).toStringList();
}

void FilterSets::rememberLastUsed(const QStringList &words)
{
    shell::userSettings()->setValue(kLast, words);
}

} // namespace vorna::est03::stock
