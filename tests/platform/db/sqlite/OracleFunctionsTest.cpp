// The Oracle-compatible SQL functions, called through SQLite on a private in-memory
// connection whose clock is fixed at Tuesday 15/12/2026 14:30:45.678.

#include "platform/text/DateTime.h"
#include "platform/db/Error.h"
#include "platform/db/sqlite/ConnectionContext.h"
#include "platform/db/sqlite/OracleFunctions.h"
#include "platform/db/sqlite/SqliteStatement.h"

#include <QDateTime>
#include <QLocale>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using vorna::db::DbError;
using vorna::db::sqlite::ConnectionContext;
using vorna::db::sqlite::SqliteStatement;

namespace {

// An expression and its result written as "text:...", "int:...", "real:...", "null" or
// "error:<start of the message>".
using Case = std::pair<const char *, const char *>;

// Runs expressions on a fresh connection and context for each test, so a clock or NLS setting
// changed by one test does not reach the next. Results are compared as text with a type prefix,
// which makes the type of a result part of what is checked.
class OracleFunctionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(sqlite3_open(":memory:", &m_db), SQLITE_OK);
        context = std::make_unique<ConnectionContext>(m_db);
        context->userName = QStringLiteral("TESTER");
        // The clock answers in days as a real number: 46371 for the date, and the time as a
        // fraction of a day. The 678 milliseconds are there so that a test can see SYSDATE drop
        // them.
        context->clock = [] {
            return vorna::text::toDays(QDateTime(QDate(2026, 12, 15), QTime(14, 30, 45, 678)));
        };
        // The functions go on reading the context after this call: tests that change its clock or
        // nls later see the change in the next statement.
        vorna::db::sqlite::registerOracleFunctions(*context);
    }

    void TearDown() override
    {
        // The context was built on the connection, so it goes first, while the connection is still
        // open. Statements of a test are locals and have ended by now; sqlite3_close refuses a
        // connection that still has some.
        context.reset();
        sqlite3_close(m_db);
    }

    /// Runs "SELECT <expression>" and describes the one value it returns.
    QString eval(const QString &expression) { return column("SELECT " + expression).value(0); }

    /// Runs a statement and describes the first column of every row.
    QStringList column(const QString &sql)
    {
        // An error gives a single "error:" entry, and the rows read before it are discarded. The
        // statement is built inside the try because preparing it can fail as well, for example on
        // a wrong number of arguments.
        QStringList out;
        try {
            SqliteStatement statement(m_db, sql.toUtf8());
            while (statement.step())
                out << describe(statement.value(0));
        } catch (const DbError &error) {
            return {"error:" + error.message()};
        }
        return out;
    }

    // The ASSERT leaves this helper but not the test that called it, so the statements after a
    // failed exec still run.
    void exec(const char *sql) { ASSERT_EQ(sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql; }

    // An expected error is compared by its start, so "error:ORA-00938" is enough. Everything else
    // must match in full, type included: "int:5" and "real:5" are different answers. A wrong
    // answer does not stop the remaining cases.
    void check(const std::vector<Case> &cases)
    {
        for (const auto &[expression, expected] : cases) {
            const QString actual = eval(QString::fromUtf8(expression));
            const QString want = QString::fromUtf8(expected);
            if (want.startsWith(u"error:"))
                EXPECT_TRUE(actual.startsWith(want)) << expression << "\n  gave " << qPrintable(actual);
            else
                EXPECT_EQ(actual, want) << expression;
        }
    }

    /// The connection, for a statement run more than once.
    sqlite3 *db() const { return m_db; }

    std::unique_ptr<ConnectionContext> context;

private:
    // An SQL null arrives as a QVariant without a type. A double takes its shortest form, so 3.0
    // reads "real:3" and only the prefix tells it from an integer. The default also takes in
    // blobs, which read as text.
    static QString describe(const QVariant &value)
    {
        switch (value.typeId()) {
        case QMetaType::UnknownType:
            return QStringLiteral("null");
        case QMetaType::LongLong:
            return "int:" + QString::number(value.toLongLong());
        case QMetaType::Double:
            return "real:" + QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
        default:
            return "text:" + value.toString();
        }
    }

    sqlite3 *m_db = nullptr;
};

// Empty text takes the null branch: NVL2('', 1, 2) gives 2, while NVL2(0, 1, 2) gives 1 because
// zero is a value. NULLIF('1', 1) finds text and number equal. CONCAT skips a null side and is
// null only when nothing is left.
TEST_F(OracleFunctionsTest, NullRulesTreatEmptyTextAsNull)
{
    check({
        {"NVL(NULL, 5)", "int:5"},
        {"NVL('', 'x')", "text:x"},
        {"NVL('a', 'x')", "text:a"},
        {"NVL(NULL, '')", "null"},
        {"NVL2('', 1, 2)", "int:2"},
        {"NVL2(0, 1, 2)", "int:1"},
        {"COALESCE(NULL, '', 3)", "int:3"},
        {"COALESCE(1)", "error:ORA-00938"},
        {"NULLIF(1, 1)", "null"},
        {"NULLIF('a', 'b')", "text:a"},
        {"NULLIF('1', 1)", "null"},
        {"CONCAT(NULL, 'a')", "text:a"},
        {"CONCAT(NULL, '')", "null"},
        {"UPPER('')", "null"},
        {"LENGTH('')", "null"},
        {"ABS('')", "null"},
    });
}

// Null equals null here, unlike with "=". Arguments after the first go in pairs, and one left over
// is the default: DECODE(3, 1, 'one', 'other') gives 'other', and without it the answer is null.
TEST_F(OracleFunctionsTest, DecodeComparesAndReturnsInTheLeadingTypes)
{
    // DECODE('01', 1, ...) compares as numbers because the first search is one, so '01' matches
    // and 'x' is an error. In DECODE(7, 0, 'x', 7.5) the first result is text, so the default
    // comes back as "7,5" with the session's comma. A null first result imposes no type, and the 5
    // after it stays an integer.
    check({
        {"DECODE(NULL, NULL, 'null', 'other')", "text:null"},
        {"DECODE('', NULL, 'empty')", "text:empty"},
        {"DECODE(NULL, '', 'empty')", "text:empty"},
        {"DECODE(2, 1, 'one', 2, 'two')", "text:two"},
        {"DECODE(3, 1, 'one', 2, 'two')", "null"},
        {"DECODE(3, 1, 'one', 'other')", "text:other"},
        // compared in the first search's type
        {"DECODE(1, '1', 'match')", "text:match"},
        {"DECODE(1.0, '1', 'match', 'no')", "text:match"},
        {"DECODE('01', 1, 'number', 'text')", "text:number"},
        {"DECODE('x', 1, 'number', 'text')", "error:ORA-01722: invalid number"},
        {"DECODE(5, 5, 'hit', 'x', 'never')", "text:hit"},
        // returned in the first result's type
        {"DECODE(0, 0, ' SEM CONTRATO', 12)", "text: SEM CONTRATO"},
        {"DECODE(7, 0, 'Sem Pallet', 7)", "text:7"},
        {"DECODE(7, 0, 'x', 7.5)", "text:7,5"},
        {"DECODE(1, 1, 10, '20')", "int:10"},
        {"DECODE(2, 1, 10, '20')", "int:20"},
        {"DECODE(2, 1, 10, '2,5')", "real:2.5"},
        {"DECODE(1, NULL, NULL, 5)", "int:5"},
        {"DECODE(1, 2)", "error:ORA-00938"},
    });
}

