// One plant file shared by several programs at once, est03 running as the scheduler runs it
// (a process of its own): a label printer writing boxes while a long analytic report reads,
// four reports started together, a user who may only read the file, and another program
// holding the file's lock when est03 opens it.
#include "host/database/SeedGenerator.h"
#include "platform/text/DateTime.h"

#include "tests/support/QtPrinters.h"
#include "tests/support/XlsxReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr const char *kPlantNow = "2026-12-15T08:00:00";

struct Outcome
{
    int status = -1;
    QString err;
};

// The files one run wrote.
struct Output
{
    QByteArray pdf; // with its creation time made constant
    std::vector<xlsxread::Sheet> sheets;
};

// Qt's PDF writer stamps the wall clock as the document's creation time; everything else
// in the file follows from the data and the fixed plant clock.
QByteArray withoutCreationTime(QByteArray pdf)
{
    static const QRegularExpression stamp(QStringLiteral("/CreationDate \\(D:[0-9]{14}Z\\)"));
    return QString::fromLatin1(pdf)
        .replace(stamp, QStringLiteral("/CreationDate (D:00000000000000Z)"))
        .toLatin1();
}

Output readOutput(const QString &pdfPath, const QString &xlsxPath)
{
    QFile pdf(pdfPath);
    EXPECT_TRUE(pdf.open(QIODevice::ReadOnly)) << qPrintable(pdfPath);
    return {withoutCreationTime(pdf.readAll()), xlsxread::readXlsx(xlsxPath)};
}

void expectSameSheets(const std::vector<xlsxread::Sheet> &actual, const std::vector<xlsxread::Sheet> &expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t s = 0; s < actual.size(); ++s) {
        EXPECT_EQ(actual[s].name, expected[s].name);
        EXPECT_EQ(actual[s].widths, expected[s].widths);
        ASSERT_EQ(actual[s].cells.size(), expected[s].cells.size());
        for (auto it = expected[s].cells.begin(); it != expected[s].cells.end(); ++it) {
            const xlsxread::Cell cell = actual[s].cells.value(it.key());
            EXPECT_TRUE(cell.type == it->type && cell.value == it->value && cell.format == it->format)
                << "row " << it.key().first << " column " << it.key().second;
        }
    }
}

// A program of the plant writing on its own connection, as a label printer does: the
// statement runs or fails within its busy time.
class PlantWriter
{
public:
    explicit PlantWriter(const QString &path)
    {
        sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_busy_timeout(m_db, 1000);
    }
    ~PlantWriter() { sqlite3_close(m_db); }

    int exec(const char *sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr); }

    qint64 count(const char *sql)
    {
        sqlite3_stmt *stmt = nullptr;
        sqlite3_prepare_v2(m_db, sql, -1, &stmt, nullptr);
        const qint64 n = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : -1;
        sqlite3_finalize(stmt);
        return n;
    }

    QString lastError() const { return QString::fromUtf8(sqlite3_errmsg(m_db)); }

private:
    sqlite3 *m_db = nullptr;
};

// A box labelled now: a copy of the first box under a number of its own.
constexpr const char *kLabelBox =
    "INSERT INTO \"VORNA_PCP.LOTE_ENTRADA\" (TIPO_ETIQUETA, NUMERO_CAIXA, SEQUENCIAL_PRODUTO, "
    "CODIGO_ALMOXARIFADO, ID_CAMARA, ID_ENDERECO_ALMOXARIFADO, CODIGO_SIF, ESPECIE_MOVIMENTO, PESO, "
    "QUANTIDADE, DATA_PRODUCAO, DATA_ETIQUETA, DATA_VALIDADE) "
    "SELECT TIPO_ETIQUETA, (SELECT MAX(NUMERO_CAIXA) + 1 FROM \"VORNA_PCP.LOTE_ENTRADA\"), "
    "SEQUENCIAL_PRODUTO, CODIGO_ALMOXARIFADO, ID_CAMARA, ID_ENDERECO_ALMOXARIFADO, CODIGO_SIF, "
    "ESPECIE_MOVIMENTO, PESO, QUANTIDADE, DATA_PRODUCAO, DATA_ETIQUETA, DATA_VALIDADE "
    "FROM \"VORNA_PCP.LOTE_ENTRADA\" ORDER BY ID_LOTE_ENTRADA LIMIT 1";
constexpr const char *kCountBoxes = "SELECT COUNT(*) FROM \"VORNA_PCP.LOTE_ENTRADA\"";

