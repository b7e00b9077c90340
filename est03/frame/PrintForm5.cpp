/*
 * Base window for printing, previewing and exporting a report. The constructor builds the tool bar
 * and registers the window for language changes; a derived window supplies the handlers for the
 * view and print buttons. Clicks on those two pass through one gate, which first lets the edited
 * field finish its check and then admits a single command at a time. The export methods ask before
 * overwriting where they are given a path to check, write the file, and report the outcome in a
 * message.
 */
#include "est03/frame/PrintForm5.h"

#include "est03/frame/FormParts.h"
#include "est03/frame/Preview.h"
#include "est03/frame/RelatorioExportar.h"
#include "est03/frame/RunProgress.h"
#include "est03/frame/SpreadsheetExport.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/LanguageDispatcher.h"
#include "platform/ui/LibraryApplication.h"
#include "platform/ui/SilentAbort.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QShowEvent>
#include <QToolButton>
#include <QUrl>

namespace vorna::est03::frame {

namespace {

// One language's captions and hints as UTF-8 literals, filled by position, so a new field needs a
// value at the same place in each row of the table.
struct Texts
{
    const char *caption;
    const char *visualiza, *imprime, *envia, *sair;
    const char *hintVisualiza, *hintImprime, *hintEnvia, *hintSair;
};

// Portuguese, Spanish, English. Exportar keeps its caption in every language.
const Texts kTexts[] = {
    {"Relatorio", "&Visualiza", "&Imprime", "&Envia", "&Sair", "Exibir o relatório em vídeo",
     "Imprimir o relatório", "Enviar E-mail", "Fechar a janela"},
    {"Reporte", "&Ver", "&Imprime", "&Envia", "&Salir", "Vea el informe en video", "Imprimir el informe",
     "Enviar correo", "Cierre la ventana"},
    {"Report", "&View", "&Print", "&Send", "E&xit", "View the report on video", "Print the report", "Send E-mail",
     "Close the window"},
};

const Texts &textsOf(int language)
{
    // Languages count from 1 and the table from 0: 3 picks the third row, while 0 or 7 falls back
    // to the first, Portuguese.
    return kTexts[(language >= 1 && language <= 3 ? language : 1) - 1];
}

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

TF_Print_Form5::TF_Print_Form5(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("F_Print_Form5"));
    // Single border with the system menu only: no minimise or maximise box.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    QFont font(QStringLiteral("MS Sans Serif"), 8);
    // Where that face is missing, one of Arial's metrics (as the report layouts use) keeps the
    // captions within the widths the windows give them.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    setFont(font);
    resize(481, 199);

    const ToolBarStrip strip = buildToolBarStrip(this);
    QWidget *toolBar = strip.buttons->parentWidget();
    B_Visualiza = makeToolButton(toolBar, "B_Visualiza");
    B_Imprime = makeToolButton(toolBar, "B_Imprime");
    B_Exportar = makeToolButton(toolBar, "B_Exportar");
    B_Envia = makeToolButton(toolBar, "B_Envia");
    B_Sair = makeToolButton(toolBar, "B_Sair");
    B_Exportar->setText(QStringLiteral("E&xportar"));
    B_Exportar->setToolTip(QStringLiteral("Exportar"));
    // Only a derived window shows these two.
    B_Exportar->hide();
    B_Envia->hide();
    // Counting from 0 puts these at the front of the strip's layout in the order listed, ahead of
    // anything already in it.
    int at = 0;
    for (QWidget *w : {static_cast<QWidget *>(B_Visualiza), static_cast<QWidget *>(B_Imprime),
                       static_cast<QWidget *>(B_Exportar), static_cast<QWidget *>(B_Envia),
                       static_cast<QWidget *>(B_Sair), makeToolDivider(toolBar, "ToolButton1")})
        strip.buttons->insertWidget(at++, w);
    m_body = strip.body;

