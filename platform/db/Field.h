#pragma once
// A result column of a query, read at the query's current record. Conversions follow the
// format settings of the query's database; a text that cannot be read as the asked type throws
// ConversionError as the platform's conversions do.

#include "platform/text/DateTime.h"
#include "platform/db/Driver.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace vorna::db {

class Query;

class Field
{
public:
    Field(Query *query, int index, QString name, FieldType type);

    const QString &fieldName() const { return m_name; }
    FieldType dataType() const { return m_type; }
    int index() const { return m_index; }

    /// The raw value: double, qint64, QString, QByteArray or null.
    QVariant value() const;
    /// The value as its field type holds it: a QDateTime for a date or date-time field (a
    /// date column read anywhere stays a date), else the raw value.
    QVariant asVariant() const;
    bool isNull() const;

    double asFloat() const;
    qint64 asInteger() const;
    text::Days asDateTime() const;
    QString asString() const;
    QByteArray asBytes() const;
    /// Through displayFormat when set (numbers: "#,0.000"; dates: "dd/mm/yyyy hh:nn").
    QString displayText() const;

    /// Changes the value in the row cache only; nothing reaches the database.
    void setValue(const QVariant &value);

    QString displayFormat;

private:
    Query *m_query;
    int m_index;
    QString m_name;
    FieldType m_type;
};

/// The field type a declared column type stands for ("DATE" -> DateTime, "NUMBER" ->
/// Float, "INTEGER" -> Integer, "VARCHAR2(40)" -> Text, "BLOB" -> Blob, "" -> Unknown).
FieldType fieldTypeOfDeclared(const QString &declared);

} // namespace vorna::db
