// est03 in the language of --language: its messages on standard error, the summary line and
// the report's own texts (title, filter block, footer) in Portuguese, Spanish or English;
// the data (codes, descriptions, user) as the plant holds them.
#include "tests/cli/BatchArgs.h"
#include "tests/support/PdfText.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Runs the est03 program as a separate process in each language and checks what a user reads: two
// refusals, the summary line and texts of the PDF. The suite shares one generated plant, while
// each test writes its PDF to a temporary directory of its own. This one time both builds the
// plant and is handed to the program as its clock, so the data and the run agree on the date.
constexpr const char *kPlantNow = "2026-12-15T08:30:00";

struct LanguageCase
{
    const char *name;
    int language;
    const char *refusal;   // a run's check refusing the filters
    const char *warehouse; // a field's check refusing its code
    const char *summary;   // the summary line, up to the kilograms
    // Each must occur somewhere in the text taken from the PDF; their order is not checked.
    QStringList reportTexts;
};

void PrintTo(const LanguageCase &c, std::ostream *os)
{
    *os << c.name;
}

class BatchLanguage : public ::testing::TestWithParam<LanguageCase>
{
protected:
    static void SetUpTestSuite() { plantDir = makeBatchPlant(300, kPlantNow); }
    static void TearDownTestSuite()
    {
        // The suite owns the directory; deleting the object also removes the plant's files from
        // disk.
        delete plantDir;
        plantDir = nullptr;
    }

    // stderr and the status of a run in the case's language.
    std::pair<int, QString> run(QStringList args) const
    {
        // Database and language go ahead of the case's own arguments, so a test names only what it
        // varies.
        args = QStringList{"--db", plantDir->filePath("plant.db"), "--language",
                           QString::number(GetParam().language)} + args;
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VORNA_SYSDATE", kPlantNow);
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(EST03_BATCH_PATH), args);
        EXPECT_TRUE(p.waitForFinished(120000));
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
    }

    QString file(const char *name) const { return out.filePath(QString::fromLatin1(name)); }

    QTemporaryDir out;
    static QTemporaryDir *plantDir;
};

QTemporaryDir *BatchLanguage::plantDir = nullptr;

TEST_P(BatchLanguage, MessagesSummaryAndReportInTheLanguage)
{
    const LanguageCase &c = GetParam();
    // The period ends before it starts, so the run is refused with status 2. The whole of standard
    // error is compared, which rules out further output.
    const auto [refusedStatus, refused] =
        run({"--production", "2026-10-31", "2026-10-01", "--pdf", file("r.pdf")});
    EXPECT_EQ(refusedStatus, 2);
    EXPECT_EQ(refused, QStringLiteral("est03: %1\n").arg(QString::fromUtf8(c.refusal)));
    const auto [unknownStatus, unknown] = run({"--warehouse", "99999", "--pdf", file("r.pdf")});
    EXPECT_EQ(unknownStatus, 2);
    EXPECT_EQ(unknown, QStringLiteral("est03: %1\n").arg(QString::fromUtf8(c.warehouse)));

    const auto [status, summary] = run({"--grouping", "14", "--pdf", file("r.pdf")});
    // Fatal, because the PDF read below exists only after a successful run.
    ASSERT_EQ(status, 0) << summary.toStdString();
    // The pattern is anchored at the start, so nothing may precede the summary. In English, "3
    // pages, 1.250 boxes, 18.400,50 kg → " would match: the words change with the language, while
    // points and commas are accepted alike in all three.
    EXPECT_TRUE(summary.contains(QRegularExpression(QString::fromUtf8(c.summary)))) << summary.toStdString();
    const QString text = pdfLayoutText(file("r.pdf"));
    for (const QString &expected : c.reportTexts)
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " in\n" << text.left(1500).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, BatchLanguage,
    ::testing::Values(
        LanguageCase{"portuguese", 1, "Período de Produção inválido!", "Almoxarifado não localizado!",
                     "^\\d+ páginas, [\\d.]+ caixas, [\\d.,]+ kg → ",
                     {"Estoque Físico por Câmara e Endereço (Sintético)", "Empresa:", "Estoque em:", "Página 1 de"}},
        LanguageCase{"spanish", 2, "¡Período de Producción inválido!", "¡Almacén no encontrado!",
                     "^\\d+ páginas, [\\d.]+ cajas, [\\d.,]+ kg → ",
                     {"Stock Físico por Cámara y Dirección (Sintético)", "Empresa:", "Stock en:", "Página 1 de"}},
        LanguageCase{"english", 3, "Invalid production period!", "Warehouse not found!",
                     "^\\d+ pages, [\\d.]+ boxes, [\\d.,]+ kg → ",
                     {"Physical Stock by Chamber and Address (Summary)", "Company:", "Stock at:", "Page 1 of"}}),
    [](const auto &p) { return std::string(p.param.name); });

} // namespace
