/*
 * Checks how the library's data module takes over a host's database connection and how it logs in
 * by itself. On binding, session rows with the *BDE* prefix become the parameter list in n_value
 * order, choose the active language and are deleted. Without a host, the first query opens the
 * connection using the role password and default company. The language and the toolkit texts live
 * in process-wide objects, so tests set or reset them before relying on them.
 */
#include "est03/plugin/LibraryLanguage.h"
#include "est03/shell/DataModuleLibrary.h"
#include "est03/shell/UVorna.h"
#include "platform/db/Error.h"
#include "platform/ui/LanguageDispatcher.h"
#include "platform/ui/ToolkitLocalizer.h"

#include "tests/support/PlantFixture.h"
#include "tests/support/QtPrinters.h"

#include <QCryptographicHash>
#include <QFile>

using namespace vorna;
using namespace vorna::est03::shell;
namespace plugin = vorna::est03::plugin;

namespace {

struct Row
{
    const char *name;
    const char *value; // nullptr: null
    // Written to n_value, which decides the order of the parameters.
    double order;
};

// The role password must match the one whose hash SetUp stores, or the login tests cannot succeed.
InstallationSettings testSettings()
{
    InstallationSettings s;
    s.driverName = "SQLITE";
    s.rolePassword = "ROLE2026PLANTA";
    return s;
}

class DataModuleTest : public PlantDatabaseTest
{
protected:
    void SetUp() override
    {
        PlantDatabaseTest::SetUp();
        // The language is shared by the whole process, so a value left by an earlier test must not
        // reach this one.
        ui::LanguageDispatcher::instance().setActiveLanguage(1);
        module = std::make_unique<TDataModule_Library>(nullptr, testSettings());
        // The role password is stored as the hex text of its SHA-256 hash, which a login by the
        // module needs to find.
        hostExec("INSERT INTO VORNA.PAPEL_SENHA (PAPEL, HASH_SENHA) VALUES ('VORNA_USER', :H)",
                 {QString::fromLatin1(QCryptographicHash::hash("ROLE2026PLANTA", QCryptographicHash::Sha256).toHex())});
        // Companies 1 to 9 cover the numbers the tests switch to.
        for (int company = 1; company <= 9; ++company)
            hostExec("INSERT INTO VORNA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (:C, :N)",
                     {company, QString("EMPRESA %1").arg(company)});
    }

    void TearDown() override
    {
        // The module goes before the base fixture is torn down, so it does not outlive the
        // database it was using.
        module.reset();
        PlantDatabaseTest::TearDown();
    }

    void writeRows(const QList<Row> &rows)
    {
        // A null value pointer becomes an empty QVariant, which is bound as a database null and
        // not as an empty text.
        for (const Row &r : rows)
            hostExec("INSERT INTO vorna.vorna_session (name, c_value, n_value) VALUES (:N, :V, :O)",
                     {QString::fromUtf8(r.name), r.value ? QVariant(QString::fromUtf8(r.value)) : QVariant(),
                      r.order});
    }

    // In LIKE only the percent sign is a wildcard here; the asterisks are matched as they stand.
    // Zero after a bind means the rows were used up.
    int bdeRows() { return hostValue("SELECT COUNT(*) FROM vorna.vorna_session WHERE name LIKE '*BDE*%'").toInt(); }

