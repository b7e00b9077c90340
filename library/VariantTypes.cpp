/*
 * Sorts variants into number, date, text or refused, and turns them into text with the database
 * formatting functions. classify looks at the type alone, while variantToText returns an empty
 * string for a null of whatever type.
 */
#include "library/VariantTypes.h"

#include "platform/db/Formats.h"

#include <QDateTime>

namespace vorna::library {

VariantClass classify(const QVariant &value)
{
    // Currency is not a built-in Qt type, so its id is assigned at run time and cannot be a case
    // label below.
    if (value.metaType() == QMetaType::fromType<Currency>())
        return VariantClass::Number;
    switch (value.typeId()) {
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::Float:
    case QMetaType::Double:
    case QMetaType::UChar:
        return VariantClass::Number;
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        return VariantClass::Date;
    case QMetaType::QByteArray:
    case QMetaType::QString:
        return VariantClass::Text;
    default:
        // Invalid variants, Bool and LongLong end here, though variantToText would still convert
        // the last two through toString.
        return VariantClass::Refused;
    }
}

QString variantToText(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    if (value.metaType() == QMetaType::fromType<Currency>())
        return db::floatToStr(value.value<Currency>().toDouble());
    switch (value.typeId()) {
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::UChar: // would read as a character otherwise
        return QString::number(value.toLongLong());
    case QMetaType::Float:
    case QMetaType::Double:
        return db::floatToStr(value.toDouble());
    case QMetaType::QDate:
        return db::dateTimeToStr(db::toDays(value.toDate()));
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        return db::dateTimeToStr(db::toDays(dt));
    }
    case QMetaType::QByteArray:
        // Decodes with the system's locale encoding, so the result for non-ASCII bytes depends on
        // the machine's settings.
        return QString::fromLocal8Bit(value.toByteArray());
    default:
        return value.toString();
    }
}

} // namespace vorna::library
