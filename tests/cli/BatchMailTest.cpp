// est03 --mail-to as a morning schedule runs it: the program on a small generated plant, an
// SMTP server on the loopback (aiosmtpd) receiving what it sends, the settings in the
// environment or a private settings file, and the exit statuses a scheduler watches.
#include "tests/cli/BatchArgs.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/SmtpTestServer.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

constexpr const char *kPlantNow = "2026-12-15T08:30:00";
const QString kTitle = QString::fromUtf8("Estoque Físico por Linha de Produto (Sintético)");

struct Outcome
{
    int status = -1;
    QString out;
    QString err;
};

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class BatchMailTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        plantDir = makeBatchPlant(400, kPlantNow);
        haveCert = makeSelfSignedCertificate(plantDir->path());
    }

    static void TearDownTestSuite()
    {
        delete plantDir;
        plantDir = nullptr;
    }

    static QString plant() { return plantDir->filePath("plant.db"); }
    static QString cert() { return plantDir->filePath("cert.pem"); }
    static QStringList tlsOptions() { return {"--cert", cert(), "--key", plantDir->filePath("key.pem")}; }

    /// est03 with the mail settings given (VORNA_MAIL_* names without the prefix: SERVER,
    /// PORT, ...) and no settings file but the one named.
    Outcome run(const QStringList &args, const std::map<QString, QString> &mail, const QString &settingsFile = {})
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString &key : env.keys())
            if (key.startsWith("VORNA_MAIL_"))
                env.remove(key);
        for (const auto &[name, value] : mail)
            env.insert("VORNA_MAIL_" + name, value);
        env.insert("VORNA_SETTINGS", settingsFile.isEmpty() ? out.filePath("absent.ini") : settingsFile);
        env.insert("VORNA_SYSDATE", kPlantNow);
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(EST03_BATCH_PATH), args);
        EXPECT_TRUE(p.waitForFinished(120000));
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    }

    static std::map<QString, QString> plainServer(const SmtpTestServer &smtp)
    {
        return {{"SERVER", "127.0.0.1"}, {"PORT", QString::number(smtp.port())}, {"FROM", "estoque@planta.example"}, {"TLS", "none"}};
    }

    QString file(const QString &name) const { return out.filePath(name); }

    QTemporaryDir out;
    static QTemporaryDir *plantDir;
    static bool haveCert;
};

QTemporaryDir *BatchMailTest::plantDir = nullptr;
bool BatchMailTest::haveCert = false;

// The scheduled run: both files written, then one message to both recipients with the files
// attached as they are on disk, the default subject, and a body naming the report.
TEST_F(BatchMailTest, ScheduledRunMailsTheFilesItWrote)
{
    SmtpTestServer smtp;
    ASSERT_GT(smtp.port(), 0) << smtp.errors().toStdString();
    const QString pdf = file(QString::fromUtf8("Estoque Físico.pdf"));
    const QString xlsx = file("estoque.xlsx");
    const Outcome r = run({"--db", plant(), "--pdf", pdf, "--xlsx", xlsx, "--mail-to", "a@x,b@y"}, plainServer(smtp));
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.endsWith(QString::fromUtf8("enviado por e-mail a a@x, b@y\n"))) << r.err.toStdString();

    const auto received = smtp.messages();
    ASSERT_EQ(received.size(), 1u);
    const QJsonObject &m = received[0];
    EXPECT_EQ(m["mail_from"].toString(), "estoque@planta.example");
    EXPECT_EQ(m["rcpt_tos"].toArray(), QJsonArray({"a@x", "b@y"}));
    EXPECT_EQ(m["to"].toString(), "a@x, b@y");
    EXPECT_EQ(m["subject"].toString(), kTitle + " 2026-12-15");
    const QString body = m["body"].toString();
    EXPECT_TRUE(body.startsWith(QString::fromUtf8("Relatório: ") + kTitle + "\n")) << body.toStdString();
    // The filters as the PDF's header prints them, on one line.
    EXPECT_TRUE(body.contains(QString::fromUtf8("\nFiltros: Empresa: "))) << body.toStdString();
    EXPECT_TRUE(body.contains(QString::fromUtf8("Almoxarifado: 101 - ALMOXARIFADO PRODUTO ACABADO"))) << body.toStdString();
    EXPECT_TRUE(body.contains("\nEstoque em: 15/12/2026 08:30\n")) << body.toStdString();
    EXPECT_TRUE(body.contains(QString::fromUtf8("Arquivos anexos:\n  Estoque Físico.pdf\n  estoque.xlsx\n"))) << body.toStdString();

    const QJsonArray attachments = m["attachments"].toArray();
    ASSERT_EQ(attachments.size(), 2);
    EXPECT_EQ(attachments[0]["filename"].toString(), QString::fromUtf8("Estoque Físico.pdf"));
    EXPECT_EQ(attachments[0]["content_type"].toString(), "application/pdf");
    EXPECT_EQ(attachments[1]["filename"].toString(), "estoque.xlsx");
    const QByteArray pdfBytes = fileBytes(pdf);
    ASSERT_TRUE(pdfBytes.startsWith("%PDF-"));
    EXPECT_EQ(fileBytes(attachments[0]["path"].toString()), pdfBytes);
    const QByteArray xlsxBytes = fileBytes(xlsx);
    ASSERT_TRUE(xlsxBytes.startsWith("PK"));
    EXPECT_EQ(fileBytes(attachments[1]["path"].toString()), xlsxBytes);
}