// The first argument sets the type of the comparison. GREATEST('10', 9) compares texts, where '9'
// comes after '10'; GREATEST(10, '9') compares numbers and gives 10. One null makes the answer
// null.
TEST_F(OracleFunctionsTest, GreatestAndLeastFollowTheFirstArgument)
{
    check({
        {"GREATEST(1, 3, 2)", "int:3"},
        {"LEAST('b', 'a', 'c')", "text:a"},
        {"GREATEST(1, NULL)", "null"},
        {"GREATEST('10', 9)", "text:9"},
        {"GREATEST(10, '9')", "int:10"},
        {"LEAST(10, '9,5')", "real:9.5"},
    });
}

// The session writes 1.234,56, so '12.5' is no number without a model. In a model, G and D stand
// for the session's characters, while a written comma or point stands for itself: '9,999.99' reads
// '1,234.56' in this same session.
TEST_F(OracleFunctionsTest, ToNumberReadsTheSessionsDecimalCharacter)
{
    // A text of digits alone gives an integer; a decimal comma or an exponent gives a real, even
    // for '5,'. More digits than the model has places is an error. The third argument replaces the
    // separators for that call, the decimal character first and the group character second.
    check({
        {"TO_NUMBER('123')", "int:123"},
        {"TO_NUMBER(' -12,5 ')", "real:-12.5"},
        {"TO_NUMBER(',5')", "real:0.5"},
        {"TO_NUMBER('5,')", "real:5"},
        {"TO_NUMBER('1E3')", "real:1000"},
        {"TO_NUMBER('')", "null"},
        {"TO_NUMBER(NULL)", "null"},
        {"TO_NUMBER(42)", "int:42"},
        {"TO_NUMBER('12.5')", "error:ORA-01722: invalid number"},
        {"TO_NUMBER('abc')", "error:ORA-01722: invalid number"},
        {"TO_NUMBER('-')", "error:ORA-01722: invalid number"},
        {"TO_NUMBER('1.234,56', '9G999D99')", "real:1234.56"},
        {"TO_NUMBER('1,234.56', '9,999.99')", "real:1234.56"},
        {"TO_NUMBER('12345', '999')", "error:ORA-01722"},
        {"TO_NUMBER('FF', 'XX')", "int:255"},
        {"TO_NUMBER('12-', '99MI')", "int:-12"},
        {"TO_NUMBER('<12>', '99PR')", "int:-12"},
        {"TO_NUMBER('$12', '$99')", "int:12"},
        {"TO_NUMBER('1.5', '9D9', 'NLS_NUMERIC_CHARACTERS = ''.,''')", "real:1.5"},
        {"TO_NUMBER('1', '9', 'NLS_FOO = 1')", "error:ORA-12702"},
        {"TO_NUMBER('1', 'ZZ')", "error:ORA-01481"},
    });
}

// The leading blank in " 03" is the place of the sign, which is why -3 gives "-03" in the same
// width. A number too wide for its model fills that width with "#": 123 in '09' gives three. FM
// removes the blanks and the closing zeros but leaves the point, so 1 in 'FM9.99' is "1.".
TEST_F(OracleFunctionsTest, ToCharWritesNumbersAsOracleDoes)
{
    // 2.675 has to give 2.68 although the nearest double lies just below it, so rounding goes by
    // the decimal digits. In '9.9EEEE', -9.96 rounds to 10.0 and the carry moves into the
    // exponent: -1.0E+01.
    check({
        {"TO_CHAR(3, '09')", "text: 03"},
        {"TO_CHAR(-3, '09')", "text:-03"},
        {"TO_CHAR(123, '09')", "text:###"},
        {"TO_CHAR(0, '99')", "text:  0"},
        {"TO_CHAR(0.5, '99.99')", "text:   .50"},
        {"TO_CHAR(0.5, '90.99')", "text:  0.50"},
        {"TO_CHAR(2.675, '9.99')", "text: 2.68"},
        {"TO_CHAR(1234.5, '9G999D00')", "text: 1.234,50"},
        {"TO_CHAR(1234567, '9,999,999')", "text: 1,234,567"},
        {"TO_CHAR(12, '9G999')", "text:    12"},
        {"TO_CHAR(1234.5, 'FM9G999D99')", "text:1.234,5"},
        {"TO_CHAR(1, 'FM9.99')", "text:1."},
        {"TO_CHAR(3, 'FM09')", "text:03"},
        {"TO_CHAR(-5, '$99')", "text: -$5"},
        {"TO_CHAR(5, 'S99')", "text: +5"},
        {"TO_CHAR(-5, '99S')", "text: 5-"},
        {"TO_CHAR(-5, '99MI')", "text: 5-"},
        {"TO_CHAR(5, '99MI')", "text: 5 "},
        {"TO_CHAR(-5, '99PR')", "text: <5>"},
        {"TO_CHAR(0, 'B99')", "text:   "},
        {"TO_CHAR(0.5, 'B90.99')", "text:   .50"},
        {"TO_CHAR(1234.567, '9.99EEEE')", "text: 1.23E+03"},
        {"TO_CHAR(0.000123, '9.9EEEE')", "text: 1.2E-04"},
        {"TO_CHAR(-9.96, '9.9EEEE')", "text:-1.0E+01"},
        {"TO_CHAR(255, 'XXXX')", "text:  FF"},
        {"TO_CHAR(255, '0XXX')", "text:00FF"},
        {"TO_CHAR(255, 'xx')", "text:ff"},
        {"TO_CHAR(256, 'XX')", "text:###"},
        {"TO_CHAR(1234.5, 'TM9')", "text:1234,5"},
        {"TO_CHAR(5, 'ZZ')", "error:ORA-01481"},
        {"TO_CHAR(5, '9', NULL)", "null"},
        // without a model: Oracle's shortest text, the session's decimal character
        {"TO_CHAR(1.5)", "text:1,5"},
        {"TO_CHAR(0.5)", "text:,5"},
        {"TO_CHAR(-0.25)", "text:-,25"},
        {"TO_CHAR(100)", "text:100"},
        {"TO_CHAR(100.0)", "text:100"},
        {"TO_CHAR(1e20)", "text:100000000000000000000"},
        {"TO_CHAR('abc')", "text:abc"},
        {"CONCAT(1.5, 'x')", "text:1,5x"},
    });
}

