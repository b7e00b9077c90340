/*
 * Lists the recorded accounting inconsistencies in a grid and prints them through a report, both
 * built on one query. The constructor sets up the grid, the total label and the report before it
 * opens the query, because every open runs a hook that refills the grid and the total. The column
 * table drives both the grid's headers and the fields read for each row. Printing starts at the
 * toolbar button and passes through the report's beforePrint hook, which fills in the company and
 * period texts prepared during construction.
 */
#include "est03/errors/ProcessarContabilizacaoInconsistencia.h"

#include "est03/frame/FormParts.h"
#include "est03/shell/LibraryState.h"
#include "est03/shell/Translations.h"
#include "est03/shell/UVorna.h"
#include "platform/db/Field.h"
#include "platform/report/Elements.h"
#include "platform/report/query/QueryCursor.h"
#include "platform/report/Report.h"
#include "platform/text/DisplayFormat.h"
#include "platform/text/Formats.h"
#include "platform/ui/LibraryApplication.h"
#include "platform/ui/SourceTexts.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QToolButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>

namespace vorna::est03::errors {

namespace {

// One grid column: the query field it reads, its untranslated caption and its width.
struct Column
{
    const char *field;
    const char *caption;
    int width; // pixels; 0 takes the rest of the grid
};

// Array order is grid order. The one zero width must stay last, because only the last section
// stretches: the others take 76 + 74 + 69 + 126 + 146 = 491 pixels, and the description gets what
// is left of the grid.
constexpr std::array kColumns{
    Column{"CODIGO_EMPRESA", QT_TRANSLATE_NOOP("Inconsistencias", "Empresa"), 76}, Column{"DATA", QT_TRANSLATE_NOOP("Inconsistencias", "Data"), 74},
    Column{"CHAVE", QT_TRANSLATE_NOOP("Inconsistencias", "Chave"), 69}, Column{"ESPECIE", QT_TRANSLATE_NOOP("Inconsistencias", "Espécie"), 126},
    Column{"DOCUMENTO", QT_TRANSLATE_NOOP("Inconsistencias", "Documento"), 146}, Column{"DESCRICAO", QT_TRANSLATE_NOOP("Inconsistencias", "Descrição"), 0},
};

} // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget *owner)
    : frame::TF_Single_Form5(owner)
{
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    ui::setSourceWindowTitle(this, "Inconsistencias", QT_TRANSLATE_NOOP("Inconsistencias", "Inconsistências Contábeis"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinMaxButtonsHint);
    resize(885, 560);

    addToolWidget(frame::makeToolDivider(this, "ToolButton1"));
    B_Imprime = frame::makeToolButton(this, "B_Imprime");
    ui::setSourceText(B_Imprime, "Inconsistencias", QT_TRANSLATE_NOOP("Inconsistencias", "&Imprime"));
    ui::setSourceToolTip(B_Imprime, "Inconsistencias", QT_TRANSLATE_NOOP("Inconsistencias", "Imprimir o relatório"));
    addToolWidget(B_Imprime);
    connect(B_Imprime, &QToolButton::clicked, this, ui::guard([this](bool) { B_ImprimeClick(); }));

    cxGrid1 = new QTableWidget(0, int(kColumns.size()), this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid1->verticalHeader()->hide();
    for (int c = 0; c < int(kColumns.size()); ++c) {
        // The table holds the caption only marked for translation; the lookup happens here, in the
        // same "Inconsistencias" context, or it would find nothing.
        auto *title = new QTableWidgetItem(QCoreApplication::translate("Inconsistencias", kColumns[size_t(c)].caption));
        title->setTextAlignment(Qt::AlignCenter);
        cxGrid1->setHorizontalHeaderItem(c, title);
        if (kColumns[size_t(c)].width > 0)
            cxGrid1->setColumnWidth(c, kColumns[size_t(c)].width);
    }
    cxGrid1->horizontalHeader()->setStretchLastSection(true);
    bodyLayout()->addWidget(cxGrid1);
    // The grid's footer: the row count under the company column.
    m_total = new QLabel(this);
    m_total->setObjectName(QStringLiteral("cxGrid1Total"));
    bodyLayout()->addWidget(m_total);

    m_relatorio = std::make_unique<report::Report>(QStringLiteral(":/est03/errors/layouts/inconsistencias.xml"),
                                                  shell::layoutText);
    m_relatorio->formats = shell::libraryFormats();
    // "Emissão" prints the database's day, as the period above it does.
    m_relatorio->clock = [] { return shell::DataHoraServidor(); };
    m_relatorio->setPipeline(QStringLiteral("Q_Relatorio"), std::make_unique<report::QueryCursor>(Q_Inconsistencia));
    m_relatorio->beforePrint = [this] { RelatorioBeforePrint(); };

    // DESCRICAO is an alias made here, the first 250 characters of descricao_erro: a text of 400
    // characters shows its first 250, a shorter one shows whole. The grid looks the field up by
    // this alias, so the two names must change together.
    Q_Inconsistencia.setSql({QStringLiteral("select i.*,"),
                             QStringLiteral("       substr(i.descricao_erro, 1, 250) descricao"),
                             QStringLiteral("  from vorna_fis.inconsistencia_contabilizacao i"),
                             QStringLiteral(" order by i.data, i.especie")});
    // Set before the open below, which is what fills the grid for the first time.
    Q_Inconsistencia.afterOpen = [this](db::Query &) { Q_InconsistenciaAfterOpen(); };
    FormCreate();
    Q_Inconsistencia.open();
}

// Defined here because the header only forward-declares report::Report, and unique_ptr needs the
// complete type to delete it. Members are destroyed in reverse order, so the report goes before
// the query its cursor was built on.
TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() = default;

void TF_ProcessarContabilizacaoInconsistencia::FormCreate()
{
    // No company (zero or less) reads "<Todas>".
    sEmpresaContabil = shell::NomeEmpresa(shell::EmpresaAtual().toDouble());
    const text::FormatSettings &formats = shell::libraryFormats();
    const QString from = text::dateToStr(shell::DataHoraServidor(), formats);
    // Both ends take the server's current date, so the header names a single day, for example
    // "05/03/2024 a 05/03/2024" under a day-first format.
    sPeriodoContabil = from + QStringLiteral(" a ") + text::dateToStr(shell::DataHoraServidor(), formats);
}

// Runs again on each reopen, so it must replace whatever an earlier open left: setItem deletes the
// item previously in a cell. With no rows the grid is emptied and the total shows 0.
void TF_ProcessarContabilizacaoInconsistencia::Q_InconsistenciaAfterOpen()
{
    // Sized before the loop, since a table widget does not take items for rows it lacks; a smaller
    // count also drops the surplus rows of the previous open.
    cxGrid1->setRowCount(Q_Inconsistencia.recordCount());
    int row = 0;
    for (Q_Inconsistencia.first(); !Q_Inconsistencia.eof(); Q_Inconsistencia.next(), ++row) {
        for (int c = 0; c < int(kColumns.size()); ++c) {
            const db::Field &field = Q_Inconsistencia.fieldByName(QString::fromUtf8(kColumns[size_t(c)].field));
            cxGrid1->setItem(row, c, new QTableWidgetItem(field.displayText()));
        }
    }
    // The loop leaves the query past its last row; this puts it back on the first for whoever
    // reads it next.
    Q_Inconsistencia.first();
    // The format groups thousands: 1234 reads "1.234" where the settings use a dot as separator.
    m_total->setText(QCoreApplication::translate("Inconsistencias", "Total:") + text::formatFloat(QStringLiteral("#,0"), Q_Inconsistencia.recordCount(),
                                                                  shell::libraryFormats()));
}

// Copies the texts at print time, so a change to either public string after construction still
// reaches the next printout. Both names must exist as labels in the layout.
void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint()
{
    m_relatorio->element<report::Label>(QStringLiteral("pplbEmpresa")).setText(sEmpresaContabil);
    m_relatorio->element<report::Label>(QStringLiteral("pplbPeriodo")).setText(sPeriodoContabil);
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick()
{
    m_relatorio->setDeviceType(report::DeviceType::Printer);
    m_relatorio->print();
}

} // namespace vorna::est03::errors
