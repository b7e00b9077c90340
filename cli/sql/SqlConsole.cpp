/*
 * Runs SQL text on a plant database file and prints the results as aligned columns or CSV. The
 * command line is turned into options first, which also loads the statement text from the
 * argument, a file or standard input. The run then splits that text at its "/" lines and takes the
 * statements in order on one connection, binding to each the parameters it names. A parameter is
 * checked twice: its shape while the options are parsed, its value when it is bound. Mistakes on
 * the command line come back as an error text, while failures in reading input or running
 * statements leave as exceptions.
 */
#include "cli/sql/SqlConsole.h"

#include "host/database/HostFunctions.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseList.h"
#include "platform/db/Error.h"
#include "platform/db/ParamScanner.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "platform/db/SqlFile.h"
#include "platform/db/sqlite/SqliteDriver.h"
#include "platform/text/ConversionError.h"
#include "platform/text/Formats.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <stdexcept>

namespace vorna::cli {

namespace {

// The Database component and each Query in runSqlConsole must be given this same name, since it is
// what ties a query to the bound connection.
const QString kDatabaseName = QStringLiteral("PLANT");

QString readStandardInput()
{
    // Reads until end of input, so at a terminal nothing runs before the user ends the input.
    // Closing a QFile opened on a FILE* leaves stdin itself open.
    QFile file;
    if (!file.open(stdin, QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Cannot read standard input: %1").arg(file.errorString()).toStdString());
    return QString::fromUtf8(file.readAll());
}

// NAME=TYPE:VALUE, TYPE one of text, float, integer, date, datetime, null.
void bindParam(db::Query &query, const QString &assignment, const text::FormatSettings &formats)
{
    const qsizetype eq = assignment.indexOf(u'=');
    // The colon is sought after the '=', so later colons stay in the value: "d=datetime:01/02/2024
    // 10:30" has eq 1 and colon 10, which gives the name d, the type datetime and the value
    // "01/02/2024 10:30". An eq of 0 would mean an empty name and is refused.
    const qsizetype colon = assignment.indexOf(u':', eq + 1);
    if (eq <= 0 || colon < 0)
        throw std::runtime_error(("Parameter '" + assignment + "' is not NAME=TYPE:VALUE").toStdString());
    const QString name = assignment.left(eq);
    const QString type = assignment.mid(eq + 1, colon - eq - 1).toLower();
    const QString value = assignment.mid(colon + 1);
    // runSqlConsole already skips assignments the statement does not name, using the same
    // case-insensitive test; this one keeps bindParam correct by itself.
    if (!query.params().names().contains(name, Qt::CaseInsensitive))
        throw std::runtime_error(("The statement has no parameter '" + name + "'").toStdString());
    db::Param &p = query.paramByName(name);
    if (type == QLatin1String("text")) {
        p.setAsString(value);
    } else if (type == QLatin1String("float")) {
        p.setAsFloat(text::strToFloat(value, formats));
    } else if (type == QLatin1String("integer")) {
        p.setAsInteger(text::strToInt(value));
    } else if (type == QLatin1String("date") || type == QLatin1String("datetime")) {
        text::Days days = 0;
        // ISO is tried first because its shape does not depend on the settings; only text it
        // refuses is read by the database's own date format.
        if (!text::parseIsoDays(value, &days))
            days = text::strToDateTime(value, formats);
        if (type == QLatin1String("date"))
            p.setAsDate(days);
        else
            p.setAsDateTime(days);
    } else {
        p.setNull(); // null: the types were checked with the command line
    }
}

bool isNumeric(db::FieldType type)
{
    return type == db::FieldType::Float || type == db::FieldType::Integer;
}

QString csvCell(const QString &text)
{
    // Only a cell holding the separator, a quote or a line feed is quoted. Inner quotes are
    // doubled before the outer pair is added, so a"b becomes "a""b".
    if (!text.contains(u';') && !text.contains(u'"') && !text.contains(u'\n'))
        return text;
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

void print(std::FILE *out, const QString &line)
{
    // Text goes out as UTF-8 whatever the terminal's locale.
    std::fputs(line.toUtf8().constData(), out);
    std::fputc('\n', out);
}

// Column names, then the rows, aligned (numbers to the right) or as CSV with ';'.
void printRows(db::Query &query, bool csv, std::FILE *out)
{
    const int columns = query.fieldCount();
    // Row 0 holds the column names, so data starts at index 1. The whole result is kept in memory,
    // because the aligned form needs the widest cell of each column before it can print its first
    // line.
    std::vector<QStringList> rows(1);
    for (int c = 0; c < columns; ++c)
        rows[0] << query.field(c).fieldName();
    for (query.first(); !query.eof(); query.next()) {
        QStringList row;
        for (int c = 0; c < columns; ++c)
            row << query.field(c).asString();
        rows.push_back(row);
    }
    if (csv) {
        for (const QStringList &row : rows) {
            QStringList cells;
            for (const QString &cell : row)
                cells << csvCell(cell);
            print(out, cells.join(u';'));
        }
        // CSV ends here, without the rule or the row count, so the output holds nothing but the
        // names and the data.
        return;
    }
    std::vector<qsizetype> widths(size_t(columns), 0);
    for (const QStringList &row : rows)
        for (int c = 0; c < columns; ++c)
            widths[size_t(c)] = std::max(widths[size_t(c)], row[c].size());
    for (size_t r = 0; r < rows.size(); ++r) {
        QStringList cells;
        for (int c = 0; c < columns; ++c) {
            // Names stay left-aligned even over numeric columns; only data rows are moved to the
            // right.
            const bool right = r > 0 && isNumeric(query.field(c).dataType());
            cells << (right ? rows[r][c].rightJustified(widths[size_t(c)])
                            : rows[r][c].leftJustified(widths[size_t(c)]));
        }
        QString line = cells.join(QStringLiteral("  "));
        // The last column's padding would otherwise leave blanks at the end of the line.
        while (line.endsWith(u' '))
            line.chop(1);
        print(out, line);
        // The rule follows the names even when there is no data: an empty result prints names,
        // dashes and "(0 rows)".
        if (r == 0) {
            QStringList rules;
            for (qsizetype w : widths)
                rules << QString(w, u'-');
            print(out, rules.join(QStringLiteral("  ")));
        }
    }
    // The names count as one entry, so a size of 2 means one data row and gives the singular.
    print(out, QStringLiteral("(%1 row%2)").arg(rows.size() - 1).arg(rows.size() == 2 ? "" : "s"));
}

bool returnsRows(const QString &statement)
{
    // Splitting at any white space lets a line break follow the keyword: "select\n  a" still gives
    // SELECT. Whatever is not SELECT or WITH is executed without a result set being opened.
    const QString first = statement.trimmed().section(QRegularExpression(QStringLiteral("\\s")), 0, 0).toUpper();
    return first == QLatin1String("SELECT") || first == QLatin1String("WITH");
}

} // namespace

QString sqlConsoleUsage(const QString &program)
{
    // %2 is a run of blanks as long as the program name, so the second usage line starts under the
    // options of the first. Both are filled in one arg call, so a "%2" inside the program name
    // would not be replaced.
    return QStringLiteral(
               "Usage: %1 --db FILE [--param NAME=TYPE:VALUE ...] [--csv] [--translate]\n"
               "       %2 [-c SQL | FILE | -]\n"
               "       %1 --expand FILE\n"
               "       %1 --help | --version\n"
               "Runs Oracle SQL text through the engine on a plant database as the report library runs\n"
               "it: the plant's session functions and national settings (decimal comma, dates as\n"
               "dd/mm/yyyy hh:nn:ss), SYSDATE fixed by VORNA_SYSDATE (ISO date-time) when set, else\n"
               "the clock. The statement comes from -c, from FILE (its --@include lines expanded),\n"
               "or from standard input (the default, or \"-\"); a line holding only \"/\" separates\n"
               "statements.\n"
               "  --db FILE                 the plant database (SQLite file); required\n"
               "  --param NAME=TYPE:VALUE   binds :NAME; TYPE is text, float, integer, date, datetime\n"
               "                            or null; dates as dd/mm/yyyy [hh:nn[:ss]] or ISO 8601;\n"
               "                            repeat for each parameter (default: none bound)\n"
               "  --csv                     rows as CSV with ';' between cells (default: aligned\n"
               "                            columns under their names)\n"
               "  --translate               prints the SQLite text of each statement instead of\n"
               "                            running it (default: run)\n"
               "  --expand                  prints FILE with its includes expanded, as the report\n"
               "                            loads it; no database needed\n"
               "  -c SQL                    the statement itself\n"
               "  --help                    this text\n"
               "  --version                 the program's version and the SQLite and Qt it runs on\n"
               "Rows print with their column names as the statement wrote them, aligned, dates in\n"
               "the session's format.\n"
               "Exit status: 0 done; 1 bad command line (one line on standard error); 3 a statement\n"
               "failed, or its input or a parameter's value could not be read (the message on\n"
               "standard error; the statements before it ran).\n")
        .arg(program, QString(program.size(), u' '));
}

namespace {

// Must stay in step with the branches of bindParam: a type added only here would pass the check
// and fall into its last branch, binding null.
const QStringList kParamTypes = {QStringLiteral("text"), QStringLiteral("float"), QStringLiteral("integer"),
                                 QStringLiteral("date"), QStringLiteral("datetime"), QStringLiteral("null")};

// NAME=TYPE:VALUE with a type the console binds; the value is read when it is bound.
void checkParamShape(const QString &assignment)
{
    // Splits exactly as bindParam does, but before any input is read or database opened, so a
    // malformed parameter counts as a command line error. The colon is required for null too:
    // "x=null:" passes, "x=null" does not.
    const qsizetype eq = assignment.indexOf(u'=');
    const qsizetype colon = assignment.indexOf(u':', eq + 1);
    if (eq <= 0 || colon < 0)
        throw BadCommandLine{QStringLiteral("--param: not NAME=TYPE:VALUE: %1").arg(assignment)};
    const QString type = assignment.mid(eq + 1, colon - eq - 1).toLower();
    if (!kParamTypes.contains(type))
        throw BadCommandLine{QStringLiteral("--param: unknown type '%1' (%2): %3").arg(type, kParamTypes.join(QStringLiteral(", ")), assignment)};
}

} // namespace

// An empty result has two meanings: with error filled, the command line was bad; with error empty,
// asked tells what else was requested. Reading the statement text can throw as well.
std::optional<SqlConsoleOptions> parseSqlConsoleOptions(const QStringList &args, QString *error, Asked *asked)
{
    SqlConsoleOptions o;
    QString file;
    bool haveSql = false;
    error->clear();
    try {
        *asked = readCommandLine(args,
                                 {
                                     {"--db", true, [&](const QString &v) { o.databasePath = v; }},
                                     {"--param", true,
                                      [&](const QString &v) {
                                          checkParamShape(v);
                                          // Order is kept and binding follows it, so a name given
                                          // twice ends with its later value.
                                          o.params << v;
                                      }},
                                     {"--csv", false, [&](const QString &) { o.csv = true; }},
                                     {"--translate", false, [&](const QString &) { o.translate = true; }},
                                     {"--expand", false, [&](const QString &) { o.expand = true; }},
                                     {"-c", true,
                                      [&](const QString &v) {
                                          o.sql = v;
                                          // Tells -c with an empty text from no -c at all; without
                                          // it, an empty statement would make the console wait on
                                          // standard input.
                                          haveSql = true;
                                      }},
                                 },
                                 [&](const QString &word) {
                                     if (!file.isEmpty())
                                         throw BadCommandLine{unexpectedArgument(word)};
                                     file = word;
                                 });
        // Leaves before the checks below, so asking for help does not require --db.
        if (*asked != Asked::Run)
            return std::nullopt;
        if (o.expand && (file.isEmpty() || file == QLatin1String("-") || haveSql))
            throw BadCommandLine{QStringLiteral("--expand needs a FILE")};
        if (o.databasePath.isEmpty() && !o.expand)
            throw BadCommandLine{QStringLiteral("--db FILE is required")};
        // "-" counts as a file here, so it cannot be combined with -c either.
        if (haveSql && !file.isEmpty())
            throw BadCommandLine{QStringLiteral("give either -c SQL or a file, not both")};
    } catch (const BadCommandLine &bad) {
        *error = bad.message;
        return std::nullopt;
    }
    // Stands outside the try, so an unreadable input reaches the caller as an exception and not as
    // a command line error.
    if (!haveSql)
        o.sql = file.isEmpty() || file == QLatin1String("-") ? readStandardInput() : db::readSqlLines(file).join(u'\n');
    return o;
}

QStringList splitStatements(const QString &script)
{
    // Semicolons do not split, so a BEGIN ... END; block stays whole. "select 1", "/", "", "/",
    // "select 2" gives three pieces, and the blank middle one is dropped at the end, leaving two.
    QStringList statements;
    QStringList current;
    const QStringList lines = script.split(u'\n');
    for (const QString &line : lines) {
        if (line.trimmed() == QLatin1String("/")) {
            statements << current.join(u'\n');
            current.clear();
        } else {
            current << line;
        }
    }
    // The last statement needs no "/" after it.
    statements << current.join(u'\n');
    statements.erase(std::remove_if(statements.begin(), statements.end(),
                                    [](const QString &s) { return s.trimmed().isEmpty(); }),
                     statements.end());
    return statements;
}

void runSqlConsole(const SqlConsoleOptions &options, std::FILE *out)
{
    // Comes before the connection is opened, as --expand is accepted without a database path.
    if (options.expand) {
        print(out, options.sql);
        return;
    }
    // Has to precede openConnection, so that the connection opened next gets the host functions.
    db::sqlite::addConnectionInitializer(demo::registerHostFunctions);
    db::Session &session = db::Session::defaultSession();
    db::Connection *connection = session.openConnection(
        QStringLiteral("SQLITE"), {QStringLiteral("DATABASE NAME=") + options.databasePath,
                                   QStringLiteral("USER NAME=VORNA")});
    // Declared before the database component and the queries, so it is destroyed after them: the
    // connection closes last, also when a statement throws.
    struct Close
    {
        db::Connection *c;
        ~Close() { db::Session::defaultSession().closeConnection(c); }
    } closeAtEnd{connection};
    db::DatabaseList databases;
    db::Database database(databases, kDatabaseName);
    database.bind(connection);
    {
        // The national settings the library's own login sets.
        db::Query nls(databases, kDatabaseName);
        nls.setSql({QStringLiteral("BEGIN VORNA.SET_NLS_PARAMETERS; END;")});
        nls.execSql();
    }
    for (const QString &statement : splitStatements(options.sql)) {
        // A fresh query for each statement keeps bound values from carrying over. An exception
        // ends the loop, and the statements before it have already run.
        db::Query query(databases, kDatabaseName);
        query.setSqlText(statement);
        for (const QString &assignment : options.params) {
            // A script's statements may use different parameters: with a=... and b=... given, a
            // statement naming only :a gets just that one.
            if (query.params().names().contains(assignment.section(u'=', 0, 0), Qt::CaseInsensitive))
                bindParam(query, assignment, database.formats());
        }
        // Values are bound before this point, so one that cannot be converted stops --translate
        // too. One statement may yield several SQLite parts, each printed with its own semicolon.
        if (options.translate) {
            const QStringList parts =
                db::sqlite::translationOn(*connection, db::scanParameters(statement).text);
            for (const QString &part : parts)
                print(out, part + u';');
            continue;
        }
        if (returnsRows(statement)) {
            query.open();
            printRows(query, options.csv, out);
        } else {
            query.execSql();
            print(out, QStringLiteral("(%1 row%2 affected)")
                           .arg(query.rowsAffected())
                           .arg(query.rowsAffected() == 1 ? "" : "s"));
        }
    }
}

} // namespace vorna::cli