    connect(B_Sair, &QToolButton::clicked, this, ui::guard([this](bool) { B_SairClick(); }));
    ui::LanguageDispatcher::instance().registerComponent(this, [this](int language) { retranslate(language); });
    FormCreate();
}

TF_Print_Form5::~TF_Print_Form5() = default;

// Inserts the button just before B_Sair, so calls for A and then B give A, B, B_Sair. The caption
// is left to the caller, since retranslate sets only the base window's own buttons.
QToolButton *TF_Print_Form5::addToolButton(const char *objectName)
{
    QWidget *toolBar = B_Sair->parentWidget();
    auto *row = qobject_cast<QBoxLayout *>(toolBar->layout());
    QToolButton *button = makeToolButton(toolBar, objectName);
    if (row)
        row->insertWidget(row->indexOf(B_Sair), button);
    return button;
}

// The guard wraps whatever handlers the derived window binds, now or later.
void TF_Print_Form5::FormCreate()
{
    // Events already queued are handled before the two command buttons are connected.
    QCoreApplication::processEvents();
    connect(B_Visualiza, &QToolButton::clicked, this, ui::guard([this](bool) { ExecutaVisualiza(); }));
    connect(B_Imprime, &QToolButton::clicked, this, ui::guard([this](bool) { ExecutaImprime(); }));
    BotaoClicado = false;
    m_keyPreview = new EnterAsTab(this);
}

void TF_Print_Form5::setKeyPreview(bool on)
{
    m_keyPreview->setActive(on);
}

bool TF_Print_Form5::keyPreview() const
{
    return m_keyPreview->isActive();
}

// The handlers are looked up at the click, not when the buttons are connected, so this can be
// called at any time after construction and replaces the earlier pair. An empty handler makes its
// button do nothing.
void TF_Print_Form5::setCommandHandlers(Handler visualiza, Handler imprime)
{
    EventoVisualizaFilho = std::move(visualiza);
    EventoImprimeFilho = std::move(imprime);
}

QString TF_Print_Form5::captionFor(int language) const
{
    return text(textsOf(language).caption);
}

// The base captions go first and retranslateForm last, so a derived window can override any of
// them as well as translate its own controls.
void TF_Print_Form5::retranslate(int language)
{
    const Texts &t = textsOf(language);
    setWindowTitle(captionFor(language));
    B_Visualiza->setText(text(t.visualiza));
    B_Imprime->setText(text(t.imprime));
    B_Envia->setText(text(t.envia));
    B_Sair->setText(text(t.sair));
    B_Visualiza->setToolTip(text(t.hintVisualiza));
    B_Imprime->setToolTip(text(t.hintImprime));
    B_Envia->setToolTip(text(t.hintEnvia));
    B_Sair->setToolTip(text(t.hintSair));
    retranslateForm(language);
}

void TF_Print_Form5::retranslateForm(int) {}

void TF_Print_Form5::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The window system showing it again (a restore from the task bar) is no new showing:
    // the start-up must not reset what the user set.
    if (event->spontaneous())
        return;
    centreOnScreen(this);
    // Runs again each time the program hides and reshows the window, not just the first time.
    ui::guarded([this] { FormShow(); });
}

void TF_Print_Form5::B_SairClick()
{
    close();
}

void TF_Print_Form5::ExecutaVisualiza()
{
    runCommand(EventoVisualizaFilho, B_Visualiza);
}

void TF_Print_Form5::ExecutaImprime()
{
    runCommand(EventoImprimeFilho, B_Imprime);
}

// Runs one command under the BotaoClicado flag. A handler may open a modal window or process
// events, and a click delivered meanwhile comes back in here before the first call has returned.
void TF_Print_Form5::runCommand(const Handler &kept, QObject *sender)
{
    // Taking the focus off the control being edited runs its exit check first; a check
    // that rejects the value gives the focus back to its control, and the command waits.
    if (!clearActiveControl(this))
        ui::abortSilently();
    if (BotaoClicado)
        ui::abortSilently(); // a second click while one runs is dropped without a word
    BotaoClicado = true;
    // The flag has to be cleared when the handler throws too, or each later click would be dropped
    // as a second one. The exception then goes on to the guard around the click.
    try {
        if (kept)
            kept(sender);
    } catch (...) {
        BotaoClicado = false;
        throw;
    }
    BotaoClicado = false;
}

void TF_Print_Form5::B_ConfiguraClick()
{
    // The printer is created on first use and kept in the window, so a later opening of the dialog
    // starts from the settings chosen before.
    if (!PrintDialog1Printer)
        PrintDialog1Printer = std::make_unique<QPrinter>();
    QPrintDialog dialog(PrintDialog1Printer.get(), this);
    dialog.setObjectName(QStringLiteral("PrintDialog1"));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.exec();
}

namespace {

const char *const kOverwrite =
    QT_TRANSLATE_NOOP("PrintForm5", "O Arquivo informado já existe. \nDeseja sobrescrever o arquivo existente?");

// The overwrite question; true to go on.
bool mayWrite(const QString &path)
{
    // The question appears only when the path exists; any answer other than Yes counts as a
    // refusal.
    return !QFileInfo::exists(path)
        || ui::dialogs().show(ui::MessageKind::Warning, QCoreApplication::translate("PrintForm5", kOverwrite),
                                  ui::MessageButtons::YesNo)
               == ui::MessageAnswer::Yes;
}

bool openWithDesktop(const QString &file)
{
    // soffice is tried only if the desktop refuses the file. True means that a program was asked
    // to start, not that the sheet was opened.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file))
        || QProcess::startDetached(QStringLiteral("soffice"), {QStringLiteral("--calc"), file});
}

} // namespace

