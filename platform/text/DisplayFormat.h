#pragma once
// Display formats of numbers ("#,0.000;-#,0.000": sections "positive;negative;zero" of
// '#', '0', ',' for thousands, '.' for the decimal point and literal text) and of date-times
// ("dd/mm/yyyy hh:nn": d, m, y, h, n, s, z runs, '/' and ':' as the date and time separators).
// Text in single or double quotes is literal in both. One scanner reads the syntax; the
// checks a layout runs and the formatting both work on what it read.

#include "platform/text/DateTime.h"
#include "platform/text/FormatSettings.h"

#include <QList>
#include <QString>

namespace vorna::text {

enum class FormatKind { None, Number, DateTime };

/// A display format read once: unquoted characters one by one, quoted text as one literal.
class DisplayFormat
{
public:
    struct Token
    {
        bool literal = false; // quoted text, printed as it stands
        QString text;         // the literal's text, or the one unquoted character
        QChar ch() const { return literal ? QChar() : text.at(0); }
    };

    explicit DisplayFormat(const QString &format);

    const QString &format() const { return m_format; }
    const QList<Token> &tokens() const { return m_tokens; }
    /// Number when it has a digit placeholder, DateTime otherwise; None when empty.
    FormatKind kind() const;
    /// Why the format cannot be used (mixed number and date placeholders, no placeholder,
    /// more than three sections, two decimal points in a section, an unclosed quote), or an
    /// empty text.
    QString problem() const;
    /// The tokens of each ';'-separated section (kept, as values are formatted by the
    /// thousand).
    const QList<QList<Token>> &sections() const { return m_sections; }

private:
    QString m_format;
    QList<Token> m_tokens;
    QList<QList<Token>> m_sections;
    bool m_unclosedQuote = false;
    bool m_digits = false;
    bool m_dates = false;
};

FormatKind formatKind(const QString &format);
QString formatProblem(const QString &format);

/// A number through a number format; the empty format gives floatToStr.
QString formatFloat(const DisplayFormat &format, double value, const FormatSettings &fs = standardFormats());
QString formatFloat(const QString &format, double value, const FormatSettings &fs = standardFormats());

/// A date-time through a date-time format.
QString formatDateTime(const DisplayFormat &format, Days value, const FormatSettings &fs = standardFormats());
QString formatDateTime(const QString &format, Days value, const FormatSettings &fs = standardFormats());

} // namespace vorna::text
