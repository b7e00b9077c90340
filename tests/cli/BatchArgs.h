#pragma once
// A command line of est03 for the tests: a database and an output, then the words given.

#include "host/database/SeedGenerator.h"
#include "platform/text/DateTime.h"

#include <QDateTime>
#include <QStringList>
#include <QTemporaryDir>

inline QStringList batchArgs(const char *args, const QString &database = QStringLiteral("plant.db"))
{
    QStringList all = {"--db", database, "--pdf", "out.pdf"};
    if (*args)
        all << QString::fromUtf8(args).split(' ');
    return all;
}

/// A demo plant of so many boxes in a folder of its own, made around the clock now (ISO
/// date-time); the folder goes with the returned object.
inline QTemporaryDir *makeBatchPlant(int boxes, const char *now)
{
    auto *dir = new QTemporaryDir;
    vorna::demo::SeedOptions seed;
    seed.boxes = boxes;
    seed.outPath = dir->filePath("plant.db");
    seed.now = vorna::text::toDays(QDateTime::fromString(QString::fromLatin1(now), Qt::ISODate));
    vorna::demo::generateDemoDatabase(seed);
    return dir;
}
