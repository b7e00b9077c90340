// est03 as a scheduler runs it: the program on a small generated plant, its files read back
// (the PDF through poppler, the workbook through openpyxl) and its exit statuses.
#include "est03/stock/FilterSets.h"
#include "host/database/SeedGenerator.h"
#include "platform/text/DateTime.h"

#include "tests/cli/BatchArgs.h"
#include "tests/support/PdfText.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/XlsxReader.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QProcess>

#include <sqlite3.h>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr const char *kPlantNow = "2026-12-15T08:30:00";

struct Outcome
{
    int status = -1;
    QString out;
    QString err;
};

class BatchRunTest : public ::testing::Test
{
protected:
    // One plant for the suite: generating it is the slow part, and no run changes its boxes.
    static void SetUpTestSuite()
    {
        plantDir = makeBatchPlant(400, kPlantNow);
    }

    static void TearDownTestSuite()
    {
        delete plantDir;
        plantDir = nullptr;
    }

    static QString plant() { return plantDir->filePath("plant.db"); }

    static Outcome run(const QStringList &args, const QStringList &unset = {},
                       const QString &program = QStringLiteral(EST03_BATCH_PATH))
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString &name : unset)
            env.remove(name);
        env.insert("VORNA_SYSDATE", kPlantNow);
        p.setProcessEnvironment(env);
        p.start(program, args);
        EXPECT_TRUE(p.waitForFinished(120000));
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    }

    QString file(const char *name) const { return out.filePath(QString::fromLatin1(name)); }

    QTemporaryDir out;
    static QTemporaryDir *plantDir;
};

QTemporaryDir *BatchRunTest::plantDir = nullptr;

// The run is the window's; a build without it says so, and the checks of its output wait.
#define SKIP_WITHOUT_THE_RUN(outcome)                                                                  \
    if ((outcome).err.contains("the report run is not in this build"))                                 \
    GTEST_SKIP() << "the stock window's report run is not in this build"

TEST_F(BatchRunTest, HelpOnStandardOutput)
{
    const Outcome r = run({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.startsWith("Usage: est03 --db FILE")) << r.out.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
}

TEST_F(BatchRunTest, BadCommandLineGivesTheReasonInOneLine)
{
    const Outcome r = run(batchArgs("--grouping 16", plant()));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "est03: --grouping: expected 0 to 15: 16; see --help\n");
    EXPECT_TRUE(r.out.isEmpty());
}

TEST_F(BatchRunTest, DatabaseThatCannotBeReadIsStatus3)
{
    const Outcome missing = run({"--db", file("absent.db"), "--pdf", file("r.pdf")});
    EXPECT_EQ(missing.status, 3);
    EXPECT_EQ(missing.err, "est03: arquivo do banco de dados inexistente: " + file("absent.db") + "\n");

    QFile notSqlite(file("notes.db"));
    ASSERT_TRUE(notSqlite.open(QIODevice::WriteOnly));
    notSqlite.write(QByteArray(4096, 'x'));
    notSqlite.close();
    const Outcome garbage = run({"--db", file("notes.db"), "--pdf", file("r.pdf")});
    EXPECT_EQ(garbage.status, 3);
    EXPECT_TRUE(garbage.err.startsWith("est03: ")) << garbage.err.toStdString();
    EXPECT_FALSE(QFile::exists(file("r.pdf")));
}

