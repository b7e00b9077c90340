/*
 * Maps a language number to a resource catalogue and keeps at most one translator active.
 * installCatalogue loads the new one, drops the old one and only then hands over ownership, while
 * layoutText asks whatever is installed at that moment.
 */
#include "est03/shell/Translations.h"

#include <QCoreApplication>
#include <QTranslator>

namespace vorna::est03::shell {

namespace {

// The one translator installed on the application, owned here.
std::unique_ptr<QTranslator> &installed()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

} // namespace

QString catalogueName(int language)
{
    switch (language) {
    case 2: return QStringLiteral("est03_es");
    case 3: return QStringLiteral("est03_en");
    default: return {};
    }
}

std::unique_ptr<QTranslator> loadCatalogue(int language)
{
    const QString name = catalogueName(language);
    if (name.isEmpty())
        return nullptr;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, QStringLiteral(":/est03/translations")))
        return nullptr;
    return translator;
}

bool installCatalogue(int language)
{
    std::unique_ptr<QTranslator> next = loadCatalogue(language);
    // Removal comes before the check on next, so Portuguese or a missing catalogue brings back the
    // source texts instead of leaving the previous language active.
    removeCatalogue();
    if (!next || !QCoreApplication::instance() || !QCoreApplication::installTranslator(next.get()))
        return false;
    // Qt does not take ownership of an installed translator, so it has to be kept alive here.
    installed() = std::move(next);
    return true;
}

void removeCatalogue()
{
    if (!installed())
        return;
    // The application must let go of the translator before reset destroys it.
    if (QCoreApplication::instance())
        QCoreApplication::removeTranslator(installed().get());
    installed().reset();
}

QString layoutText(const QString &text)
{
    if (text.isEmpty())
        return text;
    // Where no translation is found, translate returns the source text, so a layout text is not
    // lost.
    return QCoreApplication::translate(kLayoutContext, text.toUtf8().constData());
}

} // namespace vorna::est03::shell
