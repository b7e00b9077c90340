#include "platform/db/SqlFile.h"

#include "platform/db/Error.h"
#include "platform/db/Query.h"

#include <QFile>

namespace vorna::db {

QString readSqlFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DbError(QStringLiteral("Cannot read the SQL file '%1': %2").arg(path, file.errorString()));
    return QString::fromUtf8(file.readAll());
}

QStringList readSqlLines(const QString &path)
{
    QString text = readSqlFile(path);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void loadSql(Query &query, const QString &path)
{
    query.setSql(readSqlLines(path));
}

} // namespace vorna::db
