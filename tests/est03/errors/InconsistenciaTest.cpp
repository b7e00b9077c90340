// The accounting inconsistency window on a fresh plant database: its header fields, the
// grid with its count, and the printed list with a long error whole.

#include "est03/errors/ProcessarContabilizacaoInconsistencia.h"
#include "est03/plugin/Lifecycle.h"
#include "est03/shell/LibraryState.h"
#include "platform/report/Report.h"
#include "platform/text/DateTime.h"

#include "tests/support/PlantFixture.h"
#include "tests/support/QtPrinters.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTableWidget>
#include <QToolButton>

using namespace vorna;
using namespace vorna::est03;

namespace {

// Builds the plant database, loads the plugin library over it and adds company 3, which owns the
// inconsistency rows of the tests. The windows under test are constructed inside each test body,
// after its rows, company choice or clock are in place, and are gone before TearDown finalizes the
// library.
class Inconsistencias : public PlantDatabaseTest
{
protected:
    void SetUp() override
    {
        // The base comes first: the handle passed to syncDatabase and the connection behind
        // hostExec belong to it.
        PlantDatabaseTest::SetUp();
        plugin::loadLibrary();
        plugin::syncDatabase(handle);
        hostExec("INSERT INTO VORNA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (3, 'Frigorífico Vale Verde')");
    }

    void TearDown() override
    {
        // Finalizing is skipped when no library data module exists, and is done while the plant
        // database is still there.
        if (shell::DataModule_Library())
            plugin::finalizeLibrary();
        PlantDatabaseTest::TearDown();
    }

    // Rows differ by key, species and error text. Company, document and the date 46000 are the
    // same for them, so two rows tie on date and their species decides the order.
    void addInconsistency(int chave, const QString &especie, const QString &erro)
    {
        hostExec("INSERT INTO VORNA_FIS.INCONSISTENCIA_CONTABILIZACAO "
                 "(CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO) "
                 "VALUES (3, 46000, :C, :E, 'NF 123', :D)",
                 {chave, especie, erro});
    }
};

// "erro 001 erro 002 ..." up to 300 characters.
QString longError()
{
    QString text;
    // A piece such as "erro 001 " has 9 characters, so the loop stops after 34 pieces, at 306. The
    // cut at 300 ends in "erro 033 err", and as no space is last, trimming keeps the full 300.
    for (int i = 1; text.size() < 300; ++i)
        text += QStringLiteral("erro %1 ").arg(i, 3, 10, QLatin1Char('0'));
    return text.left(300).trimmed();
}

} // namespace

TEST_F(Inconsistencias, HeaderFieldsNameTheCompanyAndTheServersDay)
{
    {
        // No company chosen: the plant's default one.
        hostExec("INSERT INTO VORNA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Carnes do Sul S/A')");
        // Company 3 is already stored by SetUp, so finding company 1 here shows a choice of
        // default and not the sole row.
        errors::TF_ProcessarContabilizacaoInconsistencia window;
        EXPECT_EQ(window.sEmpresaContabil, "CARNES DO SUL S/A");
        static const QRegularExpression period("^(\\d\\d/\\d\\d/\\d{4}) a (\\d\\d/\\d\\d/\\d{4})$");
        const auto match = period.match(window.sPeriodoContabil);
        ASSERT_TRUE(match.hasMatch()) << qPrintable(window.sPeriodoContabil);
        // This test leaves the server clock alone, so the two dates are compared with each other
        // and not with a literal.
        EXPECT_EQ(match.captured(1), match.captured(2));
    }
    // The choice is made before the second window is built; the first one has already left its
    // scope.
    hostExec("BEGIN VORNA.PKG_VORNA.SET_EMPRESA(:E); END;", {3});
    errors::TF_ProcessarContabilizacaoInconsistencia window;
    EXPECT_EQ(window.sEmpresaContabil, "FRIGORÍFICO VALE VERDE");
    EXPECT_EQ(window.windowTitle(), "Inconsistências Contábeis");
    EXPECT_EQ(window.B_Imprime->text(), "&Imprime");
    EXPECT_EQ(window.B_Imprime->toolTip(), "Imprimir o relatório");
}

TEST_F(Inconsistencias, GridCountsTheRowsAndTheReportPrintsTheWholeError)
{
    // The SAIDA row goes in first but is expected second, so insertion order cannot pass for the
    // sorting.
    addInconsistency(7, "SAIDA", longError());
    addInconsistency(8, "ENTRADA", "Conta contábil não encontrada");
    // The clock is set before the window exists. Day 3 and month 2 differ, so a swapped date would
    // show as 02/03.
    setServerClock(text::toDays(QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6))));
    errors::TF_ProcessarContabilizacaoInconsistencia window;
    auto *grid = window.findChild<QTableWidget *>("cxGrid1");
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->horizontalHeaderItem(3)->text(), "Espécie");
    EXPECT_EQ(grid->item(0, 3)->text(), "ENTRADA"); // by date, then species
    // The cell holds 250 of the 300 characters, ending inside the 28th piece at "erro 02"; the
    // printed list below must hold them all.
    EXPECT_EQ(grid->item(1, 5)->text(), longError().left(250));
    EXPECT_EQ(window.findChild<QLabel *>("cxGrid1Total")->text(), "Total:2");

    const report::ReportDocument &document = window.Relatorio().generate();
    ASSERT_EQ(document.pages.size(), 1u);
    QStringList errors;
    QString empresa;
    QString periodo;
    QString emissao;
    double longHeight = 0;
    // Page items are variants, and those without text are skipped. Texts are recognised by the
    // name of their source: the errors gather in printing order, and the tallest error box is
    // kept.
    for (const report::PageItem &item : document.pages[0].items) {
        const auto *text = std::get_if<report::TextItem>(&item);
        if (!text)
            continue;
        if (text->source == "fldDescricaoErro") {
            errors << text->text;
            longHeight = std::max(longHeight, text->rect.height());
        } else if (text->source == "pplbEmpresa") {
            empresa = text->text;
        } else if (text->source == "pplbPeriodo") {
            periodo = text->text;
        } else if (text->source == "varEmissao") {
            emissao = text->text;
        }
    }
    EXPECT_EQ(errors, (QStringList{"Conta contábil não encontrada", longError()}));
    EXPECT_EQ(emissao, "03/02/2001"); // the database's day, as the period's
    // The limit is 10.2. The greater of the two heights is compared, so the short error's single
    // line does not matter.
    EXPECT_GT(longHeight, 3 * 3.4); // wrapped over several lines
    // This test chooses no company, so the printed name is compared with the window's own field.
    EXPECT_EQ(empresa, window.sEmpresaContabil);
    EXPECT_EQ(periodo, "03/02/2001 a 03/02/2001");
}
