/*
 * Keeps the active language and reruns the registered callbacks when it changes, catalogues before
 * components, then emits languageChanged. Entries hold their owner weakly, so nothing has to
 * unregister.
 */
#include "platform/ui/LanguageDispatcher.h"

namespace vorna::ui {

LanguageDispatcher &LanguageDispatcher::instance()
{
    static LanguageDispatcher dispatcher;
    return dispatcher;
}

QLocale LanguageDispatcher::localeOf(int language)
{
    switch (language) {
    case 2: return QLocale(QLocale::Spanish, QLocale::Spain);
    case 3: return QLocale(QLocale::English, QLocale::UnitedStates);
    default: return QLocale(QLocale::Portuguese, QLocale::Brazil);
    }
}

void LanguageDispatcher::setActiveLanguage(int language)
{
    if (language < 1 || language > kLanguageCount)
        language = 1;
    if (language == m_active)
        return;
    // Set before the callbacks run, so that one asking for activeLanguage() or registering another
    // already gets the new language.
    m_active = language;
    for (std::vector<Entry> *entries : {&m_catalogues, &m_entries}) {
        std::erase_if(*entries, [](const Entry &e) { return e.owner.isNull(); });
        // Loops over a copy, since a callback may register more and reallocate the list. The owner
        // is tested again because an earlier callback may have destroyed it.
        for (const Entry &e : std::vector<Entry>(*entries)) {
            if (e.owner)
                e.retranslate(language);
        }
    }
    emit languageChanged(language);
}

void LanguageDispatcher::registerComponent(QObject *owner, Retranslate retranslate)
{
    retranslate(m_active);
    m_entries.push_back({owner, std::move(retranslate)});
}

void LanguageDispatcher::registerCatalogue(QObject *owner, Retranslate retranslate)
{
    retranslate(m_active);
    m_catalogues.push_back({owner, std::move(retranslate)});
}

int LanguageDispatcher::registeredCount() const
{
    // Entries of destroyed owners stay until the next change of language, so they are skipped
    // here; catalogues are not counted.
    return int(std::count_if(m_entries.begin(), m_entries.end(),
                             [](const Entry &e) { return !e.owner.isNull(); }));
}

} // namespace vorna::ui