// An integer stays an integer and a real stays real: TRUNC(1299, -2) is int 1200, TRUNC(1234.5,
// -2) is real 1200. Halves round away from zero, so -2.5 gives -3. ROUND(-0.4) must read 0,
// without a minus sign.
TEST_F(OracleFunctionsTest, TruncRoundAndModWorkOnDecimals)
{
    // MOD takes the sign of its first argument, -11 and 4 giving -3, and a divisor of 0 gives the
    // first argument back. On plain doubles the remainder of 0.3 by 0.1 comes out just under 0.1,
    // because three times the stored 0.1 is a little more than the stored 0.3; here it has to be
    // 0.
    check({
        {"TRUNC(2.7)", "real:2"},
        {"TRUNC(-2.7)", "real:-2"},
        {"TRUNC(7)", "int:7"},
        {"TRUNC(1.15, 2)", "real:1.15"},
        {"TRUNC(1234.5, -2)", "real:1200"},
        {"TRUNC(1299, -2)", "int:1200"},
        {"TRUNC('2,7')", "real:2"},
        {"TRUNC(NULL)", "null"},
        {"TRUNC(2.5, NULL)", "null"},
        {"ROUND(2.5)", "real:3"},
        {"ROUND(-2.5)", "real:-3"},
        {"ROUND(2.675, 2)", "real:2.68"},
        {"ROUND(1250, -2)", "int:1300"},
        {"ROUND(-0.4)", "real:0"},
        {"MOD(11, 4)", "int:3"},
        {"MOD(-11, 4)", "int:-3"},
        {"MOD(7, 0)", "int:7"},
        {"MOD(1.1, 0.1)", "real:0"},
        {"MOD(0.3, 0.1)", "real:0"},
        {"MOD(5.5, 2)", "real:1.5"},
        {"ABS(-2)", "int:2"},
        {"ABS('-2,5')", "real:2.5"},
        {"CEIL(1.2)", "real:2"},
        {"FLOOR(-1.2)", "real:-2"},
        {"SIGN(-3.5)", "int:-1"},
        {"SIGN(0)", "int:0"},
    });
}

// Two demands pull against each other. Noise from arithmetic must go, so (0.7 + 0.1) * 10
// truncates to 8, but digits that were written must count, so 2.999994 truncates to 2 and
// CEIL(2.00001) is 3.
TEST_F(OracleFunctionsTest, ComputedNumbersAreReadAsTheDecimalsTheyStandFor)
{
    // Dates near day 46371 are stored in steps of about 7e-12 days. Thirty-six minutes taken from
    // two of them can be off by some 6e-7 seconds after * 86400 and must still give 2160. For
    // whole doubles, cutting to 15 digits would change the last digit of 1234567890123456.
    check({
        // 0.7 + 0.1 is 0.7999999999999999 as a double, 1.15 * 3 is 3.4499999999999997
        {"TRUNC(0.7 + 0.1, 1)", "real:0.8"},
        {"TRUNC(0.7 + 0.1, 2)", "real:0.8"},
        {"ROUND(1.15 * 3, 1)", "real:3.5"},
        {"TRUNC((0.7 + 0.1) * 10)", "real:8"},
        {"ROUND(0.15 * 3 + 0.05)", "real:1"},
        {"FLOOR((0.7 + 0.1) * 10)", "real:8"},
        {"CEIL((0.1 + 0.2) * 10)", "real:3"},
        {"FLOOR(-(0.7 + 0.1) * 10)", "real:-8"},
        {"MOD((0.7 + 0.1) * 10, 3)", "real:2"},
        {"MOD(0.7 + 0.1, 0.4)", "real:0"},
        {"TO_CHAR(0.1 + 0.2)", "text:,3"},
        {"TO_CHAR(0.1 + 0.2, 'FM0D00000000000000000')", "text:0,30000000000000000"},
        {"TO_CHAR(1.15 * 3, 'FM0D0')", "text:3,5"},
        {"TO_CHAR((0.7 + 0.1) * 10, 'FM999')", "text:8"},
        {"DECODE(0.1 + 0.2, 0.3, 'equal', 'different')", "text:equal"},
        {"NULLIF(0.1 + 0.2, 0.3)", "null"},
        {"GREATEST(0.3, 0.1 + 0.2)", "real:0.3"},
        // whole doubles keep every digit
        {"TRUNC(1234567890123456.0)", "real:1234567890123456"},
        {"TO_CHAR(1234567890123456.0)", "text:1234567890123456"},
        {"FLOOR(9007199254740992.0)", "real:9007199254740992"},
        // whole minutes between 08:00 and 08:36 of one day
        {"TRUNC((TO_DATE('15/12/2026 08:36') - TO_DATE('15/12/2026 08:00')) * 24 * 60)", "real:36"},
        {"FLOOR((TO_DATE('15/12/2026 17:00') - TO_DATE('15/12/2026 08:00')) * 24)", "real:9"},
        {"TRUNC((TO_DATE('15/12/2026 08:36') - TO_DATE('15/12/2026 08:00')) * 86400)", "real:2160"},
        {"CEIL((TO_DATE('15/12/2026 08:36') - TO_DATE('15/12/2026 08:00')) * 1440)", "real:36"},
        {"TRUNC((TO_DATE('15/12/2026 08:36') - TO_DATE('15/12/2026 08:00')) * 24, 1)", "real:0.6"},
        // digits a number is written with are kept
        {"TRUNC(35.99999)", "real:35"},
        {"TRUNC(2.999994)", "real:2"},
        {"CEIL(2.00001)", "real:3"},
        {"TRUNC(1.23456789, 3)", "real:1.234"},
    });
}

