#include "est03/frame/PrintForm5.h"

#include "est03/frame/Preview.h"
#include "platform/ui/LanguageDispatcher.h"
#include "platform/ui/LibraryApplication.h"
#include "platform/ui/SilentAbort.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorna::est03::frame {

namespace {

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
    return kTexts[(language >= 1 && language <= 3 ? language : 1) - 1];
}

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

// A filter of its own, so that a derived window's eventFilter sees only what it watches.
class TF_Print_Form5::KeyPreview : public QObject
{
public:
    explicit KeyPreview(TF_Print_Form5 &form) : m_form(form) {}
    bool eventFilter(QObject *watched, QEvent *event) override { return m_form.previewKey(watched, event); }

private:
    TF_Print_Form5 &m_form;
};

TF_Print_Form5::TF_Print_Form5(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("F_Print_Form5"));
    // Single border with the system menu only: no minimise or maximise box.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    QFont font(QStringLiteral("MS Sans Serif"), 8);
    font.setStyleHint(QFont::SansSerif);
    setFont(font);
    resize(481, 199);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel_ToolBar"));
    panel->setFixedHeight(37);
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);

    auto *top = new QWidget(panel);
    top->setObjectName(QStringLiteral("Panel_TopToolBar"));
    top->setFixedHeight(5);
    panelLayout->addWidget(top);

    auto *toolBar = new QWidget(panel);
    toolBar->setObjectName(QStringLiteral("ToolBar1"));
    toolBar->setFixedHeight(30);
    auto *buttons = new QHBoxLayout(toolBar);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    B_Visualiza = makeButton("B_Visualiza", toolBar);
    B_Imprime = makeButton("B_Imprime", toolBar);
    B_Exportar = makeButton("B_Exportar", toolBar);
    B_Envia = makeButton("B_Envia", toolBar);
    B_Sair = makeButton("B_Sair", toolBar);
    B_Exportar->setText(QStringLiteral("E&xportar"));
    B_Exportar->setToolTip(QStringLiteral("Exportar"));
    // Only a derived window shows these two.
    B_Exportar->hide();
    B_Envia->hide();
    for (QToolButton *b : {B_Visualiza, B_Imprime, B_Exportar, B_Envia, B_Sair})
        buttons->addWidget(b);
    auto *divider = new QFrame(toolBar);
    divider->setObjectName(QStringLiteral("ToolButton1"));
    divider->setFrameShape(QFrame::VLine);
    divider->setFixedWidth(8);
    buttons->addWidget(divider);
    buttons->addStretch();
    panelLayout->addWidget(toolBar);

    auto *bevel = new QFrame(panel);
    bevel->setObjectName(QStringLiteral("Bevel_Panel"));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFixedHeight(3);
    panelLayout->addWidget(bevel);
    outer->addWidget(panel);

    m_body = new QVBoxLayout;
    m_body->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(m_body, 1);

    connect(B_Sair, &QToolButton::clicked, this, ui::guard([this](bool) { B_SairClick(); }));
    ui::LanguageDispatcher::instance().registerComponent(this, [this](int language) { retranslate(language); });
    FormCreate();
}

TF_Print_Form5::~TF_Print_Form5()
{
    if (qApp && m_keyPreview)
        qApp->removeEventFilter(m_keyPreview.get());
}

QToolButton *TF_Print_Form5::makeButton(const char *name, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFixedSize(65, 26);
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    QFont bold = font();
    bold.setBold(true);
    b->setFont(bold);
    QPalette navy = b->palette();
    navy.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    b->setPalette(navy);
    return b;
}

// The guard wraps whatever handlers the derived window binds, now or later.
void TF_Print_Form5::FormCreate()
{
    QCoreApplication::processEvents();
    connect(B_Visualiza, &QToolButton::clicked, this, ui::guard([this](bool) { ExecutaVisualiza(); }));
    connect(B_Imprime, &QToolButton::clicked, this, ui::guard([this](bool) { ExecutaImprime(); }));
    BotaoClicado = false;
    // Key preview: the window sees a key before the control it is meant for.
    m_keyPreview = std::make_unique<KeyPreview>(*this);
    qApp->installEventFilter(m_keyPreview.get());
}

void TF_Print_Form5::setCommandHandlers(Handler visualiza, Handler imprime)
{
    EventoVisualizaFilho = std::move(visualiza);
    EventoImprimeFilho = std::move(imprime);
}

QString TF_Print_Form5::captionFor(int language) const
{
    return text(textsOf(language).caption);
}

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
}

void TF_Print_Form5::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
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

void TF_Print_Form5::runCommand(const Handler &kept, QObject *sender)
{
    // Taking the focus off the control being edited runs its exit check first; a check
    // that rejects the value gives the focus back to its control, and the command waits.
    if (QWidget *focused = QApplication::focusWidget(); focused && isAncestorOf(focused)) {
        focused->clearFocus();
        if (QWidget *back = QApplication::focusWidget(); back && isAncestorOf(back))
            ui::abortSilently();
    }
    if (BotaoClicado)
        ui::abortSilently(); // a second click while one runs is dropped without a word
    BotaoClicado = true;
    try {
        if (kept)
            kept(sender);
    } catch (...) {
        BotaoClicado = false;
        throw;
    }
    BotaoClicado = false;
}

bool TF_Print_Form5::previewKey(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto *key = static_cast<QKeyEvent *>(event);
        auto *target = static_cast<QWidget *>(watched);
        // A key a control passes on reaches its parents too: only its first receiver, the
        // focused control, counts.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier
            && target->window() == this && target == QApplication::focusWidget())
            return FormKeyPress(target);
    }
    return false;
}

bool TF_Print_Form5::FormKeyPress(QWidget *target)
{
    // A memo takes Enter as a new line.
    if (qobject_cast<QPlainTextEdit *>(target) || qobject_cast<QTextEdit *>(target))
        return false;
    // The viewport of a grid receives the keys of its view.
    if (target == this)
        return false;
    QWidget *grid = target;
    while (grid && !qobject_cast<QAbstractItemView *>(grid) && grid != this)
        grid = grid->parentWidget();
    if (auto *view = qobject_cast<QAbstractItemView *>(grid)) {
        const QModelIndex current = view->currentIndex();
        if (current.isValid() && view->model()) {
            const int columns = view->model()->columnCount(current.parent());
            const int next = columns ? (current.column() + 1) % columns : 0;
            view->setCurrentIndex(current.sibling(current.row(), next));
        }
        return false; // the grid gets the key as well
    }
    focusNextChild();
    return true;
}

void TF_Print_Form5::B_ConfiguraClick()
{
    if (!PrintDialog1Printer)
        PrintDialog1Printer = std::make_unique<QPrinter>();
    QPrintDialog dialog(PrintDialog1Printer.get(), this);
    dialog.setObjectName(QStringLiteral("PrintDialog1"));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.exec();
}

void TF_Print_Form5::Preview(QObject *, report::Report &report)
{
    std::unique_ptr<TF_Preview> preview(ui::LibraryApplication::instance().createOwnedWindow<TF_Preview>());
    preview->Execute(report);
}

} // namespace vorna::est03::frame
