#pragma once
// A command line of est03 for the tests: a database and an output, then the words given.

#include <QStringList>

inline QStringList batchArgs(const char *args, const QString &database = QStringLiteral("plant.db"))
{
    QStringList all = {"--db", database, "--pdf", "out.pdf"};
    if (*args)
        all << QString::fromUtf8(args).split(' ');
    return all;
}
