/*
 * Character functions on text that count positions and lengths in code points. Most convert the
 * QString to UTF-32, work on indexes there and convert back, so a character outside the basic
 * plane counts once although QString stores it as two units. Positions come in and go out 1-based,
 * with 0 for no match, while the code inside is 0-based. LIKE first compiles its pattern to steps
 * and then matches them. No state is kept between calls.
 */
#include "platform/db/sqlite/OracleText.h"

#include "platform/db/sqlite/OracleError.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vorna::db::sqlite::oratext {

namespace {

std::u32string codePoints(const QString &s)
{
    return s.toStdU32String();
}

QString fromCodePoints(const std::u32string &s)
{
    return QString::fromStdU32String(s);
}

// One element of a compiled LIKE pattern.
struct LikeStep
{
    enum Kind { Literal, One, Any } kind;
    char32_t c = 0;
};

// Turns the pattern into steps, so the matcher needs no knowledge of escapes. With escape '!',
// "a!%_" becomes the literal 'a', the literal '%' and One.
std::vector<LikeStep> compileLike(const std::u32string &pattern, std::optional<char32_t> escape)
{
    std::vector<LikeStep> steps;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char32_t c = pattern[i];
        if (escape && c == *escape) {
            // The escape character may stand only before '%', '_' or itself; at the end of the
            // pattern it has nothing to escape and fails as well.
            if (i + 1 == pattern.size()
                || (pattern[i + 1] != U'%' && pattern[i + 1] != U'_' && pattern[i + 1] != *escape))
                throw OracleError("ORA-01424: missing or illegal character following the "
                                  "escape character");
            steps.push_back({LikeStep::Literal, pattern[++i]});
        } else if (c == U'%') {
            // A run of '%' matches the same as one, so it is kept as a single step.
            if (steps.empty() || steps.back().kind != LikeStep::Any)
                steps.push_back({LikeStep::Any});
        } else {
            steps.push_back({c == U'_' ? LikeStep::One : LikeStep::Literal, c});
        }
    }
    return steps;
}

// How many leading characters fit in bytes of UTF-8.
size_t fittingCharacters(const std::u32string &s, qint64 bytes)
{
    size_t n = 0;
    for (; n < s.size(); ++n) {
        const char32_t c = s[n];
        // UTF-8 length of the code point. With 4 bytes for "é€", 'é' leaves 2 and '€' needs 3, so
        // one character fits and none is split.
        bytes -= c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        if (bytes < 0)
            break;
    }
    return n;
}

} // namespace

qint64 length(const QString &s)
{
    return qint64(codePoints(s).size());
}

QString substr(const QString &s, qint64 position, std::optional<qint64> length)
{
    const std::u32string cps = codePoints(s);
    const auto size = qint64(cps.size());
    if (length && *length < 1)
        return {};
    // Position 0 counts as 1, and a negative one counts from the end: -2 in "abcde" gives 5 - 2 +
    // 1 = 4, so the result starts at 'd'.
    const qint64 start = position > 0 ? position : position == 0 ? 1 : size + position + 1;
    if (start < 1 || start > size)
        return {};
    const qint64 count = length ? std::min(*length, size - start + 1) : size - start + 1;
    return fromCodePoints(cps.substr(size_t(start - 1), size_t(count)));
}

QString pad(const QString &s, qint64 length, const QString &fill, bool left)
{
    if (length < 1)
        return {};
    // A character takes a byte at least: no longer result fits, so none is built.
    length = std::min(length, kMaxTextBytes);
    const std::u32string cps = codePoints(s);
    std::u32string out;
    if (qint64(cps.size()) >= length) {
        out = cps.substr(0, size_t(length));
    } else {
        const std::u32string filler = codePoints(fill);
        // Only reached when padding is needed; an empty filler would otherwise make the modulo
        // below divide by zero.
        if (filler.empty())
            return {};
        const size_t needed = size_t(length) - cps.size();
        out.reserve(size_t(length));
        if (!left)
            out = cps;
        // The filler repeats from its first character and may stop midway: "7" padded left to 4
        // with "ab" becomes "aba7".
        for (size_t i = 0; i < needed; ++i)
            out += filler[i % filler.size()];
        if (left)
            out += cps;
    }
    // The limit in bytes can be reached before the length in characters, and the cut then takes
    // characters off the end, also when padding on the left.
    return fromCodePoints(out.substr(0, fittingCharacters(out, kMaxTextBytes)));
}

