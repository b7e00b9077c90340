/*
 * Sets up the library's database component and the session behind it, in one of two ways. Given a
 * host handle, it reads the parameters the host left in a session table, makes them the
 * component's parameter list and takes the language from them. For a connection of its own, it
 * starts from the stored list, and the after-connect handler then enables the role, sets the
 * national formats and selects the company. Statements run through short-lived LibraryQuery
 * objects.
 */
#include "est03/shell/DataModuleLibrary.h"

#include "est03/shell/TextRoutines.h"
#include "platform/db/Error.h"
#include "platform/text/ConversionError.h"
#include "platform/text/Formats.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace vorna::est03::shell {

namespace {

// Binding comes after setSql because the parameters a binder looks up by name come from the
// statement text.
void runStatement(const QStringList &sql, const std::function<void(LibraryQuery &)> &bind = {})
{
    LibraryQuery q;
    q.setSql(sql);
    if (bind)
        bind(q);
    q.execSql();
}

} // namespace

int strictIntOr(const QString &text, int fallback)
{
    // Parsing into 64 bits lets the range check see values too large for int: "3000000000" parses,
    // exceeds INT_MAX and yields the fallback instead of a wrapped number.
    qint64 value = 0;
    if (!text::tryStrToInt(text, &value) || value < INT_MIN || value > INT_MAX)
        return fallback;
    return int(value);
}

TDataModule_Library::TDataModule_Library(QObject *owner, InstallationSettings settings)
    : QObject(owner)
    , m_settings(std::move(settings))
{
    setObjectName(QStringLiteral("DataModule_Library"));
    Database1.setDriverName(m_settings.driverName);
    // storedParams() reads m_settings, which the initializer list has already filled.
    Database1.setParams(storedParams());
    Database1.afterConnect = [this](db::Database &sender) { Database1AfterConnect(sender); };
}

TDataModule_Library::~TDataModule_Library()
{
    // Closing here, in the destructor's body, happens while m_settings and the handler's captured
    // object are still whole.
    Database1.close();
}

QStringList TDataModule_Library::storedParams() const
{
    return {QStringLiteral("SERVER NAME=") + m_settings.serverName,
            QStringLiteral("NET PROTOCOL=TNS"),
            QStringLiteral("OPEN MODE=READ/WRITE"),
            QStringLiteral("SCHEMA CACHE SIZE=8"),
            QStringLiteral("LANGDRIVER=BLLT1PT0"),
            QStringLiteral("SQLQRYMODE=SERVER"),
            QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"),
            QStringLiteral("SCHEMA CACHE TIME=-1"),
            QStringLiteral("MAX ROWS=-1"),
            QStringLiteral("BATCH COUNT=200"),
            QStringLiteral("ENABLE SCHEMA CACHE=FALSE"),
            QStringLiteral("SCHEMA CACHE DIR="),
            QStringLiteral("ENABLE BCD=FALSE"),
            QStringLiteral("ENABLE INTEGERS=FALSE"),
            QStringLiteral("LIST SYNONYMS=NONE"),
            QStringLiteral("ROWSET SIZE=20"),
            QStringLiteral("BLOBS TO CACHE=6144"),
            QStringLiteral("BLOB SIZE=8192"),
            QStringLiteral("USER NAME=") + m_settings.userName,
            QStringLiteral("PASSWORD=") + m_settings.password,
            QStringLiteral("DEFAULT COMPANY=1")};
}

void TDataModule_Library::bindToHost(const void *handle)
{
    // The first binding serves only to read the session rows. The parameter list is then replaced
    // while the component is unbound, and the second binding is the one that stays.
    Database1.close();
    Database1.bind(handle);
    const QString text = LeParametrosSessao();
    Database1.unbind();
    // Each row ends in CR LF, so "A=1\r\nB=2\r\n" splits into "A=1", "B=2" and an empty tail,
    // which is dropped. With no rows the split gives a single empty string, and dropping it leaves
    // an empty list.
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    Database1.setParams(lines);
    Database1.bind(handle);
    m_language = strictIntOr(Database1.paramValue(QStringLiteral("LANGUAGE")), 1);
}

QString TDataModule_Library::LeParametrosSessao()
{
    QString text;
    {
        // The inner block destroys the query before the delete below runs on the same database.
        LibraryQuery q;
        q.setSql({QStringLiteral(
            "select * from vorna.vorna_session where name like '*BDE*%' order by n_value")});
        q.open();
        for (; !q.eof(); q.next()) {
            // A row named "*BDE*LANGUAGE" with c_value 2 becomes the line "LANGUAGE=2".
            const QString name = SubstituiTodos(q.fieldByName(QStringLiteral("name")).asString(),
                                                QStringLiteral("*BDE*"), QString());
            text += name + u'=' + q.fieldByName(QStringLiteral("c_value")).asString() +
                    QStringLiteral("\r\n");
        }
    }
    // The rows are used up by reading, so a later binding finds only what has been written since.
    // If reading throws, this delete is not reached.
    runStatement({QStringLiteral("delete vorna.vorna_session where name like '*BDE*%'")});
    return text;
}

void TDataModule_Library::Database1AfterConnect(db::Database &sender)
{
    // The role password cannot travel as a bound value in SET ROLE, so it is checked to be
    // what a role password is (letters and digits) before it becomes part of the text.
    static const QRegularExpression rolePassword(QStringLiteral("^[A-Z0-9]+$"));
    if (!rolePassword.match(m_settings.rolePassword).hasMatch())
        throw db::DbError(QStringLiteral("The role password setting is missing or is not made "
                                         "of upper-case letters and digits"));
    try {
        // The role is enabled before the package calls below, so that they run with its
        // privileges. A failure here stops the rest of the set-up.
        runStatement({QStringLiteral("SET ROLE VORNA_USER IDENTIFIED BY ") + m_settings.rolePassword});
    } catch (const db::DbError &e) {
        // The statement holds the password: it never reaches a message.
        QString message = e.message();
        message.replace(m_settings.rolePassword, QStringLiteral("********"));
        throw db::DbError(message, e.code(),
                          QStringLiteral("SET ROLE VORNA_USER IDENTIFIED BY ********"));
    }
    runStatement({QStringLiteral("BEGIN VORNA.SET_NLS_PARAMETERS; END;")});
    double company = 1;
    try {
        // The number is parsed with the connection's own formats. Only a conversion error falls
        // back to company 1; other exceptions leave the handler.
        company = text::strToFloat(sender.paramValue(QStringLiteral("DEFAULT COMPANY")), sender.formats());
    } catch (const text::ConversionError &) {
        company = 1;
    }
    SetEmpresa(company);
}

QString TDataModule_Library::hostExecutableFolder()
{
    return QCoreApplication::applicationDirPath();
}

void TDataModule_Library::SetEmpresa(double codigo_empresa)
{
    // The company code is bound as a number, so no decimal separator from the local formats enters
    // the statement text.
    runStatement({QStringLiteral("BEGIN VORNA.PKG_VORNA.SET_EMPRESA(:empresa); END;")},
                 [codigo_empresa](LibraryQuery &q) {
                     q.paramByName(QStringLiteral("empresa")).setAsFloat(codigo_empresa);
                 });
}

} // namespace vorna::est03::shell
