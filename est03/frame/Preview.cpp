#include "est03/frame/Preview.h"

#include "est03/frame/RunProgress.h"
#include "platform/text/Formats.h"
#include "platform/report/BackgroundRun.h"
#include "platform/report/Report.h"
#include "platform/report/view/Printing.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/LanguageDispatcher.h"
#include "platform/ui/LibraryApplication.h"

#include <QCoreApplication>
#include <QDir>
#include <QInputDialog>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>

#include <algorithm>

namespace vorna::est03::frame {

namespace {

// One step of the page box's keyboard paging is the scroll bar's own increment.
constexpr int kPageKeySteps = 10;

enum class Glyph { First, Prior, Next, Last, Print };

// The toolbar glyphs, drawn rather than shipped as images so they stay sharp at any size.
QIcon drawGlyph(Glyph glyph)
{
    constexpr int kSize = 32;
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QColor ink(20, 40, 110);
    p.setBrush(ink);
    auto triangle = [&](double tipX, double baseX) {
        QPainterPath path;
        path.moveTo(tipX, 16);
        path.lineTo(baseX, 6);
        path.lineTo(baseX, 26);
        path.closeSubpath();
        p.drawPath(path);
    };
    switch (glyph) {
    case Glyph::First:
        p.drawRect(QRectF(7, 6, 3, 20));
        triangle(11, 24);
        break;
    case Glyph::Prior:
        triangle(9, 22);
        break;
    case Glyph::Next:
        triangle(23, 10);
        break;
    case Glyph::Last:
        triangle(21, 8);
        p.drawRect(QRectF(22, 6, 3, 20));
        break;
    case Glyph::Print:
        p.setPen(QPen(ink, 1.5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 3, 14, 10));    // paper going in
        p.setBrush(QColor(150, 160, 180));
        p.drawRoundedRect(QRectF(3, 12, 26, 12), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(8, 20, 16, 9));    // the printed sheet
        p.drawLine(QPointF(11, 24), QPointF(21, 24));
        break;
    }
    return QIcon(pixmap);
}

// Gives a control of fixed width the width it needs, never less than designed, and its
// panel the same amount more than the panel's design.
void widenInPanel(QWidget *control, int controlDesign, QWidget *panel, int panelDesign,
                  int needed)
{
    const int width = std::max(controlDesign, needed);
    control->setFixedWidth(width);
    panel->setFixedWidth(panelDesign + width - controlDesign);
}

} // namespace

TF_Preview::TF_Preview(QWidget *owner)
    : QDialog(owner)
{
    ui.setupUi(this);
    ui.B_Sair->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    ui.B_Imprime->setIcon(drawGlyph(Glyph::Print));
    ui.SpeedButton3->setIcon(drawGlyph(Glyph::First));
    ui.SpeedButton4->setIcon(drawGlyph(Glyph::Prior));
    ui.SpeedButton5->setIcon(drawGlyph(Glyph::Next));
    ui.SpeedButton6->setIcon(drawGlyph(Glyph::Last));
    ui.B_Cancelar->setIcon(style()->standardIcon(QStyle::SP_BrowserStop));
    for (QToolButton *button : {ui.B_Sair, ui.B_Imprime, ui.B_Cancelar})
        button->setIconSize(QSize(24, 24));
    // Only while a run goes on.
    ui.B_Cancelar->hide();

    // The designed widths were measured in another font: the controls grow to show their
    // texts whole, the zoom list its longest item and the page box the last page.
    m_pageBoxWidth = ui.NumEdit1->minimumWidth();
    m_pagePanelWidth = ui.Panel2->minimumWidth();
    widenInPanel(ui.AdrockComboBox1, ui.AdrockComboBox1->minimumWidth(), ui.Panel3,
                 ui.Panel3->minimumWidth(), ui.AdrockComboBox1->sizeHint().width());

    auto *exportMenu = new QMenu(this);
    exportMenu->setObjectName(QStringLiteral("MenuExportar"));
    exportMenu->addAction(ui.ExportarPdf1);
    exportMenu->addAction(ui.ExportarExcel1);
    ui.B_Exportar->setMenu(exportMenu);
    ui.B_Exportar->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    ui.B_Exportar->setIconSize(QSize(24, 24));
    // Shown once the owner says what it writes (setExports).
    ui.B_Exportar->hide();
    ui.ExportarPdf1->setVisible(false);
    ui.ExportarExcel1->setVisible(false);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addAction(ui.Imprime1);
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(ui.IrParaPagina1);
    PopupMenu1->addAction(ui.Zoom1);
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(ui.Sair1);
    // The shortcuts work anywhere in the window, with or without the menu.
    addActions({ui.Imprime1, ui.IrParaPagina1, ui.Zoom1, ui.Sair1, ui.Localizar1,
                ui.LocalizarProxima1, ui.ExportarPdf1, ui.ExportarExcel1});

    // The page box has the focus when the window shows; its entering generates the pages.
    ui.NumEdit1->setFocus();
    connectHandlers();
}

TF_Preview::~TF_Preview() = default;

void TF_Preview::connectHandlers()
{
    using ui::guard;
    connect(this, &QWidget::customContextMenuRequested, this,
            guard([this](const QPoint &at) { PopupMenu1->popup(mapToGlobal(at)); }));
    connect(ui.B_Sair, &QToolButton::clicked, this, guard([this](bool) { B_SairClick(); }));
    connect(ui.B_Imprime, &QToolButton::clicked, this, guard([this](bool) { B_ImprimeClick(); }));
    connect(ui.B_Cancelar, &QToolButton::clicked, this, guard([this](bool) {
                if (m_run)
                    m_run->cancel();
            }));
    connect(ui.SpeedButton3, &QToolButton::clicked, this, guard([this](bool) { SpeedButton3Click(); }));
    connect(ui.SpeedButton4, &QToolButton::clicked, this, guard([this](bool) { SpeedButton4Click(); }));
    connect(ui.SpeedButton5, &QToolButton::clicked, this, guard([this](bool) { SpeedButton5Click(); }));
    connect(ui.SpeedButton6, &QToolButton::clicked, this, guard([this](bool) { SpeedButton6Click(); }));
    connect(ui.ppViewer1, &report::PageViewer::pageChanged, this,
            guard([this](int) { ppViewer1PageChange(); }));
    connect(ui.ppViewer1, &report::PageViewer::statusChanged, this,
            guard([this](const QString &) { ppViewer1StatusChange(); }));
    connect(ui.NumEdit1, &ui::controls::TNumEdit::entered, this, guard([this] { NumEdit1Enter(); }));
    connect(ui.NumEdit1, &ui::controls::TNumEdit::exited, this, guard([this] { NumEdit1Exit(); }));
    connect(ui.NumEdit1, &ui::controls::TNumEdit::keyDown, this,
            guard([this](int key, Qt::KeyboardModifiers modifiers) { NumEdit1KeyDown(key, modifiers); }));
    // Only a choice of the user applies a zoom; setting the item from code does not.
    connect(ui.AdrockComboBox1, &QComboBox::activated, this,
            guard([this](int) { AdrockComboBox1Change(); }));

    connect(ui.Imprime1, &QAction::triggered, this, guard([this](bool) { ui.B_Imprime->click(); }));
    connect(ui.IrParaPagina1, &QAction::triggered, this, guard([this](bool) { ui.NumEdit1->setFocus(); }));
    connect(ui.Zoom1, &QAction::triggered, this, guard([this](bool) { ui.AdrockComboBox1->setFocus(); }));
    connect(ui.Sair1, &QAction::triggered, this, guard([this](bool) { ui.B_Sair->click(); }));
    connect(ui.ExportarPdf1, &QAction::triggered, this, guard([this](bool) { exportar(ExportKind::Pdf); }));
    connect(ui.ExportarExcel1, &QAction::triggered, this,
            guard([this](bool) { exportar(ExportKind::Workbook); }));
    connect(ui.Localizar1, &QAction::triggered, this, guard([this](bool) { LocalizarClick(); }));
    connect(ui.LocalizarProxima1, &QAction::triggered, this,
            guard([this](bool) { LocalizarProximaClick(); }));
}

void TF_Preview::setExports(PreviewExports exports)
{
    m_exports = std::move(exports);
    // The right-click menu carries them after Imprime once there is something to export.
    const QList<QAction *> menu = PopupMenu1->actions();
    if ((m_exports.writePdf || m_exports.writeWorkbook) && !menu.contains(ui.ExportarPdf1))
        PopupMenu1->insertActions(menu.value(menu.indexOf(ui.Imprime1) + 1), {ui.ExportarPdf1, ui.ExportarExcel1});
    ui.ExportarPdf1->setVisible(bool(m_exports.writePdf));
    ui.ExportarExcel1->setVisible(bool(m_exports.writeWorkbook));
    ui.B_Exportar->setVisible(m_exports.writePdf || m_exports.writeWorkbook);
}

void TF_Preview::Execute(report::Report &report)
{
    m_report = &report;
    m_run = nullptr;
    ui.ppViewer1->setDocument(nullptr);
    setWindowState(windowState() | Qt::WindowMaximized);
    exec();
}

void TF_Preview::Execute(report::BackgroundRun &run, const QString &documentName, bool allowPrintToFile)
{
    m_report = nullptr;
    m_run = &run;
    m_documentName = documentName;
    m_allowPrintToFile = allowPrintToFile;
    using ui::guard;
    const QList<QMetaObject::Connection> connections{
        connect(&run, &report::BackgroundRun::pageCountChanged, this, guard([this](int) { runPagesChanged(); })),
        connect(&run, &report::BackgroundRun::finished, this, guard([this] { runEnded(); })),
        connect(&run, &report::BackgroundRun::cancelled, this, guard([this] { runEnded(); })),
        connect(&run, &report::BackgroundRun::failed, this, guard([this](const QString &) {
                    runEnded();
                    if (m_run)
                        std::rethrow_exception(m_run->error());
                })),
    };
    ui.ppViewer1->setDocument(&run.pages());
    showRunning(run.running());
    setWindowState(windowState() | Qt::WindowMaximized);
    exec();
    for (const QMetaObject::Connection &connection : connections)
        disconnect(connection);
    ui.ppViewer1->setDocument(nullptr);
    m_run = nullptr;
}

bool TF_Preview::runGoesOn() const
{
    return m_run && m_run->running();
}

// The page shown stays; the page box follows only when there was none to show before, so
// a number being typed there is not overwritten as pages come.
void TF_Preview::runPagesChanged()
{
    if (!m_run)
        return;
    // The viewer reads the pages made as they grow: the page shown is the box's when the box
    // has named one.
    const int shown = int(ui.NumEdit1->value());
    ui.ppViewer1->documentChanged();
    if (ui.ppViewer1->absolutePageNo() != shown && shown == 0)
        ppViewer1PageChange();
    else
        fitPageBox();
    ppViewer1StatusChange();
}

// The final page counts are in: the page shown is painted again with them.
void TF_Preview::runEnded()
{
    if (!m_run)
        return;
    showRunning(false);
    Executed = m_run->state() == report::BackgroundRun::State::Finished;
    runPagesChanged();
}

void TF_Preview::showRunning(bool running)
{
    ui.B_Cancelar->setVisible(running);
    ui.B_Cancelar->setEnabled(running);
    // Printing and exporting wait for the last page.
    for (QWidget *button : {static_cast<QWidget *>(ui.B_Imprime), static_cast<QWidget *>(ui.B_Exportar)})
        button->setEnabled(!running);
    for (QAction *action : {ui.Imprime1, ui.ExportarPdf1, ui.ExportarExcel1})
        action->setEnabled(!running);
    if (running)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

void TF_Preview::done(int result)
{
    if (runGoesOn()) {
        m_run->cancel();
        m_run->wait();
        showRunning(false);
    }
    QDialog::done(result);
}

QPrinter &TF_Preview::printer()
{
    if (!m_printer)
        m_printer = report::newReportPrinter();
    return *m_printer;
}

void TF_Preview::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        ui::guarded([this] { FormShow(); });
}

void TF_Preview::FormShow()
{
    Executed = m_run && m_run->state() == report::BackgroundRun::State::Finished;
    // The viewer starts at page width: the list only shows it.
    ui.AdrockComboBox1->setCurrentIndex(0);
}

void TF_Preview::B_SairClick()
{
    close();
}

// Printing waits for the run's end (the button is off until then): the print dialog's page
// range needs the final count, and the pages their final page counts.
void TF_Preview::B_ImprimeClick()
{
    if (m_run) {
        if (m_run->running())
            return;
        const report::PageSource &pages = m_run->pages();
        printer().setDocName(m_exports.fileBase.isEmpty() ? m_documentName : m_exports.fileBase);
        if (!report::choosePrinter(printer(), pages.pageCount(), m_allowPrintToFile, this,
                                   proposedFile(QStringLiteral("pdf"))))
            return;
        if (printer().outputFormat() == QPrinter::PdfFormat && !printer().outputFileName().isEmpty())
            rememberExportFolder(printer().outputFileName());
        runWithProgress(this, QCoreApplication::translate("RunProgress", "Imprimindo…"),
                        [&](report::RunControl &control) { report::paintPages(pages, printer(), &control); });
    } else if (m_report) {
        printWithProgress(this, *m_report, printer(), true);
    }
}

QString TF_Preview::proposedFile(const QString &suffix) const
{
    if (m_exports.fileBase.isEmpty())
        return {};
    return QDir(lastExportFolder()).filePath(m_exports.fileBase + u'.' + suffix);
}

void TF_Preview::exportar(ExportKind kind)
{
    const bool pdf = kind == ExportKind::Pdf;
    const auto &write = pdf ? m_exports.writePdf : m_exports.writeWorkbook;
    if (!write || runGoesOn())
        return;
    const QString suffix = pdf ? QStringLiteral("pdf") : QStringLiteral("xlsx");
    const QString path = saveFileChooser()(this, ui.B_Exportar->toolTip(), proposedFile(suffix),
                                           pdf ? QStringLiteral("PDF (*.pdf)") : QStringLiteral("Excel (*.xlsx)"));
    if (path.isEmpty())
        return;
    rememberExportFolder(path);
    const bool written = runWithProgress(this, pdf ? QCoreApplication::translate("Preview", "Gravando o arquivo PDF…")
                                                   : QCoreApplication::translate("Preview", "Gravando a planilha…"),
                                         [&](report::RunControl &control) { write(path, control); });
    if (written)
        ui.L_Status->setText(QCoreApplication::translate("Preview", "Arquivo gravado: %1").arg(QDir::toNativeSeparators(path)));
}

void TF_Preview::SpeedButton3Click()
{
    ui.ppViewer1->firstPage();
}

void TF_Preview::SpeedButton4Click()
{
    ui.ppViewer1->priorPage();
}

void TF_Preview::SpeedButton5Click()
{
    ui.ppViewer1->nextPage();
}

void TF_Preview::SpeedButton6Click()
{
    ui.ppViewer1->lastPage();
}

void TF_Preview::ppViewer1PageChange()
{
    fitPageBox();
    ui.NumEdit1->setValue(ui.ppViewer1->absolutePageNo());
}

void TF_Preview::fitPageBox()
{
    widenInPanel(ui.NumEdit1, m_pageBoxWidth, ui.Panel2, m_pagePanelWidth,
                 ui.NumEdit1->widthFor(ui.ppViewer1->pageCount()));
}

// While the run goes on the count is of the pages made so far, and says so.
void TF_Preview::ppViewer1StatusChange()
{
    if (runGoesOn() && ui.ppViewer1->pageCount() > 0)
        ui.L_Status->setText(QCoreApplication::translate("F_Preview", "Página %1 de %2…")
                                 .arg(ui.ppViewer1->absolutePageNo())
                                 .arg(ui.ppViewer1->pageCount()));
    else
        ui.L_Status->setText(ui.ppViewer1->status());
}

void TF_Preview::NumEdit1Enter()
{
    if (Executed || !m_report)
        return;
    ui.ppViewer1->setDocument(&m_report->generatePages());
    Executed = true;
}

void TF_Preview::NumEdit1Exit()
{
    // A value that does not read back as a whole number, or one beyond the range of a page
    // number, fails as a conversion error.
    ui.ppViewer1->gotoPage(text::strToInt32(text::floatToStr(ui.NumEdit1->value())));
    // A number the viewer clamps to the page it already shows (28 of 8 on page 8, -3 on
    // page 1) changes no page, so no page change rewrites the box: rewrite it here.
    ppViewer1PageChange();
}

void TF_Preview::NumEdit1KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    QScrollBar *vertical = ui.ppViewer1->verticalScrollBar();
    QScrollBar *horizontal = ui.ppViewer1->horizontalScrollBar();
    const bool ctrlAlone = (modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        NumEdit1Exit();
        break;
    case Qt::Key_PageDown:
        if (vertical->value() == vertical->maximum()) {
            ui.ppViewer1->nextPage();
            vertical->setValue(0);
        } else {
            vertical->setValue(vertical->value() + kPageKeySteps * vertical->singleStep());
        }
        break;
    case Qt::Key_PageUp:
        if (vertical->value() == 0) {
            ui.ppViewer1->priorPage();
            vertical->setValue(vertical->maximum());
        } else {
            vertical->setValue(vertical->value() - kPageKeySteps * vertical->singleStep());
        }
        break;
    case Qt::Key_Home:
        if (ctrlAlone)
            ui.ppViewer1->firstPage();
        else
            vertical->setValue(0);
        break;
    case Qt::Key_End:
        if (ctrlAlone)
            ui.ppViewer1->lastPage();
        else
            vertical->setValue(vertical->maximum());
        break;
    case Qt::Key_Up:
        vertical->setValue(vertical->value() - vertical->singleStep());
        break;
    case Qt::Key_Down:
        vertical->setValue(vertical->value() + vertical->singleStep());
        break;
    case Qt::Key_Left:
        horizontal->setValue(horizontal->value() - horizontal->singleStep());
        break;
    case Qt::Key_Right:
        horizontal->setValue(horizontal->value() + horizontal->singleStep());
        break;
    default:
        break;
    }
}

