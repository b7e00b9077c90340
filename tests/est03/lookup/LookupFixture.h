#pragma once
// The library loaded on a fresh plant database with a small list table, and a way to act on
// a search dialog while it is shown modally.

#include "est03/plugin/Lifecycle.h"
#include "est03/shell/LibraryState.h"
#include "platform/db/Query.h"

#include "tests/support/ModalWatcher.h"
#include "tests/support/PlantFixture.h"

#include <QCoreApplication>
#include <QList>

// LISTA: CODIGO, NOME, ATIVO.
//   1 Picanha 1 | 2 Costela 1 | 3 Contra-filé 0 | 10 Cupim 1 | 11 D'Ávila 1 | 12 costela janela 0 | 21 Acém 1
class LookupTest : public PlantDatabaseTest
{
protected:
    void SetUp() override
    {
        PlantDatabaseTest::SetUp();
        vorna::est03::plugin::loadLibrary();
        vorna::est03::plugin::syncDatabase(handle);
        hostExec("CREATE TABLE LISTA (CODIGO NUMBER, NOME VARCHAR2(40), ATIVO NUMBER)");
        const struct
        {
            int code;
            const char *name;
            int active;
        } rows[] = {{1, "Picanha", 1}, {2, "Costela", 1},  {3, "Contra-filé", 0},       {10, "Cupim", 1},
                    {11, "D'Ávila", 1}, {12, "costela janela", 0}, {21, "Acém", 1}};
        for (const auto &r : rows)
            hostExec("INSERT INTO LISTA VALUES (:C, :N, :A)", {r.code, QString::fromUtf8(r.name), r.active});
    }

    void TearDown() override
    {
        if (vorna::est03::shell::DataModule_Library())
            vorna::est03::plugin::finalizeLibrary();
        PlantDatabaseTest::TearDown();
    }

    /// The first column of every row the query holds, in its order; the current record
    /// is left where it was.
    static QList<int> codes(vorna::db::Query &query)
    {
        QList<int> result;
        if (!query.isActive())
            return result;
        const int at = query.recNo();
        for (query.first(); !query.eof(); query.next())
            result.append(int(query.field(0).asInteger()));
        if (at > 0)
            query.setRecNo(at);
        return result;
    }

    static constexpr const char *kList = "SELECT CODIGO \"Código\", NOME \"Descrição\" FROM LISTA";
};

/// Acts on the dialog of type D the first time it shows modally (after its pending events);
/// any later window (an error dialog, say) is recorded and closed.
template <typename D, typename F>
ModalWatcher actOn(F act)
{
    return ModalWatcher([act, acted = false](QWidget *window) mutable {
        QCoreApplication::processEvents();
        auto *dialog = qobject_cast<D *>(window);
        if (dialog && !acted) {
            acted = true;
            act(*dialog);
        } else {
            window->close();
        }
    });
}

/// Runs open() (which shows a dialog of type D modally) while act works on the dialog, and
/// returns what open() returned; no dialog may be left open.
template <typename D, typename Act, typename Open>
auto whileShown(Act act, Open open)
{
    auto watcher = actOn<D>(act);
    auto result = open();
    EXPECT_EQ(watcher.leftOpen, 0);
    return result;
}
