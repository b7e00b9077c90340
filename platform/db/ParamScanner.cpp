/*
 * Turns statement text with named parameters into text with numbered placeholders, in one pass
 * from left to right. Each name outside quotes is looked up among those already collected, so a
 * repeat gets its earlier number. For example, ":a + :b + :A" gives "?1 + ?2 + ?1" and the names a
 * and b.
 */
#include "platform/db/ParamScanner.h"

namespace vorna::db {

namespace {

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

int indexOfName(const QStringList &names, const QString &name)
{
    for (int i = 0; i < names.size(); ++i) {
        if (names[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace

ScannedSql scanParameters(const QString &sql)
{
    ScannedSql out;
    out.text.reserve(sql.size());
    QChar quote; // the quote character of the literal or quoted name the scan is in
    const int n = int(sql.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = sql[i];
        // A doubled quote inside a literal closes it and at once reopens it, so what follows still
        // counts as quoted.
        if (c == u'\'' || c == u'"') {
            if (quote.isNull())
                quote = c;
            else if (quote == c)
                quote = QChar();
            out.text += c;
            continue;
        }
        if (!quote.isNull() || c != u':') {
            out.text += c;
            continue;
        }
        if (i + 1 < n && sql[i + 1] == u':') {
            out.text += u':';
            ++i;
            continue;
        }
        int end = i + 1;
        while (end < n && isNameChar(sql[end]))
            ++end;
        if (end == i + 1) {
            out.text += c;
            continue;
        }
        const QString name = sql.mid(i + 1, end - i - 1);
        int index = indexOfName(out.names, name);
        if (index < 0) {
            out.names.append(name);
            index = int(out.names.size()) - 1;
        }
        out.text += u'?' + QString::number(index + 1);
        // The loop's own step then lands on the character after the name.
        i = end - 1;
    }
    return out;
}

} // namespace vorna::db
