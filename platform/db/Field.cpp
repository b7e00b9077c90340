/*
 * Reads and converts one column at the query's current record. A field stores no value: each read
 * fetches the cell from the query, so results follow the record the query stands on, and setValue
 * writes back the same way. Conversions look at the kind of the cell as well as the column's type,
 * because the two can differ, as when a date column holds text.
 */
#include "platform/db/Field.h"

#include "platform/text/Formats.h"
#include "platform/db/Query.h"

#include <cmath>

namespace vorna::db {

Field::Field(Query *query, int index, QString name, FieldType type)
    : m_query(query)
    , m_index(index)
    , m_name(std::move(name))
    , m_type(type)
{
}

QVariant Field::value() const
{
    return m_query->cell(m_index).toVariant();
}

QVariant Field::asVariant() const
{
    const CellView v = m_query->cell(m_index);
    // Going through asDateTime() also parses dates held as text, so this can throw
    // ConversionError. Null is passed on as null.
    if (!v.isNull() && (m_type == FieldType::Date || m_type == FieldType::DateTime))
        return text::fromDays(asDateTime());
    return v.toVariant();
}

bool Field::isNull() const
{
    return m_query->cell(m_index).isNull();
}

double Field::asFloat() const
{
    const CellView v = m_query->cell(m_index);
    // Null reads as zero here and in the other numeric conversions; callers that must tell the two
    // apart ask isNull().
    if (v.isNull())
        return 0.0;
    // isText() is true for blobs too, so their bytes are parsed as UTF-8 text.
    if (v.isText())
        return text::strToFloat(QString::fromUtf8(v.bytes), m_query->formats());
    return v.number();
}

qint64 Field::asInteger() const
{
    const CellView v = m_query->cell(m_index);
    if (v.isNull())
        return 0;
    if (v.isText())
        return text::strToInt(QString::fromUtf8(v.bytes));
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
    if (v.kind == CellView::Kind::Float)
        return qint64(std::llround(v.real));
    return v.integer;
}

text::Days Field::asDateTime() const
{
    const CellView v = m_query->cell(m_index);
    if (v.isNull())
        return 0.0;
    if (v.isText())
        return text::strToDateTime(QString::fromUtf8(v.bytes), m_query->formats());
    return v.number();
}

QByteArray Field::asBytes() const
{
    const CellView v = m_query->cell(m_index);
    if (v.kind == CellView::Kind::Blob)
        return v.bytes.toByteArray();
    // Everything but a blob yields the UTF-8 of its formatted text, so a date gives its written
    // form, not its day number.
    return asString().toUtf8();
}

QString Field::asString() const
{
    const CellView v = m_query->cell(m_index);
    if (v.isNull())
        return {};
    if (v.isText())
        return QString::fromUtf8(v.bytes);
    // The column type is tested before the cell kind, because a date cell is a plain number of
    // days and would otherwise print as one.
    if (m_type == FieldType::Date)
        return text::dateToStr(v.number(), m_query->formats());
    if (m_type == FieldType::DateTime)
        return text::dateTimeToStr(v.number(), m_query->formats());
    // The kind test keeps the fraction of a float cell in a column that is not declared Float,
    // such as an expression of Unknown type.
    if (m_type == FieldType::Float || v.kind == CellView::Kind::Float)
        return text::floatToStr(v.number(), m_query->formats());
    return QString::number(v.integer);
}

QString Field::displayText() const
{
    const CellView v = m_query->cell(m_index);
    // A text cell is shown as it stands, since number and date formats need a numeric value.
    if (v.isNull() || displayFormat.isEmpty() || v.isText())
        return asString();
    if (m_type == FieldType::Date || m_type == FieldType::DateTime)
        return text::formatDateTime(displayFormat, v.number(), m_query->formats());
    return text::formatFloat(displayFormat, v.number(), m_query->formats());
}

void Field::setValue(const QVariant &value)
{
    m_query->setCell(m_index, value);
}

FieldType fieldTypeOfDeclared(const QString &declared)
{
    const QString t = declared.trimmed().toUpper();
    if (t.isEmpty())
        return FieldType::Unknown;
    if (t.startsWith(QLatin1String("DATE")) || t.startsWith(QLatin1String("TIMESTAMP")))
        return FieldType::DateTime;
    // Matches anywhere in the name, so BIGINT and SMALLINT count too. The tests run in order and
    // the first hit wins; whatever matches none of them ends as Float.
    if (t.contains(QLatin1String("INT")))
        return FieldType::Integer;
    if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("TEXT"))
        || t.contains(QLatin1String("CLOB")))
        return FieldType::Text;
    if (t.contains(QLatin1String("BLOB")) || t.startsWith(QLatin1String("RAW")))
        return FieldType::Blob;
    return FieldType::Float; // NUMBER, REAL, FLOAT, DOUBLE, NUMERIC, DECIMAL
}

} // namespace vorna::db