void TF_Preview::AdrockComboBox1Change()
{
    using Zoom = report::PageViewer::ZoomSetting;
    const QString item = ui.AdrockComboBox1->currentText();
    if (item == QCoreApplication::translate("F_Preview", "Largura da Página"))
        ui.ppViewer1->setZoomSetting(Zoom::PageWidth);
    else if (item == QCoreApplication::translate("F_Preview", "Página Inteira"))
        ui.ppViewer1->setZoomSetting(Zoom::WholePage);
    else if (item == QCoreApplication::translate("F_Preview", "Tamanho Normal"))
        ui.ppViewer1->setZoomPercentage(100);
    else if (item.endsWith(u'%'))
        ui.ppViewer1->setZoomPercentage(item.chopped(1).toInt());
    ui.NumEdit1->setFocus();
}

namespace {

// The find dialog's texts in the library's language (Portuguese, Spanish, English).
struct FindTexts
{
    const char *title;
    const char *label;
    const char *notFound;
};

const FindTexts &findTexts()
{
    static const FindTexts texts[] = {
        {"Localizar", "Texto a localizar:", "Texto não encontrado: \"%1\"."},
        {"Buscar", "Texto a buscar:", "Texto no encontrado: \"%1\"."},
        {"Find", "Text to find:", "Text not found: \"%1\"."},
    };
    const int language = ui::LanguageDispatcher::instance().activeLanguage();
    return texts[(language >= 1 && language <= 3 ? language : 1) - 1];
}

} // namespace

void TF_Preview::LocalizarClick()
{
    QInputDialog dialog(this);
    dialog.setObjectName(QStringLiteral("F_Localizar"));
    dialog.setWindowTitle(QString::fromUtf8(findTexts().title));
    dialog.setLabelText(QString::fromUtf8(findTexts().label));
    dialog.setTextValue(m_findText);
    if (dialog.exec() != QDialog::Accepted || dialog.textValue().isEmpty())
        return;
    findText(dialog.textValue());
}

void TF_Preview::LocalizarProximaClick()
{
    if (m_findText.isEmpty())
        LocalizarClick();
    else
        findText(m_findText);
}

void TF_Preview::findText(const QString &text)
{
    m_findText = text;
    if (!ui.ppViewer1->findNext(text))
        ui::showInformation(QString::fromUtf8(findTexts().notFound).arg(text));
}

} // namespace vorna::est03::frame
