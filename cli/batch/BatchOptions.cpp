#include "cli/batch/BatchOptions.h"

#include "est03/stock/StockGroupings.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

#include <functional>
#include <vector>

namespace vorna::cli {

namespace {

// A value the option cannot take: the message names the option and the value.
struct BadValue
{
    QString message;
};

QString integer(const QString &option, const QString &value)
{
    bool ok = false;
    value.toLongLong(&ok);
    if (!ok)
        throw BadValue{option + ": not a whole number: " + value};
    return value;
}

int intIn(const QString &option, const QString &value, int first, int last)
{
    bool ok = false;
    const int n = value.toInt(&ok);
    if (!ok || n < first || n > last)
        throw BadValue{option + QStringLiteral(": expected %1 to %2: ").arg(first).arg(last) + value};
    return n;
}

int choice(const QString &option, const QString &value, const QStringList &choices)
{
    const qsizetype i = choices.indexOf(value);
    if (i < 0)
        throw BadValue{option + ": expected " + choices.join('|') + ": " + value};
    return int(i);
}

QDate date(const QString &option, const QString &value)
{
    for (const char *format : {"yyyy-MM-dd", "dd/MM/yyyy"}) {
        const QDate d = QDate::fromString(value, QString::fromLatin1(format));
        if (d.isValid())
            return d;
    }
    throw BadValue{option + ": not a date (YYYY-MM-DD or DD/MM/YYYY): " + value};
}

QStringList list(const QString &value)
{
    QStringList items;
    for (const QString &item : value.split(','))
        if (!item.trimmed().isEmpty())
            items << item.trimmed();
    return items;
}

std::array<bool, 4> classes(const QString &option, const QString &value)
{
    static const QStringList names = {"tendal", "desossa", "miudos", "subproduto"};
    std::array<bool, 4> chosen{};
    for (const QString &item : list(value))
        chosen[std::size_t(choice(option, item.toLower(), names))] = true;
    if (chosen == std::array<bool, 4>{})
        throw BadValue{option + ": at least one of " + names.join(',')};
    return chosen;
}

struct OptionRule
{
    const char *name;
    int values;
    std::function<void(BatchOptions &, const QString &option, const QStringList &values)> set;
};

// An option holding a code typed into a field.
OptionRule code(const char *name, std::optional<QString> BatchOptions::*field)
{
    return {name, 1, [field](BatchOptions &o, const QString &n, const QStringList &v) { o.*field = integer(n, v[0]); }};
}

// An option holding a text field's text as given: a part of a chamber position, which the
// report compares with the same part of the address's description ("A", "01").
OptionRule textField(const char *name, std::optional<QString> BatchOptions::*field)
{
    return {name, 1, [field](BatchOptions &o, const QString &, const QStringList &v) { o.*field = v[0]; }};
}

OptionRule flag(const char *name, std::function<void(BatchOptions &)> set)
{
    return {name, 0, [set](BatchOptions &o, const QString &, const QStringList &) { set(o); }};
}

const std::vector<OptionRule> &optionRules()
{
    using O = BatchOptions;
    using V = const QStringList &;
    using N = const QString &;
    static const std::vector<OptionRule> table = {
        {"--db", 1, [](O &o, N, V v) { o.databasePath = v[0]; }},
        code("--company", &O::company),
        code("--warehouse", &O::warehouse),
        code("--line", &O::line),
        code("--chamber", &O::chamber),
        code("--contract", &O::contract),
        code("--conservation", &O::conservation),
        code("--product", &O::product),
        code("--mix", &O::mix),
        {"--sif", 1, [](O &o, N, V v) { o.sif = list(v[0]); }},
        {"--species", 1, [](O &o, N, V v) { o.species = list(v[0]); }},
        {"--lots", 1, [](O &o, N, V v) { o.lots = list(v[0]); }},
        {"--classes", 1, [](O &o, N n, V v) { o.classes = classes(n, v[0]); }},
        {"--base-date", 1, [](O &o, N n, V v) { o.baseDate = date(n, v[0]); }},
        {"--production", 2, [](O &o, N n, V v) { o.production = {date(n, v[0]), date(n, v[1])}; }},
        {"--packing", 2, [](O &o, N n, V v) { o.packing = {date(n, v[0]), date(n, v[1])}; }},
        {"--age", 2, [](O &o, N n, V v) { o.age = {integer(n, v[0]), integer(n, v[1])}; }},
        flag("--available-only", [](O &o) { o.availableOnly = true; }),
        {"--blocked", 1, [](O &o, N n, V v) { o.blocked = choice(n, v[0], {"list", "hide", "only"}); }},
        {"--grouping", 1, [](O &o, N n, V v) { o.grouping = intIn(n, v[0], 0, int(est03::stock::stockGroupings().size()) - 1); }},
        flag("--analytic", [](O &o) { o.reportType = 0; }),
        flag("--synthetic", [](O &o) { o.reportType = 1; }),
        {"--order", 1, [](O &o, N n, V v) { o.order = choice(n, v[0], {"code", "description"}); }},
        flag("--split-addressed", [](O &o) { o.splitAddressed = true; }),
        code("--address", &O::address),
        textField("--street", &O::street),
        textField("--column", &O::column),
        textField("--level", &O::level),
        textField("--apt", &O::apt),
        {"--language", 1, [](O &o, N n, V v) { o.language = intIn(n, v[0], 1, 3); }},
        {"--pdf", 1, [](O &o, N, V v) { o.pdfPath = v[0]; }},
        {"--xlsx", 1, [](O &o, N, V v) { o.xlsxPath = v[0]; }},
        flag("--quiet", [](O &o) { o.quiet = true; }),
    };
    return table;
}

// The options that exclude or need one another, once all are read.
// The same file however the two paths spell it (relative, with "..", through a link).
bool sameFile(const QString &a, const QString &b)
{
    const QFileInfo x(a), y(b);
    const QString cx = x.canonicalFilePath(), cy = y.canonicalFilePath();
    if (!cx.isEmpty() && !cy.isEmpty())
        return cx == cy;
    return QDir::cleanPath(x.absoluteFilePath()) == QDir::cleanPath(y.absoluteFilePath());
}

void checkTogether(const BatchOptions &o, const QSet<QString> &given)
{
    if (o.databasePath.isEmpty())
        throw BadValue{QStringLiteral("--db FILE is required")};
    if (o.pdfPath.isEmpty() && o.xlsxPath.isEmpty())
        throw BadValue{QStringLiteral("nada a gravar: informe --pdf ARQUIVO, --xlsx ARQUIVO ou ambos")};
    // One file for both would be written twice, the workbook over the report.
    if (!o.pdfPath.isEmpty() && sameFile(o.pdfPath, o.xlsxPath))
        throw BadValue{QStringLiteral("--pdf e --xlsx indicam o mesmo arquivo: ") + o.pdfPath};
    if (given.contains("--analytic") && given.contains("--synthetic"))
        throw BadValue{QStringLiteral("--analytic and --synthetic exclude each other")};
    const bool position = o.street || o.column || o.level || o.apt;
    if (o.address && position)
        throw BadValue{QStringLiteral("--address excludes --street, --column, --level and --apt")};
    const est03::stock::StockGrouping &chamberAddress = est03::stock::chamberAddressGrouping();
    const bool byChamberAddress = est03::stock::stockGrouping(o.grouping).chamberAddress;
    if ((o.address || position) && !byChamberAddress)
        throw BadValue{QStringLiteral("an address or position needs --grouping %1 (%2)")
                           .arg(chamberAddress.index)
                           .arg(QString::fromUtf8(chamberAddress.caption))};
    if (o.splitAddressed && (o.reportType != 0 || byChamberAddress))
        throw BadValue{QStringLiteral("--split-addressed needs --analytic and a grouping other than %1")
                           .arg(chamberAddress.index)};
}

} // namespace

std::optional<BatchOptions> parseBatchOptions(const QStringList &args, QString *error, bool *helpShown)
{
    *helpShown = false;
    error->clear();
    BatchOptions options;
    QSet<QString> given;
    try {
        for (qsizetype i = 0; i < args.size(); ++i) {
            const QString &name = args[i];
            if (name == "--help" || name == "-h") {
                *helpShown = true;
                return std::nullopt;
            }
            const auto rule = std::find_if(optionRules().begin(), optionRules().end(),
                                           [&name](const OptionRule &s) { return name == QLatin1String(s.name); });
            if (rule == optionRules().end())
                throw BadValue{"unknown option: " + name};
            if (given.contains(name))
                throw BadValue{name + " given twice"};
            given.insert(name);
            if (i + rule->values >= args.size())
                throw BadValue{name + QStringLiteral(" needs %1 value(s)").arg(rule->values)};
            const QStringList values = args.mid(i + 1, rule->values);
            rule->set(options, name, values);
            i += rule->values;
        }
        checkTogether(options, given);
    } catch (const BadValue &bad) {
        *error = bad.message;
        return std::nullopt;
    }
    return options;
}

namespace {

// The groupings as the window's list names them, in two columns of the usage.
QString groupingList()
{
    const auto &groupings = est03::stock::stockGroupings();
    const auto entry = [](const est03::stock::StockGrouping &g) {
        QString caption = QString::fromUtf8(g.caption);
        if (caption.startsWith(QLatin1String("por ")))
            caption.remove(0, 4);
        if (g.tendalOnly)
            caption += QStringLiteral(" (Tendal only)");
        return QStringLiteral("%1 %2").arg(g.index, 2).arg(caption);
    };
    const size_t half = (groupings.size() + 1) / 2;
    QString list;
    for (size_t row = 0; row < half; ++row) {
        QString line = QStringLiteral("                         ") + entry(groupings[row]);
        if (row + half < groupings.size())
            line = line.leftJustified(66) + QLatin1Char(' ') + entry(groupings[row + half]);
        list += line + QLatin1Char('\n');
    }
    return list;
}

} // namespace

QString batchUsage()
{
    return QStringLiteral(R"(Usage: est03 --db FILE [filters] [report] (--pdf FILE | --xlsx FILE)...

Renders the stock report "EST03 - Estoque Físico de Produto Acabado" without a display
and without a window: the filters are what the window's fields would hold once typed and
left (with the checks that run on leaving each field), and the window's own run prepares
the report.

Database:
  --db FILE               the plant database (SQLite)

Filters (codes as typed into the window: 0 all; -1 none for chamber and contract):
  --company N             Empresa
  --warehouse N           Almoxarifado (default: the company's default warehouse; 0 all)
  --line N                Linha de Produto
  --chamber N             Câmara
  --contract N            Contrato (sales order)
  --conservation N        Tipo Conservação
  --product N             Código Produto
  --mix N                 Mix de Produto (turns the mix filter on)
  --sif LIST              SIF establishments, comma-separated (12,34)
  --species LIST          Espécie Movimento codes, comma-separated (TR,VD)
  --lots LIST             Lote Abate numbers, comma-separated
  --classes LIST          Tipo Produto, comma-separated: tendal, desossa, miudos, subproduto
                          (default: all four)
  --base-date DATE        Data Base: the stock as at that date (Produção Bloqueada becomes
                          "Não Listar" unless --blocked is given)
  --production FROM TO    Data Produção period
  --packing FROM TO       Data Embalagem period
  --age MIN MAX           Dias Estoque, first and last (default 0 9999)
  --available-only        only boxes in chambers available for sale
  --blocked list|hide|only  Produção Bloqueada: Listar, Não Listar, Lista somente bloqueadas
Dates are YYYY-MM-DD or DD/MM/YYYY.

Report:
  --grouping N            Quebra, 0 to %1 (default 0):
%2  --analytic | --synthetic  Analítico (box list under every line) or Sintético (default)
  --order code|description  Ordem Código (default) or Ordem Alfabética
  --split-addressed       Agrupar Etiquetas Endereçadas (analytic, grouping other than %3)
  --address N             Endereço (grouping %3, chamber without positions)
  --street T --column T --level T --apt T
                          the position inside a chamber with positions (grouping %3), each
                          part as its address descriptions write it: in "CAM11 RUA A COL 01
                          NIV 1 AP 01" street A, column 01, level 1, apartment 01
  --language 1|2|3        the session's LANGUAGE, as the host writes it: 1 Portuguese
                          (default), 2 Spanish, 3 English: the report, the messages and
                          the summary line in that language

Output (at least one):
  --pdf FILE              the report
  --xlsx FILE             the rows of the grouping's main query, a column per field
  --quiet                 no progress and no summary line (messages and errors still told)
While it runs on a terminal, one line on standard error shows the pages made, the boxes
listed so far and the time taken. At the end, unless --quiet, one line tells the pages, the
boxes and the kilograms the report counts and the files written, as in
"456 páginas, 109.375 caixas, 2.403.118,441 kg → linha.pdf".
Each file is written under a hidden name beside it and takes its name only when complete:
a run that fails or is stopped leaves an earlier file there as it was. A write-protected
file is not replaced.

Exit status: 0 written; 1 bad command line; 2 a message the window would show, printed on
standard error: the report stopped (nothing written), or a list line was refused and
skipped ("Campo Inválido: ...", the files written without it); 3 a database error;
128 + N stopped by signal N (130 Ctrl+C / SIGINT, 143 SIGTERM, 129 SIGHUP): the file being
written removed.
)")
        .arg(est03::stock::stockGroupings().size() - 1)
        .arg(groupingList())
        .arg(est03::stock::chamberAddressGrouping().index);
}

} // namespace vorna::cli
