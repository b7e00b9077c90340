#pragma once
// Qt's own texts (standard dialog buttons, the edit controls' context menu, the print
// dialog) in the dispatcher's active language: a translator of Qt's catalogue for that
// language installed on the running application, swapped when the language changes and
// removed when this object goes. English is Qt's built-in text, so it installs nothing.

#include <QString>

#include <memory>

class QTranslator;

namespace vorna::ui {

class QtTranslations
{
public:
    /// Follows LanguageDispatcher from now on; folder holds Qt's ".qm" catalogues.
    explicit QtTranslations(const QString &folder = defaultFolder());
    ~QtTranslations();
    QtTranslations(const QtTranslations &) = delete;
    QtTranslations &operator=(const QtTranslations &) = delete;

    /// Qt's installed catalogues.
    static QString defaultFolder();
    /// The catalogue of a language (1 Portuguese, 2 Spanish, 3 English): "qtbase_pt_BR",
    /// "qtbase_es", or empty for the built-in texts.
    static QString catalogue(int language);

    /// Whether a catalogue is installed now (false for English, or when it is missing).
    bool isInstalled() const { return m_installed; }

private:
    void apply(int language);

    QString m_folder;
    std::unique_ptr<QTranslator> m_translator;
    bool m_installed = false;
};

} // namespace vorna::ui
