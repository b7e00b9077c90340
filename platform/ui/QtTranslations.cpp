#include "platform/ui/QtTranslations.h"

#include "platform/ui/LanguageDispatcher.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace vorna::ui {

QtTranslations::QtTranslations(const QString &folder)
    : m_folder(folder)
    , m_translator(std::make_unique<QTranslator>())
{
    // The translator is the dispatcher's owner token: it stops being called once we are gone.
    LanguageDispatcher::instance().registerComponent(m_translator.get(),
                                                     [this](int language) { apply(language); });
}

QtTranslations::~QtTranslations()
{
    if (m_installed)
        QCoreApplication::removeTranslator(m_translator.get());
}

QString QtTranslations::defaultFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

QString QtTranslations::catalogue(int language)
{
    switch (language) {
    case 1: return QStringLiteral("qtbase_pt_BR");
    case 2: return QStringLiteral("qtbase_es");
    default: return {};
    }
}

// Removing and installing again is what makes Qt send every window its LanguageChange.
void QtTranslations::apply(int language)
{
    if (m_installed)
        QCoreApplication::removeTranslator(m_translator.get());
    m_installed = false;
    const QString name = catalogue(language);
    if (name.isEmpty() || !m_translator->load(name, m_folder))
        return;
    m_installed = QCoreApplication::installTranslator(m_translator.get());
}

} // namespace vorna::ui
