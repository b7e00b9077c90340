#pragma once
// The language dispatcher: one active language for the library's windows (1 Portuguese,
// 2 Spanish, 3 English). Windows register a retranslation; a change of language reruns
// every registered one at once, and windows registered later start in the active language.
// Catalogues (the translators a window's texts come from) register apart: a change swaps
// them first, so that every window retranslates from the new language's catalogue.

#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace vorna::ui {

class LanguageDispatcher : public QObject
{
    Q_OBJECT
public:
    static LanguageDispatcher &instance();

    static constexpr int kLanguageCount = 3;
    static QStringList languageNames() { return {"Portuguese", "Spanish", "English"}; }

    int activeLanguage() const { return m_active; }
    /// The locale of a language, for the names of months and days: pt_BR, es_ES, en_US
    /// (pt_BR outside 1 to 3).
    static QLocale localeOf(int language);
    /// A number outside 1 to 3 selects 1.
    void setActiveLanguage(int language);

    using Retranslate = std::function<void(int language)>;
    /// Calls retranslate now with the active language and again on every change, while
    /// owner lives.
    void registerComponent(QObject *owner, Retranslate retranslate);
    int registeredCount() const;
    /// As registerComponent, for what the components' texts come from (a translator on the
    /// application): on a change of language every catalogue runs before any component.
    void registerCatalogue(QObject *owner, Retranslate retranslate);

signals:
    void languageChanged(int language);

private:
    LanguageDispatcher() = default;

    struct Entry
    {
        QPointer<QObject> owner;
        Retranslate retranslate;
    };
    int m_active = 1;
    std::vector<Entry> m_catalogues;
    std::vector<Entry> m_entries;
};

} // namespace vorna::ui