TEST_F(BatchRunTest, DamagedDatabaseIsToldInTheUsersWords)
{
    // The schema opens; the boxes' pages, read during the run, are garbage.
    const QString damaged = file("damaged.db");
    ASSERT_TRUE(QFile::copy(plant(), damaged));
    QList<qint64> pages;
    qint64 pageSize = 0;
    {
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(damaged).constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt *st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT pageno, (SELECT page_size FROM pragma_page_size) FROM dbstat "
                                         "WHERE name = 'VORNA_PCP.LOTE_ENTRADA' AND pagetype = 'leaf'",
                                     -1, &st, nullptr),
                  SQLITE_OK)
            << sqlite3_errmsg(db);
        while (sqlite3_step(st) == SQLITE_ROW) {
            pages << sqlite3_column_int64(st, 0);
            pageSize = sqlite3_column_int64(st, 1);
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
    }
    ASSERT_FALSE(pages.isEmpty());
    QFile bytes(damaged);
    ASSERT_TRUE(bytes.open(QIODevice::ReadWrite));
    for (const qint64 page : pages) {
        ASSERT_TRUE(bytes.seek((page - 1) * pageSize));
        bytes.write(QByteArray(pageSize, '\x5a'));
    }
    bytes.close();
    const Outcome r = run({"--db", damaged, "--pdf", file("r.pdf")});
    SKIP_WITHOUT_THE_RUN(r);
    EXPECT_EQ(r.status, 3);
    EXPECT_TRUE(r.err.contains("o arquivo do banco de dados está danificado")) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains("malformed")) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(file("r.pdf")));
}

// A code the window refuses on leaving its field stops before the run, as a user would
// mend the field before asking for the report.
TEST_F(BatchRunTest, RefusedFieldIsStatus2WithTheWindowsMessage)
{
    const Outcome r = run({"--db", plant(), "--warehouse", "99999", "--pdf", file("r.pdf")});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "est03: Almoxarifado não localizado!\n");
    EXPECT_FALSE(QFile::exists(file("r.pdf")));
}

TEST_F(BatchRunTest, RunsStopIsStatus2WithItsMessage)
{
    const Outcome r = run({"--db", plant(), "--production", "2026-10-31", "2026-10-01", "--pdf", file("r.pdf")});
    SKIP_WITHOUT_THE_RUN(r);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "est03: Período de Produção inválido!\n");
    EXPECT_FALSE(QFile::exists(file("r.pdf")));
}

// A filter set saved in the window runs as the options it holds; options given win, and a
// name no set has is a bad command line.
TEST_F(BatchRunTest, APresetRunsAsItsOptions)
{
    vorna::est03::stock::FilterSets::save("Por data, analítico", {"--grouping", "2", "--analytic", "--order", "description"});
    const Outcome byPreset = run({"--db", plant(), "--preset", "Por data, analítico", "--pdf", file("p.pdf"), "--quiet"});
    const Outcome byOptions = run({"--db", plant(), "--grouping", "2", "--analytic", "--order", "description",
                                   "--pdf", file("o.pdf"), "--quiet"});
    SKIP_WITHOUT_THE_RUN(byPreset);
    EXPECT_EQ(byPreset.status, 0) << byPreset.err.toStdString();
    EXPECT_EQ(byOptions.status, 0);
    EXPECT_EQ(pdfLayoutText(file("p.pdf")), pdfLayoutText(file("o.pdf")));
    EXPECT_TRUE(pdfLayoutText(file("p.pdf")).contains("Data de Produção (Analítico)"));

    const Outcome synthetic = run({"--db", plant(), "--preset", "Por data, analítico", "--synthetic", "--pdf", file("s.pdf"), "--quiet"});
    EXPECT_EQ(synthetic.status, 0) << synthetic.err.toStdString();
    EXPECT_TRUE(pdfLayoutText(file("s.pdf")).contains("Data de Produção (Sintético)"));

    const Outcome unknown = run({"--db", plant(), "--preset", "Nenhum", "--pdf", file("n.pdf")});
    EXPECT_EQ(unknown.status, 1);
    EXPECT_TRUE(unknown.err.contains("no saved filter set named \"Nenhum\"")) << unknown.err.toStdString();
}

// A list line the run refuses is told and skipped; the report is written all the same, and
// the status says that a message was shown.
TEST_F(BatchRunTest, RefusedListLineIsToldAndTheReportWritten)
{
    const Outcome r = run({"--db", plant(), "--sif", "A1", "--pdf", file("r.pdf"), "--quiet"});
    SKIP_WITHOUT_THE_RUN(r);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "est03: Campo Inválido: A1\n");
    EXPECT_TRUE(QFile::exists(file("r.pdf")));
}

