/*
 * Sorts variants into the IN-list's classes and writes them as text, both by their exact Qt type.
 * The two functions are independent: variantToText also converts values that classify refuses.
 */
#include "est03/shell/VariantTypes.h"

#include "est03/shell/LibraryState.h"
#include "platform/text/Formats.h"

#include <QDateTime>

namespace vorna::est03::shell {

VariantClass classify(const QVariant &value)
{
    // Currency is a registered type without a constant id, so it cannot be a case label and is
    // tested first.
    if (value.metaType() == QMetaType::fromType<Currency>())
        return VariantClass::Number;
    // Only the type counts, not the content: a null QString is still Text.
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
        return VariantClass::Refused;
    }
}

QString variantToText(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    // For example, 125000 ten-thousandths become 12.5 and are written "12,5".
    if (value.metaType() == QMetaType::fromType<Currency>())
        return text::floatToStr(value.value<Currency>().toDouble(), libraryFormats());
    switch (value.typeId()) {
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::UChar: // would read as a character otherwise
        return QString::number(value.toLongLong());
    case QMetaType::Float:
    case QMetaType::Double:
        return text::floatToStr(value.toDouble(), libraryFormats());
    case QMetaType::QDate:
        // A plain date converts to midnight, so its text carries no time.
        return text::dateTimeToStr(text::toDays(value.toDate()), libraryFormats());
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        return text::dateTimeToStr(text::toDays(dt), libraryFormats());
    }
    case QMetaType::QByteArray:
        // The bytes are taken to be in the system's local encoding.
        return QString::fromLocal8Bit(value.toByteArray());
    default:
        // Strings pass unchanged; other types get Qt's own text, such as "true" for a Boolean.
        return value.toString();
    }
}

} // namespace vorna::est03::shell
