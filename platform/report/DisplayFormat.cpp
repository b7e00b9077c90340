#include "platform/report/DisplayFormat.h"

#include "platform/db/Formats.h"
#include "platform/report/ReportError.h"

namespace vorna::report {

namespace {

struct Scan
{
    bool digits = false; // '#' or '0'
    bool dates = false;  // d m y h n s z
    bool unclosedQuote = false;
};

// Looks at the placeholders outside quoted literals.
Scan scan(const QString &format)
{
    Scan s;
    QChar quote;
    for (QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'#' || c == u'0') {
            s.digits = true;
        } else if (QStringLiteral("dmyhnsz").contains(c.toLower())) {
            s.dates = true;
        }
    }
    s.unclosedQuote = !quote.isNull();
    return s;
}

QString numberProblem(const QString &format)
{
    const QStringList sections = format.split(u';');
    if (sections.size() > 3)
        return QStringLiteral("display format '%1' has more than three sections").arg(format);
    for (const QString &section : sections) {
        if (section.count(u'.') > 1)
            return QStringLiteral("display format '%1' has two decimal points in a section").arg(format);
    }
    return {};
}

QString kindName(FieldValue::Kind kind)
{
    return kind == FieldValue::Kind::Text ? QStringLiteral("text") : QStringLiteral("a date");
}

} // namespace

FormatKind formatKind(const QString &format)
{
    if (format.isEmpty())
        return FormatKind::None;
    return scan(format).digits ? FormatKind::Number : FormatKind::DateTime;
}

QString formatProblem(const QString &format)
{
    if (format.isEmpty())
        return {};
    const Scan s = scan(format);
    if (s.unclosedQuote)
        return QStringLiteral("display format '%1' has an unclosed quote").arg(format);
    if (s.digits && s.dates)
        return QStringLiteral("display format '%1' mixes number and date placeholders").arg(format);
    if (!s.digits && !s.dates)
        return QStringLiteral("display format '%1' has no number or date placeholder").arg(format);
    return s.digits ? numberProblem(format) : QString();
}

QString formatValue(const FieldValue &value, const QString &format, bool blankWhenZero)
{
    const FormatKind kind = formatKind(format);
    switch (value.kind) {
    case FieldValue::Kind::Null:
        return {};
    case FieldValue::Kind::Number:
        if (blankWhenZero && value.number == 0.0)
            return {};
        if (kind == FormatKind::DateTime)
            return db::formatDateTime(format, value.number);
        return kind == FormatKind::Number ? db::formatFloat(format, value.number) : db::floatToStr(value.number);
    case FieldValue::Kind::DateTime:
        if (kind == FormatKind::Number)
            break;
        return kind == FormatKind::DateTime ? db::formatDateTime(format, value.number)
                                            : db::dateTimeToStr(value.number);
    case FieldValue::Kind::Text:
        if (kind != FormatKind::None)
            break;
        return value.text;
    }
    throw ReportError(QStringLiteral("display format '%1' does not apply to %2 value")
                          .arg(format, kindName(value.kind)));
}

} // namespace vorna::report
