// The mail sender against a real SMTP server on the loopback (aiosmtpd): what it delivers
// read back by Python's email parser, and how each kind of refusal comes back.
#include "platform/mail/MailAddress.h"
#include "platform/mail/SmtpSender.h"

#include "tests/support/SmtpTestServer.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorna::mail;

namespace {

// Sends mail through sendMail to a test server started on the loopback, then compares what that
// server stored with what was handed over. A test starts an SmtpTestServer, turns its port into
// settings with serverAt, and alters a valid message from message() in the one respect it
// examines. Refusals are judged from both ends: the SendResult must say why, and the server must
// hold no message. The tests outside the fixture need no server and check the address, header and
// settings helpers alone.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns the path, ready to use as an attachment. The file is closed on return, so its bytes are
// on disk before sendMail reads them; an existing file of that name is replaced.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

TEST(MailAddress, OnlyPlainAddressesPass)
{
    // A line break in an address could begin a new SMTP command or header line, and an angle
    // bracket could close the address early. Commas and semicolons would make one entry look like
    // several. The list also fixes the less obvious edges: a one-letter host passes, while a host
    // that ends in a dot or begins with a hyphen does not, nor does a letter beyond ASCII.
    const struct
    {
        const char *address;
        bool plain;
    } cases[] = {
        {"a@x", true},
        {"expedicao.planta-2@frigorifico.com.br", true},
        {"o'brien+estoque@example.org", true},
        {"", false},
        {"a", false},
        {"@x", false},
        {"a@", false},
        {"a@@x", false},
        {"a b@x", false},
        {"a@x y", false},
        {"a@x\r\nRCPT TO:<c@z>", false},
        {"a@x\nBcc: c@z", false},
        {"<a@x>", false},
        {"a@x>", false},
        {"\"a\"@x", false},
        {"a,b@x", false},
        {"a;b@x", false},
        {"a@x.", false},
        {"a@-x", false},
        {"jo\xc3\xa3o@x", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isPlainAddress(QString::fromUtf8(c.address)), c.plain) << c.address;
}

TEST(MailAddress, HeaderTextsCarryNoLineBreak)
{
    EXPECT_EQ(headerText("Estoque 2026-12-15"), "Estoque 2026-12-15");
    // CR and LF each become one space, hence the two spaces; the text after them stays part of the
    // same header.
    EXPECT_EQ(headerText("linha\r\nBcc: c@z"), "linha  Bcc: c@z");
    // Beyond ASCII: encoded words, each short enough for a header line, none splitting a
    // character.
    const QString title = QString::fromUtf8("Estoque Físico por Linha de Produto (Sintético) — câmaras 2026-12-15\r\nX: y");
    const QByteArray encoded = headerText(title);
    EXPECT_FALSE(encoded.contains('\r'));
    EXPECT_FALSE(encoded.contains('\n'));
    QString decoded;
    // An encoded word contains no space, so splitting on spaces gives exactly the words.
    for (const QByteArray &word : encoded.split(' ')) {
        ASSERT_TRUE(word.startsWith("=?UTF-8?B?") && word.endsWith("?=")) << word.constData();
        // 75 characters is the limit that RFC 2047 sets for one encoded word.
        EXPECT_LE(word.size(), 75);
        // The opening mark takes 10 characters and the closing one 2, so the base64 text starts at
        // 10 and is 12 shorter than the word.
        const QByteArray bytes = QByteArray::fromBase64(word.mid(10, word.size() - 12));
        // Half a character would decode to the replacement character and encode back to other
        // bytes, so the round trip shows a split.
        EXPECT_EQ(QString::fromUtf8(bytes).toUtf8(), bytes) << "a character split between words";
        decoded += QString::fromUtf8(bytes);
    }
    // The spaces between encoded words are not part of the text, so the decoded pieces are joined
    // without them.
    EXPECT_EQ(decoded, QString(title).replace("\r\n", "  "));

    // A text too long for one header line is cut, still whole characters.
    EXPECT_EQ(headerText(QString(2000, u'x')).size(), 900);
    // Each of these characters takes two bytes in UTF-8, 4000 in all. The cut must fall between
    // whole encoded words, so the size is checked as a range, where plain text gives exactly 900.
    const QByteArray longEncoded = headerText(QString(2000, QChar(0xe7)));
    EXPECT_LE(longEncoded.size(), 900);
    EXPECT_GT(longEncoded.size(), 800);
    EXPECT_TRUE(longEncoded.endsWith("?="));
}

// Shares one self-signed certificate among all the tests, since making it once is enough, while
// each test gets its own folder for attachments.
class MailTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        certDir = new QTemporaryDir;
        // Only kept here; the test that needs TLS asserts it, so the others still run where no
        // certificate could be made.
        haveCert = makeSelfSignedCertificate(certDir->path());
    }
    static void TearDownTestSuite()
    {
        // Deleting the object also removes its folder with the certificate and key, so cert() may
        // be called only while the suite runs.
        delete certDir;
        certDir = nullptr;
    }
    static QString cert() { return certDir->filePath("cert.pem"); }
    static QStringList tlsOptions() { return {"--cert", cert(), "--key", certDir->filePath("key.pem")}; }

