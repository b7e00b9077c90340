// The stock report's workbook: the grouping's table read from its template (platform/report's
// TemplateTable), its rows from the run's main query, its boxes from the box lists the detail
// band's hook reopens for each line.
#include "est03/stock/StockWorkbook.h"

#include "est03/stock/StockGroupings.h"
#include "est03/stock/StockQueries.h"
#include "est03/stock/StockRun.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/ReadSnapshot.h"
#include "platform/report/DisplayFormat.h"
#include "platform/report/Elements.h"
#include "platform/report/Report.h"
#include "platform/report/RunControl.h"
#include "platform/report/TemplateTable.h"
#include "platform/report/query/QueryCursor.h"
#include "platform/xlsx/StreamWorkbook.h"

#include <QCoreApplication>
#include <QHash>

#include <cmath>
#include <map>

namespace vorna::est03::stock {

namespace {

using report::FieldValue;
using xlsx::NumberStyle;

// The workbook's own words, in one place.
namespace words {
const char *const boxesSheet = QT_TRANSLATE_NOOP("StockWorkbook", "Caixas");
const char *const total = QT_TRANSLATE_NOOP("StockWorkbook", "Total");
const char *const grandTotal = QT_TRANSLATE_NOOP("StockWorkbook", "Total Geral");
const char *const yes = QT_TRANSLATE_NOOP("StockWorkbook", "Sim");
const char *const no = QT_TRANSLATE_NOOP("StockWorkbook", "Não");
} // namespace words

// In the user's language.
QString word(const char *text)
{
    return QCoreApplication::translate("StockWorkbook", text);
}

// A box's columns on the "Caixas" sheet: the field of the box lists and its caption.
struct BoxColumn
{
    const char *field;
    const char *caption;
};
constexpr BoxColumn kBoxColumns[] = {
    {"NUMERO_CAIXA", QT_TRANSLATE_NOOP("StockWorkbook", "Etiqueta")},
    {"CODIGO_PRODUTO", QT_TRANSLATE_NOOP("StockWorkbook", "Produto")},
    {"DESCRICAO_PRODUTO", QT_TRANSLATE_NOOP("StockWorkbook", "Descrição")},
    {"DATA_PRODUCAO", QT_TRANSLATE_NOOP("StockWorkbook", "Data Produção")},
    {"DATA_VALIDADE", QT_TRANSLATE_NOOP("StockWorkbook", "Data Validade")},
    {"QUANTIDADE", QT_TRANSLATE_NOOP("StockWorkbook", "Peças")},
    {"PESO", QT_TRANSLATE_NOOP("StockWorkbook", "Kg")},
    {"CODIGO_CAMARA", QT_TRANSLATE_NOOP("StockWorkbook", "Câmara")},
    {"DESCRICAO_ENDERECO", QT_TRANSLATE_NOOP("StockWorkbook", "Endereço")},
};
const char *const kAddressedCaption = QT_TRANSLATE_NOOP("StockWorkbook", "Endereçada");

// How the cells of one column are typed: every cell of a column alike.
struct CellType
{
    enum class Kind { Text, Number, Date } kind = Kind::Text;
    NumberStyle style = NumberStyle::General;
};

CellType typeOf(const QString &displayFormat, const db::Field *field)
{
    if (!displayFormat.isEmpty()) {
        if (const auto decimals = report::formatDecimals(displayFormat)) {
            switch (*decimals) {
            case 0:
                return {CellType::Kind::Number, NumberStyle::Count};
            case 2:
                return {CellType::Kind::Number, NumberStyle::Average};
            case 3:
                return {CellType::Kind::Number, NumberStyle::Kilograms};
            default:
                return {CellType::Kind::Number, NumberStyle::General};
            }
        }
        return {CellType::Kind::Date};
    }
    if (!field)
        return {};
    switch (field->dataType()) {
    case db::FieldType::Float:
    case db::FieldType::Integer:
        return {CellType::Kind::Number, NumberStyle::General};
    case db::FieldType::Date:
    case db::FieldType::DateTime:
        return {CellType::Kind::Date};
    default:
        return {};
    }
}

// A value's text when its column holds texts: numbers without binary noise.
QString textOf(const FieldValue &value)
{
    switch (value.kind) {
    case FieldValue::Kind::Null:
        return {};
    case FieldValue::Kind::Text:
        return value.text;
    case FieldValue::Kind::Number:
    case FieldValue::Kind::DateTime:
        return QString::number(value.number, 'g', QLocale::FloatingPointShortest);
    }
    return {};
}

void writeCell(xlsx::StreamWorkbook &book, int row, int column, const FieldValue &value, const CellType &type,
               bool blankWhenZero = false, bool bold = false)
{
    if (value.isNull())
        return;
    switch (type.kind) {
    case CellType::Kind::Text:
        if (const QString text = textOf(value); !text.isEmpty())
            book.writeText(row, column, text, bold);
        return;
    case CellType::Kind::Date:
        if (value.kind != FieldValue::Kind::Text && value.number != 0)
            book.writeDate(row, column, value.number);
        return;
    case CellType::Kind::Number: {
        double number = value.number;
        if (value.kind == FieldValue::Kind::Text) {
            bool ok = false;
            number = value.text.trimmed().toDouble(&ok);
            if (!ok) {
                book.writeText(row, column, value.text, bold);
                return;
            }
        }
        if (blankWhenZero && number == 0)
            return;
        book.writeNumber(row, column, number, type.style, bold);
        return;
    }
    }
}

// The running state of a group (or of the whole report) while its rows are written.
struct GroupState
{
    const report::TableGroup *layout = nullptr;
    QString key;                     // the break values of the group under way
    QString heading;                 // its header's texts
    std::vector<double> sums;        // per total: the running sum or count
    std::vector<FieldValue> lastRow; // per total: a data field's value on the group's last row
};

bool hasFooter(const GroupState &state)
{
    const report::Band *footer = state.layout->group->footer.get();
    return footer && footer->isVisible();
}

class SheetWriter
{
public:
    /// After the page header's hook ran: the table reads the columns as it left them.
    SheetWriter(StockRun &run, report::RunControl *control)
        : m_table(report::templateTable(run.report().body()))
        , m_run(run)
        , m_report(run.report())
        , m_main(run.mainQuery())
        , m_cursor(m_main)
        , m_control(control)
    {
    }

