#pragma once
// One value of a result row, read in place.

#include <QByteArray>
#include <QByteArrayView>
#include <QVariant>

namespace vorna::db {

/// A value of a row as the driver hands it out or the row cache holds it, without a copy:
/// valid until the statement steps on (or the cache drops its row).
struct CellView
{
    enum class Kind : quint8 { Null, Integer, Float, Text, Blob };
    Kind kind = Kind::Null;
    qint64 integer = 0;   // Integer
    double real = 0.0;    // Float
    QByteArrayView bytes; // Text (UTF-8) or Blob

    bool isNull() const { return kind == Kind::Null; }
    bool isText() const { return kind == Kind::Text || kind == Kind::Blob; }
    /// An Integer or Float as a double.
    double number() const { return kind == Kind::Integer ? double(integer) : real; }
    /// double, qint64, QString, QByteArray or null.
    QVariant toVariant() const;
    static CellView ofVariant(const QVariant &value, QByteArray &storage);
};

} // namespace vorna::db