// The raw rows' workbook holds the grouping's rows, typed; the PDF prints the same lines.
TEST_F(BatchRunTest, PdfAndWorkbookOfOneRun)
{
    const Outcome r = run({"--db", plant(), "--grouping", "0", "--pdf", file("r.pdf"), "--rows", file("r.xlsx"), "--quiet"});
    SKIP_WITHOUT_THE_RUN(r);
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();

    const std::vector<xlsxread::Sheet> sheets = xlsxread::readXlsx(file("r.xlsx"));
    ASSERT_FALSE(sheets.empty());
    const xlsxread::Sheet &rows = sheets[0];
    EXPECT_EQ(rows.name, "Relatório");
    ASSERT_GT(rows.rowCount(), 1);
    int description = -1;
    int boxes = -1;
    for (int c = 0; rows.at(0, c).type == "s"; ++c) {
        if (rows.at(0, c).value == "DESCRICAO_LINHA")
            description = c;
        if (rows.at(0, c).value == "CAIXAS")
            boxes = c;
    }
    ASSERT_GE(description, 0);
    ASSERT_GE(boxes, 0);
    EXPECT_EQ(rows.at(1, boxes).type, "n");

    const QString text = pdfLayoutText(file("r.pdf"));
    EXPECT_TRUE(text.contains("EST03"));
    for (int row = 1; row < rows.rowCount(); ++row)
        EXPECT_TRUE(text.contains(rows.at(row, description).value.toString()))
            << rows.at(row, description).value.toString().toStdString();
}

struct VariantCase
{
    int grouping;
    bool analytic;
};

void PrintTo(const VariantCase &c, std::ostream *os)
{
    *os << "grouping " << c.grouping << (c.analytic ? " analytic" : " synthetic");
}

class BatchVariants : public BatchRunTest, public ::testing::WithParamInterface<VariantCase>
{
};

// Every grouping and report type writes a report; only groupings 12 and 14 stop, with their
// own message, when the plant has no rows for them.
TEST_P(BatchVariants, WritesItsReport)
{
    const VariantCase c = GetParam();
    const Outcome r = run({"--db", plant(), "--grouping", QString::number(c.grouping),
                           c.analytic ? "--analytic" : "--synthetic", "--classes",
                           c.grouping == 11 ? "tendal" : "tendal,desossa,miudos,subproduto", "--pdf", file("v.pdf")});
    SKIP_WITHOUT_THE_RUN(r);
    if (r.status == 2 && c.grouping == 12) {
        EXPECT_EQ(r.err, "est03: Não existe dados para Impressão\n");
        return;
    }
    if (r.status == 2 && c.grouping == 14) {
        EXPECT_EQ(r.err, "est03: Atenção! Para os parâmetros informados não existe dados para ser impresso!\n");
        return;
    }
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(pdfLayoutText(file("v.pdf")).contains("EST03"));
}

std::vector<VariantCase> allVariants()
{
    std::vector<VariantCase> cases;
    for (int g = 0; g <= 15; ++g)
        for (bool analytic : {false, true})
            cases.push_back({g, analytic});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, BatchVariants, ::testing::ValuesIn(allVariants()), [](const auto &p) {
    return "grouping" + std::to_string(p.param.grouping) + (p.param.analytic ? "Analytic" : "Synthetic");
});