// The same day of the month, or the last day of both months, gives a whole number and the time is
// ignored. Otherwise the rest counts in months of 31 days: from 01/01/1995 to 02/02/1995 is 1 +
// 1/31 = 1.03225806, and a day and a half is 1.5/31 = 0.0483870968.
TEST_F(OracleFunctionsTest, MonthsBetweenAndNextDay)
{
    // NEXT_DAY looks strictly after the date, so Tuesday asked on a Tuesday gives the 22nd, a week
    // later. The time of day is kept. Three letters decide the weekday: 'SEGXYZ' is Monday the
    // 21st, while 'SE' is too short to be one.
    check({
        {"MONTHS_BETWEEN(TO_DATE('15/03/2026 18:00'), TO_DATE('15/01/2026 06:00'))", "int:2"},
        {"MONTHS_BETWEEN(TO_DATE('30/04/2026'), TO_DATE('31/03/2026'))", "int:1"},
        {"MONTHS_BETWEEN(TO_DATE('28/02/2026'), TO_DATE('31/01/2026'))", "int:1"},
        {"MONTHS_BETWEEN(TO_DATE('01/01/2026'), TO_DATE('01/03/2026'))", "int:-2"},
        {"ROUND(MONTHS_BETWEEN(TO_DATE('02/02/1995'), TO_DATE('01/01/1995')), 8)", "real:1.03225806"},
        {"ROUND(MONTHS_BETWEEN(TO_DATE('16/01/2026 12:00'), TO_DATE('15/01/2026')), 10)",
         "real:0.0483870968"},
        {"ROUND(MONTHS_BETWEEN(TO_DATE('30/03/2026'), TO_DATE('28/02/2026')), 10)", "real:1.064516129"},
        {"MONTHS_BETWEEN('15/03/2026 00:00:00', '15/01/2026 00:00:00')", "int:2"},
        {"MONTHS_BETWEEN(NULL, SYSDATE())", "null"},
        // SYSDATE() is a Tuesday
        {"TO_CHAR(NEXT_DAY(SYSDATE(), 'SEXTA-FEIRA'), 'DD/MM/YYYY HH24:MI:SS')", "text:18/12/2026 14:30:45"},
        {"TO_CHAR(NEXT_DAY(SYSDATE(), 'sex'), 'DD/MM/YYYY')", "text:18/12/2026"},
        {"TO_CHAR(NEXT_DAY(SYSDATE(), 'Terça'), 'DD/MM/YYYY')", "text:22/12/2026"},
        {"TO_CHAR(NEXT_DAY(SYSDATE(), 'SEGXYZ'), 'DD/MM/YYYY')", "text:21/12/2026"},
        {"TO_CHAR(NEXT_DAY(SYSDATE(), 'QUARTA'), 'DD/MM/YYYY')", "text:16/12/2026"},
        {"TO_CHAR(NEXT_DAY(SYSDATE(), 'SÁBADO'), 'DD/MM/YYYY')", "text:19/12/2026"},
        {"NEXT_DAY(SYSDATE(), 'SE')", "error:ORA-01846"},
        {"NEXT_DAY(SYSDATE(), 'FRIDAY')", "error:ORA-01846"},
        {"NEXT_DAY(SYSDATE(), NULL)", "null"},
    });
    // Weekday names follow the session's language: after this line FRIDAY is accepted and SEXTA
    // refused, the reverse of the cases above.
    context->nls.dateLanguage = QStringLiteral("AMERICAN");
    check({
        {"TO_CHAR(NEXT_DAY(SYSDATE(), 'FRIDAY'), 'DD/MM/YYYY')", "text:18/12/2026"},
        {"TO_CHAR(NEXT_DAY(SYSDATE(), 'mon'), 'DD/MM/YYYY')", "text:21/12/2026"},
        {"NEXT_DAY(SYSDATE(), 'SEXTA')", "error:ORA-01846"},
    });
}

// 31/12/9999 is the last date, Julian day 5373484, and the day after it is refused. The check is
// also on results: 31/12/9999 13:00 is a date, but rounding it to the day would give 01/01/10000.
TEST_F(OracleFunctionsTest, DatesOutsideOraclesRangeFail)
{
    // A value such as 1e14 days fits a double but no calendar, so the functions that read it as a
    // date have to report the range error instead of converting it.
    check({
        // a number far beyond any calendar, where a date is read
        {"TO_CHAR(1e14, 'RM')", "error:ORA-01841"},
        {"TO_CHAR(1e14, 'Month')", "error:ORA-01841"},
        {"TO_CHAR(1e14, 'MON')", "error:ORA-01841"},
        {"TO_CHAR(1e14, 'DD/MM/YYYY')", "error:ORA-01841"},
        {"TO_CHAR(-1e14, 'DY')", "error:ORA-01841"},
        {"ADD_MONTHS(1e14, 1)", "error:ORA-01841"},
        {"LAST_DAY(1e14)", "error:ORA-01841"},
        {"ROUND(1e14, 'MM')", "error:ORA-01841"},
        {"TRUNC(-1e14, 'DD')", "error:ORA-01841"},
        {"MONTHS_BETWEEN(1e14, 0)", "error:ORA-01841"},
        {"NEXT_DAY(1e14, 'SEG')", "error:ORA-01841"},
        // results past 31/12/9999
        {"TO_CHAR(TO_DATE('31/12/9999') + 1, 'DD/MM/YYYY')", "error:ORA-01841"},
        {"ADD_MONTHS(TO_DATE('15/12/9999'), 1)", "error:ORA-01841"},
        {"ADD_MONTHS(TO_DATE('15/12/2026'), 1e12)", "error:ORA-01841"},
        {"ROUND(TO_DATE('31/12/9999 13:00'), 'DD')", "error:ORA-01841"},
        {"ROUND(TO_DATE('15/12/9999'), 'YYYY')", "error:ORA-01841"},
        {"NEXT_DAY(TO_DATE('31/12/9999'), 'SEG')", "error:ORA-01841"},
        {"TO_DATE('5373485', 'J')", "error:ORA-01854"},
        {"TO_DATE('0', 'J')", "error:ORA-01854"},
        // the edges themselves are dates
        {"TO_CHAR(TO_DATE('31/12/9999 23:59:59'), 'DD/MM/YYYY HH24:MI:SS')", "text:31/12/9999 23:59:59"},
        {"TO_CHAR(LAST_DAY(TO_DATE('15/12/9999')), 'DD/MM/YYYY')", "text:31/12/9999"},
        {"TO_CHAR(TO_DATE('5373484', 'J'), 'DD/MM/YYYY')", "text:31/12/9999"},
    });
}

// A length of 1e12 must neither fail nor reserve that much memory; the answer has 4000 bytes. HEX
// writes two digits per byte, which lets a case count bytes where LENGTH counts characters.
TEST_F(OracleFunctionsTest, HostileArgumentsEndInAnErrorOrAnAnswer)
{
    // The limit cuts between characters. LPAD of 'x' with 'ç' keeps the first 4000 bytes, 2000
    // times 'ç', and the 'x' at the end falls off. RPAD with a four-byte character holds 1 + 999 *
    // 4 = 3997 bytes, hence 7994 hex digits, as one more would make 4001.
    check({
        // the padding stops at the 4000 bytes of a text in SQL, never built beyond
        {"LENGTH(LPAD('x', 1e12))", "int:4000"},
        {"LENGTH(RPAD('x', 1e300, 'ab'))", "int:4000"},
        {"LENGTH(RPAD('test', 5000, '!'))", "int:4000"},
        {"SUBSTR(RPAD('test', 5000, '!'), 1, 6)", "text:test!!"},
        {"LENGTH(LPAD('x', 4000))", "int:4000"},
        {"LENGTH(HEX(LPAD('x', 3000, 'ç')))", "int:8000"},
        {"LENGTH(HEX(RPAD('x', 5000, '😀')))", "int:7994"},
        // an exponent beyond any double
        {"TO_NUMBER('1E99999999999999999999', '9EEEE')", "error:ORA-01722"},
        {"TO_NUMBER('1E-99999999999999999999', '9EEEE')", "error:ORA-01722"},
        {"TO_NUMBER('1E99999999999999999999')", "error:ORA-01722"},
        {"TO_NUMBER('1E5', '9EEEE') = 100000", "int:1"},
        {"TO_NUMBER('1,5E3', '9D9EEEE')", "real:1500"},
        {"TO_NUMBER('2E-3', '9EEEE')", "real:0.002"},
        {"TO_NUMBER('1E', '9EEEE')", "error:ORA-01722"},
        {"TO_NUMBER('1E+', '9EEEE')", "error:ORA-01722"},
    });
}

