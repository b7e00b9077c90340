#pragma once
// Sends a message to an SMTP server through libcurl: TLS as the server's settings ask
// (required STARTTLS unless told otherwise), the server's certificate always verified against
// the system's authorities and the settings' own, the password handed to curl apart from the
// address and never logged. A failure carries curl's words and the server's own reply.

#include "platform/mail/MailMessage.h"

#include <QString>

#include <optional>

namespace vorna::mail {

enum class TlsMode {
    StartTls, // plain connection upgraded by STARTTLS, which must succeed
    Ssl,      // TLS from the first byte (smtps)
    None,     // no encryption, only when asked for by name
};

/// "starttls", "ssl" or "none" (any case); nothing for another word.
std::optional<TlsMode> tlsModeNamed(const QString &name);
/// The usual port of the mode: 587, 465, 25.
int defaultPort(TlsMode mode);

struct SmtpServer
{
    QString host;
    int port = 0; // 0: the mode's usual port
    TlsMode tls = TlsMode::StartTls;
    QString user;     // empty: no login
    QString password; // given to curl only; never in a message, a log or the address
    QString caFile;   // certificates to trust besides the system's (a plant's own server)
    int connectTimeoutSeconds = 30;
    /// The transfer ends when no byte moved for so long (a server gone silent).
    int stallTimeoutSeconds = 120;
};

struct SendResult
{
    bool sent = false;
    /// Why it was not sent, in curl's words (or this sender's, for a message refused before
    /// connecting). Never the password.
    QString error;
    /// The server's last reply when it was a refusal (4xx or 5xx), all its lines joined by
    /// blanks ("550 5.1.1 <b@y>: mailbox unavailable"); empty otherwise.
    QString serverReply;
};

/// Sends the message: one envelope to every address of message.to, the files streamed from
/// disk as base64 parts. Addresses that are not plain (isPlainAddress) and attached files
/// that cannot be read are refused before connecting.
SendResult sendMail(const SmtpServer &server, const MailMessage &message);

} // namespace vorna::mail
