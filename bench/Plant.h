#pragma once
// The demo plant the benchmarks read: built once per size by the demo generator and kept
// in <build>/bench-data, since building a million boxes takes a while.

#include "host/database/SeedGenerator.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace bench {

inline QString plantFile(qint64 boxes)
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/../bench-data");
    QDir().mkpath(folder);
    // The version follows the generator's output: bump it when the schema or indexes change.
    const QString path = QStringLiteral("%1/plant-v2-%2.db").arg(folder).arg(boxes);
    if (!QFileInfo::exists(path)) {
        std::printf("building a plant of %lld boxes in %s...\n", boxes, qPrintable(path));
        std::fflush(stdout);
        vorna::demo::SeedOptions options;
        options.boxes = boxes;
        options.seed = 1;
        options.outPath = path + QStringLiteral(".part");
        options.now = vorna::text::toDays(QDateTime(QDate(2026, 12, 15), QTime(8, 30)));
        QFile::remove(options.outPath);
        vorna::demo::generateDemoDatabase(options);
        QFile::rename(options.outPath, path);
    }
    return path;
}

} // namespace bench