    std::unique_ptr<TDataModule_Library> module;
};

struct SessionCase
{
    const char *label;
    QList<Row> rows;
    QStringList params;
    int language;
};

void PrintTo(const SessionCase &c, std::ostream *os)
{
    *os << c.label;
}

// The parameter comes through WithParamInterface because DataModuleTest already brings in the
// GoogleTest base class.
class SessionRows : public DataModuleTest, public ::testing::WithParamInterface<SessionCase>
{
};

TEST_P(SessionRows, BecomeTheParameterListAndLanguage)
{
    const SessionCase &c = GetParam();
    // Starts from 3 so that the cases expecting 1 show a real return to the first language.
    ui::LanguageDispatcher::instance().setActiveLanguage(3);
    writeRows(c.rows);
    plugin::bindLibraryToHost(*module, handle);
    EXPECT_EQ(module->Database1.params(), c.params);
    EXPECT_EQ(ui::LanguageDispatcher::instance().activeLanguage(), c.language);
    EXPECT_TRUE(module->Database1.isBound());
    EXPECT_EQ(bdeRows(), 0);
}

// The parameter list keeps the text as written even when it is no usable language: "2.5", "2 ",
// "7" and null all give language 1. With duplicate keys both entries stay and the one with the
// lower n_value wins, so 2 beats 3.
INSTANTIATE_TEST_SUITE_P(
    Table, SessionRows,
    ::testing::Values(
        SessionCase{"noRows", {}, {}, 1},
        SessionCase{"firstOfDuplicateKeys",
                    {{"*BDE*LANGUAGE", "3", 2}, {"*BDE*LANGUAGE", "2", 1}},
                    {"LANGUAGE=2", "LANGUAGE=3"}, 2},
        SessionCase{"everyPrefixRemoved", {{"*BDE*LANGUAGE*BDE*", "3", 1}}, {"LANGUAGE=3"}, 3},
        SessionCase{"keyWithoutCase", {{"*BDE*language", "2", 1}}, {"language=2"}, 2},
        SessionCase{"decimalLanguage", {{"*BDE*LANGUAGE", "2.5", 1}}, {"LANGUAGE=2.5"}, 1},
        SessionCase{"trailingBlank", {{"*BDE*LANGUAGE", "2 ", 1}}, {"LANGUAGE=2 "}, 1},
        SessionCase{"outsideRange", {{"*BDE*LANGUAGE", "7", 1}}, {"LANGUAGE=7"}, 1},
        SessionCase{"nullValue", {{"*BDE*LANGUAGE", nullptr, 1}, {"*BDE*USER NAME", "ANA", 2}},
                    {"LANGUAGE=", "USER NAME=ANA"}, 1},
        SessionCase{"orderedByNValue",
                    {{"*BDE*SERVER NAME", "planta", 3}, {"*BDE*DEFAULT COMPANY", "2", 1},
                     {"*BDE*LANGUAGE", "3", 2}},
                    {"DEFAULT COMPANY=2", "LANGUAGE=3", "SERVER NAME=planta"}, 3}),
    [](const auto &p) { return std::string(p.param.label); });

TEST_F(DataModuleTest, OnlyPrefixedRowsAreReadAndDeleted)
{
    // Only the first row starts with the prefix in capitals. The others lack it, hold it further
    // in or write it in small letters, so three rows remain.
    writeRows({{"*BDE*LANGUAGE", "2", 1}, {"OTHER", "x", 2}, {"x*BDE*LANGUAGE", "3", 3},
               {"*bde*LANGUAGE", "3", 4}});
    plugin::bindLibraryToHost(*module, handle);
    EXPECT_EQ(module->Database1.params(), QStringList{"LANGUAGE=2"});
    EXPECT_EQ(hostValue("SELECT COUNT(*) FROM vorna.vorna_session").toInt(), 3);
}

// Another program on the same plant file, through a connection of its own: a scheduler, a
// second user, a file opened read-only. Its session rows are written as the host writes them.
class OtherProgram
{
public:
    // Opens a second connection to the same file and attaches it to a private database entry, so
    // the queries below run on this connection and not on the host's.
    OtherProgram(const QString &path, const QString &openMode)
        : m_handle(db::Session::defaultSession().openConnection(
              "SQLITE", {"DATABASE NAME=" + path, "OPEN MODE=" + openMode, "USER NAME=OUTRO"}))
        , m_database(m_databases, "OTHER")
    {
        m_database.bind(m_handle);
    }

    ~OtherProgram()
    {
        // Detaches the database before its connection is closed, the reverse of the constructor's
        // order.
        m_database.unbind();
        db::Session::defaultSession().closeConnection(m_handle);
    }

    db::Connection *handle() const { return m_handle; }

    void writeRow(const char *name, const char *value, int order)
    {
        db::Query q(m_databases, "OTHER");
        q.setSqlText("INSERT INTO vorna.vorna_session (name, c_value, n_value) VALUES (:N, :V, :O)");
        q.paramByName("N").setAsString(QString::fromLatin1(name));
        q.paramByName("V").setAsString(QString::fromLatin1(value));
        q.paramByName("O").setAsInteger(order);
        q.execSql();
    }

