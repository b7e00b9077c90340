#pragma once
// An SMTP server on the loopback for a test (smtp_server.py under Debian's python3 with
// aiosmtpd): started on a free port, its received messages read back from the folder it
// keeps them in, stopped with the object. And a self-signed certificate for 127.0.0.1 and
// localhost made with the openssl command, for its STARTTLS.

#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <vector>

class SmtpTestServer
{
public:
    /// mode: accept, refuse-rcpt, refuse-data or drop (smtp_server.py); extra: its other
    /// options (--cert, --key, --ssl, --user, --password). port() is 0 when it did not start.
    explicit SmtpTestServer(const QString &mode = QStringLiteral("accept"), const QStringList &extra = {});
    ~SmtpTestServer();
    SmtpTestServer(const SmtpTestServer &) = delete;
    SmtpTestServer &operator=(const SmtpTestServer &) = delete;

    int port() const { return m_port; }
    /// What the server wrote on its standard error so far (a failure to start).
    QString errors();
    /// The messages accepted so far, in order: each its JSON summary (mail_from, rcpt_tos,
    /// subject decoded, raw_subject as sent, from, to, date, message_id, body, attachments:
    /// [{filename, content_type, path}]) with "eml" the raw message's path.
    std::vector<QJsonObject> messages() const;

private:
    QTemporaryDir m_folder;
    QProcess m_process;
    int m_port = 0;
};

/// A key and a self-signed certificate for CN=localhost, IP 127.0.0.1 and DNS localhost,
/// written as cert.pem and key.pem in the folder; false when openssl failed.
bool makeSelfSignedCertificate(const QString &folder);
