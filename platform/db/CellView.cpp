/*
 * Converts between a row cell that only points at its bytes and a QVariant that owns its data.
 * toVariant copies text and blobs out, so its result outlives the row. ofVariant goes the other
 * way and keeps the bytes in the caller's buffer, which must stay alive and unchanged while the
 * cell is read.
 */
#include "platform/db/CellView.h"

#include "platform/text/DateTime.h"

#include <QDateTime>
#include <QString>

namespace vorna::db {

QVariant CellView::toVariant() const
{
    switch (kind) {
    case Kind::Integer: return QVariant(integer);
    case Kind::Float: return QVariant(real);
    case Kind::Text: return QVariant(QString::fromUtf8(bytes));
    case Kind::Blob: return QVariant(bytes.toByteArray());
    // Null falls through to an invalid QVariant, which ofVariant turns back into a Null cell.
    case Kind::Null: break;
    }
    return {};
}

CellView CellView::ofVariant(const QVariant &value, QByteArray &storage)
{
    CellView cell;
    if (value.isNull())
        return cell;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Bool:
        cell.kind = Kind::Integer;
        cell.integer = value.toLongLong();
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        cell.kind = Kind::Float;
        cell.real = value.toDouble();
        break;
    // A date keeps the form a date column has in the rows: days as a number.
    case QMetaType::QDateTime:
        cell.kind = Kind::Float;
        cell.real = text::toDays(value.toDateTime());
        break;
    case QMetaType::QDate:
        cell.kind = Kind::Float;
        cell.real = text::toDays(value.toDate());
        break;
    case QMetaType::QByteArray:
        // Storage is filled before bytes points at it: a view of the temporary from toByteArray()
        // would dangle after the statement.
        storage = value.toByteArray();
        cell.kind = Kind::Blob;
        cell.bytes = storage;
        break;
    default:
        storage = value.toString().toUtf8();
        cell.kind = Kind::Text;
        cell.bytes = storage;
    }
    return cell;
}

} // namespace vorna::db