// The message in the run's language: the report's own title in the subject, the text's words.
TEST_F(BatchMailTest, MessageInTheLanguageOfTheRun)
{
    SmtpTestServer smtp;
    ASSERT_GT(smtp.port(), 0) << smtp.errors().toStdString();
    const Outcome r = run({"--db", plant(), "--xlsx", file("stock.xlsx"), "--language", "3", "--mail-to", "a@x"},
                          plainServer(smtp));
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.endsWith(", mailed to a@x\n")) << r.err.toStdString();
    const auto received = smtp.messages();
    ASSERT_EQ(received.size(), 1u);
    const QString title = QStringLiteral("Physical Stock by Product Line (Summary)");
    EXPECT_EQ(received[0]["subject"].toString(), title + " 2026-12-15");
    const QString body = received[0]["body"].toString();
    EXPECT_TRUE(body.startsWith("Report: " + title + "\n")) << body.toStdString();
    EXPECT_TRUE(body.contains("\nFilters: Company: ")) << body.toStdString();
    EXPECT_TRUE(body.contains("\nStock at: 15/12/2026 08:30\n")) << body.toStdString();
    EXPECT_TRUE(body.contains("Attached files:\n  stock.xlsx\n")) << body.toStdString();
}

// An address that could change what is sent is a bad command line: one line naming it,
// before anything else.
TEST_F(BatchMailTest, AddressThatIsNotPlainIsABadCommandLine)
{
    const Outcome r = run({"--db", plant(), "--pdf", file("r.pdf"), "--mail-to", "a@x,b@y>\r\nRCPT TO:<c@z"}, {});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.startsWith("est03: --mail-to: not a plain e-mail address (local@domain): "
                                 "\"b@y>\\x0d\\x0aRCPT TO:<c@z\"")) << r.err.toStdString();
    EXPECT_EQ(r.err.count(u'\n'), 1) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(file("r.pdf")));
}

// A run that wrote nothing sends nothing; its status stays the message's.
TEST_F(BatchMailTest, NothingWrittenSendsNothing)
{
    SmtpTestServer smtp;
    ASSERT_GT(smtp.port(), 0) << smtp.errors().toStdString();
    const Outcome r = run({"--db", plant(), "--warehouse", "99999", "--pdf", file("r.pdf"), "--mail-to", "a@x"}, plainServer(smtp));
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, QString::fromUtf8("est03: Almoxarifado não localizado!\n"));
    EXPECT_TRUE(smtp.messages().empty());
}

