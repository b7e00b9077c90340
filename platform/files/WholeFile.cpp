#include "platform/files/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace vorna::files {

QString nameBeside(const QString &target, const QString &suffix)
{
    const QFileInfo info(target);
    QString name;
    do {
        name = info.absoluteDir().filePath(QStringLiteral(".%1.%2.%3")
                                               .arg(info.fileName(),
                                                    QString::number(QRandomGenerator::global()->generate(), 36),
                                                    suffix));
    } while (QFileInfo::exists(name));
    return name;
}

QString replaceTarget(const QString &finished, const QString &target)
{
    if (std::rename(QFile::encodeName(finished).constData(), QFile::encodeName(target).constData()) == 0)
        return {};
    const QString reason = QString::fromLocal8Bit(std::strerror(errno));
    QFile::remove(finished);
    return reason;
}

} // namespace vorna::files
