/*
 * Parses language sections into a list of names and a parallel list of id-to-text tables, then
 * answers lookups from the table at the selected index. Loading and activating may come in either
 * order; until both are done, lookups give the built-in text.
 */
#include "platform/ui/ToolkitLocalizer.h"

#include <QFile>
#include <QTextStream>

#include <algorithm>

namespace vorna::ui {

ToolkitLocalizer &ToolkitLocalizer::instance()
{
    static ToolkitLocalizer localizer;
    return localizer;
}

bool ToolkitLocalizer::loadFromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QStringList languages;
    std::vector<QHash<QString, QString>> texts;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            languages << line.mid(1, line.size() - 2).trimmed();
            texts.emplace_back();
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // Lines with an empty key or ahead of the first section are dropped; a repeated key keeps
        // its last value.
        if (eq > 0 && !texts.empty())
            texts.back().insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    m_languages = languages;
    m_texts = std::move(texts);
    // The new file may hold fewer languages, so the earlier index is clamped again.
    setLanguageIndex(m_index);
    return true;
}

void ToolkitLocalizer::setLanguageIndex(int index)
{
    // With 3 languages, index 5 becomes 2. An empty list is handled apart because clamp would get
    // an upper bound of -1.
    m_index = m_languages.isEmpty() ? 0 : std::clamp(index, 0, int(m_languages.size()) - 1);
}

QString ToolkitLocalizer::text(const QString &id, const QString &builtIn) const
{
    if (!m_active || m_texts.empty())
        return builtIn;
    return m_texts[size_t(m_index)].value(id, builtIn);
}

void ToolkitLocalizer::reset()
{
    m_languages.clear();
    m_texts.clear();
    m_index = 0;
    m_active = false;
}

} // namespace vorna::ui
