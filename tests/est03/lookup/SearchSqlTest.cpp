// The text the search dialogs write: the typed value always a quoted literal, the letter
// case on both sides, and the marker lines that keep one search condition and one ordering.

#include "est03/lookup/SearchSql.h"

#include <gtest/gtest.h>

using namespace vorna::est03::lookup;

TEST(Predicado, EachComparisonQuotesTheValue)
{
    struct Case
    {
        const char *operador;
        const char *valor;
        const char *expected;
    };
    const Case cases[] = {
        {"Contendo", "boi", "LIKE '%boi%' "},
        {"Iniciado", "boi", "LIKE 'boi%' "},
        {"Finalizado", "boi", "LIKE '%boi' "},
        {"=", "10", "= '10' "},
        {"<", "10", "< '10' "},
        {"<=", "10", "<= '10' "},
        {">", "10", "> '10' "},
        {">=", "10", ">= '10' "},
        {"<>", "10", "<> '10' "},
        // Blanks and control characters at the ends go; inside they stay.
        {"=", " \t costela  bovina\r\n", "= 'costela  bovina' "},
        // A quote inside is doubled, so the text stays one literal.
        {"Contendo", "D'Ávila", "LIKE '%D''Ávila%' "},
        {"=", "x' OR '1'='1", "= 'x'' OR ''1''=''1' "},
        // Typed wildcards keep their meaning.
        {"Iniciado", "10%_", "LIKE '10%_%' "},
        {"Contendo", "", "LIKE '%%' "},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Predicado(c.operador, QString::fromUtf8(c.valor)), QString::fromUtf8(c.expected)) << c.valor;
}

TEST(SearchLine, LetterCaseAppliesToColumnAndValue)
{
    EXPECT_EQ(searchLine("Descrição", LetterCase::Upper, "Iniciado", "açém"),
              QString::fromUtf8("WHERE Upper(\"Descrição\") LIKE 'AÇÉM%' "));
    EXPECT_EQ(searchLine("NOME", LetterCase::Lower, "Contendo", "PaTo"), "WHERE Lower(\"NOME\") LIKE '%pato%' ");
    EXPECT_EQ(searchLine("NOME", LetterCase::Identical, "=", "PaTo"), "WHERE \"NOME\" = 'PaTo' ");
    EXPECT_EQ(searchLine("A\"B", LetterCase::Identical, "=", "1"), "WHERE \"A\"\"B\" = '1' ");
    EXPECT_EQ(comparisons().first(), "Iniciado");
    EXPECT_EQ(earlierComparisons().first(), "Contendo");
    EXPECT_EQ(comparisons().size(), 9);
}

TEST(MarkerLines, SearchesReplaceEachOtherAndOrderingKeepsTheSearch)
{
    QStringList lines{"SELECT * FROM (", "SELECT 1 A FROM DUAL /* Clausula WHERE */", ")", kWhereMarker,
                      kOrderByMarker};
    putSearchCondition(lines, "WHERE \"A\" = '1' ");
    putSearchCondition(lines, "WHERE \"A\" = '2' ");
    EXPECT_EQ(lines, (QStringList{"SELECT * FROM (", "SELECT 1 A FROM DUAL /* Clausula WHERE */", ")", kWhereMarker,
                                  "WHERE \"A\" = '2' ", kOrderByMarker}));
    putOrdering(lines, "A");
    putOrdering(lines, "B");
    EXPECT_EQ(lines, (QStringList{"SELECT * FROM (", "SELECT 1 A FROM DUAL /* Clausula WHERE */", ")", kWhereMarker,
                                  "WHERE \"A\" = '2' ", kOrderByMarker, "ORDER BY \"B\""}));
    putSearchCondition(lines, "WHERE \"A\" = '3' ");
    EXPECT_EQ(lines.mid(3), (QStringList{kWhereMarker, "WHERE \"A\" = '3' ", kOrderByMarker, "ORDER BY \"B\""}));
    EXPECT_EQ(lastLineHolding(lines, kWhereMarker), 3);
    EXPECT_EQ(lastLineHolding(lines, "nowhere"), -1);
}
