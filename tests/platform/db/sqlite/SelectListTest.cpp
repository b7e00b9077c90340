// A query's select list as Oracle names and types its columns: expressions named by their
// text, dates computed in the query known as dates, and the items matched to the columns
// around stars.
#include "platform/db/sqlite/SelectList.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

using vorna::db::sqlite::describeSelectList;
using vorna::db::sqlite::itemsOfColumns;
using vorna::db::sqlite::SelectItem;

namespace {

bool niladic(const QString &name)
{
    return name.compare("VORNA.PKG_VORNA.GET_EMPRESA", Qt::CaseInsensitive) == 0;
}

// "C" a column, "*" a star, "=NAME" an expression Oracle names NAME, "=" an aliased one;
// a trailing " date" when it gives a date.
QStringList described(const char *sql)
{
    QStringList out;
    for (const SelectItem &item : describeSelectList(QString::fromUtf8(sql), niladic)) {
        QString text = item.kind == SelectItem::Kind::Column ? QStringLiteral("C")
                       : item.kind == SelectItem::Kind::Star ? QStringLiteral("*")
                                                             : u'=' + item.name;
        out << (item.date ? text + QStringLiteral(" date") : text);
    }
    return out;
}

TEST(SelectList, NamesAndDatesOfTheItems)
{
    const struct
    {
        const char *sql;
        QStringList items;
    } cases[] = {
        {"SELECT SYSDATE FROM DUAL", {"=SYSDATE date"}},
        {"select sysdate + 1 amanha, trunc( sysdate ), sysdate - 1/24, sysdate - data from dual",
         {"= date", "=TRUNC(SYSDATE) date", "=SYSDATE-1/24 date", "=SYSDATE-DATA"}},
        {"SELECT NVL(D, SYSDATE), NVL2(X, SYSDATE, NULL), MAX(D), TO_DATE('01/12/2026', 'DD/MM/YYYY') AS INICIO, "
         "DATE '2026-12-15' - DATE '2026-12-01', ADD_MONTHS(SYSDATE, 1) + 2 FROM T",
         {"=NVL(D,SYSDATE) date", "=NVL2(X,SYSDATE,NULL) date", "=MAX(D)", "= date",
          "=DATE'2026-12-15'-DATE'2026-12-01'", "=ADD_MONTHS(SYSDATE,1)+2 date"}},
        // Columns keep their own names and types, aliased or not; a function without
        // arguments is a value, not a column.
        {"SELECT DISTINCT E.CODIGO, descricao, \"Nome\", E.PESO KG, VORNA.PKG_VORNA.GET_EMPRESA, USER FROM E",
         {"C", "C", "C", "C", "=VORNA.PKG_VORNA.GET_EMPRESA", "=USER"}},
        // Literals as written, words in capitals, blanks left out; parentheses and CASE.
        {"SELECt 'ab c', count(*), 1 + 1, (SELECT MAX(X) FROM U), CASE WHEN A = 1 THEN 'S' ELSE 'N' END, "
         "CASE WHEN A = 1 THEN 'S' END FLAG FROM T",
         {"='ab c'", "=COUNT(*)", "=1+1", "=(SELECTMAX(X)FROMU)", "=CASEWHENA=1THEN'S'ELSE'N'END", "="}},
        {"SELECT T.*, SYSDATE, * FROM T", {"*", "=SYSDATE date", "*"}},
        // The outermost list: after WITH, before UNION; a statement that is no query has none.
        {"WITH X AS (SELECT SYSDATE D FROM DUAL) SELECT D, D + 1 FROM X UNION SELECT 1, 2 FROM DUAL", {"C", "=D+1"}},
        {"(SELECT SYSDATE FROM DUAL)", {"=SYSDATE date"}},
        {"INSERT INTO T SELECT SYSDATE FROM DUAL", {}},
        {"BEGIN VORNA.SET_NLS_PARAMETERS; END;", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(described(c.sql), c.items) << c.sql;
}

TEST(SelectList, ItemsMatchTheColumnsAroundStars)
{
    const auto names = [](const std::vector<SelectItem> &items, int columns) {
        QStringList out;
        for (const SelectItem *item : itemsOfColumns(items, columns))
            out << (item ? item->name : QStringLiteral("?"));
        return out;
    };
    const auto items = [](const char *sql) { return describeSelectList(QString::fromUtf8(sql), {}); };
    EXPECT_EQ(names(items("SELECT 1, 2 FROM T"), 2), (QStringList{"1", "2"}));
    EXPECT_EQ(names(items("SELECT 1, T.*, 2, U.*, 3 FROM T, U"), 7), (QStringList{"1", "?", "?", "?", "?", "?", "3"}));
    EXPECT_EQ(names(items("SELECT *, 4 FROM T"), 3), (QStringList{"?", "?", "4"}));
    // A list that does not add up to the columns names none of them.
    EXPECT_EQ(names(items("SELECT 1, 2 FROM T"), 3), (QStringList{"?", "?", "?"}));
    EXPECT_EQ(names(items("SELECT 1, *, 2 FROM T"), 1), (QStringList{"?"}));
}

} // namespace