// The PDF's pages, as poppler counts them.
int pdfPages(const QString &pdf)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    if (!info.waitForFinished(60000))
        return -1;
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(info.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The column of a header in the first row of the sheet, or -1.
int column(const xlsxread::Sheet &sheet, const char *name)
{
    for (int c = 0; sheet.at(0, c).type == "s"; ++c)
        if (sheet.at(0, c).value == QLatin1String(name))
            return c;
    return -1;
}

struct SummaryCase
{
    const char *name;
    QStringList options; // beside --db and the files
    bool pdf;
    bool xlsx;
};

void PrintTo(const SummaryCase &c, std::ostream *os)
{
    *os << c.name;
}

class BatchSummary : public BatchRunTest, public ::testing::WithParamInterface<SummaryCase>
{
};

// One line at the end, off a terminal as well: the PDF's pages, and the boxes and kilograms of
// the grouping's lines (the workbook of the same run holds them, summed here), the files named.
TEST_P(BatchSummary, TellsThePagesBoxesAndKilograms)
{
    const SummaryCase &c = GetParam();
    QStringList args = QStringList{"--db", plant(), "--pdf", file("s.pdf"), "--rows", file("s.xlsx")} + c.options;
    const Outcome r = run(args);
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains('\r')) << "a progress line off a terminal";
    ASSERT_EQ(r.err.count('\n'), 1) << r.err.toStdString();

    const xlsxread::Sheet rows = xlsxread::readXlsx(file("s.xlsx")).at(0);
    const int boxesColumn = column(rows, "CAIXAS");
    const int kilogramsColumn = column(rows, "PESO");
    ASSERT_GE(boxesColumn, 0);
    ASSERT_GE(kilogramsColumn, 0);
    long long boxes = 0;
    double kilograms = 0;
    for (int row = 1; row < rows.rowCount(); ++row) {
        boxes += rows.at(row, boxesColumn).value.toLongLong();
        kilograms += rows.at(row, kilogramsColumn).value.toDouble();
    }
    ASSERT_GT(boxes, 0);
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    const QString expected = QStringLiteral("%1 páginas, %2 caixas, %3 kg → %4 e %5\n")
                                 .arg(pdfPages(file("s.pdf")))
                                 .arg(br.toString(boxes), br.toString(kilograms, 'f', 3), file("s.pdf"), file("s.xlsx"));
    EXPECT_EQ(r.err, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BatchSummary,
    ::testing::Values(SummaryCase{"synthetic", {}, true, true},
                      SummaryCase{"analyticByChamber", {"--grouping", "5", "--analytic"}, true, true},
                      SummaryCase{"byChamberAndAddress", {"--grouping", "14"}, true, true}),
    [](const auto &p) { return std::string(p.param.name); });

// One file, one name; the pages only where a report was written.
TEST_F(BatchRunTest, SummaryNamesTheOneFileWritten)
{
    const Outcome pdf = run({"--db", plant(), "--pdf", file("one.pdf")});
    ASSERT_EQ(pdf.status, 0) << pdf.err.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+ páginas, [\\d.]+ caixas, [\\d.]+,\\d{3} kg → ")
                                   + QRegularExpression::escape(file("one.pdf")) + "\n$")
                    .match(pdf.err)
                    .hasMatch())
        << pdf.err.toStdString();
    const Outcome xlsx = run({"--db", plant(), "--xlsx", file("one.xlsx")});
    ASSERT_EQ(xlsx.status, 0) << xlsx.err.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[\\d.]+ caixas, [\\d.]+,\\d{3} kg → ")
                                   + QRegularExpression::escape(file("one.xlsx")) + "\n$")
                    .match(xlsx.err)
                    .hasMatch())
        << xlsx.err.toStdString();
}

// The summary counts the PDF's pages, also when a workbook is written beside it.
TEST_F(BatchRunTest, SummaryCountsThePdfsPagesBesideAWorkbook)
{
    const Outcome r = run({"--db", plant(), "--analytic", "--pdf", file("p.pdf"), "--xlsx", file("p.xlsx")});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("^(\\d+) páginas, ")).match(r.err);
    ASSERT_TRUE(pages.hasMatch()) << r.err.toStdString();
    EXPECT_EQ(pages.captured(1).toInt(), int(pdfLayoutText(file("p.pdf")).count(u'\f'))) << r.err.toStdString();
}

