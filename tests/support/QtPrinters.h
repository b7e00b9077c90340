#pragma once
// Lets GoogleTest print Qt texts in failure messages instead of their bytes, and gives the rows
// of parameterised tests short descriptions and names (namespace readable below).

#include <QString>
#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList &list, std::ostream *os)
{
    *os << '{';
    for (qsizetype i = 0; i < list.size(); ++i)
        *os << (i ? ", \"" : "\"") << list[i].toStdString() << '"';
    *os << '}';
}

inline void PrintTo(const QVariant &value, std::ostream *os)
{
    *os << "QVariant(" << value.typeName() << ", " << value.toString().toStdString() << ')';
}

// A row of a parameterised table gets two texts:
// - a description, printed by the row's PrintTo: one short line that failure messages show
//   ("with GetParam() = ...") and --gtest_list_tests lists;
// - a name, given by the suite's name generator: the /NAME after the test's name, which is also
//   its CTest name. GoogleTest takes only letters, digits and underscores there, and refuses
//   (at discovery, so at build time) two rows of one table with the same name.
namespace readable {

// `text` on one line (line breaks and tabs written \n, \r, \t), cut to at most `max` characters
// with "..." at the end; never cuts a UTF-8 character in two.
inline std::string line(std::string_view text, std::size_t max = 60)
{
    std::string out;
    for (const char ch : text) {
        switch (ch) {
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: out += ch;
        }
    }
    if (out.size() > max) {
        std::size_t cut = max > 3 ? max - 3 : 0;
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80)
            --cut;
        out.resize(cut);
        out += "...";
    }
    return out;
}

// `text` as line() writes it, between double quotes, its own quotes and backslashes escaped.
inline std::string quoted(std::string_view text, std::size_t max = 60)
{
    std::string escaped;
    for (const char ch : text) {
        if (ch == '"' || ch == '\\')
            escaped += '\\';
        escaped += ch;
    }
    return '"' + line(escaped, max) + '"';
}

// A number as a person writes it: up to 15 significant digits, no exponent below 1e15.
inline std::string number(double value)
{
    return QString::number(value, 'g', 15).toStdString();
}

// A GoogleTest name made of the words of `text`: ASCII letters and digits stay, accented Latin
// letters lose their accent, a minus sign that starts a number is spelled "minus", and anything
// else separates words with one underscore. Longer than `max` characters, it is cut at a word's
// end where one is near; "empty" when no word is left.
inline std::string name(std::string_view text, std::size_t max = 48)
{
    // U+00C0..U+00FF without accents; '_' for the two that are not letters.
    constexpr std::string_view latin1 = "AAAAAAACEEEEIIIIDNOOOOO_OUUUUYTsaaaaaaaceeeeiiiidnooooo_ouuuuyty";
    const auto isDigit = [](char ch) { return ch >= '0' && ch <= '9'; };
    const auto isAlnum = [&](char ch) {
        return isDigit(ch) || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
    };
    std::string out;
    const auto add = [&out, &isAlnum](char ch) {
        if (isAlnum(ch))
            out += ch;
        else if (!out.empty() && out.back() != '_')
            out += '_';
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char ch = static_cast<unsigned char>(text[i]);
        const bool hasNext = i + 1 < text.size();
        if (ch == '-' && hasNext && isDigit(text[i + 1]) && (out.empty() || out.back() == '_')) {
            out += "minus";
        } else if (ch == 0xC3 && hasNext && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) {
            add(latin1[static_cast<unsigned char>(text[i + 1]) & 0x3F]);
            ++i;
        } else {
            add(static_cast<char>(ch));
        }
    }
    if (out.size() > max) {
        const std::size_t wordEnd = out.rfind('_', max);
        out.resize(wordEnd != std::string::npos && wordEnd >= max / 2 ? wordEnd : max);
    }
    while (!out.empty() && out.back() == '_')
        out.pop_back();
    return out.empty() ? "empty" : out;
}

// The name of a table's row that has no label: its index, then the words of `text`
// ("3_where_k_1"). The index keeps the names apart where two texts differ only in punctuation.
inline std::string numbered(std::size_t index, std::string_view text)
{
    return std::to_string(index) + '_' + name(text);
}

// Name generator for a table whose rows have no label: each row is named numbered() after the
// text in `field`, e.g. INSTANTIATE_TEST_SUITE_P(Table, Scan, values, readable::numberedBy(&ScanCase::sql)).
template <class Row>
auto numberedBy(const char *Row::*field)
{
    return [field](const ::testing::TestParamInfo<Row> &row) {
        return numbered(row.index, row.param.*field);
    };
}

} // namespace readable