// Positions count characters, not bytes or UTF-16 units: in 'x😀y' the second character is the
// whole emoji. A result with nothing in it is null, as in REPLACE('aa', 'a').
TEST_F(OracleFunctionsTest, TextFunctionsCountCharacters)
{
    // SUBSTR takes position 0 as 1, drops the fraction of 1.9 and counts a negative position from
    // the end; one before the start gives null. INSTR with -1 searches backwards, so the first
    // 'an' of 'banana' is at 4 and the second at 2. Matches may overlap: 'aa' is in 'aaa' at 1 and
    // 2. TRIM removes blanks but leaves a tab.
    check({
        {"SUBSTR('abcdef', 2, 3)", "text:bcd"},
        {"SUBSTR('abcdef', 0, 2)", "text:ab"},
        {"SUBSTR('abcdef', -2)", "text:ef"},
        {"SUBSTR('abc', 5)", "null"},
        {"SUBSTR('abc', -5)", "null"},
        {"SUBSTR('abc', 1, 0)", "null"},
        {"SUBSTR('abc', 1.9, 1)", "text:a"},
        {"SUBSTR(12345, 2, 2)", "text:23"},
        {"SUBSTR('Câmara', 2, 3)", "text:âma"},
        {"SUBSTR('x😀y', 2, 1)", "text:😀"},
        {"LPAD('7', 3, '0')", "text:007"},
        {"LPAD(7, 10, 0)", "text:0000000007"},
        {"LPAD('abcdef', 3)", "text:abc"},
        {"RPAD('ab', 5)", "text:ab   "},
        {"RPAD('ab', 5, 'xy')", "text:abxyx"},
        {"LPAD('ab', 0)", "null"},
        {"LPAD('ab', 5, '')", "null"},
        {"LPAD('', 3, '0')", "null"},
        {"TRIM(RPAD('REF-12345678', 10))", "text:REF-123456"},
        {"INSTR('banana', 'an')", "int:2"},
        {"INSTR('banana', 'an', 1, 2)", "int:4"},
        {"INSTR('banana', 'an', -1)", "int:4"},
        {"INSTR('banana', 'an', -1, 2)", "int:2"},
        {"INSTR('banana', 'a', 3)", "int:4"},
        {"INSTR('aaa', 'aa', 1, 2)", "int:2"},
        {"INSTR('banana', 'x')", "int:0"},
        {"INSTR('banana', '')", "null"},
        {"INSTR('banana', 'a', 1, 0)", "error:ORA-01428"},
        {"LENGTH('Câmara')", "int:6"},
        {"LENGTH(1.5)", "int:3"},
        {"REPLACE('a-b-c', '-', '')", "text:abc"},
        {"REPLACE('a-b-c', '-')", "text:abc"},
        {"REPLACE('abc', '', 'x')", "text:abc"},
        {"REPLACE('aa', 'a')", "null"},
        {"TRIM('  a b  ')", "text:a b"},
        {"TRIM('   ')", "null"},
        {"TRIM(' a' || char(9))", "text:a\t"},
        {"LTRIM('xxaxx', 'x')", "text:axx"},
        {"RTRIM('xxaxx', 'x')", "text:xxa"},
        {"UPPER('câmara')", "text:CÂMARA"},
        {"LOWER('ÇÃO')", "text:ção"},
        {"INITCAP('são JOSÉ-do rio')", "text:São José-Do Rio"},
        {"CONCAT('a', 1)", "text:a1"},
        {"USER()", "text:TESTER"},
    });
}

// SQLite's own LIKE ignores the case of ASCII letters and accepts an empty text, so these answers
// show that it has been replaced. An escape must be one character and must have something after
// it.
TEST_F(OracleFunctionsTest, LikeIsCaseSensitiveWithEscapes)
{
    // The backslashes are doubled for C++ only; SQL receives a\%c with a single one.
    check({
        {"'Câmara' LIKE 'C%'", "int:1"},
        {"'abc' LIKE 'A%'", "int:0"},
        {"'abc' LIKE 'a_c'", "int:1"},
        {"'ab' LIKE 'a%%b'", "int:1"},
        {"'aXbXc' LIKE '%X%X_'", "int:1"},
        {"'abc' NOT LIKE 'b%'", "int:1"},
        {"'*BDE*LANGUAGE' LIKE '*BDE*%'", "int:1"},
        {"'a%c' LIKE 'a\\%c' ESCAPE '\\'", "int:1"},
        {"'abc' LIKE 'a\\%c' ESCAPE '\\'", "int:0"},
        {"'' LIKE '%'", "null"},
        {"'abc' LIKE 'a\\' ESCAPE '\\'", "error:ORA-01424"},
        {"'abc' LIKE 'a' ESCAPE 'xy'", "error:ORA-01425"},
    });
}

TEST_F(OracleFunctionsTest, SysdateHoldsWholeSecondsOfTheClock)
{
    // 14:30:45 is 14 * 3600 + 30 * 60 + 45 = 52245 seconds, without the 678 milliseconds of the
    // clock. Days count from 30/12/1899, which makes 15/12/2026 day 46371.
    check({
        {"TO_CHAR(SYSDATE(), 'DD/MM/YYYY HH24:MI:SS')", "text:15/12/2026 14:30:45"},
        {"ROUND((SYSDATE() - TRUNC(SYSDATE())) * 86400, 6)", "real:52245"},
        {"TRUNC(SYSDATE())", "real:46371"},
        {"TRUNC(SYSDATE()) - TO_DATE('10/12/2026', 'DD/MM/YYYY')", "real:5"},
    });
}

TEST_F(OracleFunctionsTest, SysdateIsReadOncePerStatementRun)
{
    // A clock that moves a minute every time it is read.
    const double start = vorna::text::toDays(QDate(2026, 12, 15));
    int reads = 0;
    // Captures locals by reference, while the context lives on until TearDown; no statement may
    // read SYSDATE after the test body has ended.
    context->clock = [&] { return start + (reads++) / 1440.0; };
    exec("CREATE TABLE r (n INTEGER)");
    exec("INSERT INTO r VALUES (1), (2), (3), (4)");
    const QString sql = QStringLiteral("SELECT COUNT(DISTINCT TO_CHAR(SYSDATE(), 'HH24:MI')) FROM r");
    // Four rows, one time. The two runs after it also prove the count: they show minutes 1 and 2,
    // so the first statement moved the clock once and not once per row.
    EXPECT_EQ(column(sql), QStringList{"int:1"});
    EXPECT_EQ(eval("TO_CHAR(SYSDATE(), 'HH24:MI')"), "text:00:01");
    EXPECT_EQ(eval("TO_CHAR(SYSDATE(), 'HH24:MI')"), "text:00:02");
}

