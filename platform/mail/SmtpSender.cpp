/*
 * Checks a message, sets up one libcurl SMTP transfer for it, runs it and reports the outcome.
 * sendMail() turns down bad settings and addresses first, since the later steps put host and
 * addresses into the URL, the envelope and the headers as they are. A Transfer made for that one
 * call then fills in curl's options, header lines and MIME parts and performs the transfer.
 * Meanwhile curl hands the server's lines to collectReplies(), and a refusal still standing at the
 * end goes into a failed result.
 */
#include "platform/mail/SmtpSender.h"

#include "platform/mail/MailAddress.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace vorna::mail {

std::optional<TlsMode> tlsModeNamed(const QString &name)
{
    const QString n = name.trimmed().toLower();
    if (n == QLatin1String("starttls"))
        return TlsMode::StartTls;
    if (n == QLatin1String("ssl"))
        return TlsMode::Ssl;
    if (n == QLatin1String("none"))
        return TlsMode::None;
    return std::nullopt;
}

int defaultPort(TlsMode mode)
{
    switch (mode) {
    case TlsMode::Ssl:
        return 465;
    case TlsMode::None:
        return 25;
    case TlsMode::StartTls:
        // Leaves the switch for the 587 below, so each mode is named and no default label hides a
        // new one.
        break;
    }
    return 587;
}

namespace {

struct CurlDeleter
{
    void operator()(CURL *c) const { curl_easy_cleanup(c); }
    void operator()(curl_slist *l) const { curl_slist_free_all(l); }
    void operator()(curl_mime *m) const { curl_mime_free(m); }
};
using CurlHandle = std::unique_ptr<CURL, CurlDeleter>;
using CurlList = std::unique_ptr<curl_slist, CurlDeleter>;
using CurlMime = std::unique_ptr<curl_mime, CurlDeleter>;

void append(CurlList &list, const QByteArray &line)
{
    // curl returns the list's head, which for a non-empty list is the pointer already held. It is
    // released before the reset, as resetting to the same pointer would free the list just grown.
    // On failure curl returns null and the old list stays owned here.
    curl_slist *grown = curl_slist_append(list.get(), line.constData());
    if (!grown)
        throw std::bad_alloc();
    (void)list.release();
    list.reset(grown);
}

// A host name or an address literal, nothing that could change the URL it goes into.
bool plainHost(const QString &host)
{
    // \z matches at the very end, where $ would also accept a trailing line break.
    // "mail.example.com" and "[::1]" pass; "host:25", "a/b" and a bare "::1" do not.
    static const QRegularExpression name(QStringLiteral("\\A(?:[A-Za-z0-9](?:[A-Za-z0-9.\\-]*[A-Za-z0-9])?|\\[[0-9A-Fa-f:.]+\\])\\z"));
    return name.match(host).hasMatch();
}

// The server's replies as they come in (CURLINFO_HEADER_IN only: what the client sends,
// the login among it, is never looked at). A refusal (4xx, 5xx) is kept until a later reply
// accepts something; the goodbye to curl's closing QUIT does not count.
struct ServerReplies
{
    // Lines of a reply whose last line has not come yet, kept from one call to the next.
    QStringList current;
    QStringList refusal;
};

int collectReplies(CURL *, curl_infotype type, char *data, size_t size, void *user)
{
    if (type != CURLINFO_HEADER_IN)
        return 0;
    auto *replies = static_cast<ServerReplies *>(user);
    // The data has no terminating zero, so its size must be given.
    const QString text = QString::fromUtf8(data, qsizetype(size));
    for (QString line : text.split(u'\n', Qt::SkipEmptyParts)) {
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        replies->current << line;
        // "250-..." goes on; "250 ..." (or a bare code) ends the reply.
        if (line.size() >= 4 && line[3] == u'-')
            continue;
        // The reply's first line decides for all of it. "550-no such user" then "550 try again" is
        // kept as one refusal of two lines; a later "250 ok" clears it, a "221 bye" leaves it.
        const QChar kind = replies->current.first().at(0);
        if (kind == u'4' || kind == u'5')
            replies->refusal = replies->current;
        else if (!replies->current.first().startsWith(QLatin1String("221")))
            replies->refusal.clear();
        replies->current.clear();
    }
    return 0;
}

QString refusalIn(const ServerReplies &replies)
{
    return replies.refusal.join(u' ').left(1000);
}

// The flag tells a file that cannot be opened from an empty one, as both give empty bytes.
QByteArray readAll(const QString &path, bool *ok)
{
    QFile f(path);
    *ok = f.open(QIODevice::ReadOnly);
    return *ok ? f.readAll() : QByteArray();
}

// Milliseconds since the epoch and 128 random bits, in base 36, before the sender's domain. Needs
// an address already checked to hold one "@".
QByteArray messageId(const QString &from)
{
    const quint64 a = QRandomGenerator::system()->generate64();
    const quint64 b = QRandomGenerator::system()->generate64();
    return '<' + QByteArray::number(QDateTime::currentMSecsSinceEpoch(), 36) + '.' + QByteArray::number(a, 36)
        + QByteArray::number(b, 36) + '@' + from.section(u'@', 1).toLatin1() + '>';
}

// What can be told wrong before connecting, or empty.
QString problemBeforeSending(const SmtpServer &server, const MailMessage &message)
{
    if (!plainHost(server.host))
        return QStringLiteral("not a server name: \"%1\"").arg(server.host);
    // 0 passes here: configure() replaces it with the mode's usual port.
    if (server.port < 0 || server.port > 65535)
        return QStringLiteral("not a port: %1").arg(server.port);
    if (!isPlainAddress(message.from))
        return QStringLiteral("not a plain sender address: \"%1\"").arg(message.from);
    if (message.to.isEmpty())
        return QStringLiteral("no recipient");
    for (const QString &to : message.to)
        if (!isPlainAddress(to))
            return QStringLiteral("not a plain recipient address: \"%1\"").arg(to);
    for (const MailAttachment &a : message.attachments)
        if (!QFileInfo(a.path).isFile() || !QFileInfo(a.path).isReadable())
            return QStringLiteral("cannot read the file to attach: %1").arg(a.path);
    return {};
}

// One transfer, with the buffers and lists it uses. curl keeps plain pointers to the recipients,
// headers, MIME parts, error buffer and replies, so these must stay in place while it runs. Server
// and message are held by reference and must outlive the object.
class Transfer
{
public:
    Transfer(const SmtpServer &server, const MailMessage &message)
        : m_server(server)
        , m_message(message)
        , m_curl(curl_easy_init())
    {
        if (!m_curl)
            throw std::bad_alloc();
        // curl may fail without writing a text; the empty string lets send() see that and use the
        // code's general description.
        m_error[0] = 0;
    }

