/*
 * Computes in plain C++ what the stock queries should return, so that tests can compare the two.
 * StockModel reads the tables into memory when it is built; SyntheticModel then decides for one
 * box whether it passes the filters and which group rows it yields, and syntheticRows adds the box
 * to the Totals of each such group. analyticRows uses the same two steps to list the boxes behind
 * one row of a master query. Cells pass through canonical and rows are sorted as text on both
 * sides, so projectedRows and the model's rows can be handed to sameRows directly.
 */
#include "tests/est03/stock/StockModel.h"

#include "platform/db/Query.h"

#include <QMap>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace stocktest {

using vorna::est03::stock::MemberKind;
using vorna::est03::stock::StockFilters;
using vorna::est03::stock::StockMember;

// Null and the empty string give the same cell. Texts stay as they are, while numbers get six
// decimals: 80.5 becomes "80.500000", and the text "10" and the number 10 give different strings.
// A column must therefore have the same type on both sides wherever strings are compared exactly,
// as the keys in analyticRows are.
QString canonical(const QVariant &value)
{
    if (value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isEmpty()))
        return QStringLiteral("null");
    if (value.typeId() == QMetaType::QString)
        return value.toString();
    // Sums of weights in grams and their averages: six places tell them apart without
    // catching the last bit in which two ways of adding differ.
    const double rounded = std::round(value.toDouble() * 1e6) / 1e6;
    // The test for 0 also catches negative zero, which a tiny negative difference rounds to and
    // which would print as "-0.000000".
    return QString::number(rounded == 0 ? 0.0 : rounded, 'f', 6);
}

