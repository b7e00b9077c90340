/*
 * Runs the server script as a child process and reads three things from it: the port from standard
 * output, diagnostics from standard error, and the messages from numbered files in the temporary
 * folder. The constructor blocks for the port line, so port() can be used as soon as it returns.
 */
#include "tests/support/SmtpTestServer.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

SmtpTestServer::SmtpTestServer(const QString &mode, const QStringList &extra)
{
    m_process.start(QStringLiteral(EST03_SMTP_PYTHON),
                    QStringList{QStringLiteral(EST03_SMTP_SERVER_SCRIPT), m_folder.path(), QStringLiteral("--mode"), mode} + extra);
    if (!m_process.waitForStarted(10000))
        return;
    // The first line is the port, once the socket listens.
    while (!m_process.canReadLine() && m_process.state() == QProcess::Running)
        m_process.waitForReadyRead(10000);
    // If the process ended without printing a line, the empty text converts to 0, the value port()
    // gives for a failed start.
    m_port = m_process.readLine().trimmed().toInt();
}

SmtpTestServer::~SmtpTestServer()
{
    // The child has to be gone before the members are destroyed, since m_folder then removes the
    // directory it writes to.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
}

QString SmtpTestServer::errors()
{
    return QString::fromUtf8(m_process.readAllStandardError());
}

std::vector<QJsonObject> SmtpTestServer::messages() const
{
    std::vector<QJsonObject> found;
    // Numbers start at 1 and the first one that does not open ends the list: with 1.json and
    // 2.json there, 3.json stops it at two messages.
    for (int n = 1;; ++n) {
        QFile summary(QDir(m_folder.path()).filePath(QStringLiteral("%1.json").arg(n)));
        if (!summary.open(QIODevice::ReadOnly))
            break;
        QJsonObject message = QJsonDocument::fromJson(summary.readAll()).object();
        message.insert(QStringLiteral("eml"), QDir(m_folder.path()).filePath(QStringLiteral("%1.eml").arg(n)));
        found.push_back(message);
    }
    return found;
}

bool makeSelfSignedCertificate(const QString &folder)
{
    QProcess openssl;
    openssl.setWorkingDirectory(folder);
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=localhost", "-addext",
                   "subjectAltName=IP:127.0.0.1,DNS:localhost", "-days", "1", "-keyout", "key.pem", "-out", "cert.pem"});
    // The exit code means something only after a normal exit, so that is tested first.
    return openssl.waitForFinished(60000) && openssl.exitStatus() == QProcess::NormalExit && openssl.exitCode() == 0
        && QFile::exists(QDir(folder).filePath(QStringLiteral("cert.pem")));
}
