/*
 * Checks the text replacement and the switching of marked SQL blocks that rest on exact character
 * handling. Switching a block off turns its two marks and its body into one comment and doubles
 * the colons in the body; switching it on reverses both. Tables fix the exact text for ordinary,
 * repeated and badly paired marks. A query then shows that its parameter list follows the text,
 * and generated texts check that off and on again loses nothing.
 */
#include "est03/shell/ClauseMarkers.h"
#include "est03/shell/TextRoutines.h"
#include "platform/db/DatabaseList.h"
#include "platform/db/Query.h"

#include "tests/support/QtPrinters.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace vorna::est03::shell;

namespace {

struct ReplaceCase
{
    const char *text;
    const char *search;
    const char *replacement;
    const char *expected;
};

// GoogleTest finds this by its name and argument types and uses it to describe a failing case in
// readable text instead of pointer values.
void PrintTo(const ReplaceCase &c, std::ostream *os)
{
    *os << readable::quoted(c.search) << " -> " << readable::quoted(c.replacement) << " in "
        << readable::quoted(c.text);
}

class SubstituiTodosTable : public ::testing::TestWithParam<ReplaceCase>
{
};

// Replaced text is not scanned again: "aaaa" with "aa" to "a" gives "aa", not "a". In "a:::b" the
// first two colons become one and the third stays, giving "a::b". An empty search text changes
// nothing.
TEST_P(SubstituiTodosTable, ReplacesLeftToRightWithoutOverlap)
{
    const ReplaceCase &c = GetParam();
    EXPECT_EQ(SubstituiTodos(c.text, c.search, c.replacement), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Table, SubstituiTodosTable,
    ::testing::Values(ReplaceCase{"a::b", ":", "::", "a::::b"},
                      ReplaceCase{"a:::b", "::", ":", "a::b"},
                      ReplaceCase{"abc", "", "x", "abc"},
                      ReplaceCase{"", "a", "x", ""},
                      ReplaceCase{"aaaa", "aa", "a", "aa"},
                      ReplaceCase{"Aa", "a", "b", "Ab"}, // case-sensitive
                      ReplaceCase{"xyx", "x", "xx", "xxyxx"},
                      ReplaceCase{"não", "ã", "a", "nao"}),
    readable::numberedBy(&ReplaceCase::text));

// The same block in both states, used as input and expected output in either direction. The blanks
// next to the marks belong to the body, so they must survive as they are.
const char *const kActive = "/*P_CODIGO_EMPRESA(I)*/ AND A.CODIGO_EMPRESA  = :P_CODIGO_EMPRESA /*P_CODIGO_EMPRESA(F)*/";
const char *const kRemoved = "/*P_CODIGO_EMPRESA(R) AND A.CODIGO_EMPRESA  = ::P_CODIGO_EMPRESA P_CODIGO_EMPRESA(R)*/";

struct MarkerCase
{
    const char *name;
    const char *before;
    QStringList names;
    // True switches the listed blocks on, false switches them off. Blocks already in the wanted
    // state stay as they are.
    bool restore;
    const char *after;
};

void PrintTo(const MarkerCase &c, std::ostream *os)
{
    *os << c.name;
}

class MarkerTable : public ::testing::TestWithParam<MarkerCase>
{
};

TEST_P(MarkerTable, Rewrites)
{
    const MarkerCase &c = GetParam();
    EXPECT_EQ(alternaClausulas(QString::fromUtf8(c.before), c.names, c.restore),
              QString::fromUtf8(c.after));
}

// A block runs from an opening mark to the first closing mark after it. With two openings before a
// close, both openings are rewritten and the second close is left over. A mark without its partner
// leaves the text alone, and naming a block twice must not double its colons twice.
INSTANTIATE_TEST_SUITE_P(
    Table, MarkerTable,
    ::testing::Values(
        MarkerCase{"remove", kActive, {"P_CODIGO_EMPRESA"}, false, kRemoved},
        MarkerCase{"restore", kRemoved, {"P_CODIGO_EMPRESA"}, true, kActive},
        MarkerCase{"removeIsIdempotent", kRemoved, {"P_CODIGO_EMPRESA"}, false, kRemoved},
        MarkerCase{"restoreIsIdempotent", kActive, {"P_CODIGO_EMPRESA"}, true, kActive},
        MarkerCase{"emptyList", kActive, {}, false, kActive},
        MarkerCase{"otherName", kActive, {"P_OUTRO"}, false, kActive},
        MarkerCase{"caseMatters", kActive, {"p_codigo_empresa"}, false, kActive},
        MarkerCase{"doubleColonsInBody", "/*X(I)*/ a::b /*X(F)*/", {"X"}, false, "/*X(R) a::::b X(R)*/"},
        MarkerCase{"quotedColon", "/*X(I)*/ T = '10:00' /*X(F)*/", {"X"}, false, "/*X(R) T = '10::00' X(R)*/"},
        MarkerCase{"acrossLines", "A\n/*X(I)*/ AND\n B = :B\n/*X(F)*/\nC", {"X"}, false,
                   "A\n/*X(R) AND\n B = ::B\nX(R)*/\nC"},
        MarkerCase{"twoBlocksSameName", "/*X(I)*/:A/*X(F)*/ mid /*X(I)*/:B/*X(F)*/", {"X"}, false,
                   "/*X(R)::AX(R)*/ mid /*X(R)::BX(R)*/"},
        MarkerCase{"onlyListedNames", "/*X(I)*/:A/*X(F)*/ /*Y(I)*/:B/*Y(F)*/", {"Y"}, false,
                   "/*X(I)*/:A/*X(F)*/ /*Y(R)::BY(R)*/"},
        MarkerCase{"repeatedName", "/*X(I)*/:A/*X(F)*/", {"X", "X"}, false, "/*X(R)::AX(R)*/"},
        MarkerCase{"similarNames", "/*P_CAMARA(I)*/:P_CAMARA/*P_CAMARA(F)*/ /*P_SEM_CAMARA(I)*/x/*P_SEM_CAMARA(F)*/",
                   {"P_CAMARA"}, false, "/*P_CAMARA(R)::P_CAMARAP_CAMARA(R)*/ /*P_SEM_CAMARA(I)*/x/*P_SEM_CAMARA(F)*/"},
        MarkerCase{"loneOpenMark", "/*X(I)*/ a = :A", {"X"}, false, "/*X(I)*/ a = :A"},
        MarkerCase{"loneCloseMark", "a = :A /*X(F)*/", {"X"}, false, "a = :A /*X(F)*/"},
        MarkerCase{"malformedOpen", "/*X(I) a = :A /*X(F)*/", {"X"}, false, "/*X(I) a = :A /*X(F)*/"},
        MarkerCase{"twoOpensBeforeClose", "/*X(I)*/ a /*X(I)*/ :b /*X(F)*/ c /*X(F)*/", {"X"}, false,
                   "/*X(R) a /*X(R) ::b X(R)*/ c /*X(F)*/"},
        MarkerCase{"closeBeforeOpen", "/*X(F)*/ :a /*X(I)*/ b", {"X"}, false, "/*X(F)*/ :a /*X(I)*/ b"},
        MarkerCase{"closeBeforeOpenThenPair", "/*X(F)*/ /*X(I)*/:a/*X(F)*/", {"X"}, false,
                   "/*X(F)*/ /*X(R)::aX(R)*/"}),
    [](const auto &p) { return std::string(p.param.name); });

TEST(ClauseMarkers, SwitchedOffBlocksLeaveTheParameterList)
{
    vorna::db::DatabaseList databases; // the text is only scanned, never run
    vorna::db::Query q(databases, "Data_Base");
    // P_A2 stands inside a block marked P_A. Blocks are switched by the name in their marks, not
    // by the parameters they hold, so P_A2 must go and come back with P_A.
    q.setSql({"SELECT 1 FROM DUAL WHERE 1 = 1",
              "/*P_A(I)*/ AND A = :P_A /*P_A(F)*/ /*P_B(I)*/ AND B = :P_B /*P_B(F)*/",
              "/*P_A(I)*/ AND C = :P_A2 /*P_A(F)*/ AND D = :P_D"});
    q.paramByName("P_B").setAsInteger(5);
    // Names are listed once, in the order they first appear in the text, with P_A2 kept apart from
    // P_A.
    ASSERT_EQ(q.params().names(), (QStringList{"P_A", "P_B", "P_A2", "P_D"}));

    AlternaClausulasSQL(q, {"P_A", "P_B"}, false);
    EXPECT_EQ(q.params().names(), QStringList{"P_D"});
    EXPECT_EQ(q.sql().size(), 3); // line structure kept

    AlternaClausulasSQL(q, {"P_B"}, true);
    EXPECT_EQ(q.params().names(), (QStringList{"P_B", "P_D"}));
    EXPECT_FALSE(q.paramByName("P_B").isBound()); // came back without its old value
    // Gives P_B a new value while P_A is still off, so the next switch can show that rebuilding
    // the list spares it.
    q.paramByName("P_B").setAsInteger(6);
    AlternaClausulasSQL(q, {"P_A"}, true);
    EXPECT_EQ(q.params().names(), (QStringList{"P_A", "P_B", "P_A2", "P_D"}));
    EXPECT_EQ(q.paramByName("P_B").value().toInt(), 6); // a name that stayed keeps its value
    // The line is back character for character, with single colons and its original marks.
    EXPECT_EQ(q.sql()[1], "/*P_A(I)*/ AND A = :P_A /*P_A(F)*/ /*P_B(I)*/ AND B = :P_B /*P_B(F)*/");
}

// Switching off then on gives back every character, whatever the body holds.
TEST(ClauseMarkers, RemoveThenRestoreIsExactOnGeneratedTexts)
{
    // The fixed seed gives the same texts on every run, so a failure can be repeated.
    QRandomGenerator rng(20261215);
    const QStringList names = {"P_A", "P_LONGO_B", "SEM_C", "P_ORDER_D"};
    const QStringList pieces = {":", "::", ":::", "'10:00'", " AND ", "\n", "x", ":P_A", "/*", "*/",
                                "--", "'", "(", ")", "é", " "};
    for (int round = 0; round < 500; ++round) {
        QString text;
        QStringList used;
        // The upper bound is excluded, giving 1 to 5 blocks. Bodies below have 0 to 7 pieces, so
        // empty ones occur too.
        const int blocks = rng.bounded(1, 6);
        for (int b = 0; b < blocks; ++b) {
            QString body;
            for (int k = rng.bounded(0, 8); k > 0; --k)
                body += pieces[rng.bounded(int(pieces.size()))];
            // Bodies never hold marks, so no "/*NAME(" can form inside them.
            body.replace("/*", "/ *");
            // Names are drawn with repeats, so one text may hold several blocks of the same name
            // and the list may name it more than once.
            const QString name = names[rng.bounded(int(names.size()))];
            used << name;
            text += "SELECT" + QString(pieces[rng.bounded(int(pieces.size()))]).remove("/*") + "/*" + name +
                    "(I)*/" + body + "/*" + name + "(F)*/";
        }
        const QString off = alternaClausulas(text, used, false);
        // Makes sure the blocks really were switched off; otherwise the round trip below would
        // pass on a call that did nothing.
        EXPECT_FALSE(off.contains("(I)*/")) << text.toStdString();
        EXPECT_EQ(alternaClausulas(off, used, true), text) << text.toStdString();
        EXPECT_EQ(alternaClausulas(off, used, false), off);
    }
}

} // namespace