// Settings the mail cannot go with stop the run before the report: status 4, one line saying
// what to set, nothing rendered.
TEST_F(BatchMailTest, IncompleteSettingsStopBeforeTheReport)
{
    const QString readable = file("est03.ini");
    {
        QFile ini(readable);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[mail]\nserver=127.0.0.1\nfrom=estoque@planta.example\npassword=N4o#Ler\n");
        ini.close();
        ini.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    const std::map<QString, QString> complete = {{"SERVER", "127.0.0.1"}, {"FROM", "estoque@planta.example"}};
    const auto without = [&](const QString &name) {
        auto s = complete;
        s.erase(name);
        return s;
    };
    const auto with = [&](const QString &name, const QString &value) {
        auto s = complete;
        s[name] = value;
        return s;
    };
    const struct
    {
        const char *name;
        std::map<QString, QString> mail;
        QString settingsFile;
        const char *told;
    } cases[] = {
        {"no server", without("SERVER"), {}, "VORNA_MAIL_SERVER"},
        {"no sender", without("FROM"), {}, "VORNA_MAIL_FROM"},
        {"sender not plain", with("FROM", "Estoque <estoque@planta.example>"), {}, "VORNA_MAIL_FROM"},
        {"unknown TLS mode", with("TLS", "tls1.2"), {}, "VORNA_MAIL_TLS"},
        {"port not a number", with("PORT", "smtp"), {}, "VORNA_MAIL_PORT"},
        {"CA file missing", with("CA_FILE", "/no/such/ca.pem"), {}, "VORNA_MAIL_CA_FILE"},
        {"settings file others can read", {}, readable, "chmod 600"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString pdf = file(QStringLiteral("%1.pdf").arg(c.name));
        const Outcome r = run({"--db", plant(), "--pdf", pdf, "--mail-to", "a@x"}, c.mail, c.settingsFile);
        EXPECT_EQ(r.status, 4);
        EXPECT_TRUE(r.err.startsWith(QString::fromUtf8("est03: e-mail não enviado: "))) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QLatin1String(c.told))) << r.err.toStdString();
        EXPECT_EQ(r.err.count(u'\n'), 1) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains("N4o#Ler"));
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

// Each way the mail fails once the files are written: status 4, the server's reply (when it
// gave one) on standard error, the files kept; the password nowhere in what est03 printed.
// And the two ways it goes: a certificate the settings trust, a login the server accepts.
TEST_F(BatchMailTest, MailFailuresKeepTheFilesAndTellTheServersReply)
{
    ASSERT_TRUE(haveCert) << "openssl did not make a certificate";
    const QString password = QStringLiteral("Segredo#2026");
    const QStringList login = tlsOptions() << "--user" << "expedicao" << "--password" << password;
    const struct
    {
        const char *name;
        const char *mode;
        QStringList serverOptions;
        std::map<QString, QString> settings; // besides SERVER, PORT and FROM
        int status;
        const char *told; // a part of standard error, or empty
    } cases[] = {
        {"recipient refused", "refuse-rcpt", {}, {{"TLS", "none"}}, 4, "(servidor: 550 5.1.1 <a@x>: mailbox unavailable)"},
        {"connection dropped", "drop", {}, {{"TLS", "none"}}, 4, ""},
        {"plain server, STARTTLS required", "accept", {}, {}, 4, ""},
        {"certificate not trusted", "accept", tlsOptions(), {}, 4, "certificate"},
        {"wrong password", "accept", login,
         {{"USER", "expedicao"}, {"PASSWORD", "Errado#Senha9"}, {"CA_FILE", cert()}}, 4, "(servidor: 535"},
        {"trusted certificate and login", "accept", login,
         {{"USER", "expedicao"}, {"PASSWORD", password}, {"CA_FILE", cert()}, {"TLS", "STARTTLS"}}, 0, "a@x"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SmtpTestServer smtp(QString::fromLatin1(c.mode), c.serverOptions);
        ASSERT_GT(smtp.port(), 0) << smtp.errors().toStdString();
        std::map<QString, QString> settings = c.settings;
        settings["SERVER"] = "127.0.0.1";
        settings["PORT"] = QString::number(smtp.port());
        settings["FROM"] = "estoque@planta.example";
        const QString pdf = file(QStringLiteral("%1.pdf").arg(c.name));
        // A subject that tries to add a header: it stays the subject.
        const Outcome r = run({"--db", plant(), "--pdf", pdf, "--mail-to", "a@x", "--mail-subject",
                               QString::fromUtf8("Estoque da manhã\r\nBcc: c@z")},
                              settings);
        EXPECT_EQ(r.status, c.status) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.told))) << r.err.toStdString();
        EXPECT_TRUE(fileBytes(pdf).startsWith("%PDF-")) << "the file written is kept";
        for (const QString &printed : {r.out, r.err}) {
            EXPECT_FALSE(printed.contains(password));
            EXPECT_FALSE(printed.contains("Errado#Senha9"));
        }
        const auto received = smtp.messages();
        ASSERT_EQ(received.size(), c.status == 0 ? 1u : 0u);
        if (c.status == 0) {
            EXPECT_EQ(received[0]["subject"].toString(), QString::fromUtf8("Estoque da manhã  Bcc: c@z"));
            EXPECT_EQ(received[0]["rcpt_tos"].toArray(), QJsonArray({"a@x"}));
        } else {
            EXPECT_TRUE(r.err.contains(QString::fromUtf8("est03: e-mail não enviado: "))) << r.err.toStdString();
        }
    }
}

} // namespace
