// Oracle's answers, pinned: every file of conformance/ holds cases of Oracle SQL text run
// through the engine (the SQLite driver with its translation and Oracle functions) on a plant
// database built from the demo schema, with SYSDATE fixed at 15/12/2026 14:30:45.
//
// A file is a series of blocks separated by blank lines:
//   -- what the case shows          (the first comment names the case)
//   -- bind NAME = TYPE VALUE       (float, integer, text, date, datetime or null; dates ISO)
//   SELECT ... FROM DUAL            (one statement, any number of lines)
//   => 3.5 | 'text' | NULL          (one line per row: numbers, quoted texts, dates ISO)
//   => no rows                      (or: => error ORA-01476, the start of the message)
// A block without "=>" lines sets the file's data up and must succeed.

#include "platform/db/Error.h"
#include "platform/text/DateTime.h"

#include "tests/support/PlantFixture.h"
#include "tests/support/QtPrinters.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace {

using vorna::db::FieldType;
using vorna::db::Query;

// One case of a file. The line counts from 1, and 0 means that nothing of the block has been read
// yet.
struct Block
{
    int line = 0;
    QString name;
    QStringList binds;
    QStringList sql;
    QStringList expected;
    bool setup() const { return expected.isEmpty(); }
};

// Gathers lines into one current block and stores it at the next blank line. A file that cannot be
// opened gives an empty list, which the test then reports as a failure.
QList<Block> readBlocks(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Block> blocks;
    Block current;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    // Goes one step past the last line and takes an empty line there, so the last block is stored
    // even when the file does not end in a blank line.
    for (int i = 0; i <= lines.size(); ++i) {
        const QString line = i < lines.size() ? lines[i].trimmed() : QString();
        if (line.isEmpty()) {
            // A block with comments but no SQL, such as a file header, is dropped here. The reset
            // below keeps its name and binds away from the next block.
            if (!current.sql.isEmpty())
                blocks << current;
            current = Block{};
            continue;
        }
        if (current.line == 0)
            current.line = i + 1;
        // Tested before plain comments, since a bind line starts with "--" too; 8 is the length of
        // "-- bind ". Of the comments before the SQL the first gives the name and the others are
        // dropped. Once the SQL has begun, a "--" line belongs to the statement, which keeps its
        // lines untrimmed.
        if (line.startsWith(QLatin1String("-- bind ")))
            current.binds << line.mid(8);
        else if (line.startsWith(QLatin1String("--")) && current.sql.isEmpty())
            current.name = current.name.isEmpty() ? line.mid(2).trimmed() : current.name;
        else if (line.startsWith(QLatin1String("=>")))
            current.expected << line.mid(2).trimmed();
        else
            current.sql << lines[i];
    }
    return blocks;
}

// NAME = TYPE VALUE
void bind(Query &query, const QString &binding)
{
    // Only the first "=" separates, so a value may hold more of them: "P = text a=b" binds the
    // text "a=b" to P. In the same way the first space ends the type, and a datetime keeps the
    // space before its time.
    const QString name = binding.section(u'=', 0, 0).trimmed();
    const QString rest = binding.section(u'=', 1).trimmed();
    const QString type = rest.section(u' ', 0, 0);
    const QString value = rest.section(u' ', 1);
    vorna::db::Param &p = query.paramByName(name);
    // Filled by parseIsoDays inside the conditions below. A date that cannot be parsed makes its
    // condition false and falls through to the failure at the end.
    vorna::text::Days days = 0;
    if (type == QLatin1String("float"))
        p.setAsFloat(value.toDouble());
    else if (type == QLatin1String("integer"))
        p.setAsInteger(value.toLongLong());
    else if (type == QLatin1String("text"))
        p.setAsString(value);
    else if (type == QLatin1String("date") && vorna::text::parseIsoDays(value, &days))
        p.setAsDate(days);
    else if (type == QLatin1String("datetime") && vorna::text::parseIsoDays(value, &days))
        p.setAsDateTime(days);
    else if (type == QLatin1String("null"))
        p.setNull();
    else
        ADD_FAILURE() << "cannot bind " << binding.toStdString();
}

