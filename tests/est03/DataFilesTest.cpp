// Every data file built into the plug-in and the demo database as a resource: a broken query
// template or layout fails here, not in a user's run. Query templates are read, scanned and
// prepared on a plant database built from the demo schema; report layouts load with the
// report engine (which loads the frames they include); frames are well-formed.
#include "est03/shell/ClauseMarkers.h"
#include "platform/db/Error.h"
#include "platform/db/SqlFile.h"
#include "platform/report/Report.h"

#include "tests/support/PlantFixture.h"
#include "tests/support/QtPrinters.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

QStringList resourceFiles(const QString &root, const QString &suffix)
{
    QStringList files;
    QDirIterator it(root, {QStringLiteral("*") + suffix}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

// The root element's tag, or an error text.
QString rootTag(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("unreadable");
    QXmlStreamReader xml(&file);
    while (!xml.atEnd() && !xml.isStartElement())
        xml.readNext();
    const QString tag = xml.name().toString();
    while (!xml.atEnd())
        xml.readNext();
    return xml.hasError() ? xml.errorString() : tag;
}

// A template that offers several orderings carries each as a clause, all switched on as
// written; a handler always keeps exactly one. The text as it prepares: the first one kept.
QString withOneOrdering(const QString &sql)
{
    static const QRegularExpression open(QStringLiteral(R"(/\*(P_ORDER_\w+)\(I\)\*/)"));
    QStringList others;
    for (const QRegularExpressionMatch &m : open.globalMatch(sql))
        if (!others.contains(m.captured(1)))
            others << m.captured(1);
    if (!others.isEmpty())
        others.removeFirst();
    return vorna::est03::shell::alternaClausulas(sql, others, false);
}

class DataFilesTest : public PlantDatabaseTest
{
};

TEST_F(DataFilesTest, EveryQueryTemplatePreparesOnThePlantDatabase)
{
    for (const QString &file : resourceFiles(QStringLiteral(":/est03"), QStringLiteral(".sql"))) {
        // blocks/ holds fragments that statements include, not statements.
        if (file.contains(QLatin1String("/blocks/")))
            continue;
        SCOPED_TRACE(file.toStdString());
        vorna::db::Query query(hostDatabases, "HOST_DB");
        vorna::db::loadSql(query, file);
        EXPECT_FALSE(query.sql().isEmpty());
        query.setSqlText(withOneOrdering(query.sqlText()));
        EXPECT_NO_THROW(query.prepare());
    }
}

TEST_F(DataFilesTest, EveryLayoutLoads)
{
    for (const QString &file : resourceFiles(QStringLiteral(":/est03"), QStringLiteral(".xml"))) {
        SCOPED_TRACE(file.toStdString());
        const QString tag = rootTag(file);
        if (tag == QLatin1String("report"))
            EXPECT_NO_THROW(vorna::report::Report{file});
        else
            EXPECT_EQ(tag, "frame") << "a layout file holds a report or a frame of fragments";
    }
}

TEST_F(DataFilesTest, TheDemoSchemaScriptsAreBuiltIn)
{
    // The fixture ran schema.sql and indexes.sql, and every connection runs session.sql.
    EXPECT_EQ(resourceFiles(QStringLiteral(":/host/database"), QStringLiteral(".sql")),
              (QStringList{":/host/database/indexes.sql", ":/host/database/schema.sql",
                           ":/host/database/session.sql"}));
    EXPECT_THROW(vorna::db::readSqlFile(":/host/database/missing.sql"), vorna::db::DbError);
}

} // namespace
