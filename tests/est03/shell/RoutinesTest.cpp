/*
 * Checks the library routines that fetch company data, session facts, single fields and IN-list
 * rows. The routines are given no connection, so SetUp first binds the library's named database to
 * the plant handle, and they reach their data through it. Test rows and session settings are
 * written from the host's side, which works because both sides share that handle. Two tests unbind
 * the database again to see what is answered when it cannot be used.
 */
#include "est03/shell/LibraryQuery.h"
#include "est03/shell/UVorna.h"
#include "est03/shell/VariantTypes.h"

#include "tests/support/PlantFixture.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/RecordingDialogs.h"

#include <QBuffer>
#include <QDateTime>
#include <QGuiApplication>
#include <QImage>

using namespace vorna;
using namespace vorna::est03::shell;

namespace {

class RoutinesTest : public PlantDatabaseTest
{
protected:
    void SetUp() override
    {
        PlantDatabaseTest::SetUp();
        library.bind(handle);
        QImage logo(40, 20, QImage::Format_RGB32);
        logo.fill(Qt::darkRed);
        QByteArray bmp;
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        logo.save(&buffer, "BMP");
        // The four companies cover a logo that decodes to 40 by 20, no logo, bytes that are no
        // image, and a name in lower case.
        insertCompany(1, "Frigorífico Vale Verde Ltda", bmp);
        insertCompany(2, "Carnes do Sul S/A", QByteArray());
        insertCompany(3, "Empresa Com Logo Estragado", QByteArray("not a bitmap"));
        insertCompany(7, "sete alimentos", QByteArray());
    }

    void insertCompany(int code, const QString &name, const QByteArray &logo)
    {
        vorna::db::Query q(hostDatabases, "HOST_DB");
        q.setSqlText("INSERT INTO VORNA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, LOGOTIPO) "
                     "VALUES (:C, :N, :L)");
        q.paramByName("C").setAsInteger(code);
        q.paramByName("N").setAsString(name);
        // No bytes are stored as NULL, not as a blob of length zero.
        if (logo.isEmpty())
            q.paramByName("L").setNull();
        else
            q.paramByName("L").setAsBlob(logo);
        q.execSql();
    }

    // Changes the current company of the database session, which LogotipoEmpresa and EmpresaAtual
    // then read through the same handle.
    void setCompany(int code) { hostExec("BEGIN VORNA.PKG_VORNA.SET_EMPRESA(:E); END;", {code}); }

