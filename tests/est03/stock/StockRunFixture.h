#pragma once
// The stock window over the seeded plant: the library's database bound to the test's
// connection, the window shown offscreen with its start-up run, messages recorded, and
// helpers that read a generated report's page model by the elements that printed it.

#include "est03/shell/LibraryQuery.h"
#include "est03/stock/window/REstoqueGeral.h"
#include "platform/db/Query.h"
#include "platform/report/PageModel.h"
#include "platform/report/Report.h"
#include "tests/est03/stock/StockFixture.h"
#include "tests/support/ActiveWindow.h"
#include "tests/support/RecordingDialogs.h"

#include <QStringList>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace stocktest {

class StockRunTest : public StockPlantTest
{
protected:
    void SetUp() override
    {
        StockPlantTest::SetUp();
        library.bind(handle);
        window = std::make_unique<vorna::est03::stock::TF_REstoqueGeral>();
        ASSERT_TRUE(showActive(*window));
    }

    void TearDown() override
    {
        window.reset();
        library.unbind();
        StockPlantTest::TearDown();
    }

    Ui::F_REstoqueGeral &ui() { return window->ui; }

    /// The grouping and report type as the user picks them (0 analytic, 1 synthetic).
    void choose(int quebra, int tipo)
    {
        ui().cmbQuebra->setCurrentIndex(quebra);
        Q_EMIT ui().cmbQuebra->activated(quebra);
        ui().rgTipoRelatorio->setItemIndex(tipo);
        Q_EMIT ui().rgTipoRelatorio->clicked(tipo);
        if (quebra == 11) { // the slaughter classification counts Tendal alone
            ui().chkDesossa->setChecked(false);
            ui().chkMiudos->setChecked(false);
            ui().chkSubProduto->setChecked(false);
            ui().chkTendal->setChecked(true);
        }
    }

    /// Waits while a preview's run goes on (its Cancelar shows only then), at most ten
    /// seconds; false when it did not end.
    static bool runEnded(QWidget *preview)
    {
        auto *cancelar = preview->findChild<QToolButton *>(QStringLiteral("B_Cancelar"));
        return QTest::qWaitFor([cancelar] { return !cancelar || cancelar->isHidden(); }, 10000);
    }

    /// The texts printed by the element of that name, in page order.
    static QStringList printed(const vorna::report::ReportDocument &doc, const QString &element)
    {
        QStringList out;
        for (const auto &page : doc.pages)
            for (const auto &item : page.items)
                if (const auto *text = std::get_if<vorna::report::TextItem>(&item))
                    if (text->source == element)
                        out << text->text;
        return out;
    }

    /// The first page's text of the element, or "(not printed)".
    static QString firstText(const vorna::report::ReportDocument &doc, const QString &element)
    {
        const QStringList texts = printed(doc, element);
        return texts.isEmpty() ? QStringLiteral("(not printed)") : texts.first();
    }

    /// The groups of the last run's main query that break on the fields (apart by blanks):
    /// runs of one value of them all. firstRows, when given, gets each group's first record.
    int groupsOn(const QString &fields, QList<int> *firstRows = nullptr)
    {
        vorna::db::Query &main = window->mainQuery();
        int groups = 0;
        QVariantList last;
        for (main.first(); !main.eof(); main.next()) {
            QVariantList v;
            for (const QString &field : fields.split(u' '))
                v << main.fieldByName(field).value();
            if (main.recNo() == 1 || v != last) {
                ++groups;
                if (firstRows)
                    *firstRows << main.recNo();
            }
            last = v;
        }
        return groups;
    }

    vorna::db::Database library{vorna::est03::shell::libraryDatabases(), vorna::est03::shell::libraryDatabaseName()};
    RecordingDialogs dialogs;
    std::unique_ptr<vorna::est03::stock::TF_REstoqueGeral> window;
};

} // namespace stocktest