// Writes a value as the "=>" lines do. A double takes its shortest form, so 3.0 gives 3, the same
// as the integer. A quote inside a text is doubled: D'AGUA gives 'D''AGUA'.
QString render(const vorna::db::Field &field)
{
    const QVariant v = field.value();
    if (v.isNull())
        return QStringLiteral("NULL");
    // Decided by the field's type, before the stored value is looked at. Midnight is written
    // without a time, so an expected 2026-12-15 00:00:00 has to stand in the file as 2026-12-15.
    if (field.dataType() == FieldType::Date || field.dataType() == FieldType::DateTime) {
        const QDateTime dt = vorna::text::fromDays(field.asDateTime());
        return dt.time().msecsSinceStartOfDay() == 0 ? dt.date().toString(Qt::ISODate)
                                                     : dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    switch (v.typeId()) {
    case QMetaType::Double:
        return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::LongLong:
    case QMetaType::Int:
        return QString::number(v.toLongLong());
    case QMetaType::QByteArray:
        return QStringLiteral("x'") + QString::fromLatin1(v.toByteArray().toHex()) + u'\'';
    default:
        return u'\'' + v.toString().replace(u'\'', QLatin1String("''")) + u'\'';
    }
}

// A row of several columns becomes one line, its cells joined with " | ". An empty result becomes
// the line "no rows", so the caller gets at least one line.
QStringList rowsOf(Query &query)
{
    QStringList rows;
    for (query.first(); !query.eof(); query.next()) {
        QStringList cells;
        for (int c = 0; c < query.fieldCount(); ++c)
            cells << render(query.field(c));
        rows << cells.join(QLatin1String(" | "));
    }
    return rows.isEmpty() ? QStringList{QStringLiteral("no rows")} : rows;
}

QStringList conformanceFiles()
{
    QStringList files;
    QDirIterator it(QStringLiteral(":/conformance"), {QStringLiteral("*.sql")}, QDir::Files);
    while (it.hasNext())
        files << QFileInfo(it.next()).fileName();
    // The directory iterator promises no order; sorting keeps the order of the tests the same from
    // run to run.
    files.sort();
    return files;
}

// One test per file, with the fixture set up anew for each. Blocks of a file share the database,
// so their order matters: data set up by one block is there for those after it.
class Conformance : public PlantDatabaseTest, public ::testing::WithParamInterface<QString>
{
protected:
    void SetUp() override
    {
        PlantDatabaseTest::SetUp();
        setServerClock(vorna::text::toDays(QDateTime(QDate(2026, 12, 15), QTime(14, 30, 45))));
    }

    // The rows the statement gives, or "error <message>".
    QStringList run(const Block &block)
    {
        // Text and binds are set outside the try, so a DbError from them fails the test instead of
        // passing for an expected "error" answer.
        Query query(hostDatabases, "HOST_DB");
        query.setSql(block.sql);
        for (const QString &binding : block.binds)
            bind(query, binding);
        try {
            // The first word decides between opening a result and executing. Lines are joined with
            // spaces first, so SELECT may stand alone on its line.
            const QString first = block.sql.join(u' ').trimmed().section(u' ', 0, 0).toUpper();
            if (first == QLatin1String("SELECT") || first == QLatin1String("WITH")) {
                query.open();
                return rowsOf(query);
            }
            query.execSql();
            return {QStringLiteral("no rows")};
        } catch (const vorna::db::DbError &e) {
            return {QStringLiteral("error ") + e.message()};
        }
    }
};

TEST_P(Conformance, OracleAnswers)
{
    const QList<Block> blocks = readBlocks(QStringLiteral(":/conformance/") + GetParam());
    ASSERT_FALSE(blocks.isEmpty());
    for (const Block &block : blocks) {
        SCOPED_TRACE(QStringLiteral("%1:%2 %3").arg(GetParam()).arg(block.line).arg(block.name).toStdString());
        const QStringList actual = run(block);
        // A setup block has to give exactly "no rows", which is what run returns after execSql. An
        // error, or a query that finds rows, fails here.
        if (block.setup()) {
            EXPECT_EQ(actual, QStringList{"no rows"}) << block.sql.join(u'\n').toStdString();
        } else if (block.expected.size() == 1 && block.expected[0].startsWith(QLatin1String("error "))) {
            EXPECT_TRUE(actual.value(0).startsWith(block.expected[0]))
                << block.sql.join(u'\n').toStdString() << "\n  gave " << actual.join(u'\n').toStdString();
        } else {
            EXPECT_EQ(actual, block.expected) << block.sql.join(u'\n').toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, Conformance, ::testing::ValuesIn(conformanceFiles()),
                         [](const auto &p) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names: "date-math.sql" would become "date_math". File names that
                             // differ only in "-" and "_" would collide.
                             QString name = p.param.section(u'.', 0, 0);
                             name.replace(u'-', u'_');
                             return name.toStdString();
                         });

} // namespace
