/*
 * Formats lot labels and traceability codes from plain values, with no database access or stored
 * state, so equal arguments give equal text. Both formatters walk a template character by
 * character and reduce codes to their digits first through the same helper.
 */
#include "host/database/HostFormats.h"

namespace vorna::demo {

namespace {

QString padded(qint64 value, qsizetype width)
{
    return QString::number(value).rightJustified(width, u'0');
}

// One run of a pattern letter, formatted.
QString field(QChar letter, qsizetype width, const QDate &date, const QString &productDigits,
              qint64 sequence)
{
    switch (letter.unicode()) {
    case 'D':
        return padded(date.day(), width);
    case 'M':
        return padded(date.month(), width);
    case 'A':
        // The year is the one value that can be cut: 2024 gives "24" for AA and "2024" for AAAA.
        return width >= 4 ? padded(date.year(), width) : padded(date.year(), 4).right(width);
    case 'P':
        return productDigits.rightJustified(width, u'0');
    default: // 'S'
        return padded(sequence, width);
    }
}

} // namespace

QString digitsOnly(const QString &text)
{
    QString digits;
    digits.reserve(text.size());
    for (QChar c : text) {
        // Compares with '0' to '9' directly, because QChar::isDigit would also accept digits of
        // other scripts.
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    }
    return digits;
}

QString separationLotLabel(const QDate &lotDate, const QString &productCode, qint64 sequence,
                           const QString &pattern)
{
    static const QString kFields = QStringLiteral("DMAPS");
    const QString format = pattern.isEmpty() ? QStringLiteral("DD/MM/AA-SS") : pattern;
    const QString productDigits = digitsOnly(productCode);
    QString label;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (!kFields.contains(c)) {
            label.append(c);
            ++i;
            continue;
        }
        // Takes the whole run of one letter, as its length is the field's width. With the default
        // pattern, 5 March 2024 and sequence 7 give "05/03/24-07".
        qsizetype end = i;
        while (end < format.size() && format.at(end) == c)
            ++end;
        label.append(field(c, end - i, lotDate, productDigits, sequence));
        i = end;
    }
    return label;
}

QString formatTraceability(const QString &code, const QString &mask)
{
    const QString digits = digitsOnly(code);
    // Equal counts also keep the index below within the digits. Mask "999.999-9" turns "12-34567"
    // into "123.456-7", dropping the code's own hyphen; a six-digit code would come back as it
    // was.
    if (mask.isEmpty() || mask.count(u'9') != digits.size())
        return code;
    QString formatted;
    formatted.reserve(mask.size());
    qsizetype next = 0;
    for (QChar c : mask)
        formatted.append(c == u'9' ? digits.at(next++) : c);
    return formatted;
}

} // namespace vorna::demo
