// Every query of the stock family holds, once loaded, exactly the text pinned in
// PinnedQueries.txt: how the templates are written (shared blocks, derived variants) may
// change, the statements they make may not. The pin keeps each statement's hash and one
// short hash per line, so a difference is shown line by line: the lines added with their
// text, the pinned lines gone by their number. The texts themselves are those of the commit
// the file names.
//
// After a deliberate change of a statement, write the pin again:
//   EST03_REPIN_QUERIES=1 build/bin/stock_query_tests --gtest_filter='PinnedQueries.*'
#include "est03/stock/StockMembers.h"
#include "est03/stock/StockQueries.h"
#include "platform/db/DatabaseList.h"
#include "platform/db/Query.h"

#include <QCryptographicHash>
#include <QFile>
#include <QMap>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

const QString kPinFile = QStringLiteral(EST03_SOURCE_PATH "/tests/est03/stock/PinnedQueries.txt");

QString hashOf(const QString &text, int hexDigits)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex().left(hexDigits));
}

struct Pin
{
    QString hash;       // of the whole text, lines joined by "\n"
    QStringList lines;  // a short hash per line
};

// The family as the report loads it: every member and Q_Parametros, by name.
QMap<QString, QStringList> loadedTexts()
{
    vorna::db::DatabaseList databases;
    vorna::est03::stock::StockQueries queries(databases, QStringLiteral("PIN"));
    QMap<QString, QStringList> texts;
    for (const auto &member : vorna::est03::stock::stockMembers())
        texts.insert(member.name, queries.query(member.name).sql());
    texts.insert(vorna::est03::stock::kParametrosQuery, queries.query(vorna::est03::stock::kParametrosQuery).sql());
    return texts;
}

Pin pinOf(const QStringList &lines)
{
    Pin pin{hashOf(lines.join(u'\n'), 64), {}};
    for (const QString &line : lines)
        pin.lines << hashOf(line, 8);
    return pin;
}

// "== NAME HASH" then a line hash per line; lines starting with "#" are notes.
QMap<QString, Pin> readPins()
{
    QMap<QString, Pin> pins;
    QFile file(kPinFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return pins;
    Pin *current = nullptr;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u'#'))
            continue;
        if (line.startsWith(QLatin1String("== "))) {
            const QStringList words = line.split(u' ');
            current = &pins[words.value(1)];
            current->hash = words.value(2);
        } else if (current) {
            current->lines << line.trimmed();
        }
    }
    return pins;
}

void writePins(const QMap<QString, QStringList> &texts)
{
    QFile file(kPinFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate));
    QTextStream out(&file);
    out << "# The stock family's statements as loaded: per query its hash, then one hash per line.\n"
           "# Written by PinnedQueriesTest (EST03_REPIN_QUERIES=1) from the templates of the commit\n"
           "# named in the commit that last changed this file.\n";
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        const Pin pin = pinOf(it.value());
        out << "== " << it.key() << ' ' << pin.hash << '\n';
        for (const QString &line : pin.lines)
            out << line << '\n';
    }
}

// The lines that differ, as a diff of the line hashes: "-N" a pinned line gone, "+N text" a
// line of today's text not in the pin.
QString difference(const QStringList &pinned, const QStringList &now, const QStringList &text)
{
    const qsizetype n = pinned.size(), m = now.size();
    std::vector<std::vector<int>> common(size_t(n + 1), std::vector<int>(size_t(m + 1), 0));
    for (qsizetype i = n - 1; i >= 0; --i)
        for (qsizetype j = m - 1; j >= 0; --j)
            common[size_t(i)][size_t(j)] = pinned[i] == now[j] ? common[size_t(i + 1)][size_t(j + 1)] + 1
                                                                : std::max(common[size_t(i + 1)][size_t(j)], common[size_t(i)][size_t(j + 1)]);
    QString out;
    qsizetype i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && pinned[i] == now[j]) {
            ++i, ++j;
        } else if (j < m && (i == n || common[size_t(i)][size_t(j + 1)] >= common[size_t(i + 1)][size_t(j)])) {
            out += QStringLiteral("+%1 %2\n").arg(j + 1).arg(text[j]);
            ++j;
        } else {
            out += QStringLiteral("-%1 (pinned line %1)\n").arg(i + 1);
            ++i;
        }
    }
    return out;
}

TEST(PinnedQueries, EveryStatementIsAsPinned)
{
    const QMap<QString, QStringList> texts = loadedTexts();
    if (qEnvironmentVariableIsSet("EST03_REPIN_QUERIES")) {
        writePins(texts);
        GTEST_SKIP() << "pinned anew: " << kPinFile.toStdString();
    }
    const QMap<QString, Pin> pins = readPins();
    ASSERT_FALSE(pins.isEmpty()) << "no pins in " << kPinFile.toStdString();
    EXPECT_EQ(texts.keys(), pins.keys()) << "the family's queries are the pinned ones";
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        if (!pins.contains(it.key()))
            continue;
        const Pin &pinned = pins[it.key()];
        const Pin now = pinOf(it.value());
        EXPECT_EQ(now.hash, pinned.hash) << it.key().toStdString() << " differs from its pin:\n"
                                         << difference(pinned.lines, now.lines, it.value()).toStdString();
    }
}

// The difference is told line by line, whichever way the text moved.
TEST(PinnedQueries, TheDifferenceNamesTheLines)
{
    const QStringList before = {"SELECT A", "FROM T", "WHERE X = 1"};
    const QStringList after = {"SELECT A", "FROM T V", "WHERE X = 1", "ORDER BY A"};
    EXPECT_EQ(difference(pinOf(before).lines, pinOf(after).lines, after),
              "+2 FROM T V\n-2 (pinned line 2)\n+4 ORDER BY A\n");
}

} // namespace
