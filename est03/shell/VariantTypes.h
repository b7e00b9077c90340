#pragma once
// The platform variant types the helper routines accept, mapped once onto Qt's types.
//
//   small integer (16-bit signed)    QMetaType::Short
//   integer (32-bit signed)          QMetaType::Int
//   single                           QMetaType::Float
//   double                           QMetaType::Double
//   currency                         vorna::est03::shell::Currency (below)
//   byte (8-bit unsigned)            QMetaType::UChar
//   date                             QMetaType::QDateTime, QMetaType::QDate
//   ANSI string                      QMetaType::QByteArray
//   Unicode string                   QMetaType::QString
//
// Everything else is refused by the IN-list routine: an invalid (empty) variant, null
// (std::nullptr_t), Boolean, 64-bit and unsigned integers (LongLong, ULongLong, UInt),
// short integer (SChar, Char), word (UShort), and any other type (lists, maps, pointers).

#include <QMetaType>
#include <QString>
#include <QVariant>

namespace vorna::est03::shell {

/// Fixed-point money with four decimals, as the platform's currency type.
struct Currency
{
    qint64 tenThousandths = 0;
    double toDouble() const { return double(tenThousandths) / 10000.0; }
};

enum class VariantClass { Number, Date, Text, Refused };

VariantClass classify(const QVariant &value);

/// The value as text in the library's formats: numbers with the decimal separator, dates as
/// "dd/mm/yyyy" followed by the time when it is not midnight, texts unchanged; an empty or
/// null value gives the empty text.
QString variantToText(const QVariant &value);

} // namespace vorna::est03::shell

Q_DECLARE_METATYPE(vorna::est03::shell::Currency)