    void writeMainSheet(xlsx::StreamWorkbook &book);
    void writeBoxesSheet(xlsx::StreamWorkbook &book);

private:
    const report::TemplateTable m_table;
    QString textOfElement(const report::TextElement &e) const;
    QString breakKey(const report::Group &group) const;
    QString heading(const report::TableGroup &group) const;
    void startGroup(GroupState &state);
    void accumulate(GroupState &state);
    void writeTotals(xlsx::StreamWorkbook &book, int row, const GroupState &state);
    // Per line of the main query: a cancel asked for stops here, and the line is counted for
    // whoever follows the control's progress.
    void nextLine() const
    {
        if (!m_control)
            return;
        m_control->check();
        m_control->noteRecord();
    }
    void check() const
    {
        if (m_control)
            m_control->check();
    }
    void restartCount() const
    {
        if (m_control)
            m_control->restartRecords();
    }

    StockRun &m_run;
    report::Report &m_report;
    db::Query &m_main;
    report::QueryCursor m_cursor;
    report::RunControl *m_control;
    std::vector<CellType> m_types;
};

QString SheetWriter::textOfElement(const report::TextElement &e) const
{
    if (e.kind() == report::Element::Kind::Label)
        return static_cast<const report::Label &>(e).text();
    if (e.kind() != report::Element::Kind::DataField)
        return {};
    const auto &field = static_cast<const report::DataField &>(e);
    return report::formatValue(m_cursor.value(field.field()), text::DisplayFormat(field.displayFormat()),
                               field.blankWhenZero(), m_report.formats);
}

// What a group breaks on, as a text compared from row to row.
QString SheetWriter::breakKey(const report::Group &group) const
{
    QStringList parts;
    for (const QString &field : group.breakFields)
        parts << textOf(m_cursor.value(field));
    if (group.breakElement)
        parts << textOfElement(*group.breakElement);
    return parts.join(QChar(0x1f));
}

QString SheetWriter::heading(const report::TableGroup &group) const
{
    QStringList parts;
    for (const report::TextElement *e : group.header)
        if (const QString text = textOfElement(*e).simplified(); !text.isEmpty())
            parts << text;
    return parts.join(u' ');
}

void SheetWriter::startGroup(GroupState &state)
{
    state.sums.assign(state.layout->totals.size(), 0.0);
    state.lastRow.assign(state.layout->totals.size(), FieldValue{});
    if (state.layout->group) {
        state.key = breakKey(*state.layout->group);
        state.heading = heading(*state.layout);
    }
}

void SheetWriter::accumulate(GroupState &state)
{
    for (size_t i = 0; i < state.layout->totals.size(); ++i) {
        const report::TextElement *e = state.layout->totals[i].element;
        if (e->kind() == report::Element::Kind::Calc) {
            const auto &calc = static_cast<const report::Calc &>(*e);
            const FieldValue value = m_cursor.value(calc.field());
            if (calc.function() == report::Calc::Function::Count)
                state.sums[i] += value.isNull() ? 0 : 1;
            else if (value.kind == FieldValue::Kind::Number)
                state.sums[i] += value.number;
        } else {
            state.lastRow[i] = m_cursor.value(static_cast<const report::DataField &>(*e).field());
        }
    }
}

void SheetWriter::writeTotals(xlsx::StreamWorkbook &book, int row, const GroupState &state)
{
    const report::TableGroup &g = *state.layout;
    QString caption = g.footerCaption;
    if (caption.isEmpty())
        caption = g.group ? word(words::total) + u' ' + state.heading : word(words::grandTotal);
    book.writeText(row, 0, caption, true);
    for (size_t i = 0; i < g.totals.size(); ++i) {
        const report::TableTotal &t = g.totals[i];
        const CellType &type = m_types[size_t(t.column)];
        FieldValue value;
        if (t.element->kind() == report::Element::Kind::Calc) {
            value.kind = FieldValue::Kind::Number;
            value.number = state.sums[i];
        } else {
            value = state.lastRow[i];
        }
        writeCell(book, row, t.column + 1, value, type.kind == CellType::Kind::Number ? type : CellType{CellType::Kind::Number},
                  true, true);
    }
}

// The grouping's sheet: title, filters, captions, then the report's lines.
void SheetWriter::writeMainSheet(xlsx::StreamWorkbook &book)
{
    const StockGrouping &grouping = m_run.grouping();
    book.addSheet(xlsx::StreamWorkbook::sheetName(QCoreApplication::translate("StockGroupings", grouping.caption)));
    int row = 0;
    book.writeText(row++, 0, m_report.documentInfo().title, true);
    if (!m_report.documentInfo().subject.isEmpty())
        book.writeText(row++, 0, m_report.documentInfo().subject);
    ++row;
    const int headerRow = row;
    book.fitColumnsFrom(headerRow);
    for (size_t c = 0; c < m_table.columns.size(); ++c) {
        const report::TableColumn &column = m_table.columns[c];
        book.writeText(headerRow, int(c) + 1, column.caption, true);
        m_types.push_back(typeOf(column.field->displayFormat(), m_main.findField(column.field->field())));
    }
    book.freezeRowsAbove(headerRow + 1);
    book.setFilter(headerRow, int(m_table.columns.size()));
    row = headerRow + 1;

    std::vector<GroupState> groups(m_table.groups.size());
    for (size_t g = 0; g < groups.size(); ++g)
        groups[g].layout = &m_table.groups[g];
    GroupState summary;
    summary.layout = &m_table.summary;
    startGroup(summary);

    bool first = true;
    restartCount();
    for (m_main.first(); !m_main.eof(); m_main.next()) {
        nextLine();
        // The outermost group that breaks on this row: it and the groups inside it close
        // (innermost first) and start again (outermost first).
        size_t breaking = groups.size();
        for (size_t g = 0; g < groups.size(); ++g)
            if (first || breakKey(*groups[g].layout->group) != groups[g].key) {
                breaking = g;
                break;
            }
        if (!first)
            for (size_t g = groups.size(); g-- > breaking;)
                if (hasFooter(groups[g]))
                    writeTotals(book, row++, groups[g]);
        for (size_t g = breaking; g < groups.size(); ++g) {
            startGroup(groups[g]);
            if (!groups[g].heading.isEmpty())
                book.writeText(row++, 0, groups[g].heading, true);
        }
        first = false;
        for (size_t c = 0; c < m_table.columns.size(); ++c) {
            const report::DataField &field = *m_table.columns[c].field;
            writeCell(book, row, int(c) + 1, m_cursor.value(field.field()), m_types[c], field.blankWhenZero());
        }
        ++row;
        for (GroupState &g : groups)
            accumulate(g);
        accumulate(summary);
    }
    if (!first)
        for (size_t g = groups.size(); g-- > 0;)
            if (hasFooter(groups[g]))
                writeTotals(book, row++, groups[g]);
    if (m_report.body().summary && m_report.body().summary->isVisible())
        writeTotals(book, row++, summary);
}

// Every box the analytic report lists under a line, with the line's keys: the group headings'
// fields and the line's texts and dates.
void SheetWriter::writeBoxesSheet(xlsx::StreamWorkbook &book)
{
    const StockGrouping &grouping = m_run.grouping();
    book.addSheet(word(words::boxesSheet));
    // A key of the line: the fields a heading's label stands before ("Família: 1 CARNE
    // BOVINA" one column "Família"), or a text or date column of the line.
    struct Key
    {
        QString caption;
        std::vector<const report::DataField *> fields;
        CellType type; // of a key of one field; a key of several is their text
    };
    std::vector<Key> keys;
    const auto isBoxField = [](const QString &field) {
        for (const BoxColumn &b : kBoxColumns)
            if (field.compare(QLatin1String(b.field), Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    QStringList taken;
    const auto take = [&](const report::DataField *field) {
        if (isBoxField(field->field()) || taken.contains(field->field(), Qt::CaseInsensitive))
            return false;
        taken << field->field();
        return true;
    };
    for (const report::TableGroup &g : m_table.groups) {
        bool labelled = false; // the last key began at a label
        for (const report::TextElement *e : g.header) {
            if (e->kind() == report::Element::Kind::Label) {
                QString caption = static_cast<const report::Label *>(e)->text().simplified();
                if (caption.endsWith(u':'))
                    caption.chop(1);
                keys.push_back({caption, {}, {}});
                labelled = true;
                continue;
            }
            const auto *field = static_cast<const report::DataField *>(e);
            if (!take(field))
                continue;
            if (!labelled)
                keys.push_back({field->field(), {}, {}});
            keys.back().fields.push_back(field);
            keys.back().type = typeOf(field->displayFormat(), m_main.findField(field->field()));
        }
    }
    std::erase_if(keys, [](const Key &k) { return k.fields.empty(); });
    for (size_t c = 0; c < m_table.columns.size(); ++c) {
        const report::DataField *field = m_table.columns[c].field;
        if (m_types[c].kind != CellType::Kind::Number && take(field))
            keys.push_back({m_table.columns[c].caption, {field}, m_types[c]});
    }

    int column = 0;
    for (const Key &k : keys)
        book.writeText(0, column++, k.caption, true);
    for (const BoxColumn &b : kBoxColumns)
        book.writeText(0, column++, word(b.caption), true);
    book.writeText(0, column, word(kAddressedCaption), true);
    book.freezeRowsAbove(1);
    book.setFilter(0, column);

    std::vector<const char *> lists{grouping.analytic.query};
    if (grouping.addressed && m_run.request().filtros.agruparEnderecadas)
        lists.push_back(grouping.addressed.query);
    std::vector<CellType> boxTypes;
    int row = 1;
    restartCount();
    for (m_main.first(); !m_main.eof(); m_main.next()) {
        nextLine();
        for (const char *list : lists) {
            db::Query &boxes = m_run.queries().openAnalytic(QLatin1String(list));
            report::QueryCursor box(boxes);
            if (boxTypes.empty())
                for (const BoxColumn &b : kBoxColumns) {
                    const QString name = QLatin1String(b.field);
                    // A field the line's query has too is typed as the grouping's sheet types it.
                    const db::Field *field = m_main.findField(name) ? m_main.findField(name) : boxes.findField(name);
                    boxTypes.push_back(name == QLatin1String("QUANTIDADE")  ? CellType{CellType::Kind::Number, NumberStyle::Count}
                                       : name == QLatin1String("PESO")      ? CellType{CellType::Kind::Number, NumberStyle::Kilograms}
                                                                            : typeOf(QString(), field));
                }
            for (boxes.first(); !boxes.eof(); boxes.next()) {
                check();
                int c = 0;
                for (const Key &k : keys) {
                    if (k.fields.size() == 1) {
                        writeCell(book, row, c++, m_cursor.value(k.fields.front()->field()), k.type);
                        continue;
                    }
                    QStringList parts;
                    for (const report::DataField *f : k.fields)
                        if (const QString text = textOfElement(*f).simplified(); !text.isEmpty())
                            parts << text;
                    if (!parts.isEmpty())
                        book.writeText(row, c, parts.join(u' '));
                    ++c;
                }
                for (size_t b = 0; b < std::size(kBoxColumns); ++b)
                    writeCell(book, row, c++, box.value(QLatin1String(kBoxColumns[b].field)), boxTypes[b]);
                book.writeText(row, c, word(box.value(QStringLiteral("CODIGO_CAMARA")).isNull() ? words::no : words::yes));
                ++row;
            }
        }
    }
}

} // namespace

void writeStockWorkbook(StockRun &run, const QString &path, report::RunControl *control)
{
    report::Report &r = run.report();
    db::Query &main = run.mainQuery();
    // The main query and every box list read one moment of the data.
    const db::ReadSnapshot snapshot(run.queries().database());
    // The page header's hook sets the title, the filter block and the columns a grouping
    // moves or hides, and sums the filters up in the document's information: run it once on
    // the first row, as the first page does.
    main.first();
    if (r.body().header && r.body().header->beforePrint)
        r.body().header->beforePrint();

    const report::DocumentInfo &info = r.documentInfo();
    xlsx::StreamWorkbook book(path, {info.title, info.subject, info.author});
    SheetWriter writer(run, control);
    writer.writeMainSheet(book);
    const StockGrouping &grouping = run.grouping();
    if (run.request().filtros.tipoRelatorio == 0 && grouping.hasLists())
        writer.writeBoxesSheet(book);
    if (control)
        control->check();
    book.close();
}

} // namespace vorna::est03::stock
