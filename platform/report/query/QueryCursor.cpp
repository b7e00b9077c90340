/*
 * Presents a database query as a report pipeline by forwarding each movement to it and turning its
 * fields into FieldValue. The cursor keeps no state besides the reference, so the query must
 * outlive it, and moving either one moves the other.
 */
#include "platform/report/query/QueryCursor.h"

#include "platform/db/Query.h"
#include "platform/db/ReadSnapshot.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"

namespace vorna::report {

QueryCursor::QueryCursor(db::Query &query)
    : m_query(query)
{
}

void QueryCursor::open()
{
    m_query.open();
}

void QueryCursor::first()
{
    m_query.first();
}

void QueryCursor::next()
{
    m_query.next();
}

bool QueryCursor::eof() const
{
    return m_query.eof();
}

int QueryCursor::position() const
{
    return m_query.recNo();
}

void QueryCursor::setPosition(int position)
{
    m_query.setRecNo(position);
}

bool QueryCursor::hasField(const QString &field) const
{
    // The active check comes first, so a closed query reports no fields.
    return m_query.isActive() && m_query.findField(field) != nullptr;
}

FieldValue QueryCursor::value(const QString &field) const
{
    const db::Field *f = m_query.isActive() ? m_query.findField(field) : nullptr;
    if (!f)
        throw ReportError(QStringLiteral("no field '%1'").arg(field));
    // A missing field or a closed query throws, but an empty result or a null field returns the
    // default value with no kind set.
    FieldValue v;
    if (m_query.isEmpty() || f->isNull())
        return v;
    switch (f->dataType()) {
    case db::FieldType::Float:
    case db::FieldType::Integer:
        v.kind = FieldValue::Kind::Number;
        v.number = f->asFloat();
        break;
    case db::FieldType::Date:
    case db::FieldType::DateTime:
        v.kind = FieldValue::Kind::DateTime;
        // Dates travel as numbers too; the kind tells them apart.
        v.number = f->asDateTime();
        break;
    case db::FieldType::Text:
    case db::FieldType::Blob:
        v.kind = FieldValue::Kind::Text;
        v.text = f->asString();
        break;
    case db::FieldType::Unknown: {
        // An expression column: its value decides.
        const QVariant raw = f->value();
        // Integers become doubles here; any other type, null aside, is read as text.
        if (raw.typeId() == QMetaType::Double || raw.typeId() == QMetaType::LongLong) {
            v.kind = FieldValue::Kind::Number;
            v.number = raw.toDouble();
        } else {
            v.kind = FieldValue::Kind::Text;
            v.text = f->asString();
        }
        break;
    }
    }
    return v;
}

void holdReadSnapshot(Report &report, db::Database &database)
{
    // The snapshot is made when the hook is called, not here, and is released with the last copy
    // of the pointer.
    report.holdDuringRun = [&database]() -> std::shared_ptr<void> {
        return std::make_shared<db::ReadSnapshot>(database);
    };
}

} // namespace vorna::report