// --xlsx writes the report's workbook: the grouping's sheet with the report's captions and,
// for an analytic report, "Caixas" with a row per box the summary counts; --rows beside it
// keeps the main query's rows; the summary names the three files.
TEST_F(BatchRunTest, TheReportWorkbookBesideTheRawRows)
{
    const Outcome r = run({"--db", plant(), "--grouping", "5", "--analytic", "--pdf", file("c.pdf"), "--xlsx",
                           file("c.xlsx"), "--rows", file("c-rows.xlsx")});
    SKIP_WITHOUT_THE_RUN(r);
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QRegularExpressionMatch summary =
        QRegularExpression(QStringLiteral("^\\d+ páginas, ([\\d.]+) caixas, [\\d.]+,\\d{3} kg → ")
                           + QRegularExpression::escape(file("c.pdf") + ", " + file("c.xlsx") + " e " + file("c-rows.xlsx"))
                           + "\n$")
            .match(r.err);
    ASSERT_TRUE(summary.hasMatch()) << r.err.toStdString();

    const std::vector<xlsxread::Sheet> book = xlsxread::readXlsx(file("c.xlsx"));
    ASSERT_EQ(book.size(), 2u);
    EXPECT_EQ(book[0].name, "por Câmara");
    EXPECT_EQ(book[0].at(3, 1).value.toString(), "Produto");
    EXPECT_EQ(book[0].at(3, 3).value.toString(), "Cx (Não Endereçadas)");
    EXPECT_EQ(book[1].name, "Caixas");
    EXPECT_EQ(QString::number(book[1].rowCount() - 1), QString(summary.captured(1)).remove('.'))
        << "a row per box the report counts";
    const std::vector<xlsxread::Sheet> rows = xlsxread::readXlsx(file("c-rows.xlsx"));
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].name, "Relatório");
    EXPECT_GE(column(rows[0], "CAIXAS"), 0);
}

// --quiet: nothing on standard error of a run that went well; a message is still told.
TEST_F(BatchRunTest, QuietTellsOnlyMessages)
{
    const Outcome ok = run({"--db", plant(), "--pdf", file("q.pdf"), "--xlsx", file("q.xlsx"), "--quiet"});
    EXPECT_EQ(ok.status, 0);
    EXPECT_EQ(ok.err, QString());
    EXPECT_TRUE(QFile::exists(file("q.pdf")));
    const Outcome refused = run({"--db", plant(), "--warehouse", "99999", "--pdf", file("q2.pdf"), "--quiet"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err, "est03: Almoxarifado não localizado!\n");
}

// Without any display, and without the platform named, the program picks one that needs none
// and writes the report with its fonts.
TEST_F(BatchRunTest, WritesThePdfWithoutADisplay)
{
    const Outcome r = run({"--db", plant(), "--pdf", file("nodisplay.pdf"), "--quiet"},
                          {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(pdfLayoutText(file("nodisplay.pdf")).contains("Estoque Físico"));
}

// On a terminal the progress line comes first, rewritten in place and erased, and the summary
// follows on a clean line. The terminal is script's (util-linux).
TEST_F(BatchRunTest, ProgressOnATerminal)
{
    const QString script = QStandardPaths::findExecutable("script");
    if (script.isEmpty())
        GTEST_SKIP() << "no script program to give est03 a terminal";
    const QString command = QStringLiteral("'%1' --db '%2' --grouping 5 --analytic --pdf '%3'")
                                .arg(QStringLiteral(EST03_BATCH_PATH), plant(), file("t.pdf"));
    const Outcome r = run({"-qec", command, "/dev/null"}, {}, script);
    ASSERT_EQ(r.status, 0) << r.out.toStdString();
    const QString terminal = r.out; // the terminal's output, both streams
    const QRegularExpressionMatch progress =
        QRegularExpression(QStringLiteral("^\\r\\d+ páginas, [\\d.]+ caixas, \\d+:\\d\\d")).match(terminal);
    EXPECT_TRUE(progress.hasMatch()) << terminal.toStdString();
    // Erased before the summary, which is the last line.
    const QStringList pieces = terminal.split('\r');
    ASSERT_GE(pieces.size(), 4) << terminal.toStdString();
    EXPECT_TRUE(pieces[pieces.size() - 3].trimmed().isEmpty()) << terminal.toStdString();
    EXPECT_TRUE(pieces[pieces.size() - 2].contains(QStringLiteral(" kg → ") + file("t.pdf")))
        << terminal.toStdString();

    // --quiet: not a character on the terminal.
    const Outcome quiet = run({"-qec", command + " --quiet", "/dev/null"}, {}, script);
    ASSERT_EQ(quiet.status, 0) << quiet.out.toStdString();
    EXPECT_EQ(quiet.out, QString());
}

} // namespace