    // Counts every session row this connection can see, with or without the prefix.
    int sessionRows()
    {
        db::Query q(m_databases, "OTHER");
        q.setSqlText("SELECT COUNT(*) FROM vorna.vorna_session");
        q.open();
        return int(q.field(0).asInteger());
    }

private:
    // Members are built in this order and destroyed in reverse. m_database is constructed from
    // m_databases, so it must stay declared after it.
    db::Connection *m_handle;
    db::DatabaseList m_databases;
    db::Database m_database;
};

TEST_F(DataModuleTest, EachProgramReadsAndDeletesOnlyItsOwnSessionRows)
{
    OtherProgram scheduler(path, "READ/WRITE");
    scheduler.writeRow("*BDE*LANGUAGE", "3", 1);
    // Same name as the scheduler's row but another value, so the parameter list shows which
    // connection was read.
    writeRows({{"*BDE*LANGUAGE", "2", 1}});
    plugin::bindLibraryToHost(*module, handle);
    EXPECT_EQ(module->Database1.params(), QStringList{"LANGUAGE=2"});
    EXPECT_EQ(bdeRows(), 0);
    EXPECT_EQ(scheduler.sessionRows(), 1); // the scheduler's row was neither read nor deleted

    // Binding the same module to another handle replaces the parameters with that connection's
    // rows.
    plugin::bindLibraryToHost(*module, scheduler.handle());
    EXPECT_EQ(module->Database1.params(), QStringList{"LANGUAGE=3"});
    EXPECT_EQ(scheduler.sessionRows(), 0);
}

TEST_F(DataModuleTest, SessionRowsTravelOnAConnectionThatMayOnlyRead)
{
    // The plant file is opened for reading only, yet session rows must still be inserted, read and
    // deleted on this connection.
    OtherProgram reader(path, "READ ONLY");
    reader.writeRow("*BDE*LANGUAGE", "2", 1);
    reader.writeRow("*BDE*DEFAULT COMPANY", "4", 2);
    plugin::bindLibraryToHost(*module, reader.handle());
    EXPECT_EQ(module->Database1.params(), (QStringList{"LANGUAGE=2", "DEFAULT COMPANY=4"}));
    EXPECT_EQ(ui::LanguageDispatcher::instance().activeLanguage(), 2);
    EXPECT_EQ(reader.sessionRows(), 0);
}

TEST_F(DataModuleTest, SecondSyncWithoutRowsEmptiesTheList)
{
    writeRows({{"*BDE*LANGUAGE", "3", 1}});
    plugin::bindLibraryToHost(*module, handle);
    ASSERT_EQ(ui::LanguageDispatcher::instance().activeLanguage(), 3);
    // The first bind deleted the row, so this one finds none. The old list must not linger, and
    // the language goes back to 1.
    plugin::bindLibraryToHost(*module, handle);
    EXPECT_TRUE(module->Database1.params().isEmpty());
    EXPECT_EQ(ui::LanguageDispatcher::instance().activeLanguage(), 1);
}

TEST_F(DataModuleTest, BindingNeverRunsTheLoginStatements)
{
    // The host picks company 5 while the row asks for 9. Had the bind run the login steps, the
    // current company would have changed.
    hostExec("BEGIN VORNA.PKG_VORNA.SET_EMPRESA(:E); END;", {5});
    writeRows({{"*BDE*DEFAULT COMPANY", "9", 1}});
    plugin::bindLibraryToHost(*module, handle);
    EXPECT_EQ(EmpresaAtual().toInt(), 5);
}

TEST_F(DataModuleTest, ForeignHandleIsRefusedAndStateKept)
{
    writeRows({{"*BDE*LANGUAGE", "2", 1}});
    plugin::bindLibraryToHost(*module, handle);
    // The address of a plain int serves as a handle that the session did not open.
    int foreign = 0;
    try {
        plugin::bindLibraryToHost(*module, &foreign);
        FAIL() << "bound a foreign handle";
    } catch (const db::DbError &e) {
        EXPECT_EQ(e.message(), "Database handle owned by a different session");
    }
    // The refused bind leaves the parameters and language of the earlier one in place.
    EXPECT_EQ(module->Database1.params(), QStringList{"LANGUAGE=2"});
    EXPECT_EQ(ui::LanguageDispatcher::instance().activeLanguage(), 2);
}

TEST_F(DataModuleTest, FailingSessionReadKeepsPreviousParameters)
{
    writeRows({{"*BDE*LANGUAGE", "3", 1}});
    plugin::bindLibraryToHost(*module, handle);
    // Without the table the read fails after the first bind has already set parameters. The old
    // list and language must survive and the database must stay bound.
    hostExec("DROP TABLE vorna.vorna_session");
    EXPECT_THROW(plugin::bindLibraryToHost(*module, handle), db::DbError);
    EXPECT_TRUE(module->Database1.isBound());
    EXPECT_EQ(module->Database1.params(), QStringList{"LANGUAGE=3"});
    EXPECT_EQ(ui::LanguageDispatcher::instance().activeLanguage(), 3);
}

TEST_F(DataModuleTest, OwnLoginRunsRoleFormatsAndCompany)
{
    // No host handle is bound here; the module has to open the file itself from these parameters.
    module->Database1.setParams({"SERVER NAME=" + path, "DEFAULT COMPANY=4"});
    EXPECT_EQ(EmpresaAtual().toInt(), 4); // the query logged in by itself
    EXPECT_TRUE(module->Database1.isConnected());
    // Connected but not bound tells the module's own login apart from a connection taken over from
    // a host.
    EXPECT_FALSE(module->Database1.isBound());
}

TEST_F(DataModuleTest, OwnLoginFallsBackToCompanyOne)
{
    // The company is a word and not a number, so the login falls back to company 1.
    module->Database1.setParams({"SERVER NAME=" + path, "DEFAULT COMPANY=dois"});
    EXPECT_EQ(EmpresaAtual().toInt(), 1);
}

TEST_F(DataModuleTest, RolePasswordIsCheckedAndNeverShown)
{
    for (const QString &password : {QString("ERRADA123"), QString("abc' OR 'x"), QString()}) {
        InstallationSettings s = testSettings();
        s.rolePassword = password;
        // A separate module for each password, so one failed login cannot affect the next try.
        TDataModule_Library other(nullptr, s);
        other.Database1.setParams({"SERVER NAME=" + path});
        try {
            other.Database1.open();
            // Records the failure without leaving the function, so the remaining passwords are
            // still tried.
            ADD_FAILURE() << "logged in with role password '" << password.toStdString() << "'";
        } catch (const db::DbError &e) {
            // Every text contains the empty text, so the check would fail for the empty password
            // whatever the message says.
            if (!password.isEmpty()) {
                EXPECT_FALSE(QString::fromUtf8(e.what()).contains(password)) << e.what();
            }
        }
        EXPECT_FALSE(other.Database1.isConnected());
    }
}

TEST_F(DataModuleTest, TranslationFileActivatesTheToolkitTexts)
{
    ui::ToolkitLocalizer &localizer = ui::ToolkitLocalizer::instance();
    // The localizer is shared by the whole process, so it is reset here and again at the end to
    // keep these texts out of other tests.
    localizer.reset();
    plugin::loadToolkitTexts(dir.path()); // no file: nothing happens
    EXPECT_FALSE(localizer.isActive());

    QFile ini(dir.filePath("traducaodevexpress.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[English]\nYes=Yes\n[Portugues]\nYes=Sim!\nDateEditToday=Hoje\n");
    ini.close();
    plugin::loadToolkitTexts(dir.path());
    EXPECT_TRUE(localizer.isActive());
    // The index counts sections from zero, so 1 is the second one, Portugues. A key missing there
    // gives the caller's own text.
    EXPECT_EQ(localizer.languageIndex(), 1);
    EXPECT_EQ(localizer.text("Yes", "x"), "Sim!");
    EXPECT_EQ(localizer.text("GridNoDataInfoText", "<sem dados>"), "<sem dados>");

    // Truncating replaces the two languages with a single one while the index is still 1.
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write("[Only]\nYes=Ja\n");
    ini.close();
    plugin::loadToolkitTexts(dir.path()); // index 1 clamps to the one language present
    EXPECT_EQ(localizer.text("Yes", "x"), "Ja");
    localizer.reset();
}

TEST_F(DataModuleTest, SetEmpresaMakesTheCompanyCurrent)
{
    plugin::bindLibraryToHost(*module, handle);
    // Runs on the host's connection after binding, and EmpresaAtual must then report the new
    // company.
    module->SetEmpresa(6);
    EXPECT_EQ(EmpresaAtual().toInt(), 6);
}

} // namespace
