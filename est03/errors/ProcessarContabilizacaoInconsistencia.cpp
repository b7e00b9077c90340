#include "est03/errors/ProcessarContabilizacaoInconsistencia.h"

#include "platform/db/Field.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>

namespace vorna::est03::errors {

namespace {

struct Column
{
    const char *field;
    const char *caption;
    int width; // pixels; 0 takes the rest of the grid
};

constexpr std::array kColumns{
    Column{"CODIGO_EMPRESA", "Empresa", 76}, Column{"DATA", "Data", 74},
    Column{"CHAVE", "Chave", 69},            Column{"ESPECIE", "Espécie", 126},
    Column{"DOCUMENTO", "Documento", 146},   Column{"DESCRICAO", "Descrição", 0},
};

} // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowTitle(QStringLiteral("Inconsistências Contábeis"));
    resize(885, 560);

    cxGrid1 = new QTableWidget(0, int(kColumns.size()), this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid1->verticalHeader()->hide();
    for (int c = 0; c < int(kColumns.size()); ++c) {
        cxGrid1->setHorizontalHeaderItem(c, new QTableWidgetItem(QString::fromUtf8(kColumns[size_t(c)].caption)));
        if (kColumns[size_t(c)].width > 0)
            cxGrid1->setColumnWidth(c, kColumns[size_t(c)].width);
    }
    cxGrid1->horizontalHeader()->setStretchLastSection(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(cxGrid1);

    Q_Inconsistencia.setSql({QStringLiteral("select i.*,"),
                             QStringLiteral("       substr(i.descricao_erro, 1, 250) descricao"),
                             QStringLiteral("  from vorna_fis.inconsistencia_contabilizacao i"),
                             QStringLiteral(" order by i.data, i.especie")});
    Q_Inconsistencia.afterOpen = [this](db::Query &) { Q_InconsistenciaAfterOpen(); };
    Q_Inconsistencia.open();
}

void TF_ProcessarContabilizacaoInconsistencia::Q_InconsistenciaAfterOpen()
{
    cxGrid1->setRowCount(Q_Inconsistencia.recordCount());
    int row = 0;
    for (Q_Inconsistencia.first(); !Q_Inconsistencia.eof(); Q_Inconsistencia.next(), ++row) {
        for (int c = 0; c < int(kColumns.size()); ++c) {
            const db::Field &field = Q_Inconsistencia.fieldByName(QString::fromUtf8(kColumns[size_t(c)].field));
            cxGrid1->setItem(row, c, new QTableWidgetItem(field.displayText()));
        }
    }
    Q_Inconsistencia.first();
}

} // namespace vorna::est03::errors
