/*
 * Turns the words of the command line into a BatchOptions and composes the usage text. A single
 * table of rules, the program's own followed by the shared filter rules, drives a reader that goes
 * over the words twice: once into a throwaway object, then into the real one after a saved filter
 * set has filled it. The checks between options come last, because they need the merged values.
 * Helpers refuse a value by throwing BadOption, and parseBatchOptions turns that into its one-line
 * error.
 */
#include "cli/batch/BatchOptions.h"

#include "est03/stock/FilterSets.h"
#include "est03/stock/StockGroupings.h"
#include "platform/mail/MailAddress.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include <functional>
#include <iterator>
#include <utility>
#include <vector>

namespace vorna::cli {

namespace {

using est03::stock::BadOption;
using OptionRule = est03::stock::OptionRule<BatchOptions>;

// Builds a rule that takes no value. The plain setter is wrapped because the table's functions
// also receive the option's name and its values, which a switch has no use for.
OptionRule flag(const char *name, void (*set)(BatchOptions &))
{
    return {name, 0, [set](BatchOptions &o, const QString &, const QStringList &) { set(o); }};
}

// Comma-separated addresses, each a plain local@domain: they go into the mail's headers and
// the SMTP commands, where nothing in them may change what is sent.
QStringList mailAddresses(const QString &name, const QString &value)
{
    QStringList addresses;
    for (const QString &part : value.split(u',')) {
        const QString address = part.trimmed();
        if (!mail::isPlainAddress(address)) {
            // Named on one line: its line breaks and other controls shown escaped.
            QString shown;
            // A line feed inside an address comes out as the four characters \x0a, which keeps the
            // error on the one line promised to the caller.
            for (const QChar c : address)
                shown += c.unicode() < 0x20 ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0')) : QString(c);
            // Both texts go in through one arg call, so a "%1" or "%2" inside the address is shown
            // as typed and not filled in.
            throw BadOption{QStringLiteral("%1: not a plain e-mail address (local@domain): \"%2\"").arg(name, shown)};
        }
        addresses << address;
    }
    return addresses;
}

// The program's own options; the filters' are the window's (FilterOptions.h).
const std::vector<OptionRule> &optionRules()
{
    using O = BatchOptions;
    using V = const QStringList &;
    using N = const QString &;
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid and both readings use the same rules.
    static const std::vector<OptionRule> table = [] {
        // The number in each rule is how many values follow the option, and a setter that reads
        // v[0] depends on it being 1. --mail-to appends to its list where its neighbours assign,
        // so running its setter twice on one object would list the addresses twice.
        std::vector<OptionRule> rules = {
            {"--db", 1, [](O &o, N, V v) { o.databasePath = v[0]; }},
            {"--preset", 1, [](O &o, N, V v) { o.preset = v[0]; }},
            {"--language", 1, [](O &o, N n, V v) { o.language = est03::stock::intInRange(n, v[0], 1, 3); }},
            {"--pdf", 1, [](O &o, N, V v) { o.pdfPath = v[0]; }},
            {"--xlsx", 1, [](O &o, N, V v) { o.xlsxPath = v[0]; }},
            {"--rows", 1, [](O &o, N, V v) { o.rowsPath = v[0]; }},
            flag("--quiet", [](O &o) { o.quiet = true; }),
            {"--mail-to", 1, [](O &o, N n, V v) { o.mailTo += mailAddresses(n, v[0]); }},
            {"--mail-subject", 1, [](O &o, N, V v) { o.mailSubject = v[0]; }},
        };
        // The shared filter rules are wrapped to fit this table. BatchOptions derives from
        // FilterOptions, so their setters write straight into the same object, and each setter is
        // captured by value.
        for (const auto &filter : est03::stock::filterOptionRules())
            rules.push_back({filter.name, filter.values, [set = filter.set](O &o, N n, V v) { set(o, n, v); }});
        return rules;
    }();
    return table;
}

// A saved filter set, read before the options given so that they win.
void startFromPreset(BatchOptions &o, const QStringList &args)
{
    // Looks for the word itself in the raw arguments, because the set has to be in place before
    // the second reading starts. With no --preset, or with no word after it, the options are left
    // as they are.
    const qsizetype at = args.indexOf(QStringLiteral("--preset"));
    if (at < 0 || at + 1 >= args.size())
        return;
    const QString name = args[at + 1];
    const std::optional<QStringList> words = est03::stock::FilterSets::load(name);
    // An absent set is an error, while a set that exists but holds no words passes and changes
    // nothing here.
    if (!words)
        throw BadOption{QStringLiteral("--preset: no saved filter set named \"%1\"").arg(name)};
    // A word refused inside a saved set is one the user did not type on this command line, so the
    // message is thrown again with the set's name in front.
    try {
        est03::stock::readFilterOptions(*words, o);
    } catch (const BadOption &bad) {
        throw BadOption{QStringLiteral("--preset %1: %2").arg(name, bad.message)};
    }
}

// The options that exclude or need one another, once all are read.
// The same file however the two paths spell it (relative, with "..", through a link).
bool sameFile(const QString &a, const QString &b)
{
    // canonicalFilePath resolves links and ".." but is empty for a file that does not exist, which
    // is common for an output. It decides only when both files exist; otherwise the cleaned
    // absolute paths are compared, so "out/../a.pdf" and "a.pdf" still count as one file.
    const QFileInfo x(a), y(b);
    const QString cx = x.canonicalFilePath(), cy = y.canonicalFilePath();
    if (!cx.isEmpty() && !cy.isEmpty())
        return cx == cy;
    return QDir::cleanPath(x.absoluteFilePath()) == QDir::cleanPath(y.absoluteFilePath());
}

// Throws at the first rule broken, so the user gets one message at a time. The options hold the
// merged values, those of a saved set included, while given holds only what the reading of the
// command line recorded.
void checkTogether(const BatchOptions &o, const QStringList &given)
{
    if (o.databasePath.isEmpty())
        throw BadOption{QStringLiteral("--db FILE is required")};
    if (o.pdfPath.isEmpty() && o.xlsxPath.isEmpty() && o.rowsPath.isEmpty())
        throw BadOption{QStringLiteral("nada a gravar: informe --pdf ARQUIVO, --xlsx ARQUIVO, --rows ARQUIVO ou mais de um")};
    // One file for two outputs would be written twice, the later over the earlier.
    const std::pair<const char *, const QString *> outputs[] = {
        {"--pdf", &o.pdfPath}, {"--xlsx", &o.xlsxPath}, {"--rows", &o.rowsPath}};
    // Starting b after a visits each pair once: --pdf with --xlsx, --pdf with --rows, --xlsx with
    // --rows. An output that was not asked for is skipped as the first of a pair.
    for (size_t a = 0; a < std::size(outputs); ++a)
        for (size_t b = a + 1; b < std::size(outputs); ++b)
            if (!outputs[a].second->isEmpty() && sameFile(*outputs[a].second, *outputs[b].second))
                throw BadOption{QStringLiteral("%1 e %2 indicam o mesmo arquivo: %3")
                                    .arg(QLatin1String(outputs[a].first), QLatin1String(outputs[b].first), *outputs[a].second)};
    // The subject is an optional, so an empty text given on purpose still counts as given and
    // still needs a recipient.
    if (o.mailSubject && o.mailTo.isEmpty())
        throw BadOption{QStringLiteral("--mail-subject needs --mail-to")};
    est03::stock::checkFilterOptionsTogether(given);
    // One part of the position is enough to count, whatever its text.
    const bool position = o.street || o.column || o.level || o.apt;
    if (o.address && position)
        throw BadOption{QStringLiteral("--address excludes --street, --column, --level and --apt")};
    const est03::stock::StockGrouping &chamberAddress = est03::stock::chamberAddressGrouping();
    // The flag of the chosen grouping decides; the grouping fetched above only supplies the number
    // and caption for the messages.
    const bool byChamberAddress = est03::stock::stockGrouping(o.grouping).chamberAddress;
    if ((o.address || position) && !byChamberAddress)
        throw BadOption{QStringLiteral("an address or position needs --grouping %1 (%2)")
                           .arg(chamberAddress.index)
                           .arg(QString::fromUtf8(chamberAddress.caption))};
    // Report type 0 is the analytic one. The request builder ticks this box after its own last
    // consistency step and does not look again, so a wrong combination has to be refused here.
    if (o.splitAddressed && (o.reportType != 0 || byChamberAddress))
        throw BadOption{QStringLiteral("--split-addressed needs --analytic and a grouping other than %1")
                           .arg(chamberAddress.index)};
}

} // namespace

// An empty result has two meanings: with error empty, asked tells which of --help or --version was
// found; with error set, the command line was refused. Both pointers are written at once and must
// not be null.
std::optional<BatchOptions> parseBatchOptions(const QStringList &args, QString *error, Asked *asked)
{
    *asked = Asked::Run;
    error->clear();
    BatchOptions options;
    QStringList given;
    try {
        // A first reading finds --help or --version (they answer before a saved set is
        // looked for) and refuses a word out of place; the second reads over the set.
        const auto answer = [asked](const QString &name) {
            // Returning true tells the reader that the word answers the whole command line, and
            // asked has been set by then. Any other word goes on to the rules.
            const auto word = answerWord(name);
            if (word)
                *asked = *word;
            return word.has_value();
        };
        // The first reading must not go into options: the saved set is loaded afterwards and would
        // overwrite what was typed, and an address given to --mail-to would be appended by both
        // readings.
        BatchOptions firstReading;
        QStringList firstGiven;
        if (est03::stock::readOptionWords(args, optionRules(), firstReading, firstGiven, answer))
            return std::nullopt;
        startFromPreset(options, args);
        est03::stock::readOptionWords(args, optionRules(), options, given);
        // Runs on the merged result, so a saved set and a typed option that do not go together are
        // refused here even though each is valid alone.
        checkTogether(options, given);
    } catch (const BadOption &bad) {
        *error = bad.message;
        return std::nullopt;
    }
    return options;
}

namespace {

// The groupings as the window's list names them, in two columns of the usage.
QString groupingList()
{
    // The number printed is the grouping's own index, the one --grouping takes, and not its place
    // in this layout.
    const auto &groupings = est03::stock::stockGroupings();
    const auto entry = [](const est03::stock::StockGrouping &g) {
        QString caption = QString::fromUtf8(g.caption);
        // Drops the four characters of "por " so that the list shows the bare name: "por Linha"
        // becomes "Linha".
        if (caption.startsWith(QLatin1String("por ")))
            caption.remove(0, 4);
        if (g.tendalOnly)
            caption += QStringLiteral(" (Tendal only)");
        return QStringLiteral("%1 %2").arg(g.index, 2).arg(caption);
    };
    // Rounded up so that an odd count leaves the gap at the bottom right: 17 groupings make 9
    // rows, places 0 to 8 on the left and 9 to 16 on the right, the last row having no right-hand
    // entry.
    const size_t half = (groupings.size() + 1) / 2;
    QString list;
    for (size_t row = 0; row < half; ++row) {
        QString line = QStringLiteral("                         ") + entry(groupings[row]);
        // Padding to 66 characters lines up the right column. A longer left entry is not cut, and
        // the extra space still keeps the two apart.
        if (row + half < groupings.size())
            line = line.leftJustified(66) + QLatin1Char(' ') + entry(groupings[row + half]);
        // Every row ends its own line, because the usage text goes on directly after the place
        // where the list is inserted.
        list += line + QLatin1Char('\n');
    }
    return list;
}

} // namespace

QString batchUsage(const QString &program)
{
    // Each arg call fills the lowest-numbered marker left, so the calls below must keep the order
    // highest grouping number, list, chamber grouping, program name. A percent sign followed by a
    // digit added to this text would be taken for a marker, and a closing parenthesis followed by
    // a double quote would end the literal. The program name goes in last, so nothing in it can be
    // replaced by a later value.
    return QStringLiteral(R"(Usage: %4 --db FILE [filters] [report] (--pdf FILE | --xlsx FILE | --rows FILE)...
       %4 --help | --version

Renders the stock report "EST03 - Estoque Físico de Produto Acabado" without a display
and without a window: the filters are what the window's fields would hold once typed and
left (with the checks that run on leaving each field), and the window's own run prepares
the report.

Database:
  --db FILE               the plant database (SQLite)

Filters (codes as typed into the window; each defaults to 0, all; -1 none for chamber
and contract):
  --preset NAME           start from the filter set saved under NAME in the window
                          ("Filtros" menu); the options given win
  --company N             Empresa
  --warehouse N           Almoxarifado (default: the company's default warehouse; 0 all)
  --line N                Linha de Produto
  --chamber N             Câmara
  --contract N            Contrato (sales order)
  --conservation N        Tipo Conservação
  --product N             Código Produto
  --mix N                 Mix de Produto (turns the mix filter on; default off)
  --sif LIST              SIF establishments, comma-separated (12,34; default: all)
  --species LIST          Espécie Movimento codes, comma-separated (TR,VD; default: all)
  --lots LIST             Lote Abate numbers, comma-separated (default: all)
  --classes LIST          Tipo Produto, comma-separated: tendal, desossa, miudos, subproduto
                          (default: all four)
  --base-date DATE        Data Base: the stock as at that date (Produção Bloqueada becomes
                          "Não Listar" unless --blocked is given; default: now)
  --production FROM TO    Data Produção period (default: any)
  --packing FROM TO       Data Embalagem period (default: any)
  --age MIN MAX           Dias Estoque, first and last (default 0 9999)
  --available-only        only boxes in chambers available for sale (default: every chamber)
  --blocked list|hide|only  Produção Bloqueada: Listar (default), Não Listar, Lista somente
                          bloqueadas
Dates are YYYY-MM-DD or DD/MM/YYYY.

Report:
  --grouping N            Quebra, 0 to %1 (default 0):
%2  --analytic | --synthetic  Analítico (box list under every line) or Sintético (default)
  --order code|description  Ordem Código (default) or Ordem Alfabética
  --split-addressed       Agrupar Etiquetas Endereçadas (analytic, grouping other than %3;
                          default off)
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
  --xlsx FILE             the report as a workbook: a sheet named after the grouping with
                          the title, the filters, the report's column captions, its lines
                          with their group headings and totals (counts whole, kilograms
                          with 3 decimals, dates as dates); an analytic report adds the
                          sheet "Caixas", every box listed with the keys of its line
  --rows FILE             the rows of the grouping's main query, a column per field
  --quiet                 no progress and no summary line (messages and errors still told)

  --help                  this text
  --version               the program's version and the SQLite and Qt it runs on
While it runs on a terminal, one line on standard error shows the pages made, the boxes
listed so far and the time taken. At the end, unless --quiet, one line tells the pages, the
boxes and the kilograms the report counts and the files written, as in
"456 páginas, 109.375 caixas, 2.403.118,441 kg → linha.pdf".
Each file is written under a hidden name beside it and takes its name only when complete:
a run that fails or is stopped leaves an earlier file there as it was. A write-protected
file is not replaced.

Mail:
  --mail-to ADDR[,ADDR...]  mail the files written to these addresses (plain local@domain),
                          one message to them all, once the files are complete; nothing
                          is sent when nothing was written
  --mail-subject TEXT     the message's subject (default: the report's title and its stock
                          moment, "Estoque Físico por Linha de Produto (Sintético) 2026-12-15")
The server comes from the [mail] block of the installation settings file
($VORNA_SETTINGS, else ~/.config/vorna/est03.ini, mode 0600): server, port, from, user,
password, tls=starttls|ssl|none (default starttls, required), ca-file (certificates to
trust besides the system's); or from VORNA_MAIL_SERVER, VORNA_MAIL_PORT, VORNA_MAIL_FROM,
VORNA_MAIL_USER, VORNA_MAIL_PASSWORD, VORNA_MAIL_TLS, VORNA_MAIL_CA_FILE, which win. The
port defaults to 587 (starttls), 465 (ssl) or 25 (none). Without a server and a sender the
run stops before the report (status 4).

Exit status: 0 written; 1 bad command line (one line on standard error); 2 a message the window would show, printed on
standard error: the report stopped (nothing written), or a list line was refused and
skipped ("Campo Inválido: ...", the files written without it); 3 a database error;
4 the mail not sent (the settings incomplete: nothing rendered; or the server unreachable
or refusing, its reply on standard error: the files written stay);
128 + N stopped by signal N (130 Ctrl+C / SIGINT, 143 SIGTERM, 129 SIGHUP): the file being
written removed.
)")
        .arg(est03::stock::stockGroupings().size() - 1)
        .arg(groupingList())
        .arg(est03::stock::chamberAddressGrouping().index)
        .arg(program);
}

} // namespace vorna::cli
