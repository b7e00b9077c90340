/*
 * Turns a field value into text by pairing its kind with the kind of its format. Pairs that fit
 * return from within the switch; the others break out of it to the single throw at the end.
 */
#include "platform/report/DisplayFormat.h"

#include "platform/text/Formats.h"
#include "platform/report/ReportError.h"

namespace vorna::report {

namespace {

// Null and Number values return in each case, so just dates and texts get here.
QString kindName(FieldValue::Kind kind)
{
    return kind == FieldValue::Kind::Text ? QStringLiteral("text") : QStringLiteral("a date");
}

} // namespace

QString formatValue(const FieldValue &value, const text::DisplayFormat &scanned, bool blankWhenZero,
                    const text::FormatSettings &fs)
{
    const text::FormatKind kind = scanned.kind();
    switch (value.kind) {
    case FieldValue::Kind::Null:
        return {};
    case FieldValue::Kind::Number:
        // An exact test on the unrounded value: 0.001 is not blanked, even under a format that
        // shows two decimals.
        if (blankWhenZero && value.number == 0.0)
            return {};
        if (kind == text::FormatKind::DateTime)
            return text::formatDateTime(scanned, value.number, fs);
        return kind == text::FormatKind::Number ? text::formatFloat(scanned, value.number, fs)
                                                : text::floatToStr(value.number, fs);
    case FieldValue::Kind::DateTime:
        if (kind == text::FormatKind::Number)
            break;
        return kind == text::FormatKind::DateTime ? text::formatDateTime(scanned, value.number, fs)
                                            : text::dateTimeToStr(value.number, fs);
    case FieldValue::Kind::Text:
        if (kind != text::FormatKind::None)
            break;
        return value.text;
    }
    throw ReportError(QStringLiteral("display format '%1' does not apply to %2 value")
                          .arg(scanned.format(), kindName(value.kind)));
}

} // namespace vorna::report
