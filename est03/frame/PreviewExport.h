#pragma once
// What the preview's "Exportar" writes for the report it shows, and how it asks where: a
// save dialog that proposes a file named after the report's title and its stock moment, in
// the folder the user exported to last.

#include <QDate>
#include <QString>

#include <functional>

class QWidget;

namespace vorna::report {
class RunControl;
}

namespace vorna::est03::frame {

struct PreviewExports
{
    /// The proposed file name without its extension ("Estoque Físico por Linha de Produto
    /// (Sintético) 2026-12-15"), also what printing to a file proposes.
    QString fileBase;
    /// Each writes the file whole at the path (nothing there when it fails or is cancelled)
    /// on a worker thread, checking the control; an empty one is not offered.
    std::function<void(const QString &path, report::RunControl &control)> writePdf;
    std::function<void(const QString &path, report::RunControl &control)> writeWorkbook;
};

/// A file name made of the report's title and its stock moment, without the characters a
/// file name cannot hold.
QString exportFileBase(const QString &title, const QDate &moment);

/// The folder of the user's last export (the home folder before the first), and keeping it.
QString lastExportFolder();
void rememberExportFolder(const QString &file);

/// The save dialog: the chosen path, or empty when cancelled. Replaceable (tests).
using SaveFileChooser =
    std::function<QString(QWidget *parent, const QString &title, const QString &proposed, const QString &filter)>;
SaveFileChooser &saveFileChooser();

} // namespace vorna::est03::frame
