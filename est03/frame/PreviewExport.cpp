/*
 * Builds the file name an export proposes and asks the user where to save it. The folder of the
 * last export is kept in the user settings under one key, read back for the next proposal and
 * rewritten from the path of an exported file.
 */
#include "est03/frame/PreviewExport.h"

#include "est03/shell/UserSettings.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace vorna::est03::frame {

namespace {

const QString kFolderKey = QStringLiteral("exportar/pasta");

} // namespace

QString exportFileBase(const QString &title, const QDate &moment)
{
    QString base = title;
    // What Windows and Linux refuse or read as a path in a file's name.
    static const QRegularExpression forbidden(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    base.replace(forbidden, QStringLiteral(" "));
    // Forbidden characters have become spaces, so "A/B: C" shrinks to "A B C" here, and a valid
    // date makes it "A B C 2026-12-15". An empty title leaves the date alone.
    base = base.simplified();
    if (moment.isValid())
        base += (base.isEmpty() ? QString() : QStringLiteral(" ")) + moment.toString(QStringLiteral("yyyy-MM-dd"));
    return base.isEmpty() ? QStringLiteral("Relatorio") : base;
}

QString lastExportFolder()
{
    const QString folder = shell::userSettings()->value(kFolderKey).toString();
    // A remembered folder that has since been removed gives way to the home folder.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

void rememberExportFolder(const QString &file)
{
    shell::userSettings()->setValue(kFolderKey, QFileInfo(file).absolutePath());
}

SaveFileChooser &saveFileChooser()
{
    static SaveFileChooser chooser = [](QWidget *parent, const QString &title, const QString &proposed,
                                        const QString &filter) {
        QFileDialog dialog(parent, title, proposed, filter);
        dialog.setObjectName(QStringLiteral("SaveDialogExportar"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QFileInfo(proposed).suffix());
        dialog.selectFile(proposed);
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
                   ? dialog.selectedFiles().constFirst()
                   : QString();
    };
    return chooser;
}

} // namespace vorna::est03::frame
