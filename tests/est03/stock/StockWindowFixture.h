#pragma once
// The stock report window offscreen on a small plant: two companies (the first the session's,
// printing the slaughter lot), their warehouses and default warehouse, and three chambers
// (5 with positions, 6 without, 7 with a position but no size). The window is shown, so its
// start-up has run, and active, so the focus moves as the user moves it.

#include "est03/shell/LibraryQuery.h"
#include "est03/stock/window/REstoqueGeral.h"

#include "tests/support/ActiveWindow.h"
#include "tests/support/PlantFixture.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/RecordingDialogs.h"

#include <QApplication>
#include <QTest>

#include <memory>

class StockWindowTest : public PlantDatabaseTest
{
protected:
    void SetUp() override
    {
        PlantDatabaseTest::SetUp();
        library.bind(handle);
        hostExec("INSERT INTO VORNA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, EMPRESA_PADRAO) "
                 "VALUES (1, 'Frigorífico Vale Verde', 1)");
        hostExec("INSERT INTO VORNA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2, 'Carnes do Sul')");
        hostExec("INSERT INTO VORNA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) "
                 "VALUES (10, 1, 'Expedição Central')");
        hostExec("INSERT INTO VORNA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) "
                 "VALUES (20, 2, 'Depósito Sul')");
        hostExec("INSERT INTO VORNA_VEN.PARAMETROS (CODIGO_EMPRESA, ALMOXARIFADO_PADRAO) VALUES (1, 10)");
        hostExec("INSERT INTO VORNA_PCP.PARAMETROS (CODIGO_EMPRESA, IMPRIME_LOTE_ABATE_TESTEIRA) VALUES (1, 1)");
        hostExec("INSERT INTO VORNA_PCP.PARAMETROS (CODIGO_EMPRESA, IMPRIME_LOTE_ABATE_TESTEIRA) VALUES (2, 0)");
        hostExec("INSERT INTO VORNA_MAT.CAMARA (ID_CAMARA, CODIGO_CAMARA, DESCRICAO, CODIGO_ALMOXARIFADO, "
                 "POSICAO_RUA, TAMANHO_RUA) VALUES (1, 5, 'Câmara Endereçada', 10, 1, 2)");
        hostExec("INSERT INTO VORNA_MAT.CAMARA (ID_CAMARA, CODIGO_CAMARA, DESCRICAO, CODIGO_ALMOXARIFADO) "
                 "VALUES (2, 6, 'Câmara Comum', 10)");
        hostExec("INSERT INTO VORNA_MAT.CAMARA (ID_CAMARA, CODIGO_CAMARA, DESCRICAO, CODIGO_ALMOXARIFADO, "
                 "POSICAO_APTO) VALUES (3, 7, 'Câmara Sem Tamanho', 10, 9)");
    }

    void TearDown() override
    {
        window.reset();
        library.unbind();
        PlantDatabaseTest::TearDown();
    }

    /// Makes the company the session's (as the host's SET_EMPRESA does).
    void setSessionCompany(int code) { hostExec("BEGIN VORNA.PKG_VORNA.SET_EMPRESA(:E); END;", {code}); }

    /// Creates and shows the window (its start-up runs), active with the focus in it.
    void open()
    {
        window = std::make_unique<vorna::est03::stock::TF_REstoqueGeral>();
        ASSERT_TRUE(showActive(*window));
        window->ui.edt_empresa->setFocus(Qt::OtherFocusReason);
    }

    Ui::F_REstoqueGeral &ui() { return window->ui; }

    /// The user picks a grouping from the list.
    void chooseGrouping(int item)
    {
        ui().cmbQuebra->setCurrentIndex(item);
        Q_EMIT ui().cmbQuebra->activated(item);
    }

    /// Types the text into a field (emptied first) and leaves it by Tab.
    void typeInto(QWidget *field, const QString &typed)
    {
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, typed);
    }

    /// The focused widget's name.
    static QString focused()
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }

    vorna::db::Database library{vorna::est03::shell::libraryDatabases(), vorna::est03::shell::libraryDatabaseName()};
    std::unique_ptr<vorna::est03::stock::TF_REstoqueGeral> window;
};
