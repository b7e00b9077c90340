// The README's shell examples, run as written: every command of its ```sh blocks runs with
// bash from a copy of the repository's layout (the tree's folders linked, build/ the build in
// use) whose data/demo.db is a small demo plant made on the clock the README fixes. Each ends
// with status 0; each file it writes (--pdf, --xlsx) holds rows, and what it prints is not
// empty. The ./dev commands build and run the whole project and are left to the developer.
#include "host/database/SeedGenerator.h"
#include "platform/text/DateTime.h"

#include "tests/support/PdfText.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/XlsxReader.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The clock of the README's VORNA_SYSDATE example; the examples' dates lie in its plant.
constexpr const char *kReadmeClock = "2026-12-15T08:00:00";
constexpr qint64 kPlantBoxes = 20'000;

struct Example
{
    int number; // in the README's order, from 1
    QString command;
};

void PrintTo(const Example &e, std::ostream *os)
{
    *os << readable::line(e.command.toStdString());
}

/// The commands of the README's ```sh blocks: comment lines and blank lines left out, a line
/// ending in a backslash joined with the next.
std::vector<Example> readmeExamples()
{
    QFile readme(QStringLiteral(EST03_SOURCE_PATH "/README.md"));
    if (!readme.open(QIODevice::ReadOnly))
        return {};
    enum class Block { None, Shell, Other } block = Block::None;
    std::vector<Example> examples;
    QString pending;
    for (const QString &line : QString::fromUtf8(readme.readAll()).split(u'\n')) {
        if (line.startsWith(QLatin1String("```"))) {
            block = block != Block::None ? Block::None
                    : line.trimmed() == QLatin1String("```sh") ? Block::Shell
                                                                : Block::Other;
            continue;
        }
        if (block != Block::Shell)
            continue;
        if (pending.isEmpty() && (line.trimmed().isEmpty() || line.trimmed().startsWith(u'#')))
            continue;
        pending += (pending.isEmpty() ? QString() : QStringLiteral("\n")) + line;
        if (!line.endsWith(u'\\')) {
            examples.push_back({int(examples.size()) + 1, pending});
            pending.clear();
        }
    }
    return examples;
}

/// The value after an option in the command, or an empty text.
QString optionValue(const QString &command, const QString &option)
{
    QString joined = command;
    joined.replace(QStringLiteral("\\\n"), QStringLiteral(" "));
    const QStringList words = QProcess::splitCommand(joined);
    const qsizetype at = words.indexOf(option);
    return at >= 0 && at + 1 < words.size() ? words[at + 1] : QString();
}

struct Outcome
{
    int status = -1;
    QString out;
    QString err;
};

class ReadmeExamples : public ::testing::TestWithParam<Example>
{
protected:
    // One copy of the layout and one plant for all the examples; none changes the boxes.
    static void SetUpTestSuite()
    {
        tree = new QTemporaryDir;
        const QDir source(QStringLiteral(EST03_SOURCE_PATH));
        for (const QString &entry : source.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            if (entry != QLatin1String("build") && entry != QLatin1String("data"))
                QFile::link(source.filePath(entry), tree->filePath(entry));
        }
        QFile::link(QStringLiteral(EST03_BUILD_ROOT), tree->filePath(QStringLiteral("build")));
        QDir(tree->path()).mkpath(QStringLiteral("data"));
        vorna::demo::SeedOptions seed;
        seed.boxes = kPlantBoxes;
        seed.outPath = tree->filePath(QStringLiteral("data/demo.db"));
        vorna::text::Days now = 0;
        vorna::text::parseIsoDays(QString::fromLatin1(kReadmeClock), &now);
        seed.now = now;
        vorna::demo::generateDemoDatabase(seed);
    }

    static void TearDownTestSuite()
    {
        delete tree;
        tree = nullptr;
    }

    static Outcome run(const QString &command)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VORNA_SYSDATE", kReadmeClock);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(tree->path());
        p.start("bash", {"-c", command});
        EXPECT_TRUE(p.waitForFinished(300000));
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    }

    static QTemporaryDir *tree;
};

QTemporaryDir *ReadmeExamples::tree = nullptr;

TEST_P(ReadmeExamples, RunsAsWritten)
{
    const QString &command = GetParam().command;
    if (command.startsWith(QLatin1String("./dev ")))
        GTEST_SKIP() << "./dev builds and runs the whole project";
    const Outcome r = run(command);
    ASSERT_EQ(r.status, 0) << r.err.toStdString();

    const QString pdf = optionValue(command, QStringLiteral("--pdf"));
    const QString xlsx = optionValue(command, QStringLiteral("--xlsx"));
    if (!pdf.isEmpty()) {
        const QString text = pdfLayoutText(QDir(tree->path()).filePath(pdf));
        // The report's own texts, whatever the session's language; a line of boxes with
        // its kilograms; the database's moment in the footer.
        EXPECT_TRUE(text.contains(QStringLiteral("Estoque Físico"))) << text.left(2000).toStdString();
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\d,\\d{3}\\b")))) << text.left(2000).toStdString();
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Emissão:?\\s+15/12/2026 08:00\\b"))))
            << text.right(600).toStdString();
    }
    if (!xlsx.isEmpty()) {
        const std::vector<xlsxread::Sheet> sheets = xlsxread::readXlsx(QDir(tree->path()).filePath(xlsx));
        ASSERT_FALSE(sheets.empty());
        EXPECT_GT(sheets[0].rowCount(), 1) << "a header and no rows";
    }
    if (pdf.isEmpty() && xlsx.isEmpty()) {
        EXPECT_FALSE(r.out.trimmed().isEmpty());
    }
}

// The examples are there to be run: the batch program, the SQL console and a plain SQLite
// client each have some.
TEST(ReadmeExamplesFound, OfEveryProgram)
{
    QStringList programs;
    for (const Example &e : readmeExamples())
        programs << QProcess::splitCommand(e.command.section(u'\n', 0, 0)).value(0);
    for (const char *program : {"build/bin/est03", "build/bin/vorna-sql", "sqlite3"}) {
        EXPECT_TRUE(programs.contains(QLatin1String(program)))
            << program << " in " << programs.join(", ").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Readme, ReadmeExamples, ::testing::ValuesIn(readmeExamples()), [](const auto &p) {
    QString program = QProcess::splitCommand(p.param.command.section(u'\n', 0, 0)).value(0).section(u'/', -1);
    return "example" + std::to_string(p.param.number) + "_"
        + program.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QString()).toStdString();
});

} // namespace