// Without FM, names are padded to the longest one of the language: "DEZEMBRO " to the nine letters
// of FEVEREIRO, "Tuesday  " to those of Wednesday, "XII " to the four of VIII.
TEST_F(OracleFunctionsTest, ToCharWritesDates)
{
    const QString date = QStringLiteral("TO_DATE('15/12/2026 14:30:45')");
    // 15 December is day 349. Weeks of WW count from 1 January, and 348 / 7 = 49 full weeks before
    // it make it 50; IW counts ISO weeks and gives 51. D starts from Sunday, so Tuesday is 3.
    // SYYYY keeps a place for the sign, hence the two blanks after the century.
    const std::vector<std::pair<QString, QString>> cases = {
        {"YYYY-MM-DD HH24:MI:SS", "2026-12-15 14:30:45"},
        {"FMDD/MM/YYYY", "15/12/2026"},
        {"HH12:MI AM", "02:30 PM"},
        {"hh:mi p.m.", "02:30 p.m."},
        {"SSSSS", "52245"},
        {"MONTH", "DEZEMBRO "},
        {"FMDay, DD \"de\" Month \"de\" YYYY", "Terça-Feira, 15 de Dezembro de 2026"},
        {"DY MON D DDD WW IW W Q J", "TER DEZ 3 349 50 51 3 4 2461390"},
        {"RM", "XII "},
        {"Y,YYY YYY YY Y CC SYYYY IYYY", "2,026 026 26 6 21  2026 2026"},
    };
    for (const auto &[model, expected] : cases)
        EXPECT_EQ(eval("TO_CHAR(" + date + ", '" + model + "')"), "text:" + expected) << qPrintable(model);
    EXPECT_EQ(eval("TO_CHAR(" + date + ", 'Day', 'NLS_DATE_LANGUAGE = AMERICAN')"), "text:Tuesday  ");
    EXPECT_TRUE(eval("TO_CHAR(" + date + ", 'DD', 'NLS_DATE_LANGUAGE = KLINGON')").startsWith(u"error:ORA-12705"));
    EXPECT_EQ(eval("TO_CHAR(TO_DATE('15/12/2026 00:30'), 'HH12:MI AM')"), "text:12:30 AM");
}

// Fields absent from the model are filled in: the year and month come from the clock, the day is 1
// and the time is midnight, so '10:30' alone gives 01/12/2026 10:30. A number without a model
// passes through as a date.
TEST_F(OracleFunctionsTest, ToDateReadsLenientlyAndChecksTheCalendar)
{
    // With RR a year up to 49 falls in this century and from 50 in the one before: 49 gives 2049
    // and 50 gives 1950. Separators need not agree, and '15-12-2026' reads with slashes in the
    // model. Each field out of range has its own error number, and a field named twice is refused
    // as well.
    check({
        {"TO_DATE('30/12/1899')", "real:0"},
        {"TO_DATE(46000.5)", "real:46000.5"},
        {"TO_DATE('')", "null"},
        {"TO_CHAR(TO_DATE('05/03/2026'), 'DD/MM/YYYY HH24:MI:SS')", "text:05/03/2026 00:00:00"},
        {"TO_CHAR(TO_DATE('05/03/2026 08:15:30'), 'FMDD/MM/YYYY HH24:MI')", "text:5/3/2026 8:15"},
        {"TO_CHAR(TO_DATE('15-12-2026', 'DD/MM/YYYY'), 'YYYY-MM-DD')", "text:2026-12-15"},
        {"TO_CHAR(TO_DATE('20261215', 'YYYYMMDD'), 'DD/MM/YYYY')", "text:15/12/2026"},
        {"TO_CHAR(TO_DATE(20261215, 'YYYYMMDD'), 'DD/MM/YYYY')", "text:15/12/2026"},
        {"TO_CHAR(TO_DATE('10:30', 'HH24:MI'), 'DD/MM/YYYY HH24:MI')", "text:01/12/2026 10:30"},
        {"TO_CHAR(TO_DATE('15/12/49', 'DD/MM/RR'), 'YYYY')", "text:2049"},
        {"TO_CHAR(TO_DATE('15/12/50', 'DD/MM/RR'), 'YYYY')", "text:1950"},
        {"TO_CHAR(TO_DATE('15/12/26', 'DD/MM/YY'), 'YYYY')", "text:2026"},
        {"TO_CHAR(TO_DATE('15 dezembro 2026', 'DD MONTH YYYY'), 'DD/MM/YYYY')", "text:15/12/2026"},
        {"TO_CHAR(TO_DATE('15-DEC-2026', 'DD-MON-YYYY', 'NLS_DATE_LANGUAGE = AMERICAN'), 'DD/MM/YYYY')",
         "text:15/12/2026"},
        {"TO_CHAR(TO_DATE('03/12/2026 02:05 PM', 'DD/MM/YYYY HH:MI AM'), 'HH24:MI')", "text:14:05"},
        {"TO_CHAR(TO_DATE('2026 349', 'YYYY DDD'), 'DD/MM')", "text:15/12"},
        {"TO_CHAR(TO_DATE('\"15\" de dez', 'DD \"de\" MON'), 'DD/MM/YYYY')", "error:ORA-01858"},
        {"TO_CHAR(TO_DATE('15 de dez', 'DD \"de\" MON'), 'DD/MM/YYYY')", "text:15/12/2026"},
        {"TO_DATE('31/02/2026', 'DD/MM/YYYY')", "error:ORA-01839"},
        {"TO_DATE('32/01/2026', 'DD/MM/YYYY')", "error:ORA-01847"},
        {"TO_DATE('15/13/2026', 'DD/MM/YYYY')", "error:ORA-01843"},
        {"TO_DATE('15/12/2026 25:00', 'DD/MM/YYYY HH24:MI')", "error:ORA-01850"},
        {"TO_DATE('15/12/2026 10:60', 'DD/MM/YYYY HH24:MI')", "error:ORA-01851"},
        {"TO_DATE('15/12/2026x', 'DD/MM/YYYY')", "error:ORA-01830"},
        {"TO_DATE('ab/12/2026', 'DD/MM/YYYY')", "error:ORA-01858"},
        {"TO_DATE('15 foo 2026', 'DD MON YYYY')", "error:ORA-01843"},
        {"TO_DATE('15/12/2026/15', 'DD/MM/YYYY/DD')", "error:ORA-01810"},
        {"TO_DATE('4', 'Q')", "error:ORA-01820"},
        {"TO_DATE('15', 'XX')", "error:ORA-01821"},
    });
}