    ~Transfer() { m_password.fill('\0'); }

    // A copy's curl handle would still point into the first object's members.
    Transfer(const Transfer &) = delete;
    Transfer &operator=(const Transfer &) = delete;

    // To be called once per object: configure() appends to the recipient and header lists, so a
    // second call would double them.
    SendResult send()
    {
        SendResult result;
        QString problem = configure();
        if (problem.isEmpty()) {
            const CURLcode code = curl_easy_perform(m_curl.get());
            if (code == CURLE_OK) {
                result.sent = true;
                return result;
            }
            problem = QString::fromUtf8(m_error[0] ? m_error : curl_easy_strerror(code));
        }
        result.error = problem;
        result.serverReply = refusalIn(m_replies);
        return result;
    }

private:
    // curl_easy_setopt is variadic and converts nothing: number options must arrive as long, hence
    // 1L and the long(...) casts.
    template <typename T>
    void set(CURLoption option, T value)
    {
        curl_easy_setopt(m_curl.get(), option, value);
    }

    QString configure()
    {
        const int port = m_server.port > 0 ? m_server.port : defaultPort(m_server.tls);
        // With port 0 and Ssl this gives the smtps scheme and 465. The port has its own arg() call
        // after the host's, and plainHost() admits no "%" that it could take for a place marker.
        m_url = QStringLiteral("%1://%2:%3")
                    .arg(QLatin1String(m_server.tls == TlsMode::Ssl ? "smtps" : "smtp"), m_server.host)
                    .arg(port)
                    .toLatin1();
        set(CURLOPT_URL, m_url.constData());
        set(CURLOPT_PROTOCOLS_STR, "smtp,smtps");
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_ERRORBUFFER, m_error);
        set(CURLOPT_DEBUGFUNCTION, collectReplies);
        set(CURLOPT_DEBUGDATA, &m_replies);
        // curl calls the debug function only when verbose: what it is handed goes there and
        // nowhere else (never to standard error), and it keeps only the server's replies.
        set(CURLOPT_VERBOSE, 1L);
        set(CURLOPT_USE_SSL, long(m_server.tls == TlsMode::None ? CURLUSESSL_NONE : CURLUSESSL_ALL));
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        if (!m_server.caFile.isEmpty()) {
            if (const QString problem = trustCaFile(); !problem.isEmpty())
                return problem;
        }
        set(CURLOPT_CONNECTTIMEOUT, long(m_server.connectTimeoutSeconds));
        set(CURLOPT_SERVER_RESPONSE_TIMEOUT, long(m_server.stallTimeoutSeconds));
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, long(m_server.stallTimeoutSeconds));
        // Without a user name the password is not handed over either.
        if (!m_server.user.isEmpty()) {
            m_user = m_server.user.toUtf8();
            m_password = m_server.password.toUtf8();
            set(CURLOPT_USERNAME, m_user.constData());
            set(CURLOPT_PASSWORD, m_password.constData());
        }