// Sorting drops the order in which the query delivered its rows, so a comparison made with this
// says nothing about ORDER BY.
QList<QStringList> projectedRows(vorna::db::Query &query, const QStringList &columns)
{
    QList<QStringList> rows;
    for (query.first(); !query.eof(); query.next()) {
        QStringList row;
        for (const QString &c : columns)
            row << canonical(query.fieldByName(c).value());
        rows << row;
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Two cells alike: the same text, or numbers a unit of the sixth place apart at most (an
// average halfway between two such units may round either way).
static bool sameCell(const QString &a, const QString &b)
{
    bool numberA = false, numberB = false;
    const double x = a.toDouble(&numberA), y = b.toDouble(&numberB);
    // The allowance is 1.5e-6 up to a size of 1 and then grows in proportion: at 1000 it is
    // 0.0015. The half unit above 1e-6 keeps binary error from failing two values exactly one unit
    // apart. Cells of which one is no number must match as text.
    return a == b || (numberA && numberB && std::abs(x - y) <= 1.5e-6 * std::max(1.0, std::abs(x)));
}

static bool sameRow(const QStringList &a, const QStringList &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!sameCell(a[i], b[i]))
            return false;
    return true;
}

::testing::AssertionResult sameRows(const QList<QStringList> &actual, const QList<QStringList> &expected)
{
    // Rows are compared by position, so both lists must be sorted in the same way before the call.
    bool same = actual.size() == expected.size();
    for (qsizetype i = 0; same && i < actual.size(); ++i)
        same = sameRow(actual[i], expected[i]);
    if (same)
        return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure() << actual.size() << " rows, the model has " << expected.size();
    // Runs to the end of the longer list and fills the shorter one with "(none)", so a surplus or
    // lacking row is reported as well. Only the first difference is shown, as one missing row
    // shifts all the rows after it.
    for (qsizetype i = 0; i < std::max(actual.size(), expected.size()); ++i) {
        const QStringList a = i < actual.size() ? actual[i] : QStringList{"(none)"};
        const QStringList e = i < expected.size() ? expected[i] : QStringList{"(none)"};
        if (!sameRow(a, e))
            return failure << "; first difference at row " << i << "\n  query: " << a.join(" | ").toStdString()
                           << "\n  model: " << e.join(" | ").toStdString();
    }
    return failure;
}

namespace {

using Table = QHash<qint64, Row>;

// Turns an id into a whole number for the hash tables. Null becomes -1, for which a lookup finds
// nothing and returns an empty Row as long as no table holds that id; that is how the model plays
// an outer join.
qint64 key(const QVariant &v)
{
    return v.isNull() ? -1 : qint64(std::llround(v.toDouble()));
}

// Counts the empty string as null, in line with canonical, so that a blank text is neither summed
// nor matched against a list.
bool isNull(const QVariant &v)
{
    return v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

// A null reads as 0 here: a box whose CANCELADO or EXPEDIDO is null counts as neither cancelled
// nor shipped. Where null must stay distinct, isNull is asked first.
double num(const QVariant &v)
{
    return v.toDouble();
}

// A sum over values that may be null: null when no value was added, as SQL's SUM.
struct Sum
{
    double total = 0;
    bool any = false;
    void add(const QVariant &v)
    {
        if (!isNull(v)) {
            total += v.toDouble();
            any = true;
        }
    }
    QVariant value() const { return any ? QVariant(total) : QVariant(); }
};

// Every total a member of the family computes over its boxes.
struct Totals
{
    // Each box goes into caixas and into exactly one of the other two counters, so caixas is
    // always caixasNaoEnd + caixasEnd.
    qint64 caixas = 0, caixasNaoEnd = 0, caixasEnd = 0;
    Sum pesoNvl, pesoPlain, pesoNaoEnd, pesoEnd, qtdEnd, qtdNaoEnd, qtd, qtdNvl, qtdPlainNaoEnd, qtdPlainEnd;

    // Keeps two forms of each sum, one taking a null as 0 and one skipping it. They part when a
    // group has nulls alone: for a single weightless box pesoNvl is 0 and pesoPlain stays null.
    void add(const Row &box)
    {
        const QVariant peso = box.value(QStringLiteral("PESO"));
        const QVariant pesoOrZero = isNull(peso) ? QVariant(0.0) : peso;
        const QVariant qt = box.value(QStringLiteral("QUANTIDADE"));
        const QVariant qtOrZero = isNull(qt) ? QVariant(0.0) : qt;
        // Addressed means that the box has a chamber; the address within the chamber is not looked
        // at.
        const bool addressed = !isNull(box.value(QStringLiteral("ID_CAMARA")));
        ++caixas;
        pesoNvl.add(pesoOrZero);
        pesoPlain.add(peso);
        qtd.add(qt);
        qtdNvl.add(qtOrZero);
        if (addressed) {
            ++caixasEnd;
            pesoEnd.add(pesoOrZero);
            qtdEnd.add(qtOrZero);
            qtdPlainEnd.add(qt);
        } else {
            ++caixasNaoEnd;
            pesoNaoEnd.add(pesoOrZero);
            qtdNaoEnd.add(qtOrZero);
            qtdPlainNaoEnd.add(qt);
        }
    }

    // plainWeight changes PESO and no other column. MEDIA divides by all boxes of the group,
    // weightless ones included: 80.5 and a null give 80.5 / 2 = 40.25. The divisor cannot be 0,
    // since syntheticRows creates a group in the moment it adds a box to it.
    QVariant column(const QString &name, bool plainWeight) const
    {
        static const QHash<QString, std::function<QVariant(const Totals &, bool)>> columns = {
            {"CAIXAS_NAO_END", [](const Totals &t, bool) { return QVariant(double(t.caixasNaoEnd)); }},
            {"PESO_NAO_END", [](const Totals &t, bool) { return t.pesoNaoEnd.value(); }},
            {"CAIXAS_END", [](const Totals &t, bool) { return QVariant(double(t.caixasEnd)); }},
            {"PESO_END", [](const Totals &t, bool) { return t.pesoEnd.value(); }},
            {"CAIXAS", [](const Totals &t, bool) { return QVariant(double(t.caixas)); }},
            {"PESO", [](const Totals &t, bool p) { return p ? t.pesoPlain.value() : t.pesoNvl.value(); }},
            {"MEDIA", [](const Totals &t, bool) { return QVariant(t.pesoNvl.total / double(t.caixas)); }},
            {"QTDE_ENDERECADA", [](const Totals &t, bool) { return t.qtdEnd.value(); }},
            {"QTDE_NAO_ENDERECADAS", [](const Totals &t, bool) { return t.qtdNaoEnd.value(); }},
            {"QUANTIDADE", [](const Totals &t, bool) { return t.qtd.value(); }},
            {"QUANTIDADE_PECAS", [](const Totals &t, bool) { return t.qtdNvl.value(); }},
            {"QTD_PC", [](const Totals &t, bool) { return t.qtd.value(); }},
            {"QTD_PC_NAO_END", [](const Totals &t, bool) { return t.qtdPlainNaoEnd.value(); }},
            {"QTD_PC_END", [](const Totals &t, bool) { return t.qtdPlainEnd.value(); }},
        };
        // A name not in the table yields an empty std::function, and calling that throws, so a
        // mistyped total stops the test instead of passing as null.
        return columns.value(name)(*this, plainWeight);
    }
};

// The order here is the order of the cells in a row, since syntheticColumns and syntheticRows both
// walk the list from start to end.
const QStringList kStandardTotals = {"CAIXAS_NAO_END", "PESO_NAO_END", "CAIXAS_END", "PESO_END", "CAIXAS",
                                     "PESO", "MEDIA", "QTDE_ENDERECADA", "QTDE_NAO_ENDERECADAS", "QUANTIDADE"};
const QStringList kProduct = {"SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", "DESCRICAO_PRODUTO"};

// What a member groups by and totals.
struct Grouping
{
    QStringList keys;
    // Applies to the members whose entry in grouping() gives only keys; the others name their own
    // totals.
    QStringList totals = kStandardTotals;
    bool plainWeight = false; // PESO is SUM(PESO): a weightless box adds nothing
};

} // namespace

// A snapshot of the tables as the constructor found them, with column names in upper case and rows
// keyed by their rounded id. Changes made to the database later, the IN-lists included, are not
// seen, so a test must finish its set-up before it builds the model.
struct StockModel::Tables
{
    vorna::db::DatabaseList *databases = nullptr;
    QString databaseName;
    // Mutable because hostText is const and still stores its answers here.
    mutable QHash<QString, QVariant> hostTexts;

    // A text the host's database function gives for these arguments (a date as days, a
    // number or a text), asked once: the model computes what the function is given, the
    // host's own rule formats it.
    QVariant hostText(const char *function, const QList<std::pair<char, QVariant>> &args) const
    {
        // The cache key is made of the function name and, for each argument, its type letter and
        // canonical text.
        QStringList names, cacheKey{QLatin1String(function)};
        for (qsizetype i = 0; i < args.size(); ++i) {
            names << QStringLiteral(":A%1").arg(i);
            cacheKey << QString(QChar(args[i].first)) + canonical(args[i].second);
        }
        // The separator 0x1f keeps neighbouring arguments apart; without it the texts "1", "t2"
        // and the text "1t2" could run together into the same key.
        const QString k = cacheKey.join(QChar(0x1f));
        // Asks contains and does not test the value for null, because null is a valid answer that
        // should not be asked for again.
        if (hostTexts.contains(k))
            return hostTexts.value(k);
        vorna::db::Query q(*databases, databaseName);
        q.setSqlText(QStringLiteral("SELECT %1(%2) X FROM DUAL").arg(QLatin1String(function), names.join(", ")));
        for (qsizetype i = 0; i < args.size(); ++i) {
            vorna::db::Param &p = q.paramByName(QStringLiteral("A%1").arg(i));
            const QVariant &v = args[i].second;
            if (isNull(v))
                p.setNull();
            else if (args[i].first == 'd')
                p.setAsDate(v.toDouble());
            else if (args[i].first == 'n')
                p.setAsFloat(v.toDouble());
            else
                p.setAsString(v.toString());
        }
        q.open();
        const QVariant text = q.fieldByName(QStringLiteral("X")).value();
        hostTexts.insert(k, text);
        return text;
    }

    QList<Row> boxes;
    Table almoxarifado, camara, linha, ordem, item, tabela, registro, loteAbate, linhaAbate, nomenclatura,
        material, familia, grupo, conservacao, producao, preEtiqueta, loteSeparacao, destino, endereco;
    // Keyed by table and product as "12/305", because separationLot reaches an item by this pair
    // and not by its id.
    QHash<QString, Row> itemByTableProduct;
    // A multi-hash, since one box can have several quartering rows.
    QMultiHash<qint64, Row> quarteio;
    // As sharedBlock uses them, key 1 holds lot numbers, 2 SIF codes, 3 movement species and 4
    // product sequences.
    QHash<int, QList<QVariant>> inList;

    // Null is in no list, as with SQL's IN. The type of v decides how the two sides compare: a
    // text as text, all else as numbers. A key without values gives false, so a filter switched on
    // with an empty list lets no box through.
    bool inKey(int k, const QVariant &v) const
    {
        if (isNull(v))
            return false;
        for (const QVariant &x : inList.value(k)) {
            if (v.typeId() == QMetaType::QString ? x.toString() == v.toString() : num(x) == num(v))
                return true;
        }
        return false;
    }

    // The box's quartering rows, each with its slaughter record's columns.
    QList<Row> quarters(const Row &box) const
    {
        // The hash returns equal keys in no useful order, so the rows are sorted by ID_QUARTEIO
        // for a repeatable result. Callers fetch the slaughter record themselves through
        // ID_REGISTRO_ABATE.
        QList<Row> out;
        for (const Row &q : quarteio.values(key(box.value("ID"))))
            out << q;
        std::sort(out.begin(), out.end(), [](const Row &a, const Row &b) {
            return key(a.value("ID_QUARTEIO")) < key(b.value("ID_QUARTEIO"));
        });
        return out;
    }

    // The separation lot a box was made through, with its destination; empty when the
    // production chain is incomplete.
    Row separationLot(const Row &box) const
    {
        // Follows the box to its production row, from there to the pre-label and the item with the
        // same table and product, then to the sales order and its destination. Each link acts as
        // an inner join: one missing row ends in an empty result.
        const qint64 boxId = key(box.value("ID"));
        if (!producao.contains(boxId))
            return {};
        const Row pre = preEtiqueta.value(key(producao[boxId].value("ID_PRE_ETIQUETA")));
        // The pre-label must name the box's own product; one for a different product breaks the
        // chain just as a missing one does.
        if (pre.isEmpty() || key(pre.value("SEQUENCIAL_PRODUTO")) != key(box.value("SEQUENCIAL_PRODUTO")))
            return {};
        const Row it = itemByTableProduct.value(QStringLiteral("%1/%2").arg(key(pre.value("ID_TABELA_PCP")))
                                                    .arg(key(pre.value("SEQUENCIAL_PRODUTO"))));
        // A gap is passed on as an empty Row through these lookups and is caught once, by the test
        // below, together with a missing lot.
        const Row ov = it.isEmpty() ? Row() : ordem.value(key(it.value("ID_ORDEM_VENDA")));
        const Row d = ov.isEmpty() ? Row() : destino.value(key(ov.value("ID_DESTINO_ABATE")));
        const Row s = loteSeparacao.value(key(pre.value("ID_LOTE_SEPARACAO")));
        if (d.isEmpty() || s.isEmpty())
            return {};
        // The copy carries the lot's own columns plus FORMATACAO_LOTE from the destination, which
        // product() hands to the host's label function.
        Row lot = s;
        lot.insert("FORMATACAO_LOTE", d.value("FORMATACAO_LOTE"));
        return lot;
    }
};

namespace {

// Fills two results from one pass: all receives the rows in query order, duplicates included,
// while the returned table keeps one row per id. An empty id leaves the table empty, which suits
// rows that are only walked or have several per key.
Table readTable(vorna::db::DatabaseList &dbs, const QString &name, const QString &sql, const QString &id,
                QList<Row> *all = nullptr)
{
    vorna::db::Query q(dbs, name);
    q.setSqlText(sql);
    q.open();
    Table t;
    for (q.first(); !q.eof(); q.next()) {
        Row r;
        // Names go to upper case because the look-ups in this model spell them that way and a
        // Row's keys are case-sensitive.
        for (int i = 0; i < q.fieldCount(); ++i)
            r.insert(q.field(i).fieldName().toUpper(), q.field(i).value());
        if (all)
            *all << r;
        if (!id.isEmpty())
            t.insert(key(r.value(id)), r);
    }
    return t;
}

} // namespace

// Keeps a pointer to dbs, which hostText uses later, so the list and its connection must outlive
// the model. today is the day that ages and remaining shelf life are counted from.
StockModel::StockModel(vorna::db::DatabaseList &dbs, const QString &name, double today)
    : t(std::make_unique<Tables>()), m_today(today)
{
    t->databases = &dbs;
    t->databaseName = name;
    const auto read = [&](const char *table, const char *id) {
        return readTable(dbs, name, QStringLiteral("SELECT * FROM %1").arg(QLatin1String(table)),
                         QLatin1String(id));
    };
    // The boxes are read without an id: they are walked in full for each question and never looked
    // up.
    readTable(dbs, name, QStringLiteral("SELECT * FROM VORNA.V_POSICAO_ETIQUETA"), {}, &t->boxes);
    t->almoxarifado = read("VORNA_MAT.ALMOXARIFADO", "CODIGO_ALMOXARIFADO");
    t->camara = read("VORNA_MAT.CAMARA", "ID_CAMARA");
    t->endereco = read("VORNA_MAT.ENDERECO_ALMOXARIFADO", "ID_ENDERECO_ALMOXARIFADO");
    t->linha = read("VORNA_VEN.LINHA", "SEQUENCIAL_LINHA");
    t->ordem = read("VORNA_VEN.ORDEM_VENDA", "ID_ORDEM_VENDA");
    t->item = read("VORNA_PCP.ITEM_TABELA_PCP", "ID_ITEM_TABELA_PCP");
    t->tabela = read("VORNA_PCP.TABELA_PCP", "ID_TABELA_PCP");
    t->registro = read("VORNA_PEC.REGISTRO_ABATE", "ID_REGISTRO_ABATE");
    t->loteAbate = read("VORNA_PEC.LOTE_ABATE", "ID_LOTE_ABATE");
    t->linhaAbate = read("VORNA_PEC.LINHA_ABATE", "ID_LINHA_ABATE");
    t->nomenclatura = read("VORNA_PEC.NOMENCLATURA_ABATE", "ID_NOMENCLATURA_ABATE");
    t->material = read("VORNA_MAT.MATERIAL", "CODIGO_MATERIAL");
    t->familia = read("VORNA_MAT.FAMILIA", "CODIGO_FAMILIA");
    t->grupo = read("VORNA_MAT.GRUPO", "CODIGO_GRUPO");
    t->conservacao = read("VORNA_VEN.TIPO_CONSERVACAO", "ID_TIPO_CONSERVACAO");
    t->producao = read("VORNA_PCP.PRODUCAO_AUTOMATICA", "ID_LOTE_ENTRADA");
    t->preEtiqueta = read("VORNA_PCP.PRE_ETIQUETA", "ID_PRE_ETIQUETA");
    t->loteSeparacao = read("VORNA_PCP.LOTE_SEPARACAO", "ID_LOTE_SEPARACAO");
    t->destino = read("VORNA_PEC.DESTINO_ABATE", "ID_DESTINO_ABATE");
    // Builds the second index over the items; separationLot must form its text key in exactly the
    // same way.
    for (const Row &r : std::as_const(t->item))
        t->itemByTableProduct.insert(QStringLiteral("%1/%2").arg(key(r.value("ID_TABELA_PCP")))
                                         .arg(key(r.value("SEQUENCIAL_PRODUTO"))), r);
    QList<Row> quarters;
    readTable(dbs, name, QStringLiteral("SELECT * FROM VORNA_PCP.QUARTEIO"), {}, &quarters);
    for (const Row &q : std::as_const(quarters))
        t->quarteio.insert(key(q.value("ID_LOTE_ENTRADA")), q);
    QList<Row> inRows;
    readTable(dbs, name, QStringLiteral("SELECT * FROM VORNA.CLAUSULA_IN"), {}, &inRows);
    for (const Row &r : std::as_const(inRows)) {
        const int k = int(key(r.value("CHAVE")));
        // Mirrors how setInList stores values: the texts of key 3 are in CARACTER, the numbers of
        // the other keys in NUMERO.
        t->inList[k] << (k == 3 ? r.value("CARACTER") : r.value("NUMERO"));
    }
}

// Defined here, after Tables is complete, because destroying the unique_ptr needs the full type.
StockModel::~StockModel() = default;

namespace {

// How a member's shared block differs from the standard one.
struct Shape
{
    bool tendalOnly = false; // class "CCO" only
    // Off for Q_CamaraEndereco alone, which therefore counts boxes whatever the lot filter says.
    bool lotClause = true;
    bool eOnly = false;      // Q_CamaraEndereco
};

// Text that is no number gives 0, which the filters below read as "all", the same as a typed 0.
// Blanks around the digits do no harm.
qint64 code(const QString &text)
{
    return text.trimmed().toLongLong();
}

// Includes both ends, as SQL's BETWEEN does.
bool between(double v, double low, double high)
{
    return v >= low && v <= high;
}

// The shared filter block and the standard optional clauses, from their meaning.
bool sharedBlock(const StockModel::Tables &t, const Row &box, const StockFilters &f, const Shape &s, double today)
{
    // With a base date the question is what was in stock on that day, so whether the box is
    // cancelled or shipped by now does not matter; the date test further down decides instead.
    const bool baseDate = f.vUtilizaFiltroDataBase == 1;
    const QString tipo = box.value("TIPO").toString();
    if (!baseDate && (num(box.value("CANCELADO")) != 0 || num(box.value("EXPEDIDO")) != 0))
        return false;
    const double produced = num(box.value("DATA_PRODUCAO"));
    const double ageFrom = code(f.diasEstoqueIni), ageTo = code(f.diasEstoqueFim);
    // An "E" label needs its class ticked and its age in range. The age is counted in whole days:
    // a box made yesterday at 23:00 is 1 day old at any hour of today. With tendalOnly the three
    // other classes fail even when ticked.
    if (tipo == QLatin1String("E")) {
        const QString cls = box.value("TIPO_CLASSIFICACAO").toString();
        const bool classOk = (cls == "CCO" && f.tendal)
                             || (!s.tendalOnly && ((cls == "CSO" && f.desossa) || (cls == "MIU" && f.miudos)
                                                   || (cls == "SUB" && f.subProduto)));
        if (!classOk || !between(today - std::floor(produced), ageFrom, ageTo))
            return false;
    } else if (tipo == QLatin1String("G") && !s.eOnly) {
        // A "G" tag goes by tendal whatever its own class. LIBERADO_SAIDA must be 0 in both modes,
        // while LIBERADO_ENTRADA is asked for only without a base date.
        if ((!baseDate && num(box.value("LIBERADO_ENTRADA")) != 1) || num(box.value("LIBERADO_SAIDA")) != 0
            || !f.tendal)
            return false;
        // Whole days, as for an "E" label: a label made today after midnight is today's.
        if (!between(today - std::floor(produced), ageFrom, ageTo))
            return false;
    } else {
        // Rejects any other label type, and "G" tags too when the member lists "E" boxes only.
        return false;
    }
    if (f.vUtilizaFiltroSIF == 1 && !t.inKey(2, box.value("CODIGO_SIF")))
        return false;
    // The switch knows 0 and 1; with any other value no box passes, rather than the filter
    // counting as off.
    if (f.vUtilizaFiltroSIF != 1 && f.vUtilizaFiltroSIF != 0)
        return false;
    // Setting 0 takes all boxes, 1 those with BLOQUEADO 0 and 2 those with BLOQUEADO 1. A box with
    // another value appears under 0 alone.
    const int blocked = int(num(box.value("BLOQUEADO")));
    if (!(f.producaoBloqueada == 0 || (f.producaoBloqueada == 1 && blocked == 0)
          || (f.producaoBloqueada == 2 && blocked == 1)))
        return false;

    // Either look-up may give an empty Row. Its null code then becomes -1 in key(), which no
    // positive filter code equals, so a box without a chamber fails a chamber filter by itself.
    const Row warehouse = t.almoxarifado.value(key(box.value("CODIGO_ALMOXARIFADO")));
    const Row chamber = t.camara.value(key(box.value("ID_CAMARA")));
    if (code(f.empresa) > 0 && key(warehouse.value("CODIGO_EMPRESA")) != code(f.empresa))
        return false;
    // The typed line code only tells whether the filter is on; the comparison uses
    // v_sequencialLinha, so the caller must have set it for that code.
    if (code(f.linha) > 0 && num(box.value("SEQUENCIAL_LINHA")) != f.v_sequencialLinha)
        return false;
    // Three cases: 1 or more asks for that sales order, -1 for boxes without one, and 0 does not
    // filter. The chamber below follows the same scheme.
    if (code(f.contrato) >= 1 && key(box.value("ID_ORDEM_VENDA")) != code(f.contrato))
        return false;
    if (code(f.contrato) == -1 && !isNull(box.value("ID_ORDEM_VENDA")))
        return false;
    // The user types CODIGO_CAMARA, which is not the ID_CAMARA stored on the box, hence the detour
    // through the chamber row.
    if (code(f.camara) >= 1 && key(chamber.value("CODIGO_CAMARA")) != code(f.camara))
        return false;
    if (code(f.camara) == -1 && !isNull(box.value("ID_CAMARA")))
        return false;
    // Unlike the age test, this compares the production time unrounded: a box made at 06:00 lies
    // 0.25 past midnight, so a dataFinal at that midnight excludes it.
    if (f.periodo && !between(produced, f.dataInicial, f.dataFinal))
        return false;
    if (f.dataEmbalagem && !between(num(box.value("DATA_ETIQUETA")), f.embalagemInicio, f.embalagemFim))
        return false;
    if (code(f.almoxarifado) > 0 && key(box.value("CODIGO_ALMOXARIFADO")) != code(f.almoxarifado))
        return false;
    // One matching quartering row is enough. A box without any such row has no lot and fails while
    // the filter is on.
    if (s.lotClause && f.vUtilizaFiltroLote > 0) {
        bool inLot = false;
        for (const Row &q : t.quarters(box)) {
            const Row r = t.registro.value(key(q.value("ID_REGISTRO_ABATE")));
            inLot = inLot || t.inKey(1, t.loteAbate.value(key(r.value("ID_LOTE_ABATE"))).value("NUMERO_LOTE"));
        }
        if (!inLot)
            return false;
    }
    if (f.vUtilizaFiltroEspecieMovimento > 0 && !t.inKey(3, box.value("ESPECIE_MOVIMENTO")))
        return false;
    if (f.vUtilizaFiltroMixProduto > 0 && !t.inKey(4, box.value("SEQUENCIAL_PRODUTO")))
        return false;
    // In stock on the base date means labelled by then and not yet gone. The fixture's box 900003,
    // labelled 10 days ago and shipped 2 days ago, passes for a base date 3 days ago, since -10 <=
    // -3 and -2 > -3. For a base date 2 days ago it fails, because leaving at that very moment
    // counts as gone.
    if (f.vUtilizaFiltroDataBase > 0) {
        const QVariant left = box.value("DATA_MOVIMENTACAO_SAIDA");
        if (!(isNull(left) || num(left) > f.dataBase) || !(num(box.value("DATA_ETIQUETA")) <= f.dataBase))
            return false;
    }
    if (code(f.conservacao) > 0 && key(box.value("ID_TIPO_CONSERVACAO")) != code(f.conservacao))
        return false;
    // A chamber bars the box only by a value other than 0; a null flag or no chamber at all counts
    // as available.
    if (f.somenteDisponivel && !isNull(chamber.value("NAO_DISPONIVEL_VENDA"))
        && num(chamber.value("NAO_DISPONIVEL_VENDA")) != 0)
        return false;
    return true;
}

// The columns that start each group row. CODIGO_PRODUTO is a text on the box and is turned into a
// number here, so that canonical writes it with six decimals like a numeric column.
Row productColumns(const Row &box)
{
    return {{"SEQUENCIAL_PRODUTO", box.value("SEQUENCIAL_PRODUTO")},
            {"CODIGO_PRODUTO", box.value("CODIGO_PRODUTO").toString().toDouble()},
            {"DESCRICAO_PRODUTO", box.value("DESCRICAO_PRODUTO")}};
}

QString notIdentified()
{
    return QStringLiteral("Não Identificada");
}

} // namespace

// A synthetic member's grouping and, for one box that passed its filters, its group rows.
class SyntheticModel
{
public:
    // tables and filters are held by reference, so both must outlive the object; its users here
    // keep it within one call.
    SyntheticModel(const StockModel::Tables &tables, const QString &member, const StockFilters &filters, double today)
        : t(tables), name(member), f(filters), m_today(today)
    {
    }

    // Key and total names double as the field names read from the real query, in projectedRows and
    // analyticRows, so they must match its columns exactly. A name matched by none of the tests
    // falls through to the Q_CamaraEndereco entry.
    Grouping grouping() const
    {
        const QStringList line = {"SEQUENCIAL_LINHA", "CODIGO_LINHA"};
        const QStringList family = {"CODIGO_FAMILIA", "NOME_FAMILIA", "CODIGO_GRUPO", "NOME_GRUPO"};
        const QStringList productTotals = {"PESO", "CAIXAS", "QUANTIDADE"};
        if (name == "Q_Linha")
            return {line + QStringList{"DESC_LINHA"} + kProduct};
        if (name == "Q_Contrato")
            return {QStringList{"ID_ORDEM_VENDA", "ORDEM_VENDA"} + kProduct,
                    {"CAIXAS_NAO_END", "PESO_NAO_END", "CAIXAS_END", "PESO_END", "QTDE_ENDERECADA",
                     "QTDE_NAO_ENDERECADAS", "CAIXAS", "PESO", "QUANTIDADE_PECAS", "MEDIA"}};
        if (name == "Q_Data")
            return {QStringList{"SEQUENCIAL_LINHA", "DATA_PRODUCAO", "CODIGO_LINHA"} + kProduct, kStandardTotals, true};
        if (name == "Q_DataEmbalagem")
            return {QStringList{"SEQUENCIAL_LINHA", "DATA_PRODUCAO", "DATA_ETIQUETA", "CODIGO_LINHA"} + kProduct,
                    kStandardTotals, true};
        // Expiry date and SIF code are keys in each case, but product() sets them to null unless
        // quebra is 7 or 8, and a null common to all boxes splits no group. DIAS_VALIDADE is
        // filled whenever there is an expiry date and does split by it.
        if (name == "Q_Produto")
            return {kProduct + QStringList{"DATA_PRODUCAO", "DATA_VALIDADE", "CODIGO_SIF", "DIAS_VALIDADE"},
                    productTotals, true};
        if (name == "Q_LoteSeparacao")
            return {QStringList{"ETIQUETA_LOTE"} + kProduct + QStringList{"DATA_PRODUCAO", "DATA_VALIDADE", "CODIGO_SIF"},
                    productTotals, true};
        if (name == "Q_Camara")
            return {QStringList{"ID_CAMARA", "CODIGO_CAMARA"} + kProduct};
        if (name == "Q_Rastreabilidade")
            return {QStringList{"SEQUENCIAL_LINHA", "RASTREABILIDADE_ORIGINAL", "RASTREABILIDADE", "CODIGO_LINHA"}
                        + kProduct,
                    {"CAIXAS_NAO_END", "PESO_NAO_END", "CAIXAS_END", "PESO_END", "CAIXAS", "QTD_PC",
                     "QTD_PC_NAO_END", "QTD_PC_END", "PESO", "MEDIA"}};
        if (name == "Q_Grupo")
            return {family + kProduct};
        if (name == "Q_TipoConservacao")
            return {family + kProduct + QStringList{"ID_TIPO_CONSERVACAO", "DESC_TIPO_CONSERVACAO"}};
        if (name == "qryLinhaAbate")
            return {QStringList{"SEQUENCIAL_LINHA", "CODIGO_LINHA", "DESCRICAO_LINHA"} + kProduct};
        if (name == "Q_Nomenclatura")
            return {line + QStringList{"DESC_LINHA"} + kProduct + QStringList{"CODIGO_NOMENCLATURA", "NOMENCLATURA"}};
        if (name == "Q_Almoxarifado")
            return {QStringList{"CODIGO_ALMOXARIFADO", "NOME_ALMOXARIFADO"} + kProduct};
        // Q_CamaraEndereco: per chamber and product, or per box.
        QStringList keys = QStringList{"ID_CAMARA", "CODIGO_CAMARA"} + kProduct;
        // The box number joins the keys when tipoRelatorio is 0, which takes the groups from one
        // per chamber and product down to single boxes.
        if (f.tipoRelatorio == 0)
            keys << "CODIGO_ENDERECO" << "ID_PALLET" << "NUMERO_CAIXA" << "DATA_PRODUCAO" << "DATA_VALIDADE";
        return {keys, {"CAIXAS", "QUANTIDADE", "PESO"}};
    }

    Shape shape() const
    {
        Shape s;
        s.tendalOnly = name == "qryLinhaAbate";
        s.eOnly = name == "Q_CamaraEndereco";
        s.lotClause = !s.eOnly;
        return s;
    }

    // The typed product passes through a number, so "0123" is compared as "123" with the box's
    // text code; blank or 0 means all products. The two address tests apply to Q_CamaraEndereco
    // alone, and sharedBlock has the last word.
    bool passes(const Row &box) const
    {
        const QString product = f.produto.trimmed();
        if (code(product) != 0 && box.value("CODIGO_PRODUTO").toString() != QString::number(code(product)))
            return false;
        // As with the line, the typed address only switches the filter on; the box is matched by
        // the id in V_Id_EnderecoAlmoxarifado.
        if (name == "Q_CamaraEndereco" && code(f.endereco) > 0
            && key(box.value("ID_ENDERECO_ALMOXARIFADO")) != key(f.V_Id_EnderecoAlmoxarifado.toDouble()))
            return false;
        if (name == "Q_CamaraEndereco" && !addressPartsMatch(box))
            return false;
        return sharedBlock(t, box, f, shape(), m_today);
    }

    // The street, column, level and apartment typed for a chamber with positional
    // addresses: each part cut from the address description at the chamber's position.
    bool addressPartsMatch(const Row &box) const
    {
        // When the address fields are not on show their text is ignored, whatever they still hold.
        if (!f.estruturaEnderecoVisivel)
            return true;
        const Row chamber = t.camara.value(key(box.value("ID_CAMARA")));
        const QString description =
            t.endereco.value(key(box.value("ID_ENDERECO_ALMOXARIFADO"))).value("DESCRICAO").toString().toUpper();
        const std::pair<QString, const char *> parts[] = {
            {f.camaraRua, "RUA"}, {f.camaraColuna, "COLUNA"}, {f.camaraNivel, "NIVEL"}, {f.camaraApto, "APTO"}};
        for (const auto &[typed, part] : parts) {
            if (typed.trimmed().isEmpty())
                continue;
            const QVariant position = chamber.value(QStringLiteral("POSICAO_") + part);
            const QVariant size = chamber.value(QStringLiteral("TAMANHO_") + part);
            // A typed part that cannot be checked is a mismatch: without position, size or
            // description the box fails. Parts left blank were skipped above and ask for nothing.
            if (isNull(position) || isNull(size) || description.isEmpty())
                return false;
            // Positions count from 1 as in SQL's SUBSTR, and 0 is taken as 1. With the description
            // "R01C02", position 4 and size 3, mid(3, 3) cuts "C02", which a typed "c02" matches
            // after upper-casing.
            const QString cut = description.mid(std::max<qint64>(key(position), 1) - 1, key(size)).trimmed();
            if (cut.isEmpty() || cut != typed.trimmed().toUpper())
                return false;
        }
        return true;
    }

    // Returns what one box adds to the grouping: usually one row, none when a required join finds
    // nothing, or several when its quartering rows lead to different places. Callers must loop
    // over the result.
    QList<Row> rows(const Row &box) const
    {
        Row r = productColumns(box);
        const Row line = t.linha.value(key(box.value("SEQUENCIAL_LINHA")));
        r.insert("SEQUENCIAL_LINHA", box.value("SEQUENCIAL_LINHA"));
        r.insert("CODIGO_LINHA", line.value("CODIGO_LINHA"));
        r.insert("DESC_LINHA", line.value("DESCRICAO"));
        r.insert("ID_CAMARA", box.value("ID_CAMARA"));
        r.insert("CODIGO_CAMARA", t.camara.value(key(box.value("ID_CAMARA"))).value("CODIGO_CAMARA"));
        // The production time goes in unrounded, so where this is a key, two times on one day make
        // two groups. The label date of Q_DataEmbalagem is cut to its day further down.
        r.insert("DATA_PRODUCAO", box.value("DATA_PRODUCAO"));
        // The helpers without a result add columns to r, which the final return wraps in a list.
        // Those that may drop or multiply the box return their own list. Members that need no more
        // than the columns above match no branch.
        if (name == "Q_Contrato")
            contract(box, r);
        else if (name == "Q_DataEmbalagem")
            r.insert("DATA_ETIQUETA", std::floor(num(box.value("DATA_ETIQUETA"))));
        else if (name == "Q_Produto" || name == "Q_LoteSeparacao")
            return product(box, r);
        else if (name == "Q_Rastreabilidade")
            traceability(box, r);
        else if (name == "Q_Grupo" || name == "Q_TipoConservacao")
            return family(box, r);
        else if (name == "qryLinhaAbate")
            return slaughterLines(box, r);
        else if (name == "Q_Nomenclatura")
            return nomenclatures(box, r);
        else if (name == "Q_Almoxarifado")
            warehouse(box, r);
        else if (name == "Q_CamaraEndereco")
            chamberAddress(box, r);
        return {r};
    }

private:
    void contract(const Row &box, Row &r) const
    {
        r.insert("ID_ORDEM_VENDA", box.value("ID_ORDEM_VENDA"));
        // An unknown order gives a null name, order 0 the fixed text with its leading blank, and
        // any other the first 34 characters of its description.
        const Row order = t.ordem.value(key(box.value("ID_ORDEM_VENDA")));
        if (order.isEmpty())
            r.insert("ORDEM_VENDA", QVariant());
        else if (key(order.value("ID_ORDEM_VENDA")) == 0)
            r.insert("ORDEM_VENDA", QStringLiteral(" SEM CONTRATO"));
        else
            r.insert("ORDEM_VENDA", order.value("DESCRICAO").toString().left(34));
    }

    QList<Row> product(const Row &box, Row r) const
    {
        const QVariant expiry = box.value("DATA_VALIDADE");
        r.insert("DATA_VALIDADE", f.quebra == 7 ? expiry : QVariant());
        r.insert("CODIGO_SIF", f.quebra == 8 ? box.value("CODIGO_SIF") : QVariant());
        // The day of expiry itself counts: a box that expires today has 1 day left, and one that
        // expired yesterday has 0.
        r.insert("DIAS_VALIDADE", isNull(expiry) ? QVariant() : QVariant(std::floor(num(expiry)) - m_today + 1));
        if (name == "Q_LoteSeparacao") {
            const Row lot = t.separationLot(box);
            // No complete chain means no row, so the box is missing from this grouping altogether
            // instead of standing under an empty lot.
            if (lot.isEmpty())
                return {};
            r.insert("ETIQUETA_LOTE", t.hostText("VORNA_PCP.PKG_LOTE_SEPARACAO.ETIQUETA_LOTE",
                                                 {{'d', lot.value("DATA_LOTE")}, {'t', box.value("CODIGO_PRODUTO")},
                                                  {'n', lot.value("SEQUENCIA_LOTE")},
                                                  {'t', lot.value("FORMATACAO_LOTE")}}));
        }
        return {r};
    }

    void traceability(const Row &box, Row &r) const
    {
        // A box without an item still gets its row: the original code is then null and both
        // arguments of the host's function are null.
        const Row item = t.item.value(key(box.value("ID_ITEM_TABELA_PCP")));
        r.insert("RASTREABILIDADE_ORIGINAL", item.value("RASTREABILIDADE"));
        // The displayed code follows the item's company's format; "-" when there is none.
        const QVariant shown = t.hostText("VORNA_PCP.PKG_PARAMETROS.REFORMATA_COD_RASTREABILIDADE",
                                          {{'n', item.value("CODIGO_EMPRESA")}, {'t', item.value("RASTREABILIDADE")}});
        r.insert("RASTREABILIDADE", isNull(shown) ? QVariant(QStringLiteral("-")) : shown);
    }

    QList<Row> family(const Row &box, Row r) const
    {
        const Row material = t.material.value(key(box.value("CODIGO_MATERIAL")));
        const Row fam = t.familia.value(key(material.value("CODIGO_FAMILIA")));
        const Row grp = t.grupo.value(key(material.value("CODIGO_GRUPO")));
        // Behaves as an inner join over material, family and group, and the group must also belong
        // to the material's family. One miss drops the box from the report.
        if (material.isEmpty() || fam.isEmpty() || grp.isEmpty()
            || key(grp.value("CODIGO_FAMILIA")) != key(fam.value("CODIGO_FAMILIA")))
            return {};
        r.insert("CODIGO_FAMILIA", fam.value("CODIGO_FAMILIA"));
        r.insert("NOME_FAMILIA", fam.value("NOME"));
        r.insert("CODIGO_GRUPO", grp.value("CODIGO_GRUPO"));
        r.insert("NOME_GRUPO", grp.value("NOME"));
        if (name == "Q_TipoConservacao") {
            const Row kind = t.conservacao.value(key(box.value("ID_TIPO_CONSERVACAO")));
            // Q_TipoConservacao needs the conservation kind as well, so it can hold fewer boxes
            // than Q_Grupo under the same filters.
            if (kind.isEmpty())
                return {};
            r.insert("ID_TIPO_CONSERVACAO", kind.value("ID_TIPO_CONSERVACAO"));
            r.insert("DESC_TIPO_CONSERVACAO", kind.value("DESCRICAO"));
        }
        return {r};
    }

    // One row per quartering record of an "E" box (its half-carcass's slaughter line), one
    // row without line for an "E" box without record; a "G" tag through its nomenclature.
    QList<Row> slaughterLines(const Row &box, const Row &r) const
    {
        QList<QVariant> lines;
        if (box.value("TIPO").toString() == "G") {
            lines << t.nomenclatura.value(key(box.value("ID_NOMENCLATURA_ABATE"))).value("ID_LINHA_ABATE");
        } else {
            const QList<Row> quarters = t.quarters(box);
            if (quarters.isEmpty())
                lines << QVariant();
            for (const Row &q : quarters) {
                const Row rec = t.registro.value(key(q.value("ID_REGISTRO_ABATE")));
                const QVariant band = q.value("BANDA");
                // Band 1 or null takes the first line, even a null one when the record is missing.
                // Band 2 takes the B line and falls back to the first where B is null, but adds
                // nothing without a record. Other bands add nothing either, so a box with
                // quartering rows can still end up without a row.
                if (isNull(band) || num(band) == 1)
                    lines << rec.value("ID_LINHA_ABATE");
                else if (num(band) == 2 && !rec.isEmpty())
                    lines << (isNull(rec.value("ID_LINHA_ABATE_B")) ? rec.value("ID_LINHA_ABATE")
                                                                     : rec.value("ID_LINHA_ABATE_B"));
            }
        }
        QList<Row> out;
        for (const QVariant &id : lines) {
            const Row la = t.linhaAbate.value(key(id));
            Row row = r;
            // CODIGO_LINHA is overwritten with the slaughter line's code, while SEQUENCIAL_LINHA
            // keeps the product line. Without a slaughter line the code is null and the text is
            // "Não Identificada"; otherwise the text is the code, a blank and the description.
            row.insert("CODIGO_LINHA", la.value("CODIGO_LINHA_ABATE"));
            row.insert("DESCRICAO_LINHA", la.isEmpty() ? notIdentified()
                                                       : QString::number(key(la.value("CODIGO_LINHA_ABATE"))) + ' '
                                                             + la.value("DESCRICAO").toString());
            out << row;
        }
        return out;
    }

    QList<Row> nomenclatures(const Row &box, const Row &r) const
    {
        QList<QVariant> ids;
        if (box.value("TIPO").toString() == "G") {
            ids << box.value("ID_NOMENCLATURA_ABATE");
        } else {
            const QList<Row> quarters = t.quarters(box);
            if (quarters.isEmpty())
                ids << QVariant();
            for (const Row &q : quarters) {
                const Row rec = t.registro.value(key(q.value("ID_REGISTRO_ABATE")));
                const QVariant band = q.value("BANDA");
                // Looser than slaughterLines: each band other than 1 or null takes the B value
                // when there is one, and each quartering row gives a result, even when its record
                // is missing.
                const bool first = isNull(band) || num(band) == 1;
                const QVariant b = rec.value("ID_NOMENCLATURA_ABATE_B");
                ids << (first || isNull(b) ? rec.value("ID_NOMENCLATURA_ABATE") : b);
            }
        }
        QList<Row> out;
        for (const QVariant &id : ids) {
            const Row na = t.nomenclatura.value(key(id));
            Row row = r;
            // An unknown nomenclature is shown with code 0, where an unknown slaughter line has a
            // null code; the two must not be evened out.
            row.insert("CODIGO_NOMENCLATURA", na.isEmpty() ? QVariant(0.0) : na.value("CODIGO_NOMENCLATURA"));
            row.insert("NOMENCLATURA", na.isEmpty() ? QVariant(notIdentified()) : na.value("DESCRICAO"));
            out << row;
        }
        return out;
    }

    void warehouse(const Row &box, Row &r) const
    {
        r.insert("CODIGO_ALMOXARIFADO", box.value("CODIGO_ALMOXARIFADO"));
        r.insert("NOME_ALMOXARIFADO", t.almoxarifado.value(key(box.value("CODIGO_ALMOXARIFADO"))).value("NOME"));
    }

    void chamberAddress(const Row &box, Row &r) const
    {
        // With the summed report the keys hold no box columns, so nothing needs to be added.
        if (f.tipoRelatorio != 0)
            return;
        r.insert("CODIGO_ENDERECO", t.endereco.value(key(box.value("ID_ENDERECO_ALMOXARIFADO"))).value("BUSCA"));
        // A box without a pallet is listed under pallet 0 and not under null.
        r.insert("ID_PALLET", isNull(box.value("ID_PALLET")) ? QVariant(0.0) : box.value("ID_PALLET"));
        r.insert("NUMERO_CAIXA", box.value("NUMERO_CAIXA"));
        r.insert("DATA_VALIDADE", box.value("DATA_VALIDADE"));
    }

    const StockModel::Tables &t;
    QString name;
    const StockFilters &f;
    double m_today;
};

// Gives the names in the order in which syntheticRows fills its cells, keys before totals, ready
// to be passed to projectedRows.
QStringList StockModel::syntheticColumns(const QString &member, const StockFilters &f) const
{
    const Grouping g = SyntheticModel(*t, member, f, m_today).grouping();
    return g.keys + g.totals;
}

QList<QStringList> StockModel::syntheticRows(const QString &member, const StockFilters &f) const
{
    const SyntheticModel model(*t, member, f, m_today);
    const Grouping g = model.grouping();
    // Groups are told apart by the canonical text of their keys, so two nulls fall into the same
    // group, as with SQL's GROUP BY.
    QMap<QStringList, Totals> groups;
    for (const Row &box : std::as_const(t->boxes)) {
        if (!model.passes(box))
            continue;
        for (const Row &r : model.rows(box)) {
            QStringList keys;
            for (const QString &c : g.keys)
                keys << canonical(r.value(c));
            // The box is added once per row it yields. With two quartering rows on different
            // slaughter lines it counts in full under both; with both on the same line it counts
            // twice in that one group, as a joined query would count it.
            groups[keys].add(box);
        }
    }
    QList<QStringList> rows;
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        const Totals &totals = it.value();
        QStringList row = it.key();
        // Totals are rounded by canonical only here, after all boxes are added, so rounding errors
        // do not pile up.
        for (const QString &c : g.totals)
            row << canonical(totals.column(c, g.plainWeight));
        rows << row;
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Lists an id as often as the box is counted: a box yielding two rows appears twice, and one that
// a join drops does not appear.
QList<qint64> StockModel::countedBoxes(const QString &member, const StockFilters &f) const
{
    const SyntheticModel model(*t, member, f, m_today);
    QList<qint64> ids;
    for (const Row &box : std::as_const(t->boxes))
        if (model.passes(box))
            for (qsizetype i = model.rows(box).size(); i > 0; --i)
                ids << key(box.value("ID"));
    return ids;
}

QStringList StockModel::analyticColumns(const StockMember &member)
{
    // The members whose master row fixes the production date list no date.
    return member.keyFor("P_DATA") ? QStringList{"PESO", "NUMERO_CAIXA"}
                                   : QStringList{"PESO", "NUMERO_CAIXA", "DATA_PRODUCAO"};
}

// An analytic member lists exactly the boxes its master row counts: those that pass the
// master's filters and give a group row whose keys are the master row's, split by address
// as the member's kind and "Agrupar Etiquetas Endereçadas" say.
QList<QStringList> StockModel::analyticRows(const StockMember &member, const StockFilters &f,
                                            const vorna::db::Query &master) const
{
    // Filters and keys come from the member's master, not from the member, so both levels select
    // by the same rules.
    const SyntheticModel model(*t, member.master, f, m_today);
    // Reads the row on which master stands now; the caller moves the query to the wanted row
    // before the call.
    QStringList masterKeys;
    for (const QString &c : model.grouping().keys)
        masterKeys << canonical(master.fieldByName(c).value());
    // Stops at the first matching row, so a box that the master counts twice in one group is still
    // listed once.
    const auto countedByMaster = [&](const Row &box) {
        for (const Row &r : model.rows(box)) {
            QStringList keys;
            for (const QString &c : model.grouping().keys)
                keys << canonical(r.value(c));
            // Keys compare exactly: a code of digits is no measure to round.
            if (keys == masterKeys)
                return true;
        }
        return false;
    };

    const QStringList columns = analyticColumns(member);
    QList<QStringList> rows;
    for (const Row &box : std::as_const(t->boxes)) {
        const bool addressed = !isNull(box.value("ID_CAMARA"));
        // Members of the Addressed kind list boxes with a chamber and skip the rest. The members
        // that group addressed boxes leave those out while agruparEnderecadas is set, and list
        // them with the others when it is not.
        if ((member.kind == MemberKind::Addressed && !addressed)
            || (member.groupsAddressed() && f.agruparEnderecadas && addressed))
            continue;
        if (!model.passes(box) || !countedByMaster(box))
            continue;
        QStringList row;
        for (const QString &c : columns)
            row << canonical(box.value(c));
        rows << row;
    }
    // Sorted as text like projectedRows, so the two lists line up for sameRows.
    std::sort(rows.begin(), rows.end());
    return rows;
}

} // namespace stocktest