TEST_F(OracleFunctionsTest, DateUnitsOfTruncRoundAndMonthArithmetic)
{
    const QString now = QStringLiteral("SYSDATE()"); // Tuesday 15/12/2026 14:30:45
    // Weeks start on different days: IW on Monday the 14th, D on Sunday the 13th. WW starts on the
    // weekday of 1 January, a Thursday in 2026, hence the 10th; W starts on the weekday of the 1st
    // of the month, a Tuesday, hence the 15th. Rounding to the month turns up from the 16th.
    // ADD_MONTHS keeps the last day last, so 28/02/2026 becomes 31/03/2026.
    const std::vector<std::pair<QString, QString>> cases = {
        {"TRUNC(" + now + ", 'MM')", "01/12/2026 00:00"},
        {"TRUNC(" + now + ", 'yyyy')", "01/01/2026 00:00"},
        {"TRUNC(" + now + ", 'Q')", "01/10/2026 00:00"},
        {"TRUNC(" + now + ", 'IW')", "14/12/2026 00:00"},
        {"TRUNC(" + now + ", 'D')", "13/12/2026 00:00"},
        {"TRUNC(" + now + ", 'WW')", "10/12/2026 00:00"},
        {"TRUNC(" + now + ", 'W')", "15/12/2026 00:00"},
        {"TRUNC(" + now + ", 'HH24')", "15/12/2026 14:00"},
        {"TRUNC(" + now + ", 'MI')", "15/12/2026 14:30"},
        {"TRUNC(" + now + ", 'CC')", "01/01/2001 00:00"},
        {"TRUNC('15/12/2026 10:00:00', 'MM')", "01/12/2026 00:00"},
        {"ROUND(" + now + ", 'DD')", "16/12/2026 00:00"},
        {"ROUND(" + now + ", 'MM')", "01/12/2026 00:00"},
        {"ROUND(TO_DATE('16/12/2026'), 'MM')", "01/01/2027 00:00"},
        {"ROUND(" + now + ", 'YYYY')", "01/01/2027 00:00"},
        {"ROUND(" + now + ", 'HH')", "15/12/2026 15:00"},
        {"ROUND(" + now + ", 'MI')", "15/12/2026 14:31"},
        {"ADD_MONTHS(TO_DATE('31/01/2026'), 1)", "28/02/2026 00:00"},
        {"ADD_MONTHS(TO_DATE('28/02/2026 08:00'), 1)", "31/03/2026 08:00"},
        {"ADD_MONTHS(TO_DATE('15/01/2026'), -2)", "15/11/2025 00:00"},
        {"LAST_DAY(TO_DATE('10/02/2024 09:15'))", "29/02/2024 09:15"},
        // a local time skipped by daylight saving in some zones is still a date here
        {"TRUNC(TO_DATE('04/11/2018 00:30'), 'HH')", "04/11/2018 00:00"},
    };
    for (const auto &[expression, expected] : cases)
        EXPECT_EQ(eval("TO_CHAR(" + expression + ", 'DD/MM/YYYY HH24:MI')"), "text:" + expected)
            << qPrintable(expression);
    EXPECT_TRUE(eval("TRUNC(SYSDATE(), 'XX')").startsWith(u"error:ORA-01821"));
}

TEST_F(OracleFunctionsTest, SessionSettingsAreReadAtEachCall)
{
    // Changed after the functions were registered, and still effective: each is looked up when a
    // function runs. With the separators swapped, '1.5' is a number again, and TO_DATE without a
    // model follows the new date format.
    context->nls.decimalSeparator = u'.';
    context->nls.groupSeparator = u',';
    context->nls.dateFormat = QStringLiteral("YYYY-MM-DD");
    check({
        {"TO_CHAR(1.5)", "text:1.5"},
        {"TO_NUMBER('1.5')", "real:1.5"},
        {"TO_CHAR(1234.5, '9G999D9')", "text: 1,234.5"},
        {"TO_CHAR(TO_DATE('2026-12-15'), 'DD/MM/YYYY')", "text:15/12/2026"},
    });
}

TEST_F(OracleFunctionsTest, StockReportExpressionsOverRows)
{
    exec("CREATE TABLE caixa (id_camara INTEGER, peso REAL, quantidade INTEGER, descricao TEXT, codigo TEXT)");
    exec("INSERT INTO caixa VALUES (1, 10.5, 2, 'Câmara 1', '10'), (NULL, 3, 1, '', '2'), "
         "(2, NULL, 4, NULL, '1')");
    // DECODE without a default is null where nothing matches, and COUNT and SUM skip nulls. Only
    // the second row has no ID_CAMARA, so the count is 1 and the sum 3. With the null result in
    // front, the other two rows give 10.5 and 0: count 2, sum 10.5.
    EXPECT_EQ(column("SELECT COUNT(DECODE(ID_CAMARA,NULL,NVL(PESO,0))) FROM caixa"), QStringList{"int:1"});
    EXPECT_EQ(column("SELECT SUM(DECODE(ID_CAMARA,NULL,NVL(PESO,0))) FROM caixa"), QStringList{"real:3"});
    EXPECT_EQ(column("SELECT COUNT(DECODE(ID_CAMARA,NULL,NULL,NVL(PESO,0))) FROM caixa"), QStringList{"int:2"});
    EXPECT_EQ(column("SELECT SUM(DECODE(ID_CAMARA,NULL,NULL,NVL(PESO,0))) FROM caixa"), QStringList{"real:10.5"});
    // NVL brings the row without a weight into the average as 0: (10.5 + 3 + 0) / 3 = 4.5.
    EXPECT_EQ(column("SELECT SUM(NVL(PESO,0)) / COUNT(NVL(PESO,0)) FROM caixa"), QStringList{"real:4.5"});
    EXPECT_EQ(column("SELECT DECODE(descricao, '', 'Sem Câmara', descricao) FROM caixa ORDER BY rowid"),
              (QStringList{"text:Câmara 1", "text:Sem Câmara", "text:Sem Câmara"}));
    // As plain text '10' would sort before '2'; padded to ten characters with zeros the codes sort
    // as numbers.
    EXPECT_EQ(column("SELECT codigo FROM caixa ORDER BY LPAD(codigo, 10, 0)"),
              (QStringList{"text:1", "text:2", "text:10"}));
    EXPECT_EQ(column("SELECT codigo FROM caixa ORDER BY TO_NUMBER(codigo) DESC"),
              (QStringList{"text:10", "text:2", "text:1"}));
    EXPECT_EQ(column("SELECT codigo FROM caixa WHERE codigo = DECODE(0, 0, codigo, 2) ORDER BY 1"),
              (QStringList{"text:1", "text:10", "text:2"}));
    // No search matches 2.0, so the default applies. The first result is the text codigo, and the
    // default 2.0 becomes the text '2', which is what the column can equal.
    EXPECT_EQ(column("SELECT codigo FROM caixa WHERE codigo = DECODE(2.0, 0, codigo, 2.0)"),
              QStringList{"text:2"});
}

