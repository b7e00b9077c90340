/*
 * Builds the result in one pass, copying the stretch before each match and then the replacement.
 */
#include "est03/shell/TextRoutines.h"

namespace vorna::est03::shell {

QString SubstituiTodos(const QString &text, const QString &search, const QString &replacement)
{
    // An empty search would match without moving forward, and the loop would never end.
    if (search.isEmpty() || text.isEmpty())
        return text;
    QString result;
    result.reserve(text.size());
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = text.indexOf(search, from, Qt::CaseSensitive);
        if (at < 0)
            break;
        result += QStringView(text).mid(from, at - from);
        result += replacement;
        // Resuming behind the match keeps matches apart: "aaa" with "aa" replaced by "b" gives
        // "ba".
        from = at + search.size();
    }
    result += QStringView(text).mid(from);
    return result;
}

} // namespace vorna::est03::shell
