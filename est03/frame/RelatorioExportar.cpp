/*
 * Lets the user save a query as a spreadsheet or a report as a PDF file, on top of the consult
 * window's toolbar. The caller sets Q_Registro and ppRelatorio, which stay the caller's property.
 * The browse button fills the path box through SaveDialog1; the save button then reads the path
 * and the format and hands the work to the export methods of a private TF_Print_Form5. The combo's
 * index links these steps: 0 is Excel and 1 is PDF.
 */
#include "est03/frame/RelatorioExportar.h"

#include "est03/frame/PrintForm5.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/LibraryApplication.h"
#include "platform/ui/SourceTexts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorna::est03::frame {

// The inner form is created without an owner, so the unique_ptr alone deletes it. It lives as long
// as the dialog, and so does the workbook it keeps between spreadsheet exports.
TF_RelatorioExportar::TF_RelatorioExportar(QWidget *owner)
    : TF_Consult_Form5(owner)
    , F_Print_Form5(std::make_unique<TF_Print_Form5>())
{
    setObjectName(QStringLiteral("F_RelatorioExportar"));
    ui::setSourceWindowTitle(this, "RelatorioExportar", QT_TRANSLATE_NOOP("RelatorioExportar", "Exportar"));
    resize(489, 168);
    // The inherited search button becomes the save button. Its click was connected in the base
    // constructor and reaches the override of B_LocalizaClick here, so no new connection is made;
    // a second one would export twice.
    ui::setSourceText(B_Localiza, "RelatorioExportar", QT_TRANSLATE_NOOP("RelatorioExportar", "&Salvar"));
    ui::setSourceToolTip(B_Localiza, "RelatorioExportar", QT_TRANSLATE_NOOP("RelatorioExportar", "Salvar"));
    // The base constructor has already hidden b_grafico, so hiding these two leaves just the exit
    // and save buttons.
    b_detalhe->hide();
    b_imprime->hide();

    auto *panel = new QWidget(this);
    auto *grid = new QGridLayout(panel);
    Label1 = new QLabel(panel);
    ui::setSourceText(Label1, "RelatorioExportar", QT_TRANSLATE_NOOP("RelatorioExportar", "Formato"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cxComboFormaExportar = new QComboBox(panel);
    cxComboFormaExportar->setObjectName(QStringLiteral("cxComboFormaExportar"));
    // The order of the items matters: b_arquivoClick and B_LocalizaClick test the index, not the
    // text.
    cxComboFormaExportar->addItems({QStringLiteral("Excel"), QStringLiteral("PDF")});
    cxComboFormaExportar->setFixedWidth(219);
    Label11 = new QLabel(panel);
    ui::setSourceText(Label11, "RelatorioExportar", QT_TRANSLATE_NOOP("RelatorioExportar", "Caminho"));
    Label11->setObjectName(QStringLiteral("Label11"));
    Label11->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caminho = new QLineEdit(panel);
    caminho->setObjectName(QStringLiteral("caminho"));
    caminho->setFixedWidth(331);
    b_arquivo = new QToolButton(panel);
    b_arquivo->setObjectName(QStringLiteral("b_arquivo"));
    b_arquivo->setText(QStringLiteral("..."));
    b_arquivo->setAutoRaise(true);
    b_arquivo->setFixedSize(20, 22);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(cxComboFormaExportar, 0, 1, Qt::AlignLeft);
    grid->addWidget(Label11, 1, 0);
    grid->addWidget(caminho, 1, 1);
    grid->addWidget(b_arquivo, 1, 2);
    grid->setColumnStretch(3, 1);
    bodyLayout()->addWidget(panel);
    bodyLayout()->addStretch();
    connect(b_arquivo, &QToolButton::clicked, this, ui::guard([this](bool) { b_arquivoClick(); }));

    // The save dialog proposes the extension of the chosen format.
    SaveDialog1 = [this](const QString &suffix) {
        QFileDialog dialog(this, windowTitle());
        dialog.setObjectName(QStringLiteral("SaveDialog1"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // Qt adds this suffix to a name typed without one: "vendas" comes back as "vendas.pdf"
        // when the format is PDF.
        dialog.setDefaultSuffix(suffix);
        dialog.setNameFilter(suffix == QLatin1String("pdf") ? QStringLiteral("PDF (*.pdf)")
                                                            : QStringLiteral("Excel (*.xlsx)"));
        // Cancelling gives an empty text, which b_arquivoClick takes as a sign to leave the typed
        // path alone.
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
                   ? dialog.selectedFiles().constFirst()
                   : QString();
    };
}

// Defined here because the header only forward-declares TF_Print_Form5, and the unique_ptr needs
// the full type to delete it.
TF_RelatorioExportar::~TF_RelatorioExportar() = default;

void TF_RelatorioExportar::FormShow()
{
    TF_Consult_Form5::FormShow();
    // Each show goes back to Excel, while the path typed earlier stays in its box.
    cxComboFormaExportar->setCurrentIndex(0);
}

void TF_RelatorioExportar::b_arquivoClick()
{
    const QString chosen = SaveDialog1(cxComboFormaExportar->currentIndex() == 1 ? QStringLiteral("pdf")
                                                                                 : QStringLiteral("xlsx"));
    if (!chosen.isEmpty())
        caminho->setText(chosen);
}

// Checks the path first, then exports by format; a format whose source pointer is null does
// nothing. For PDF the extension is added when it is not there: "vendas" becomes "vendas.pdf",
// while "vendas.PDF" is kept, as the comparison ignores case.
void TF_RelatorioExportar::B_LocalizaClick()
{
    // The base call comes first because it takes the focus off the active control, so that
    // control's exit check runs before the path is read.
    TF_Consult_Form5::B_LocalizaClick();
    const QString path = caminho->text();
    if (path.isEmpty()) {
        ui::showInformation(QCoreApplication::translate("RelatorioExportar", "Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"));
        caminho->setFocus();
        return;
    }
    if (cxComboFormaExportar->currentIndex() == 0) {
        if (Q_Registro)
            F_Print_Form5->exportar_excel2(*Q_Registro, path);
        return;
    }
    // A path that already names a PDF file is written as typed.
    if (ppRelatorio)
        F_Print_Form5->exportar_pdf(*ppRelatorio, path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)
                                                      ? path
                                                      : path + QStringLiteral(".pdf"));
}

} // namespace vorna::est03::frame
