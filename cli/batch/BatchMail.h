#pragma once
// The mail of a scheduled run: the server and sender from the installation settings, checked
// before the report runs (a run whose files cannot be sent stops at once), and the message
// composed once the files are written: a short text naming the report, its filters and its
// stock moment, the files attached.

#include "est03/shell/InstallationSettings.h"
#include "platform/mail/MailMessage.h"
#include "platform/mail/SmtpSender.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace vorna::cli {

struct BatchOptions;

struct BatchMailer
{
    mail::SmtpServer server;
    QString from;
};

/// The server and the sender as the settings give them; nothing, with problem set to one line
/// saying what to set, when the file is not private, the server or the sender is missing, or
/// a value cannot be used (a port, a TLS mode, a sender address, a CA file).
std::optional<BatchMailer> batchMailer(const est03::shell::InstallationSettings &settings, QString *problem);

/// What the report was: its title, its filters on one line (empty when unknown), its moment.
struct MailedReport
{
    QString title;
    QString filters;
    QDateTime moment;
};

/// "Estoque Físico por Linha de Produto (Sintético) 2026-12-15": the title and the day of the
/// stock, as the preview's export names a file of it.
QString defaultMailSubject(const MailedReport &report);

/// The message to the options' recipients with the files attached, the text in the
/// session's language.
mail::MailMessage batchMailMessage(const BatchOptions &options, const BatchMailer &mailer, const MailedReport &report,
                                   const QStringList &files);

/// Sends it; an empty text when sent, else one line of what failed with the server's reply.
QString sendBatchMail(const BatchMailer &mailer, const mail::MailMessage &message);

} // namespace vorna::cli
