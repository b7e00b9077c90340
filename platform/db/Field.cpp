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
    return m_query->cell(m_index);
}

QVariant Field::asVariant() const
{
    const QVariant &v = m_query->cell(m_index);
    if (!v.isNull() && (m_type == FieldType::Date || m_type == FieldType::DateTime))
        return text::fromDays(asDateTime());
    return v;
}

bool Field::isNull() const
{
    return m_query->cell(m_index).isNull();
}

namespace {
bool isText(const QVariant &v)
{
    return v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray;
}
} // namespace

double Field::asFloat() const
{
    const QVariant &v = m_query->cell(m_index);
    if (v.isNull())
        return 0.0;
    if (isText(v))
        return text::strToFloat(v.toString(), m_query->formats());
    return v.toDouble();
}

qint64 Field::asInteger() const
{
    const QVariant &v = m_query->cell(m_index);
    if (v.isNull())
        return 0;
    if (isText(v))
        return text::strToInt(v.toString());
    if (v.typeId() == QMetaType::Double)
        return qint64(std::llround(v.toDouble()));
    return v.toLongLong();
}

text::Days Field::asDateTime() const
{
    const QVariant &v = m_query->cell(m_index);
    if (v.isNull())
        return 0.0;
    if (isText(v))
        return text::strToDateTime(v.toString(), m_query->formats());
    return v.toDouble();
}

QByteArray Field::asBytes() const
{
    const QVariant &v = m_query->cell(m_index);
    if (v.typeId() == QMetaType::QByteArray)
        return v.toByteArray();
    return asString().toUtf8();
}

QString Field::asString() const
{
    const QVariant &v = m_query->cell(m_index);
    if (v.isNull())
        return {};
    if (isText(v))
        return v.toString();
    if (m_type == FieldType::Date)
        return text::dateToStr(v.toDouble(), m_query->formats());
    if (m_type == FieldType::DateTime)
        return text::dateTimeToStr(v.toDouble(), m_query->formats());
    if (m_type == FieldType::Float || v.typeId() == QMetaType::Double)
        return text::floatToStr(v.toDouble(), m_query->formats());
    return v.toString();
}

QString Field::displayText() const
{
    const QVariant &v = m_query->cell(m_index);
    if (v.isNull() || displayFormat.isEmpty() || isText(v))
        return asString();
    if (m_type == FieldType::Date || m_type == FieldType::DateTime)
        return text::formatDateTime(displayFormat, v.toDouble(), m_query->formats());
    return text::formatFloat(displayFormat, v.toDouble(), m_query->formats());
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