qint64 instr(const QString &s, const QString &part, qint64 position, qint64 occurrence)
{
    const std::u32string hay = codePoints(s);
    const std::u32string needle = codePoints(part);
    const auto size = qint64(hay.size());
    if (position == 0 || needle.empty() || qint64(needle.size()) > size)
        return 0;
    qint64 found = 0;
    if (position > 0) {
        for (size_t at = size_t(position - 1); at < hay.size(); ++at) {
            at = hay.find(needle, at);
            if (at == std::u32string::npos)
                return 0;
            // The search resumes one character after a match's start, so matches may overlap: the
            // second "aa" in "aaa" is at 2.
            if (++found == occurrence)
                return qint64(at) + 1;
        }
        return 0;
    }
    // Backward: a match may start at most at the position counted from the end.
    qint64 from = std::min(size + position, size - qint64(needle.size()));
    // Each rfind returns the nearest match starting at or before from; setting from to it and
    // stepping down one moves on to the next match to the left.
    for (; from >= 0; --from) {
        const auto at = hay.rfind(needle, size_t(from));
        if (at == std::u32string::npos)
            return 0;
        if (++found == occurrence)
            return qint64(at) + 1;
        from = qint64(at);
    }
    return 0;
}

QString trim(const QString &s, const QString &set, bool leading, bool trailing)
{
    const std::u32string cps = codePoints(s);
    const std::u32string chars = codePoints(set);
    // The set is a list of single characters, not a string to match whole: "xy" strips "yxx"
    // entirely.
    const auto in = [&](char32_t c) { return chars.find(c) != std::u32string::npos; };
    size_t from = 0;
    size_t to = cps.size();
    while (leading && from < to && in(cps[from]))
        ++from;
    while (trailing && to > from && in(cps[to - 1]))
        --to;
    return fromCodePoints(cps.substr(from, to - from));
}

QString initCap(const QString &s)
{
    QString out;
    out.reserve(s.size());
    bool inWord = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        // Handle surrogate pairs as one character.
        const bool pair = s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate();
        const QString c = s.mid(i, pair ? 2 : 1);
        // Letters and digits continue a word, anything else ends it, so "o'neil 2nd" becomes
        // "O'Neil 2nd".
        const char32_t cp = pair ? QChar::surrogateToUcs4(s[i], s[i + 1]) : s[i].unicode();
        const bool alnum = QChar::isLetterOrNumber(cp);
        out += alnum && !inWord ? c.toUpper() : c.toLower();
        inWord = alnum;
        i += pair ? 1 : 0;
    }
    return out;
}

bool like(const QString &s, const QString &pattern, std::optional<char32_t> escape)
{
    // Compiled before any matching, so an illegal escape throws even when the text is empty.
    const std::vector<LikeStep> steps = compileLike(codePoints(pattern), escape);
    const std::u32string str = codePoints(s);
    // Greedy match with one backtrack point: the last '%' seen.
    size_t si = 0;
    size_t pi = 0;
    size_t starStep = std::string::npos;
    size_t starStr = 0;
    while (si < str.size()) {
        if (pi < steps.size() && steps[pi].kind == LikeStep::Any) {
            // The '%' first matches nothing; its step and the text position are kept for a retry.
            starStep = pi++;
            starStr = si;
        } else if (pi < steps.size()
                   && (steps[pi].kind == LikeStep::One || steps[pi].c == str[si])) {
            ++pi;
            ++si;
        } else if (starStep != std::string::npos) {
            // On a mismatch the last '%' takes one more character and matching restarts after it.
            // For "%ab" on "aab", 'b' fails at the second 'a', and the retry from there succeeds.
            // Earlier '%' need no retry, as the later one can absorb whatever they would.
            pi = starStep + 1;
            si = ++starStr;
        } else {
            return false;
        }
    }
    // The text is used up, so only a '%' can still match; any other step left over means no match.
    while (pi < steps.size() && steps[pi].kind == LikeStep::Any)
        ++pi;
    return pi == steps.size();
}

} // namespace vorna::db::sqlite::oratext
