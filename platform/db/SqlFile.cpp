/*
 * Reads SQL files and splices in the fragments they include, recursively. Expander::expand copies
 * plain lines and hands each include to include(), which checks it and calls expand again on the
 * fragment's lines. m_chain holds the includes now open, for the cycle and depth checks, and
 * m_files keeps the fragment files already parsed. Both last for one readSqlLines call, and an
 * error leaves by exception, so no half-expanded text is returned.
 */
#include "platform/db/SqlFile.h"

#include "platform/db/Error.h"
#include "platform/db/Query.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace vorna::db {

QString readSqlFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DbError(QStringLiteral("Cannot read the SQL file '%1': %2").arg(path, file.errorString()));
    return QString::fromUtf8(file.readAll());
}

namespace {

QStringList splitLines(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(u'\n');
    // A final line end leaves one empty piece, dropped here: "a\nb\n" gives two lines and an empty
    // file none. "a\n\n" keeps its blank second line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Fragments that include each other this deep are a mistake, not a design.
constexpr qsizetype kMaxIncludeDepth = 8;

const QString kInclude = QStringLiteral("--@include");
const QString kFragment = QStringLiteral("--@fragment");
const QString kEnd = QStringLiteral("--@end");

struct Fragment
{
    int firstLine = 0; // the index of its first line in the file
    QStringList lines;
};

struct FragmentFile
{
    QStringList lines;
    QHash<QString, Fragment> fragments;
};

QString directiveOf(const QString &trimmed)
{
    // A directive must be the whole line or be followed by a blank, so "--@includes" is not taken
    // for an include. It comes back as an unknown directive, which expand rejects.
    for (const QString *d : {&kInclude, &kFragment, &kEnd})
        if (trimmed == *d || trimmed.startsWith(*d + u' '))
            return *d;
    return trimmed.startsWith(QLatin1String("--@")) ? trimmed.section(u' ', 0, 0) : QString();
}

class Expander
{
public:
    QStringList expandFile(const QString &path)
    {
        QStringList out;
        const QStringList lines = splitLines(readSqlFile(path));
        m_chain.append(path);
        expand(path, lines, 0, QString(), {}, out);
        m_chain.removeLast();
        return out;
    }

private:
    [[noreturn]] static void fail(const QString &path, int index, const QString &what)
    {
        // Indexes count from 0, the lines in messages from 1.
        throw DbError(QStringLiteral("%1:%2: %3").arg(path).arg(index + 1).arg(what));
    }

    // Appends lines (of path, the first at index firstLine) to out, includes expanded,
    // each prefixed by indent, with the parameters replaced.
    void expand(const QString &path, const QStringList &lines, int firstLine, const QString &indent,
                const QList<QPair<QString, QString>> &params, QStringList &out)
    {
        for (int i = 0; i < lines.size(); ++i) {
            QString line = lines[i];
            // Runs before the line is examined, so a fragment can pass its own parameters on to a
            // nested include, as in T=${TABLE}.
            for (const auto &[name, value] : params)
                line.replace(name, value);
            const QString trimmed = line.trimmed();
            const QString directive = directiveOf(trimmed);
            if (directive.isEmpty()) {
                out << (line.isEmpty() ? line : indent + line);
                continue;
            }
            if (directive != kInclude)
                fail(path, firstLine + i, QStringLiteral("'%1' where a line of SQL or an include was expected").arg(directive));
            // What stands before the directive is blank, since the trimmed line starts with it. It
            // is added to the indent received, so an include indented by 2 inside one indented by
            // 4 yields lines indented by 6.
            const qsizetype at = line.indexOf(kInclude);
            include(path, firstLine + i, trimmed.mid(kInclude.size()).trimmed(), indent + line.left(at), out);
        }
    }

    void include(const QString &path, int index, const QString &words, const QString &indent, QStringList &out)
    {
        // Tries NAME="..." before a plain run of non-blanks, so a quoted value with blanks stays
        // one word.
        static const QRegularExpression word(QStringLiteral("[^\\s\"=]+=(?:\"[^\"]*\"|\\S*)|\\S+"));
        QStringList parts;
        for (auto it = word.globalMatch(words); it.hasNext();)
            parts << it.next().captured();
        const QString ref = parts.value(0);
        const qsizetype hash = ref.indexOf(u'#');
        // Rejects a missing '#', an empty file name and an empty fragment name; an include with no
        // words at all arrives here as an empty ref.
        if (hash <= 0 || hash == ref.size() - 1)
            fail(path, index, QStringLiteral("include '%1' is not FILE#FRAGMENT").arg(ref));
        const QString file = QFileInfo(path).dir().filePath(ref.left(hash));
        const QString name = ref.mid(hash + 1);
        const QString key = file + u'#' + name;
        if (m_chain.contains(key))
            fail(path, index, QStringLiteral("fragment '%1' includes itself").arg(ref));
        // The chain holds the file plus one entry for each open include, so its size is 1 at the
        // first level. Eight nested includes pass and the ninth fails.
        if (m_chain.size() > kMaxIncludeDepth)
            fail(path, index, QStringLiteral("includes nest deeper than %1 levels at '%2'").arg(kMaxIncludeDepth).arg(ref));

        QList<QPair<QString, QString>> params;
        for (qsizetype p = 1; p < parts.size(); ++p) {
            const qsizetype eq = parts[p].indexOf(u'=');
            if (eq <= 0)
                fail(path, index, QStringLiteral("parameter '%1' is not NAME=VALUE").arg(parts[p]));
            QString value = parts[p].mid(eq + 1);
            // The size test keeps a lone quote from counting as both the opening and the closing
            // one.
            if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
                value = value.mid(1, value.size() - 2);
            params.append({QStringLiteral("${%1}").arg(parts[p].left(eq)), value});
        }

        // A nested include may add to m_files and move its entries, so this reference must not be
        // used after the expand call below.
        const FragmentFile &fragments = fragmentFile(path, index, file);
        const auto found = fragments.fragments.constFind(name);
        if (found == fragments.fragments.constEnd())
            fail(path, index, QStringLiteral("no fragment '%1' in '%2'").arg(name, file));
        // Parameters are checked both ways on the unexpanded text: each one given must occur in
        // it, and each ${NAME} in it must be given. Placeholders on nested include lines count
        // too.
        const QString text = found->lines.join(u'\n');
        for (const auto &[placeholder, value] : params)
            if (!text.contains(placeholder))
                fail(path, index, QStringLiteral("fragment '%1' has no parameter %2").arg(ref, placeholder));
        static const QRegularExpression placeholder(QStringLiteral("\\$\\{[A-Za-z_][A-Za-z0-9_]*\\}"));
        for (auto it = placeholder.globalMatch(text); it.hasNext();) {
            const QString wanted = it.next().captured();
            if (std::none_of(params.begin(), params.end(), [&](const auto &p) { return p.first == wanted; }))
                fail(path, index, QStringLiteral("include of '%1' gives no value for %2").arg(ref, wanted));
        }
        m_chain.append(key);
        expand(file, found->lines, found->firstLine, indent, params, out);
        m_chain.removeLast();
    }

    const FragmentFile &fragmentFile(const QString &path, int index, const QString &file)
    {
        auto cached = m_files.constFind(file);
        if (cached != m_files.constEnd())
            return *cached;
        if (!QFileInfo::exists(file))
            fail(path, index, QStringLiteral("no fragment file '%1'").arg(file));
        FragmentFile f;
        f.lines = splitLines(readSqlFile(file));
        // The name of the fragment being read, empty between fragments.
        QString open;
        for (int i = 0; i < f.lines.size(); ++i) {
            const QString trimmed = f.lines[i].trimmed();
            const QString directive = directiveOf(trimmed);
            if (directive == kFragment) {
                if (!open.isEmpty())
                    fail(file, i, QStringLiteral("fragment '%1' begins inside '%2'").arg(trimmed.mid(kFragment.size()).trimmed(), open));
                open = trimmed.mid(kFragment.size()).trimmed();
                if (open.isEmpty() || f.fragments.contains(open))
                    fail(file, i, QStringLiteral("a fragment needs a name of its own"));
                f.fragments.insert(open, Fragment{i + 1, {}});
            } else if (directive == kEnd) {
                if (open.isEmpty())
                    fail(file, i, QStringLiteral("'%1' outside a fragment").arg(kEnd));
                open.clear();
            } else if (!open.isEmpty()) {
                // Lines are stored raw. Include directives among them are resolved when the
                // fragment is expanded, so a bad one goes unnoticed until the fragment is used.
                f.fragments[open].lines << f.lines[i];
            } else if (!trimmed.isEmpty() && !trimmed.startsWith(QLatin1String("--"))) {
                fail(file, i, QStringLiteral("SQL outside a fragment"));
            }
        }
        if (!open.isEmpty())
            fail(file, int(f.lines.size()) - 1, QStringLiteral("fragment '%1' has no %2").arg(open, kEnd));
        return *m_files.insert(file, std::move(f));
    }

    QStringList m_chain; // the file, then "file#fragment" of each include being expanded
    QHash<QString, FragmentFile> m_files;
};

} // namespace

QStringList readSqlLines(const QString &path)
{
    // A fresh Expander starts with an empty chain and cache, so an earlier failure leaves nothing
    // behind and files changed since are read anew.
    return Expander().expandFile(path);
}

void loadSql(Query &query, const QString &path)
{
    // The file is read and expanded before setSql is called, so a failure leaves the query
    // untouched.
    query.setSql(readSqlLines(path));
}

} // namespace vorna::db
