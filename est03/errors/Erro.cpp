#include "est03/errors/Erro.h"

#include "est03/errors/ProcessarContabilizacaoInconsistencia.h"
#include "est03/shell/LibraryQuery.h"
#include "platform/db/Error.h"
#include "platform/db/Field.h"
#include "platform/db/sqlite/SqliteErrors.h"
#include "platform/ui/LanguageDispatcher.h"
#include "platform/ui/LibraryApplication.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QStringList>
#include <QStyle>

namespace vorna::est03::errors {

namespace {

const QString kMarcaContabilizacao = QStringLiteral("CTB_ONLINE");

// The dialog has no border of its own: the background draws a navy frame and band.
QPixmap drawBackground(QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    const QColor navy(0, 0, 128);
    p.fillRect(QRect(0, 0, 140, size.height()), QColor(225, 230, 245));
    p.setPen(QPen(navy, 2));
    p.drawRect(QRect(QPoint(1, 1), size - QSize(2, 2)));
    return pixmap;
}

// Runs an anonymous block made of lines joined without separators, destroying its query
// also when it fails.
void executaBloco(const QStringList &lines)
{
    shell::LibraryQuery query;
    query.setSqlText(lines.join(QString()));
    query.execSql();
}

// The database's wording of an error text; throws the database's error when it cannot.
QString mensagemErro(const QString &raw)
{
    shell::LibraryQuery query;
    query.setSqlText(QStringLiteral("select vorna.pkg_erro.mensagem_erro(:1) mensagem from dual"));
    query.paramByName(QStringLiteral("1")).setAsString(raw);
    query.open();
    return query.fieldByName(QStringLiteral("mensagem")).asString();
}

// The engine's result code an error carries; 0 for any other error.
int codigoDoBanco(const std::exception &error)
{
    const auto *database = dynamic_cast<const db::DbError *>(&error);
    return database ? database->code() : 0;
}

// Destroyed once the events already posted to it have run.
void release(QPointer<TF_ProcessarContabilizacaoInconsistencia> &window)
{
    if (window)
        window->deleteLater();
}

} // namespace

TF_Erro::TF_Erro(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    ui.setupUi(this);
    ui.Image1->setPixmap(drawBackground(size()));
    ui.Image2->setAlignment(Qt::AlignCenter);
    ui.Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addAction(ui.Copiarinformaestcnicas1);
    PopupMenu1->addAction(ui.Fechar1);
    // Enter closes the dialog wherever the focus is, with or without the menu.
    addActions({ui.Copiarinformaestcnicas1, ui.Fechar1});

    using ui::guard;
    connect(ui.Memo1, &QWidget::customContextMenuRequested, this,
            guard([this](const QPoint &at) { PopupMenu1->popup(ui.Memo1->mapToGlobal(at)); }));
    connect(ui.SpeedButton1, &QPushButton::clicked, this, guard([this](bool) { SpeedButton1Click(); }));
    connect(ui.Fechar1, &QAction::triggered, this, guard([this](bool) { SpeedButton1Click(); }));
    connect(ui.Copiarinformaestcnicas1, &QAction::triggered, this,
            guard([this](bool) { Copiarinformaestcnicas1Click(); }));
    // Made when the library loads, before the session's language is known.
    vorna::ui::LanguageDispatcher::instance().registerComponent(this, [this](int) { ui.retranslateUi(this); });
}

void TF_Erro::Translate(const std::exception &error)
{
    const QString raw = QString::fromUtf8(error.what());
    if (!raw.contains(kMarcaContabilizacao)) {
        ExibeMensagem(raw, codigoDoBanco(error));
        return;
    }
    try {
        ProcessaInconsistencias();
    } catch (const std::exception &failure) {
        ExibeMensagem(QString::fromUtf8(failure.what()), codigoDoBanco(failure));
    }
}

void TF_Erro::ExibeMensagem(const QString &raw, int codigo)
{
    sMensagemTecnica = raw;
    QString mensagem;
    try {
        mensagem = mensagemErro(raw);
    } catch (const std::exception &) {
        // The database cannot word it (it may be the database that is locked or gone): the
        // engine's own wording of its failure, else the text as it came.
        mensagem = db::sqlite::errorWordingOr(codigo, raw);
    }
    ui.Memo1->setPlainText(mensagem);
    exec();
}

// Records what the online accounting found, lists it when there is anything, and in every
// case resets the package and empties the table again.
void TF_Erro::ProcessaInconsistencias()
{
    executaBloco({QStringLiteral("BEGIN"),
                  QStringLiteral("  VORNA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;"),
                  QStringLiteral("END;")});
    const QStringList limpeza = {
        QStringLiteral("BEGIN"),
        QStringLiteral("  VORNA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;"),
        QStringLiteral("  DELETE VORNA_FIS.INCONSISTENCIA_CONTABILIZACAO;"), QStringLiteral("END;")};
    QPointer<TF_ProcessarContabilizacaoInconsistencia> window;
    try {
        window = ui::LibraryApplication::instance()
                     .createOwnedWindow<TF_ProcessarContabilizacaoInconsistencia>();
        window->Q_Inconsistencia.close();
        window->Q_Inconsistencia.open();
        if (!window->Q_Inconsistencia.isEmpty())
            window->exec();
    } catch (...) {
        release(window);
        executaBloco(limpeza);
        throw;
    }
    release(window);
    executaBloco(limpeza);
}

QString TF_Erro::informacoesTecnicas() const
{
    const QStringList linhas = {
        QCoreApplication::translate("F_Erro", "****** Mensagem Exibida ******"),
        ui.Memo1->toPlainText(),
        QString(),
        QCoreApplication::translate("F_Erro", "****** Mensagem Técnica ******"),
        sMensagemTecnica,
    };
    QString text;
    for (const QString &linha : linhas)
        text += QString(linha)
                    .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                    .replace(QLatin1Char('\n'), QStringLiteral("\r\n"))
                + QStringLiteral("\r\n");
    return text;
}

void TF_Erro::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (const QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
}

void TF_Erro::SpeedButton1Click()
{
    done(QDialog::Accepted);
}

void TF_Erro::Copiarinformaestcnicas1Click()
{
    QGuiApplication::clipboard()->setText(informacoesTecnicas());
}

} // namespace vorna::est03::errors
