/*
 * Checks how named parameters in SQL text become numbered ones, and how their values are kept. The
 * scanner returns the names in order of first appearance and the text with each :NAME replaced by
 * ?n, where n is the name's place in that list. Params then follows such a list when the text
 * changes, keeping the values of names that stay.
 */
#include "platform/db/ParamScanner.h"
#include "platform/db/Params.h"
#include "platform/db/Error.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace vorna::db;

namespace {

struct ScanCase
{
    const char *sql;
    QStringList names;
    const char *text;
};

// GoogleTest finds this overload by the argument's type and prints the statement when a case
// fails.
void PrintTo(const ScanCase &c, std::ostream *os)
{
    *os << readable::quoted(c.sql);
}

class ScanParameters : public ::testing::TestWithParam<ScanCase>
{
};

TEST_P(ScanParameters, FindsNamesAndRewritesText)
{
    const ScanCase &c = GetParam();
    const ScannedSql scanned = scanParameters(QString::fromUtf8(c.sql));
    EXPECT_EQ(scanned.names, c.names) << c.sql;
    EXPECT_EQ(scanned.text, QString::fromUtf8(c.text)) << c.sql;
}

// Colons are taken in pairs from the left. In ":::A" the first two give one literal colon and the
// third starts parameter A, so the result is ":?1". A repeated name reuses its number and keeps
// its first spelling.
INSTANTIATE_TEST_SUITE_P(
    Table, ScanParameters,
    ::testing::Values(
        ScanCase{"select 1 from dual", {}, "select 1 from dual"},
        ScanCase{"where a = :P_A and b = :p_b", {"P_A", "p_b"}, "where a = ?1 and b = ?2"},
        // A name repeated in other case is the same parameter.
        ScanCase{":Chave + :CHAVE + :chave", {"Chave"}, "?1 + ?1 + ?1"},
        ScanCase{"where k = :1", {"1"}, "where k = ?1"},
        // Two colons are one literal colon, never a parameter.
        ScanCase{"x ::P_A y", {}, "x :P_A y"},
        ScanCase{"a::::b", {}, "a::b"},
        ScanCase{":::A", {"A"}, ":?1"},
        // Inside single quotes nothing is a parameter and colons stay as written.
        ScanCase{"t = '10:00' and u = :U", {"U"}, "t = '10:00' and u = ?1"},
        ScanCase{"t = 'it''s :X' || :Y", {"Y"}, "t = 'it''s :X' || ?1"},
        // Nor inside a double-quoted name, and each quote closes only its own kind.
        ScanCase{"SELECT 1 \"HORA:MIN\" FROM DUAL", {}, "SELECT 1 \"HORA:MIN\" FROM DUAL"},
        ScanCase{"'a\"b' = :X and \"c'd\" = :Y", {"X", "Y"}, "'a\"b' = ?1 and \"c'd\" = ?2"},
        // Comments are not skipped.
        ScanCase{"/* :IN_COMMENT */ :B", {"IN_COMMENT", "B"}, "/* ?1 */ ?2"},
        ScanCase{"-- :L\n:M", {"L", "M"}, "-- ?1\n?2"},
        // A colon not followed by a name stays.
        ScanCase{"v := 1; x : y", {}, "v := 1; x : y"},
        ScanCase{"end:", {}, "end:"},
        ScanCase{"/*P_X(R) AND A = ::P_X P_X(R)*/", {}, "/*P_X(R) AND A = :P_X P_X(R)*/"},
        ScanCase{":P_NOME_LONGO_123,:P2)", {"P_NOME_LONGO_123", "P2"}, "?1,?2)"}),
    readable::numberedBy(&ScanCase::sql));

TEST(Params, FollowKeepsValuesOfNamesThatRemain)
{
    Params params;
    params.follow({"P_A", "P_B", "P_C"});
    params.byName("p_a").setAsFloat(1.5);
    params.byName("P_B").setAsString("x");
    params.byName("P_C").setAsInteger(7);

    // P_C and P_A change places but keep their values, P_A also its old spelling; P_B is dropped
    // and P_NEW starts unbound.
    params.follow({"P_C", "p_a", "P_NEW"});
    ASSERT_EQ(params.names(), (QStringList{"P_C", "P_A", "P_NEW"}));
    EXPECT_EQ(params.byName("P_A").type(), ParamType::Float);
    EXPECT_DOUBLE_EQ(params.byName("P_A").value().toDouble(), 1.5);
    EXPECT_EQ(params.byName("P_C").value().toLongLong(), 7);
    EXPECT_FALSE(params.byName("P_NEW").isBound());
    EXPECT_EQ(params.find("P_B"), nullptr);
    EXPECT_THROW(params.byName("P_B"), DbError);
}

TEST(Params, TypedValues)
{
    Param p("D");
    // A date keeps only the whole day, so 46000.75 is stored as 46000; setAsDateTime keeps the
    // fraction.
    p.setAsDate(46000.75);
    EXPECT_EQ(p.type(), ParamType::Date);
    EXPECT_DOUBLE_EQ(p.value().toDouble(), 46000.0);
    p.setAsDateTime(46000.75);
    EXPECT_DOUBLE_EQ(p.value().toDouble(), 46000.75);
    // Null is a value and counts as bound, while clear takes the value away altogether.
    p.setNull();
    EXPECT_TRUE(p.isBound());
    EXPECT_TRUE(p.isNull());
    p.clear();
    EXPECT_FALSE(p.isBound());
}

} // namespace