// One opener shared by all windows; assigning through the reference changes it for each of them.
std::function<bool(const QString &)> &TF_Print_Form5::spreadsheetOpener()
{
    static std::function<bool(const QString &)> opener = openWithDesktop;
    return opener;
}

void TF_Print_Form5::exportar_excel2(db::Query &Q_Registro, const QString &caminho)
{
    try {
        // The namespace is spelled out to reach the free function; the bare name would find this
        // method first.
        frame::exportar_excel2(XLS, Q_Registro, caminho);
        // Still inside the try, so a standard exception from the question or from opening the
        // sheet ends in the same error message as a failed export.
        if (ui::dialogs().show(ui::MessageKind::Confirmation,
                               QCoreApplication::translate("PrintForm5", "Exportação concluída! \nDeseja visualizar a planilha?"),
                               ui::MessageButtons::YesNo, QCoreApplication::translate("PrintForm5", ".:: Processo Concluído ::."))
            == ui::MessageAnswer::Yes)
            AbrePlanilha(XLS.fileName());
    } catch (const std::exception &) {
        ui::showInformation(QCoreApplication::translate(
            "PrintForm5", "Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice."));
    }
}

void TF_Print_Form5::exportar_excel(db::Query &Q_Registro, const QString &caminho, int NumeroTotalColunas)
{
    if (!mayWrite(caminho))
        return;
    // Set only after the overwrite question, and restored on both the failing and the normal way
    // out, so that the success message appears with the usual cursor.
    setCursor(Qt::BusyCursor);
    try {
        frame::exportar_excel(Q_Registro, caminho, NumeroTotalColunas);
    } catch (...) {
        unsetCursor();
        throw;
    }
    unsetCursor();
    ui::showInformation(QCoreApplication::translate("PrintForm5", "Relatório exportado com sucesso"));
}

// Reached after the file has been written: a failure to open it only warns and leaves the export
// in place.
void TF_Print_Form5::AbrePlanilha(const QString &fileName)
{
    if (!spreadsheetOpener()(fileName))
        ui::dialogs().show(ui::MessageKind::Warning,
                           QCoreApplication::translate("PrintForm5", "Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\n"
                                                                     "Verifique se algum destes softwares estão instalado!"),
                           ui::MessageButtons::Ok, QCoreApplication::translate("PrintForm5", ".:: Advertência ::."));
}

void TF_Print_Form5::exportar_relatorio(db::Query &Q_Registro, report::Report &ppRelatorio, int NumeroTotalColunas)
{
    std::unique_ptr<TF_RelatorioExportar> dialog(
        ui::LibraryApplication::instance().createOwnedWindow<TF_RelatorioExportar>());
    // The dialog borrows the caller's query and report through plain pointers, set before exec. It
    // is destroyed on return, so both need to live only as long as this call.
    dialog->Q_Registro = &Q_Registro;
    dialog->ppRelatorio = &ppRelatorio;
    dialog->NumeroTotalColunas = NumeroTotalColunas;
    dialog->exec();
}

void TF_Print_Form5::exportar_pdf(report::Report &ppRelatorio, const QString &caminho)
{
    if (!mayWrite(caminho))
        return;
    // These settings must be in place before print starts. They stay on the report afterwards, so
    // code that prints the same object later has to choose its own device and dialog setting.
    ppRelatorio.setDeviceType(report::DeviceType::PDFFile);
    ppRelatorio.setTextFileName(caminho);
    ppRelatorio.setShowPrintDialog(false);
    // The control handed to print ties the report to the progress window. A false result ends here
    // without the success message.
    if (!runWithProgress(this, QCoreApplication::translate("PrintForm5", "Gravando o arquivo PDF…"),
                         [&](report::RunControl &control) { ppRelatorio.print(&control); }))
        return;
    ui::showInformation(QCoreApplication::translate("PrintForm5", "Relatório exportado com sucesso"));
}

void TF_Print_Form5::Preview(QObject *, report::Report &report)
{
    std::unique_ptr<TF_Preview> preview(ui::LibraryApplication::instance().createOwnedWindow<TF_Preview>());
    // Blocks until the preview closes, so the command flag stays set for that whole time when this
    // is called from a handler.
    preview->Execute(report);
}

} // namespace vorna::est03::frame
