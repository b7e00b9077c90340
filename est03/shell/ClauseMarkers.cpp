#include "est03/shell/ClauseMarkers.h"

#include "est03/shell/TextRoutines.h"
#include "platform/db/Query.h"

namespace vorna::est03::shell {

namespace {

struct Marks
{
    QString open;          // A: the open mark of the form being replaced
    QString close;         // B: its close mark
    QString openReplaced;  // C
    QString closeReplaced; // D
};

Marks marksFor(const QString &name, bool restore)
{
    const QString active_open = QStringLiteral("/*") + name + QStringLiteral("(I)*/");
    const QString active_close = QStringLiteral("/*") + name + QStringLiteral("(F)*/");
    const QString removed_open = QStringLiteral("/*") + name + QStringLiteral("(R)");
    const QString removed_close = name + QStringLiteral("(R)*/");
    if (restore)
        return {removed_open, removed_close, active_open, active_close};
    return {active_open, active_close, removed_open, removed_close};
}

} // namespace

QString alternaClausulas(QString sql, const QStringList &names, bool restore)
{
    for (const QString &name : names) {
        const Marks m = marksFor(name, restore);
        for (;;) {
            const qsizetype p1 = sql.indexOf(m.open);
            if (p1 < 0)
                break;
            // The close mark is looked for after the open mark: a close mark standing
            // before its open mark is outside the format and is left alone.
            const qsizetype p2 = sql.indexOf(m.close, p1 + m.open.size());
            if (p2 < 0)
                break;
            const qsizetype end = p2 + m.close.size();
            QString segment = sql.mid(p1, end - p1);
            segment = SubstituiTodos(segment, m.open, m.openReplaced);
            segment = SubstituiTodos(segment, m.close, m.closeReplaced);
            segment = restore ? SubstituiTodos(segment, QStringLiteral("::"), QStringLiteral(":"))
                              : SubstituiTodos(segment, QStringLiteral(":"), QStringLiteral("::"));
            sql = sql.left(p1) + segment + sql.mid(end);
        }
    }
    return sql;
}

void AlternaClausulasSQL(db::Query &query, const QStringList &names, bool restore)
{
    query.setSqlText(alternaClausulas(query.sqlText(), names, restore));
}

} // namespace vorna::est03::shell
