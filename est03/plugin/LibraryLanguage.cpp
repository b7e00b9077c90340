/*
 * Passes the session's language number to the dispatcher, which calls back into the catalogue code
 * registered here. The toolkit's texts take a separate path, from an ini file into the localizer.
 * Taking the catalogue out again is a call of its own, made at shutdown.
 */
#include "est03/plugin/LibraryLanguage.h"

#include "est03/shell/Translations.h"
#include "platform/ui/LanguageDispatcher.h"
#include "platform/ui/ToolkitLocalizer.h"

#include <QDir>
#include <QFileInfo>

namespace vorna::est03::plugin {

void bindLibraryToHost(shell::TDataModule_Library &module, const void *handle)
{
    module.bindToHost(handle);
    ui::LanguageDispatcher::instance().setActiveLanguage(module.language());
}

void followLibraryLanguage(QObject *owner)
{
    ui::LanguageDispatcher::instance().registerCatalogue(owner, [](int language) { shell::installCatalogue(language); });
}

void leaveLibraryLanguage()
{
    shell::removeCatalogue();
}

void loadToolkitTexts(const QString &folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("traducaodevexpress.ini"));
    if (!QFileInfo::exists(path))
        return;
    ui::ToolkitLocalizer &localizer = ui::ToolkitLocalizer::instance();
    // A file that fails to load leaves the localizer's language index and active flag untouched.
    if (!localizer.loadFromFile(path))
        return;
    localizer.setLanguageIndex(1);
    localizer.setActive(true);
}

} // namespace vorna::est03::plugin
