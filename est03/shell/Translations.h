#pragma once
// The library's own texts in the session's language. The Portuguese texts written in the code,
// the forms and the layouts are the source texts; Spanish and English come from Qt catalogues
// (est03/translations/*.ts, compiled by lrelease into the library as resources under
// :/est03/translations/). One translator for the active language is installed on the running
// application; Portuguese installs none. Qt Core only: the batch program uses it as well.

#include <QString>

#include <memory>

class QTranslator;

namespace vorna::est03::shell {

/// The catalogue of a language (1 Portuguese, 2 Spanish, 3 English): "est03_es", "est03_en",
/// or empty for Portuguese, whose texts are the sources.
QString catalogueName(int language);

/// The catalogue of a language loaded alone from the library's resources; nullptr for
/// Portuguese or when it is missing.
std::unique_ptr<QTranslator> loadCatalogue(int language);

/// Installs the catalogue of a language on the running application in place of the one
/// installed before (none for Portuguese). Needs a QCoreApplication; true when one is installed.
bool installCatalogue(int language);
/// Removes the installed catalogue, if any (the library's code leaves with it).
void removeCatalogue();

/// The context the layouts' label and memo texts are translated in (every layout of the library).
inline constexpr const char *kLayoutContext = "Layouts";
/// A layout text in the active language.
QString layoutText(const QString &text);

} // namespace vorna::est03::shell
