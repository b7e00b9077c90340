#pragma once
// Translations of the toolkit's own texts (dialog buttons, date-edit and grid texts), read
// from an INI file: each section is a language, in file order; each key a text id ("Yes",
// "No", "OK", "Cancel", "DateEditToday", "DateEditClear", "GridNoDataInfoText"). Inactive
// until activated; inactive or missing ids give the built-in text.

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace vorna::ui {

class ToolkitLocalizer
{
public:
    static ToolkitLocalizer &instance();

    /// Reads the file; false (and nothing changed) when it cannot be read.
    bool loadFromFile(const QString &path);
    QStringList languages() const { return m_languages; }

    /// Selects a language by index, clamped to the languages present.
    void setLanguageIndex(int index);
    int languageIndex() const { return m_index; }

    void setActive(bool active) { m_active = active; }
    bool isActive() const { return m_active; }

    /// The translation of id in the selected language when active, else builtIn.
    QString text(const QString &id, const QString &builtIn) const;

    void reset();

private:
    ToolkitLocalizer() = default;

    QStringList m_languages;
    std::vector<QHash<QString, QString>> m_texts;
    int m_index = 0;
    bool m_active = false;
};

} // namespace vorna::ui