    // Has the name under which the routines look for their database; it cannot serve them until
    // SetUp binds it.
    db::Database library{libraryDatabases(), libraryDatabaseName()};
};

TEST_F(RoutinesTest, CompanyNames)
{
    EXPECT_EQ(NomeEmpresa(7), "SETE ALIMENTOS");
    // The í has to become Í, which upper-casing limited to ASCII would leave alone.
    EXPECT_EQ(NomeEmpresa(1), "FRIGORÍFICO VALE VERDE LTDA");
    // An unknown code gives an empty name, not an error.
    EXPECT_EQ(NomeEmpresa(99), "");
    EXPECT_EQ(NomeEmpresa(7.25), ""); // bound unchanged, not rounded to 7
    library.unbind();                  // no database access for "all companies"
    EXPECT_EQ(NomeEmpresa(0), "<Todas>");
    EXPECT_EQ(NomeEmpresa(-1), "<Todas>");
}

TEST_F(RoutinesTest, LogoOfTheCurrentCompanyOrNothing)
{
    RecordingDialogs dialogs;
    setCompany(1);
    const auto logo = LogotipoEmpresa();
    ASSERT_TRUE(logo.has_value());
    EXPECT_EQ(logo->size(), QSize(40, 20));
    // Company 2 has a NULL logo and company 3 has bytes that do not decode; both count as no logo.
    for (int company : {2, 3}) {
        setCompany(company);
        EXPECT_FALSE(LogotipoEmpresa().has_value()) << company;
    }
    library.unbind();
    // With the handle gone, these parameters make the next query attempt a login of its own, to a
    // database file that does not exist.
    library.setParams({"DATABASE NAME=" + dir.filePath("missing.db")});
    EXPECT_FALSE(LogotipoEmpresa().has_value()); // even a failing login gives nothing
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(RoutinesTest, SessionQuestions)
{
    EXPECT_EQ(UsuarioBanco(), "PLANTA");
    setCompany(7);
    const QVariant company = EmpresaAtual();
    // The type matters as well as the value: InsereClausulaIn accepts an int but refuses a
    // qlonglong, as the tests below show.
    EXPECT_EQ(company.typeId(), QMetaType::Int);
    EXPECT_EQ(company.toInt(), 7);
    setServerClock(46371.5);
    // The half day is 12:00, so the time of day must come through along with the date.
    EXPECT_DOUBLE_EQ(DataHoraServidor(), 46371.5);
}

// The arguments are the table, the column to return, the key column, an extra condition and the
// key value.
TEST_F(RoutinesTest, BuscaCampoBindsTheKeyAsText)
{
    EXPECT_EQ(BuscaCampo("VORNA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", 7).toString(),
              "sete alimentos");
    EXPECT_EQ(BuscaCampo("VORNA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", QString("2")).toString(),
              "Carnes do Sul S/A");
    // Row 7 exists, but "sete alimentos" does not begin with C: the extra condition applies
    // together with the key and leaves no row.
    EXPECT_EQ(BuscaCampo("VORNA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA",
                         "RAZAO_SOCIAL LIKE 'C%'", 7), QVariant());
    EXPECT_TRUE(BuscaCampo("VORNA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", 99).isNull());
    // A typed key never changes the statement.
    EXPECT_TRUE(BuscaCampo("VORNA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "",
                           QString("1 OR 1=1")).isNull());
    EXPECT_TRUE(BuscaCampo("VORNA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", QVariant()).isNull());
}

TEST_F(RoutinesTest, BuscaCampoReadsTheKeyAsItsColumnsTypeAndKeepsDates)
{
    // One column each for a number, a date and a text, so that each kind can serve as the key.
    hostExec("CREATE TABLE VORNA.CHAVES (PESO NUMBER, DIA DATE, NOME VARCHAR2(20))");
    hostExec("INSERT INTO VORNA.CHAVES VALUES (12.5, :D, 'doze e meio')",
             {text::toDays(QDateTime(QDate(2026, 12, 15), QTime(8, 30)))});
    // A number key travels as "12,5", a date key as "15/12/2026 08:30:00".
    EXPECT_EQ(BuscaCampo("VORNA.CHAVES", "NOME", "PESO", "", 12.5).toString(), "doze e meio");
    EXPECT_EQ(BuscaCampo("VORNA.CHAVES", "NOME", "DIA", "", QDateTime(QDate(2026, 12, 15), QTime(8, 30)))
                  .toString(),
              "doze e meio");
    // Text that is no number, used against a number column, finds no row instead of raising an
    // error.
    EXPECT_TRUE(BuscaCampo("VORNA.CHAVES", "NOME", "PESO", "", QString("doze")).isNull());
    // The result keeps the column's own type, so the date comes back as a QDateTime with its time
    // and not as the text in which a key travels.
    const QVariant day = BuscaCampo("VORNA.CHAVES", "DIA", "NOME", "", QString("doze e meio"));
    ASSERT_EQ(day.typeId(), QMetaType::QDateTime);
    EXPECT_EQ(day.toDateTime().date(), QDate(2026, 12, 15));
    EXPECT_EQ(day.toDateTime().time(), QTime(8, 30));
}

TEST_F(RoutinesTest, InListRowsByVariantType)
{
    LimpaClausulaIn(4);
    InsereClausulaIn(4, QVariant::fromValue<short>(3));
    InsereClausulaIn(4, 12345);
    InsereClausulaIn(4, 12.5);
    // 0.25 is exact in a float, so widening it to double adds no stray digits to the expected
    // "0,25".
    InsereClausulaIn(4, QVariant::fromValue<float>(0.25f));
    InsereClausulaIn(4, QVariant::fromValue<uchar>(200));
    // Currency counts ten-thousandths: 1234500 / 10000 = 123.45.
    InsereClausulaIn(4, QVariant::fromValue(Currency{1234500})); // 123,45
    InsereClausulaIn(4, QDate(2026, 12, 15));
    InsereClausulaIn(4, QDateTime(QDate(2026, 12, 15), QTime(8, 30)));
    // Pasted into a statement, these single quotes would end the literal; the row must hold them
    // unchanged.
    InsereClausulaIn(4, QString("Câmara 'A'"));
    InsereClausulaIn(4, QByteArray("ANSI"));
    // A row under another key, to show that reading and clearing list 4 leave list 5 alone.
    InsereClausulaIn(5, 1);

    LibraryQuery q;
    // The order of rowid is the order of insertion, on which the expected list relies.
    q.setSqlText("SELECT NUMERO, DATA, CARACTER FROM VORNA.CLAUSULA_IN WHERE CHAVE = 4 ORDER BY rowid");
    q.open();
    QStringList rows;
    // Each line is number|date|text. An accepted value fills one of the three columns and leaves
    // the other two empty, so 12.5 reads "12,5||".
    for (; !q.eof(); q.next())
        rows << q.field(0).asString() + "|" + q.field(1).asString() + "|" + q.field(2).asString();
    EXPECT_EQ(rows, (QStringList{"3||", "12345||", "12,5||", "0,25||", "200||", "123,45||",
                                 "|15/12/2026|", "|15/12/2026 08:30:00|", "||Câmara 'A'", "||ANSI"}));
    EXPECT_EQ(q.field(0).dataType(), db::FieldType::Float);
    EXPECT_EQ(q.field(1).dataType(), db::FieldType::DateTime);

    // A list is read with a sub-select of its key.
    LibraryQuery in;
    in.setSqlText("SELECT COUNT(*) FROM DUAL WHERE 12.5 IN (SELECT NUMERO FROM VORNA.CLAUSULA_IN WHERE CHAVE = 4)");
    in.open();
    EXPECT_EQ(in.field(0).asInteger(), 1);

    LimpaClausulaIn(4);
    EXPECT_EQ(hostValue("SELECT COUNT(*) FROM VORNA.CLAUSULA_IN WHERE CHAVE = 4").toInt(), 0);
    EXPECT_EQ(hostValue("SELECT COUNT(*) FROM VORNA.CLAUSULA_IN WHERE CHAVE = 5").toInt(), 1);
}

TEST_F(RoutinesTest, RefusedVariantTypesWriteNothing)
{
    LimpaClausulaIn(1);
    // Refusal goes by the exact type, not by whether the value would fit: 5 is refused as uint,
    // ushort or signed char, although short, int and uchar are accepted above.
    const QList<QVariant> refused = {QVariant(),
                                     QVariant::fromValue(nullptr),
                                     QVariant(true),
                                     QVariant::fromValue<qlonglong>(5),
                                     QVariant::fromValue<qulonglong>(5),
                                     QVariant::fromValue<uint>(5),
                                     QVariant::fromValue<signed char>(5),
                                     QVariant::fromValue<ushort>(5),
                                     QVariant(QStringList{"a"})};
    for (const QVariant &v : refused) {
        try {
            InsereClausulaIn(1, v);
            // Reached only when nothing was thrown; the failure is recorded with the type's name
            // and the loop goes on to the next value.
            ADD_FAILURE() << "accepted " << v.typeName();
        } catch (const std::exception &e) {
            EXPECT_STREQ(e.what(), "Tipo de dado inválido!");
        }
    }
    // Counts the rows of all keys, so one written under a wrong key would be found too.
    EXPECT_EQ(hostValue("SELECT COUNT(*) FROM VORNA.CLAUSULA_IN").toInt(), 0);
}

} // namespace