        // Plain addresses are ASCII, so toLatin1() loses nothing. The envelope wants angle
        // brackets; the headers below go without.
        m_from = '<' + m_message.from.toLatin1() + '>';
        set(CURLOPT_MAIL_FROM, m_from.constData());
        for (const QString &to : m_message.to)
            append(m_recipients, '<' + to.toLatin1() + '>');
        set(CURLOPT_MAIL_RCPT, m_recipients.get());

        append(m_headers, "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1());
        append(m_headers, "Message-ID: " + messageId(m_message.from));
        append(m_headers, "From: " + m_message.from.toLatin1());
        append(m_headers, "To: " + m_message.to.join(QStringLiteral(", ")).toLatin1());
        append(m_headers, "Subject: " + headerText(m_message.subject));
        set(CURLOPT_HTTPHEADER, m_headers.get());
        // Must come before the next option, as m_mime is null until then.
        composeParts();
        set(CURLOPT_MIMEPOST, m_mime.get());
        return {};
    }

    // The system's authorities and the file's together: curl takes one bundle.
    QString trustCaFile()
    {
        bool ok = false;
        const QByteArray own = readAll(m_server.caFile, &ok);
        if (!ok || !own.contains("-----BEGIN CERTIFICATE-----"))
            return QStringLiteral("cannot read certificates from the CA file %1").arg(m_server.caFile);
        char *systemPath = nullptr;
        curl_easy_getinfo(m_curl.get(), CURLINFO_CAINFO, &systemPath);
        if (systemPath)
            m_caBundle = readAll(QString::fromLocal8Bit(systemPath), &ok);
        // The line break keeps the last line of a system bundle that lacks one from running into
        // the first certificate of the file.
        m_caBundle += '\n' + own;
        // NOCOPY makes curl read m_caBundle in place: it must not change or go away before the
        // transfer ends. The blob struct itself may be local, as curl copies its fields.
        curl_blob blob{m_caBundle.data(), size_t(m_caBundle.size()), CURL_BLOB_NOCOPY};
        set(CURLOPT_CAINFO_BLOB, &blob);
        return {};
    }

    void composeParts()
    {
        m_mime.reset(curl_mime_init(m_curl.get()));
        curl_mimepart *text = curl_mime_addpart(m_mime.get());
        m_body = m_message.body.toUtf8();
        curl_mime_data(text, m_body.constData(), size_t(m_body.size()));
        curl_mime_type(text, "text/plain; charset=UTF-8");
        curl_mime_encoder(text, "quoted-printable");
        for (const MailAttachment &a : m_message.attachments) {
            const QString name = a.name.isEmpty() ? QFileInfo(a.path).fileName() : a.name;
            // The type follows the name shown, not the path: "a1.tmp" sent as "list.csv" becomes
            // text/csv.
            const QString type = a.contentType.isEmpty() ? contentTypeFor(name) : a.contentType;
            curl_mimepart *part = curl_mime_addpart(m_mime.get());
            curl_mime_filedata(part, QFile::encodeName(a.path).constData());
            // The file's own name is not the one shown: the disposition below names it.
            curl_mime_filename(part, nullptr);
            curl_mime_type(part, type.toLatin1().constData());
            curl_mime_encoder(part, "base64");
            CurlList headers;
            append(headers, "Content-Disposition: " + attachmentDisposition(name));
            // The 1 passes the list's ownership to the part; without release() it would be freed
            // twice.
            curl_mime_headers(part, headers.release(), 1);
        }
    }

    const SmtpServer &m_server;
    const MailMessage &m_message;
    CurlHandle m_curl;
    CurlList m_recipients;
    CurlList m_headers;
    CurlMime m_mime;
    QByteArray m_url, m_user, m_password, m_from, m_body, m_caBundle;
    ServerReplies m_replies;
    char m_error[CURL_ERROR_SIZE];
};

} // namespace

SendResult sendMail(const SmtpServer &server, const MailMessage &message)
{
    static std::once_flag initialized;
    // Must run before the first handle is made, and once even when several threads send together.
    std::call_once(initialized, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    if (const QString problem = problemBeforeSending(server, message); !problem.isEmpty())
        return {false, problem, {}};
    return Transfer(server, message).send();
}

} // namespace vorna::mail
