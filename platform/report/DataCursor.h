#pragma once
// What the engine reads its records through: a small cursor over rows with values by field
// name. The engine never sees SQL; QueryCursor adapts the database engine's Query.

#include <QString>

namespace vorna::report {

/// One value of the current record, typed the way the engine formats it.
struct FieldValue
{
    enum class Kind { Null, Number, DateTime, Text };
    Kind kind = Kind::Null;
    double number = 0.0; // Number, or DateTime in days since 30/12/1899
    QString text;        // Text

    bool isNull() const { return kind == Kind::Null; }
};

class DataCursor
{
public:
    virtual ~DataCursor() = default;

    /// Makes the records readable (a closed query is opened); no-op when they already are.
    virtual void open() = 0;
    virtual void first() = 0;
    virtual void next() = 0;
    virtual bool eof() const = 0;
    /// A bookmark of the current record. Group footers print on the last record of their
    /// group, so the engine steps back to it after reading the record that broke the group.
    virtual int position() const = 0;
    virtual void setPosition(int position) = 0;
    /// Compared without case.
    virtual bool hasField(const QString &field) const = 0;
    /// The current record's value; Null when there is no current record. Throws ReportError
    /// naming the field when the cursor has no such field.
    virtual FieldValue value(const QString &field) const = 0;
};

} // namespace vorna::report