class SharedPlantTest : public ::testing::Test
{
protected:
    // One plant for the suite, large enough that an analytic report of every warehouse reads
    // for a while, made on first use.
    static QString plant()
    {
        if (!plantDir) {
            plantDir = new QTemporaryDir;
            // Other users (the reader who may only read) reach the plant.
            QFile::setPermissions(plantDir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                        | QFile::ReadOther | QFile::ExeOther
                                                        | QFile::ReadGroup | QFile::ExeGroup);
            vorna::demo::SeedOptions seed;
            seed.boxes = 60000;
            seed.seed = 1;
            seed.outPath = plantDir->filePath("plant.db");
            seed.now = vorna::text::toDays(QDateTime::fromString(kPlantNow, Qt::ISODate));
            vorna::demo::generateDemoDatabase(seed);
        }
        return plantDir->filePath("plant.db");
    }

    // What one run alone on the plant writes, to compare the others with; made on first use.
    static const Output &alone()
    {
        if (!aloneOutput) {
            const QString pdf = QFileInfo(plant()).dir().filePath("alone.pdf");
            const QString xlsx = QFileInfo(plant()).dir().filePath("alone.xlsx");
            auto p = start(plant(), pdf, xlsx);
            const Outcome r = finish(*p);
            EXPECT_EQ(r.status, 0) << qPrintable(r.err);
            aloneOutput = new Output(readOutput(pdf, xlsx));
        }
        return *aloneOutput;
    }

    static void TearDownTestSuite()
    {
        delete aloneOutput;
        aloneOutput = nullptr;
        delete plantDir;
        plantDir = nullptr;
    }

    // The analytic report of every warehouse, to the PDF and the raw rows; started, not waited for.
    static std::unique_ptr<QProcess> start(const QString &db, const QString &pdf, const QString &xlsx,
                                           const QStringList &runAs = {})
    {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VORNA_SYSDATE", kPlantNow);
        // Qt lays out the font it embeds in the PDF in the order of its hashes: one seed for
        // every run, so that one file is comparable with another.
        env.insert("QT_HASH_SEED", "0");
        p->setProcessEnvironment(env);
        const QStringList args = {"--db", db, "--analytic", "--warehouse", "0", "--pdf", pdf, "--rows", xlsx};
        if (!runAs.isEmpty()) { // another user, whose home is not the test's
            env.insert("HOME", QDir::tempPath());
            env.remove("XDG_RUNTIME_DIR");
            p->setProcessEnvironment(env);
        }
        if (runAs.isEmpty())
            p->start(EST03_BATCH_PATH, args);
        else
            p->start(runAs.front(), runAs.mid(1) + QStringList{EST03_BATCH_PATH} + args);
        EXPECT_TRUE(p->waitForStarted());
        return p;
    }

    static Outcome finish(QProcess &p)
    {
        EXPECT_TRUE(p.waitForFinished(180000));
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QString::fromUtf8(p.readAllStandardError())};
    }

    QString file(const QString &name) const { return out.filePath(name); }

    QTemporaryDir out;
    static QTemporaryDir *plantDir;
    static Output *aloneOutput;
};

QTemporaryDir *SharedPlantTest::plantDir = nullptr;
Output *SharedPlantTest::aloneOutput = nullptr;

TEST_F(SharedPlantTest, ALabelPrinterWritesEveryBoxWhileALongAnalyticReportReads)
{
    // A plant whose analytic report reads for seconds: far longer than the printer waits.
    const QString db = file("plant.db");
    vorna::demo::SeedOptions seed;
    seed.boxes = 200000;
    seed.seed = 1;
    seed.outPath = db;
    seed.now = vorna::text::toDays(QDateTime::fromString(kPlantNow, Qt::ISODate));
    vorna::demo::generateDemoDatabase(seed);
    PlantWriter printer(db);
    const qint64 before = printer.count(kCountBoxes);
    ASSERT_GT(before, 0);

    std::atomic<bool> reportDone = false;
    std::vector<int> results;
    std::vector<QString> errors;
    double longestMs = 0;
    auto p = start(db, file("r.pdf"), file("r.xlsx"));
    // A box every 100 ms for as long as the report runs, each within the printer's 1 s wait.
    std::thread labelling([&] {
        do {
            const auto t0 = std::chrono::steady_clock::now();
            const int rc = printer.exec(kLabelBox);
            longestMs = std::max(longestMs, std::chrono::duration<double, std::milli>(
                                                std::chrono::steady_clock::now() - t0)
                                                .count());
            results.push_back(rc);
            errors.push_back(rc == SQLITE_OK ? QString() : printer.lastError());
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        } while (!reportDone);
    });
    const Outcome r = finish(*p);
    reportDone = true;
    labelling.join();
    RecordProperty("labels", int(results.size()));
    RecordProperty("longest_label_wait_ms", int(longestMs));
    std::printf("%zu labels during the run, the longest waited %.0f ms\n", results.size(), longestMs);

    EXPECT_EQ(r.status, 0) << qPrintable(r.err);
    for (size_t i = 0; i < results.size(); ++i)
        EXPECT_EQ(results[i], SQLITE_OK) << "label " << i << ": " << qPrintable(errors[i]);
    EXPECT_EQ(printer.count(kCountBoxes), before + qint64(results.size()));
}

