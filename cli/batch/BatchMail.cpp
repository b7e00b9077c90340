/*
 * Mails the files of a batch report, in three steps that the caller takes in order. batchMailer
 * checks the installation's mail settings and gives a sender and server, or a problem text.
 * batchMailMessage needs that mailer for the From address and builds subject, body and attachments
 * from the report. sendBatchMail then sends the message and gives back an empty text on success.
 * Problems come back as text for the user, not as exceptions thrown here.
 */
#include "cli/batch/BatchMail.h"

#include "cli/batch/BatchOptions.h"
#include "platform/mail/MailAddress.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace vorna::cli {

namespace {

// "[mail] server= in FILE or VORNA_MAIL_SERVER": where a value is set.
QString whereToSet(const char *key, const char *variable)
{
    return QCoreApplication::translate("BatchMail", "[mail] %1= em %2 ou %3")
        .arg(QLatin1String(key), est03::shell::InstallationSettings::defaultPath(), QLatin1String(variable));
}

} // namespace

// Stops at the first fault, so one problem is told at a time. problem must point to a string; it
// is written on refusal alone, so the caller tests the returned optional and not the text.
std::optional<BatchMailer> batchMailer(const est03::shell::InstallationSettings &settings, QString *problem)
{
    const est03::shell::MailSettings &m = settings.mail;
    const auto refuse = [problem](const QString &why) {
        *problem = QCoreApplication::translate("BatchMail", "e-mail não enviado: %1").arg(why);
        return std::nullopt;
    };
    // Comes before the fields, so that a problem with the settings file is not told as a missing
    // server.
    if (!settings.fileProblem.isEmpty())
        return refuse(settings.fileProblem);
    if (m.server.trimmed().isEmpty())
        return refuse(QCoreApplication::translate("BatchMail", "informe o servidor: %1")
                          .arg(whereToSet("server", "VORNA_MAIL_SERVER")));
    if (m.from.trimmed().isEmpty())
        return refuse(QCoreApplication::translate("BatchMail", "informe o remetente: %1")
                          .arg(whereToSet("from", "VORNA_MAIL_FROM")));
    if (!mail::isPlainAddress(m.from.trimmed()))
        return refuse(QCoreApplication::translate("BatchMail", "remetente inválido (local@domínio): \"%1\"; %2")
                          .arg(m.from, whereToSet("from", "VORNA_MAIL_FROM")));
    BatchMailer mailer;
    mailer.from = m.from.trimmed();
    mail::SmtpServer &s = mailer.server;
    s.host = m.server.trimmed();
    // An empty mode means starttls. A mode that tlsModeNamed does not know is refused instead of
    // falling back, so a misspelt "ssl" does not quietly change how the connection is made.
    const std::optional<mail::TlsMode> tls = mail::tlsModeNamed(m.tls.isEmpty() ? QStringLiteral("starttls") : m.tls);
    if (!tls)
        return refuse(
            QCoreApplication::translate("BatchMail", "modo TLS desconhecido \"%1\" (starttls, ssl ou none): %2")
                .arg(m.tls, whereToSet("tls", "VORNA_MAIL_TLS")));
    s.tls = *tls;
    // A blank port keeps the one SmtpServer starts with. "abc" fails the conversion, while "0" and
    // "65536" convert but fall outside 1 to 65535.
    if (!m.port.trimmed().isEmpty()) {
        bool ok = false;
        s.port = m.port.trimmed().toInt(&ok);
        if (!ok || s.port < 1 || s.port > 65535)
            return refuse(QCoreApplication::translate("BatchMail", "porta inválida \"%1\": %2")
                              .arg(m.port, whereToSet("port", "VORNA_MAIL_PORT")));
    }
    // Taken as given, unlike the server and sender, which are trimmed: spaces in a password are
    // kept.
    s.user = m.user;
    s.password = m.password;
    s.caFile = m.caFile;
    // No file named is accepted; a named one must be readable now, so the refusal can tell where
    // the setting is made.
    if (!s.caFile.isEmpty() && !QFileInfo(s.caFile).isReadable())
        return refuse(QCoreApplication::translate("BatchMail", "arquivo de certificados ilegível: %1 (%2)")
                          .arg(s.caFile, whereToSet("ca-file", "VORNA_MAIL_CA_FILE")));
    return mailer;
}

// A title "Estoque  Geral" with a moment on 5 March 2024 gives "Estoque Geral 2024-03-05".
// simplified also turns line breaks into spaces, which keeps the title on one line. Without a
// valid moment the title stands alone, and without a title the date does.
QString defaultMailSubject(const MailedReport &report)
{
    QString subject = report.title.simplified();
    if (report.moment.isValid())
        subject += (subject.isEmpty() ? QString() : QStringLiteral(" "))
            + report.moment.date().toString(QStringLiteral("yyyy-MM-dd"));
    return subject;
}

mail::MailMessage batchMailMessage(
    const BatchOptions &options, const BatchMailer &mailer, const MailedReport &report, const QStringList &files)
{
    mail::MailMessage message;
    message.from = mailer.from;
    message.to = options.mailTo;
    // A subject given in the options is used as it stands, even an empty one; the default serves
    // when none was given.
    message.subject = options.mailSubject ? *options.mailSubject : defaultMailSubject(report);
    QStringList lines;
    lines << QCoreApplication::translate("BatchMail", "Relatório: %1").arg(report.title.simplified());
    if (!report.filters.trimmed().isEmpty())
        lines << QCoreApplication::translate("BatchMail", "Filtros: %1").arg(report.filters.simplified());
    if (report.moment.isValid())
        lines << QCoreApplication::translate("BatchMail", "Estoque em: %1")
                     .arg(report.moment.toString(QStringLiteral("dd/MM/yyyy HH:mm")));
    lines << QString() << QCoreApplication::translate("BatchMail", "Arquivos anexos:");
    for (const QString &file : files) {
        lines << QStringLiteral("  ") + QFileInfo(file).fileName();
        // The attachment gets the full path, while the body shows the file name alone, in the same
        // order.
        message.attachments.push_back({ file, {}, {} });
    }
    lines << QString() << QCoreApplication::translate("BatchMail", "Enviado pelo est03, agendado nesta instalação.");
    message.body = lines.join(u'\n') + u'\n';
    return message;
}

QString sendBatchMail(const BatchMailer &mailer, const mail::MailMessage &message)
{
    const mail::SendResult result = mail::sendMail(mailer.server, message);
    if (result.sent)
        return {};
    // The server's own reply is added when there is one, since the error text alone may not show
    // why it refused.
    QString line = QCoreApplication::translate("BatchMail", "e-mail não enviado: %1").arg(result.error);
    if (!result.serverReply.isEmpty())
        line += QCoreApplication::translate("BatchMail", " (servidor: %1)").arg(result.serverReply);
    return line;
}

} // namespace vorna::cli
