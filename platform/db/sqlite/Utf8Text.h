#pragma once
// The text a function writes for its result: UTF-8 built in place (on the stack up to the
// inline size, which every usual format model fits), handed to SQLite as it is, so that
// formatting a row allocates nothing.

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QVarLengthArray>

#include <charconv>
#include <string_view>

namespace vorna::db::sqlite {

class Utf8Text
{
public:
    void append(char c) { m_bytes.append(c); }
    void append(std::string_view s) { m_bytes.append(s.data(), qsizetype(s.size())); }
    void append(const QByteArray &s) { m_bytes.append(s.constData(), s.size()); }
    void append(const QString &s) { append(s.toUtf8()); }
    void append(const Utf8Text &s) { m_bytes.append(s.data(), s.size()); }

    void append(QChar c)
    {
        if (c.unicode() < 0x80)
            append(char(c.unicode()));
        else
            append(QString(c));
    }

    void appendRepeated(char c, qsizetype n)
    {
        for (qsizetype i = 0; i < n; ++i)
            m_bytes.append(c);
    }

    /// The number in decimal, with '0's in front of it (after a '-', as text padding does
    /// not know signs: -5 in 4 is "00-5") up to width characters.
    void appendPadded(qint64 value, int width)
    {
        char digits[24];
        const auto r = std::to_chars(digits, digits + sizeof digits, value);
        appendRepeated('0', width - (r.ptr - digits));
        m_bytes.append(digits, r.ptr - digits);
    }

    void appendNumber(qint64 value) { appendPadded(value, 0); }

    /// Drops blanks at both ends (the padding a fill-mode model leaves out).
    void trimBlanks()
    {
        qsizetype from = 0;
        qsizetype to = m_bytes.size();
        while (from < to && m_bytes[from] == ' ')
            ++from;
        while (to > from && m_bytes[to - 1] == ' ')
            --to;
        m_bytes.remove(to, m_bytes.size() - to);
        m_bytes.remove(0, from);
    }

    /// How many blanks the text starts with (a floating sign goes after them).
    qsizetype leadingBlanks() const
    {
        qsizetype k = 0;
        while (k < m_bytes.size() && m_bytes[k] == ' ')
            ++k;
        return k;
    }

    const char *data() const { return m_bytes.constData(); }
    qsizetype size() const { return m_bytes.size(); }
    bool isEmpty() const { return m_bytes.isEmpty(); }
    std::string_view view() const { return {data(), size_t(size())}; }
    QString toString() const { return QString::fromUtf8(data(), size()); }

private:
    QVarLengthArray<char, 128> m_bytes;
};

} // namespace vorna::db::sqlite