TEST_F(SharedPlantTest, FourReportsStartedTogetherWriteWhatOneAloneWrites)
{
    std::vector<std::unique_ptr<QProcess>> runs;
    for (int i = 0; i < 4; ++i)
        runs.push_back(start(plant(), file(QString("r%1.pdf").arg(i)), file(QString("r%1.xlsx").arg(i))));
    for (int i = 0; i < 4; ++i) {
        const Outcome r = finish(*runs[size_t(i)]);
        ASSERT_EQ(r.status, 0) << "run " << i << ": " << qPrintable(r.err);
    }
    for (int i = 0; i < 4; ++i) {
        const Output o = readOutput(file(QString("r%1.pdf").arg(i)), file(QString("r%1.xlsx").arg(i)));
        EXPECT_TRUE(o.pdf == alone().pdf) << "run " << i << "'s PDF differs";
        expectSameSheets(o.sheets, alone().sheets);
    }
}

// The reader's side: the plant file is the plant's; this user may read it and nothing more.
struct ReadOnlyCase
{
    const char *label;
    bool folderWritable; // whether the log's files (FILE-wal, FILE-shm) can be made beside it
};

void PrintTo(const ReadOnlyCase &c, std::ostream *os)
{
    *os << c.label;
}

class ReadOnlyPlant : public SharedPlantTest, public ::testing::WithParamInterface<ReadOnlyCase>
{
};

TEST_P(ReadOnlyPlant, RunsEveryReportAsOnAWritableFile)
{
    // Permissions bind every user but the superuser: the test runs est03 as "nobody" then.
    QStringList runAs;
    if (geteuid() == 0) {
        const QString setpriv = QStandardPaths::findExecutable("setpriv");
        if (setpriv.isEmpty())
            GTEST_SKIP() << "running as the superuser, without setpriv to run as another user";
        runAs = {setpriv, "--reuid=65534", "--regid=65534", "--clear-groups"};
    }
    const QFile::Permissions readAll = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const QFile::Permissions enter = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    const QFile::Permissions writeAll = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    QTemporaryDir plantFolder;
    const QString db = plantFolder.filePath("plant.db");
    ASSERT_TRUE(QFile::copy(plant(), db));
    ASSERT_TRUE(QFile::setPermissions(db, readAll));
    ASSERT_TRUE(QFile::setPermissions(plantFolder.path(),
                                      readAll | enter | (GetParam().folderWritable ? writeAll : QFile::Permissions())));
    ASSERT_TRUE(QFile::setPermissions(out.path(), readAll | enter | writeAll));

    auto p = start(db, file("r.pdf"), file("r.xlsx"), runAs);
    const Outcome r = finish(*p);
    QFile::setPermissions(plantFolder.path(), readAll | enter | writeAll); // to be removed
    ASSERT_EQ(r.status, 0) << qPrintable(r.err);
    const Output o = readOutput(file("r.pdf"), file("r.xlsx"));
    EXPECT_TRUE(o.pdf == alone().pdf) << "the PDF differs from a writable file's";
    expectSameSheets(o.sheets, alone().sheets);
}

INSTANTIATE_TEST_SUITE_P(Table, ReadOnlyPlant,
                         ::testing::Values(ReadOnlyCase{"fileReadOnly", true},
                                           ReadOnlyCase{"fileAndFolderReadOnly", false}),
                         [](const auto &p) { return std::string(p.param.label); });

TEST_F(SharedPlantTest, APlantFileAnotherProgramLocksIsNamedInOneLanguage)
{
    // A file kept with the rollback journal, as older builds made them: there the other
    // program's exclusive lock keeps readers out for as long as it holds it.
    const QString db = file("plant.db");
    ASSERT_TRUE(QFile::copy(plant(), db));
    PlantWriter other(db);
    ASSERT_EQ(other.exec("PRAGMA journal_mode = DELETE"), SQLITE_OK);
    ASSERT_EQ(other.exec("BEGIN EXCLUSIVE"), SQLITE_OK);
    auto p = start(db, file("r.pdf"), file("r.xlsx"));
    const Outcome r = finish(*p);
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.err, "est03: Não foi possível abrir o banco de dados '" + db
                         + "': banco de dados bloqueado por outro programa\n");
    EXPECT_FALSE(QFile::exists(file("r.pdf")));
}

} // namespace