// Format models and NLS parameter texts are compiled once per statement and kept with it;
// these statements change them under the kept entry.
TEST_F(OracleFunctionsTest, ModelsThatDifferFromRowToRowGiveEachRowItsOwn)
{
    // Dates and numbers share the REAL column v, so the model alone tells TO_CHAR which of the two
    // a row holds.
    exec("CREATE TABLE m (v REAL, model TEXT, nls TEXT)");
    // 46371.75 is Tuesday 15/12/2026 18:00; the models alternate between number and date
    // models and come back to one already seen, with and without an NLS parameter.
    exec("INSERT INTO m VALUES (1234.5, 'FM9G999D00', NULL), (1234.5, '99999', NULL), "
         "(46371.75, 'DD/MM/YYYY', NULL), (46371.75, 'HH24:MI', NULL), "
         "(1234.5, 'FM9G999D00', 'NLS_NUMERIC_CHARACTERS = ''.,'''), (1234.5, 'FM9G999D00', NULL), "
         "(46371.75, 'FMDay', 'NLS_DATE_LANGUAGE = AMERICAN'), (46371.75, 'FMDay', NULL), "
         "(1234.5, 'XX', NULL)");
    // The first, fifth and sixth rows have the same value and model and differ in the NLS text, so
    // an entry kept by model alone would give the fifth or sixth the wrong separators. NVL
    // supplies a setting that leaves the output as it is, since a null argument would make the
    // answer null.
    EXPECT_EQ(column("SELECT TO_CHAR(v, model, NVL(nls, 'NLS_CALENDAR = GREGORIAN')) FROM m ORDER BY rowid"),
              (QStringList{"text:1.234,50", "text:  1235", "text:15/12/2026", "text:18:00",
                           "text:1,234.50", "text:1.234,50", "text:Tuesday", "text:Terça-Feira",
                           "text:###"}));
    exec("CREATE TABLE t (s TEXT, model TEXT)");
    exec("INSERT INTO t VALUES ('1.234,5', '9G999D9'), ('1,234.5', '9,999.9'), ('12', '99'), "
         "('15/12/2026', 'DD/MM/YYYY'), ('2026-12-15', 'YYYY-MM-DD'), ('12/15/2026', 'MM/DD/YYYY')");
    // Number and date models are read in separate statements because the two functions accept
    // different models; the rowid ranges split the table between them.
    EXPECT_EQ(column("SELECT TO_NUMBER(s, model) FROM t WHERE rowid <= 3 ORDER BY rowid"),
              (QStringList{"real:1234.5", "real:1234.5", "int:12"}));
    EXPECT_EQ(column("SELECT TO_DATE(s, model) FROM t WHERE rowid > 3 ORDER BY rowid"),
              (QStringList{"real:46371", "real:46371", "real:46371"}));
}

TEST_F(OracleFunctionsTest, ARunAgainWithOtherBoundModelsUsesThem)
{
    exec("CREATE TABLE r (v REAL, d REAL, s TEXT)");
    exec("INSERT INTO r VALUES (1234.5, 46371.75, '1.234'), (0.25, 46372, '2.500')");
    struct Run
    {
        const char *numberModel;
        const char *dateModel;
        const char *readModel;
        QStringList rows;
    };
    // The third run repeats the first, to see that going back to earlier models works too. '1.234'
    // is 1234 under '9G999', where the point groups, and 1.234 under '9.999', where it is the
    // decimal point. The joined number has a point because SQLite's || writes it, not TO_CHAR.
    const Run runs[] = {
        {"FM9G990D00", "DD/MM/YYYY", "9G999", {"1.234,50 15/12/2026 1234", "0,25 16/12/2026 2500"}},
        {"99990D0", "HH24:MI", "9.999", {"  1234,5 18:00 1.234", "     0,3 00:00 2.5"}},
        {"FM9G990D00", "DD/MM/YYYY", "9G999", {"1.234,50 15/12/2026 1234", "0,25 16/12/2026 2500"}},
    };
    // One statement serves all the runs, so whatever it keeps from one run is still there when the
    // models change.
    SqliteStatement statement(db(), "SELECT TO_CHAR(v, ?1) || ' ' || TO_CHAR(d, ?2) || ' ' || TO_NUMBER(s, ?3)"
                                    " FROM r ORDER BY rowid");
    for (const Run &run : runs) {
        // SQLite refuses to bind to a statement that has been stepped and not reset. A reset
        // leaves the old bindings in place, so all three are bound again, numbered from 1.
        statement.reset();
        statement.bind(1, run.numberModel);
        statement.bind(2, run.dateModel);
        statement.bind(3, run.readModel);
        QStringList rows;
        while (statement.step())
            rows << statement.value(0).toString();
        EXPECT_EQ(rows, run.rows) << run.numberModel << " " << run.dateModel << " " << run.readModel;
    }
}

TEST_F(OracleFunctionsTest, SessionSettingsChangedBetweenRunsOfAStatementCount)
{
    exec("CREATE TABLE r (v REAL, d REAL)");
    exec("INSERT INTO r VALUES (1234.5, 46371), (2.5, 46372)");
    // The last column writes 0.5 and reads it back with a 1 in front: '1,5' at first, '1.5' after
    // the change. It stays 1.5 as long as both functions use the same separator; if one kept the
    // old one, the text would not parse.
    SqliteStatement statement(db(), "SELECT TO_CHAR(v, 'FM9G990D0') || ' ' || TO_CHAR(d, 'Dy') || ' '"
                                    " || TO_NUMBER('1' || TO_CHAR(0.5), '9D9') FROM r ORDER BY rowid");
    // Resets first, so each call runs the same statement from its first row under the settings of
    // that moment.
    const auto rows = [&] {
        statement.reset();
        QStringList out;
        while (statement.step())
            out << statement.value(0).toString();
        return out;
    };
    EXPECT_EQ(rows(), (QStringList{"1.234,5 Ter 1.5", "2,5 Qua 1.5"}));
    context->nls.decimalSeparator = u'.';
    context->nls.groupSeparator = u',';
    context->nls.dateLanguage = QStringLiteral("AMERICAN");
    EXPECT_EQ(rows(), (QStringList{"1,234.5 Tue 1.5", "2.5 Wed 1.5"}));
}

TEST_F(OracleFunctionsTest, DecodeComparesTextsAsTheyRead)
{
    exec("CREATE TABLE c (s TEXT)");
    // The last text holds bytes that are no UTF-8 ("C\xE2mara"): it reads as the replacement
    // character, as does any such text, so it matches another text broken the same way.
    exec("INSERT INTO c VALUES ('Câmara'), ('Camara'), ('câmara'), ('1,5'), (CAST(X'43E26D617261' AS TEXT))");
    // The first search is text, so 1.5 is compared as '1,5' and matches the fourth row. Case
    // counts, which sends 'câmara' to the default. The broken texts differ in one byte, E2 against
    // E3, and match because both read as the replacement character.
    EXPECT_EQ(column("SELECT DECODE(s, 'Câmara', 'accent', 'Camara', 'plain', 1.5, 'number', "
                     "CAST(X'43E36D617261' AS TEXT), 'broken', 'other') FROM c ORDER BY rowid"),
              (QStringList{"text:accent", "text:plain", "text:other", "text:number", "text:broken"}));
}

TEST_F(OracleFunctionsTest, RegistrationIsKnownToTheContextAndChecksArgumentCounts)
{
    // Names are found whatever their case. Niladic functions are those that Oracle SQL writes
    // without parentheses, SYSDATE and USER among them; NVL needs its arguments and is not one.
    EXPECT_TRUE(context->hasFunction(QStringLiteral("decode")));
    EXPECT_TRUE(context->hasNiladicFunction(QStringLiteral("SYSDATE")));
    EXPECT_TRUE(context->hasNiladicFunction(QStringLiteral("USER")));
    EXPECT_FALSE(context->hasNiladicFunction(QStringLiteral("NVL")));
    // This message is SQLite's own, raised while the statement is prepared, before the function is
    // called. COALESCE and DECODE with too few arguments answer with ORA-00938 instead.
    EXPECT_TRUE(eval("SUBSTR('abc')").startsWith(u"error:wrong number of arguments"));
    EXPECT_TRUE(eval("NVL(1, 2, 3)").startsWith(u"error:wrong number of arguments"));
}

} // namespace
