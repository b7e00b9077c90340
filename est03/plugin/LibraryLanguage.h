#pragma once
// The language of the library's windows, as the host's session chose it, and the toolkit's
// own texts (dialog buttons, date-edit and grid texts) from the optional translation file.
// The data module only reads the choice; applying it to the windows is the plug-in's part.

#include "est03/shell/DataModuleLibrary.h"

#include <QString>

namespace vorna::est03::plugin {

/// Binds the data module to the host's handle, then makes the LANGUAGE of the session
/// parameters the windows' language. A binding that fails leaves the language as it was.
void bindLibraryToHost(shell::TDataModule_Library &module, const void *handle);

/// Keeps the library's catalogue (shell/Translations.h) in the dispatcher's language while
/// owner lives: swapped on every change of language before any window retranslates.
void followLibraryLanguage(QObject *owner);
/// Removes the library's catalogue from the application (before the library's code goes).
void leaveLibraryLanguage();

/// Loads the optional translation file of the toolkit's texts (traducaodevexpress.ini) from
/// the folder (the host executable's folder by default) and activates its second language.
void loadToolkitTexts(const QString &folder = shell::TDataModule_Library::hostExecutableFolder());

} // namespace vorna::est03::plugin