    SmtpServer serverAt(const SmtpTestServer &smtp, TlsMode tls = TlsMode::None)
    {
        SmtpServer s;
        s.host = "127.0.0.1";
        s.port = smtp.port();
        s.tls = tls;
        // The two limits keep a server that never answers from holding up the whole run.
        s.connectTimeoutSeconds = 10;
        s.stallTimeoutSeconds = 20;
        return s;
    }

    MailMessage message()
    {
        MailMessage m;
        m.from = "estoque@planta.example";
        // Two recipients, so that the envelope and the To header are both checked as lists.
        m.to = QStringList{"a@x", "b@y"};
        m.subject = QString::fromUtf8("Estoque Físico por Linha de Produto (Sintético) 2026-12-15");
        m.body = QString::fromUtf8("Relatório em anexo.\nCâmaras: todas.\n");
        return m;
    }

    QTemporaryDir files;
    static QTemporaryDir *certDir;
    static bool haveCert;
};

QTemporaryDir *MailTest::certDir = nullptr;
bool MailTest::haveCert = false;

TEST_F(MailTest, DeliversTextAndFilesAsTheyAreOnDisk)
{
    SmtpTestServer smtp;
    // A port of 0 means the server did not come up; its own errors are printed as the cause.
    ASSERT_GT(smtp.port(), 0) << smtp.errors().toStdString();
    QByteArray binary;
    // The factor is odd, so each run of 256 bytes holds every byte value once, beginning 0, 239,
    // 222. Zeros, line breaks and dots therefore all have to survive the transfer.
    for (unsigned i = 0; i < 300000; ++i)
        binary += char(i * 7919u % 256u);
    const QString pdf = writeFile(files, QString::fromUtf8("Estoque Físico 2026-12-15.pdf"), binary);
    const QString plain = writeFile(files, "linhas.xlsx", "PK\x03\x04 not really a workbook");
    MailMessage m = message();
    // Only the paths are given, so the names and types expected below have to be derived from
    // them. The bytes of the first file are no PDF, so its type cannot come from its content.
    m.attachments = {{pdf, {}, {}}, {plain, {}, {}}};

    const SendResult r = sendMail(serverAt(smtp), m);
    ASSERT_TRUE(r.sent) << r.error.toStdString() << " / " << r.serverReply.toStdString();
    const auto received = smtp.messages();
    ASSERT_EQ(received.size(), 1u);
    const QJsonObject &got = received[0];
    EXPECT_EQ(got["mail_from"].toString(), "estoque@planta.example");
    // These are the envelope's recipients, given as SMTP commands; the To header is separate text
    // in the message and is checked below.
    EXPECT_EQ(got["rcpt_tos"].toArray(), QJsonArray({"a@x", "b@y"}));
    EXPECT_EQ(got["subject"].toString(), m.subject);
    // The parsed subject would look right even if raw UTF-8 had been sent, so the header is also
    // checked in its encoded form.
    EXPECT_TRUE(got["raw_subject"].toString().startsWith("=?UTF-8?B?")) << got["raw_subject"].toString().toStdString();
    EXPECT_EQ(got["from"].toString(), "estoque@planta.example");
    EXPECT_EQ(got["to"].toString(), "a@x, b@y");
    EXPECT_FALSE(got["date"].toString().isEmpty());
    // The part after the @ is the sender's domain.
    EXPECT_TRUE(got["message_id"].toString().endsWith("@planta.example>")) << got["message_id"].toString().toStdString();
    EXPECT_EQ(got["body"].toString(), m.body);
    const QJsonArray attachments = got["attachments"].toArray();
    ASSERT_EQ(attachments.size(), 2);
    EXPECT_EQ(attachments[0]["filename"].toString(), QString::fromUtf8("Estoque Físico 2026-12-15.pdf"));
    EXPECT_EQ(attachments[0]["content_type"].toString(), "application/pdf");
    EXPECT_EQ(fileBytes(attachments[0]["path"].toString()), binary);
    EXPECT_EQ(attachments[1]["filename"].toString(), "linhas.xlsx");
    EXPECT_EQ(attachments[1]["content_type"].toString(), "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
    EXPECT_EQ(fileBytes(attachments[1]["path"].toString()), fileBytes(plain));
    // The raw message names the file both ways a mail client may read.
    EXPECT_TRUE(fileBytes(got["eml"].toString()).contains("filename*=UTF-8''Estoque%20F%C3%ADsico%202026-12-15.pdf"));
}

// Each way a server refuses or fails: nothing sent, curl's words, and the server's own
// reply when it gave one.
TEST_F(MailTest, RefusalsComeBackWithTheServersReply)
{
    ASSERT_TRUE(haveCert) << "openssl did not make a certificate";
    // Each row pairs a server's behaviour with the client's settings. Where STARTTLS is asked for
    // but not offered, sending must fail rather than go on in plain text. The two certificate rows
    // differ only in trustCert, so the result depends on that alone. An empty reply column means
    // that the server's reply must be reported as empty, which holds for successes as well.
    const struct
    {
        const char *name;
        const char *mode;
        QStringList serverOptions;
        TlsMode tls;
        bool trustCert;
        const char *user;
        const char *password;
        bool sent;
        const char *reply; // the server reply's start, or empty
    } cases[] = {
        {"recipient refused", "refuse-rcpt", {}, TlsMode::None, false, "", "", false, "550 5.1.1"},
        {"message refused", "refuse-data", {}, TlsMode::None, false, "", "", false, "554 5.7.1"},
        {"connection dropped", "drop", {}, TlsMode::None, false, "", "", false, ""},
        {"no STARTTLS offered", "accept", {}, TlsMode::StartTls, false, "", "", false, ""},
        {"certificate not trusted", "accept", tlsOptions(), TlsMode::StartTls, false, "", "", false, ""},
        {"certificate trusted", "accept", tlsOptions(), TlsMode::StartTls, true, "", "", true, ""},
        {"TLS from the start", "accept", tlsOptions() << "--ssl", TlsMode::Ssl, true, "", "", true, ""},
        {"login", "accept", tlsOptions() << "--user" << "expedicao" << "--password" << "Segredo#2026",
         TlsMode::StartTls, true, "expedicao", "Segredo#2026", true, ""},
        {"wrong password", "accept", tlsOptions() << "--user" << "expedicao" << "--password" << "Segredo#2026",
         TlsMode::StartTls, true, "expedicao", "Errado#Senha9", false, "535"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A new server for each row, so its message count starts at zero and can be compared with
        // 1 or 0 below.
        SmtpTestServer smtp(QString::fromLatin1(c.mode), c.serverOptions);
        ASSERT_GT(smtp.port(), 0) << smtp.errors().toStdString();
        SmtpServer server = serverAt(smtp, c.tls);
        if (c.trustCert)
            server.caFile = cert();
        server.user = QString::fromLatin1(c.user);
        server.password = QString::fromLatin1(c.password);
        MailMessage m = message();
        m.attachments = {{writeFile(files, "r.pdf", "%PDF-1.4 test"), {}, {}}};
        const SendResult r = sendMail(server, m);
        EXPECT_EQ(r.sent, c.sent) << r.error.toStdString() << " / " << r.serverReply.toStdString();
        // Checked on the server's side too: a result that says not sent must not hide a delivered
        // message.
        EXPECT_EQ(smtp.messages().size(), c.sent ? 1u : 0u);
        if (!c.sent) {
            EXPECT_FALSE(r.error.isEmpty());
        }
        if (*c.reply) {
            EXPECT_TRUE(r.serverReply.startsWith(QLatin1String(c.reply))) << r.serverReply.toStdString() << " / " << r.error.toStdString();
        } else {
            EXPECT_TRUE(r.serverReply.isEmpty()) << r.serverReply.toStdString();
        }
        // Error texts may end up in logs or on a screen, so the password must not appear in them,
        // whether the login worked or not.
        if (*c.password) {
            EXPECT_FALSE(r.error.contains(c.password));
            EXPECT_FALSE(r.serverReply.contains(c.password));
        }
    }
}

TEST_F(MailTest, NothingListeningIsAConnectionError)
{
    // Declared outside the block so that the port number outlives the test server that held it.
    SmtpServer server;
    {
        const SmtpTestServer gone;
        ASSERT_GT(gone.port(), 0);
        server = serverAt(gone);
    } // its port is free again, nothing listens there
    const SendResult r = sendMail(server, message());
    EXPECT_FALSE(r.sent);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_TRUE(r.serverReply.isEmpty());
}

// What could smuggle a header line or a command is refused before connecting.
TEST_F(MailTest, NothingIsSentForAnAddressOrHostThatIsNotPlain)
{
    SmtpTestServer smtp;
    ASSERT_GT(smtp.port(), 0) << smtp.errors().toStdString();
    MailMessage m = message();
    // The first address is valid, but one bad entry refuses the whole message, so that recipient
    // gets nothing either.
    m.to = QStringList{"a@x", "b@y>\r\nRCPT TO:<c@z"};
    EXPECT_FALSE(sendMail(serverAt(smtp), m).sent);
    // Starts again from a valid message, so that each refusal has a single cause.
    m = message();
    m.from = "x@y\r\nBcc: c@z";
    EXPECT_FALSE(sendMail(serverAt(smtp), m).sent);
    SmtpServer server = serverAt(smtp);
    server.host = "127.0.0.1/../evil";
    EXPECT_FALSE(sendMail(server, message()).sent);
    m = message();
    // This refusal concerns a file, not an address: an attachment that cannot be read stops the
    // message instead of being left out, and the error names it.
    m.attachments = {{files.filePath("absent.pdf"), {}, {}}};
    const SendResult missing = sendMail(serverAt(smtp), m);
    EXPECT_FALSE(missing.sent);
    EXPECT_TRUE(missing.error.contains("absent.pdf"));
    // One server stood ready through all four attempts, so an empty list covers each of them.
    EXPECT_TRUE(smtp.messages().empty());
}

TEST(MailSettings, PortsAndModes)
{
    // The usual ports: 587 for submission with STARTTLS, 465 for TLS from the first byte, 25 for
    // plain SMTP.
    EXPECT_EQ(defaultPort(TlsMode::StartTls), 587);
    EXPECT_EQ(defaultPort(TlsMode::Ssl), 465);
    EXPECT_EQ(defaultPort(TlsMode::None), 25);
    EXPECT_EQ(tlsModeNamed("STARTTLS"), TlsMode::StartTls);
    EXPECT_EQ(tlsModeNamed("ssl"), TlsMode::Ssl);
    EXPECT_EQ(tlsModeNamed("none"), TlsMode::None);
    // An unknown or empty name gives no mode at all rather than a default, so a misspelt setting
    // cannot quietly turn encryption off.
    EXPECT_EQ(tlsModeNamed("tls"), std::nullopt);
    EXPECT_EQ(tlsModeNamed(""), std::nullopt);
}

} // namespace
