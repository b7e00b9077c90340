/*
 * Completes a finished PDF by appending to it: the bytes already there are not changed.
 * appendPdfUpdate() reads the file through a PdfFile, which follows the cross-reference tables
 * back from the end and finds objects by number, with Lexer turning their text into Values. It
 * then collects the new objects in an Update: the information dictionary, the outline items and,
 * when there is an outline, a new catalog pointing to it. Update adds a cross-reference table and
 * a trailer linked to the old one, and the result goes to the file in one write after the last
 * read.
 */
#include "platform/report/PdfUpdate.h"

#include "platform/report/ReportError.h"

#include <QIODevice>
#include <QSet>

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <utility>

namespace vorna::report {

namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;
// Page trees and the values of their objects nest a few levels; deeper is a damaged file.
constexpr int kMaxTreeDepth = 32;

[[noreturn]] void unreadable(const QString &why)
{
    throw ReportError(QStringLiteral("O arquivo PDF não pode ser completado: %1").arg(why));
}

// A value of a PDF object, as far as the update reads one: dictionaries, arrays and
// references are taken apart, anything else is kept as its text (raw holds every value's text
// as written, so entries are copied unchanged).
struct Value
{
    enum class Type { Dictionary, Array, Reference, Name, Number, Other };
    Type type = Type::Other;
    QByteArray raw;
    int object = 0; // a reference's object number
    // A dictionary's entries: a named struct rather than a pair of a type still incomplete
    // here, which not every standard library accepts.
    struct Entry;
    std::vector<Entry> entries; // keys without the slash
    std::vector<Value> items;   // an array's

    // Null when the key is absent or the value is no dictionary. The pointer leads into entries,
    // so it lasts as long as this value is neither changed nor destroyed.
    const Value *get(const char *key) const;
};

struct Value::Entry
{
    QByteArray key;
    Value value;
};

const Value *Value::get(const char *key) const
{
    for (const Entry &entry : entries) {
        if (entry.key == key)
            return &entry.value;
    }
    return nullptr;
}

bool isWhite(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

bool isDelimiter(char c)
{
    // strchr also finds the string's closing zero, so a zero byte has to be ruled out; it counts
    // as white space.
    return std::strchr("()<>[]{}/%", c) != nullptr && c != '\0';
}

// Reads PDF values from a piece of the file.
class Lexer
{
public:
    explicit Lexer(QByteArray text)
        : m_text(std::move(text))
    {
    }

    void skipWhite()
    {
        while (m_at < m_text.size()) {
            if (m_text[m_at] == '%') {
                while (m_at < m_text.size() && m_text[m_at] != '\n' && m_text[m_at] != '\r')
                    ++m_at;
            } else if (isWhite(m_text[m_at])) {
                ++m_at;
            } else {
                return;
            }
        }
    }

    /// A keyword or number: the characters up to the next white space or delimiter.
    QByteArray token()
    {
        skipWhite();
        const qsizetype start = m_at;
        // Stops without taking the delimiter: "obj<<" gives "obj". At a delimiter or at the end of
        // the text the token is empty.
        while (m_at < m_text.size() && !isWhite(m_text[m_at]) && !isDelimiter(m_text[m_at]))
            ++m_at;
        return m_text.mid(start, m_at - start);
    }

    void expect(const char *keyword)
    {
        if (token() != keyword)
            unreadable(QStringLiteral("'%1' esperado no byte %2 do trecho lido").arg(QLatin1String(keyword)).arg(m_at));
    }

    Value value(int depth = 0)
    {
        if (depth > kMaxTreeDepth)
            unreadable(QStringLiteral("valores aninhados em profundidade demais"));
        skipWhite();
        if (m_at >= m_text.size())
            unreadable(QStringLiteral("um valor termina antes do tempo"));
        const qsizetype start = m_at;
        Value v;
        const char c = m_text[m_at];
        // Tested before the single '<' below, which opens a hexadecimal string.
        if (m_text.mid(m_at, 2) == "<<") {
            m_at += 2;
            v.type = Value::Type::Dictionary;
            // At the end of the text there is no ">>" to stop at, but value() then throws, so the
            // loop ends.
            for (skipWhite(); m_text.mid(m_at, 2) != ">>"; skipWhite()) {
                const Value key = value(depth + 1);
                if (key.type != Value::Type::Name)
                    unreadable(QStringLiteral("uma chave de dicionário não é um nome"));
                v.entries.push_back({key.raw.mid(1), value(depth + 1)});
            }
            m_at += 2;
        } else if (c == '[') {
            ++m_at;
            v.type = Value::Type::Array;
            for (skipWhite(); m_at < m_text.size() && m_text[m_at] != ']'; skipWhite())
                v.items.push_back(value(depth + 1));
            ++m_at;
        } else if (c == '(') {
            skipLiteralString();
        } else if (c == '<') {
            m_at = m_text.indexOf('>', m_at);
            if (m_at < 0)
                unreadable(QStringLiteral("um texto termina antes do tempo"));
            ++m_at;
        } else if (c == '/') {
            ++m_at;
            token();
            v.type = Value::Type::Name;
        } else if (isDelimiter(c)) {
            unreadable(QStringLiteral("'%1' inesperado").arg(QLatin1Char(c)));
        } else {
            number(v);
        }
        if (m_at > m_text.size())
            unreadable(QStringLiteral("um valor termina antes do tempo"));
        v.raw = m_text.mid(start, m_at - start);
        return v;
    }

private:
    void skipLiteralString()
    {
        // Parentheses may nest without escapes: in "(a(b)c)" the count goes 1, 2, 1, 0 and the
        // string ends at the last. A backslash skips the character after it, so an escaped
        // parenthesis does not count. An unclosed string leaves m_at past the end, which value()
        // reports.
        int open = 0;
        for (; m_at < m_text.size(); ++m_at) {
            const char c = m_text[m_at];
            if (c == '\\')
                ++m_at;
            else if (c == '(')
                ++open;
            else if (c == ')' && --open == 0)
                break;
        }
        ++m_at;
    }

    // A number, a reference ("12 0 R") or a keyword such as true or null.
    void number(Value &v)
    {
        bool numeric = false;
        bool integer = false;
        const QByteArray first = token();
        first.toDouble(&numeric);
        const int object = first.toInt(&integer);
        v.type = numeric ? Value::Type::Number : Value::Type::Other;
        if (!integer)
            return;
        // Two tokens more are needed to tell a reference from a number. In "[0 0 595 842]" the
        // first 0 is followed by 0 and 595, not by R, so the position goes back here and the
        // second 0 is read as its own value.
        const qsizetype after = m_at;
        bool generation = false;
        token().toInt(&generation);
        if (generation && token() == "R") {
            v.type = Value::Type::Reference;
            v.object = object;
            return;
        }
        m_at = after;
    }

    QByteArray m_text;
    qsizetype m_at = 0;
};

QByteArray readAt(QIODevice &file, qint64 offset, qint64 length)
{
    if (!file.seek(offset))
        unreadable(QStringLiteral("não foi possível ir ao byte %1: %2").arg(offset).arg(file.errorString()));
    return file.read(length);
}

// Where the file's objects are, and the newest trailer.
struct CrossReference
{
    qint64 start = 0; // of the newest section
    std::map<int, qint64> offsets;
    Value trailer;
};

CrossReference readCrossReference(QIODevice &file)
{
    CrossReference xref;
    const qint64 size = file.size();
    const QByteArray tail = readAt(file, std::max<qint64>(0, size - 1024), 1024);
    const qsizetype at = tail.lastIndexOf("startxref");
    if (at < 0)
        unreadable(QStringLiteral("não há startxref no fim"));
    Lexer end(tail.mid(at));
    end.expect("startxref");
    bool ok = false;
    xref.start = end.token().toLongLong(&ok);
    if (!ok)
        unreadable(QStringLiteral("startxref não dá a posição"));
    // Sections already read, so that a /Prev that leads back to one ends in an error and not in an
    // endless loop.
    QSet<qint64> read;
    for (std::optional<qint64> section = xref.start; section; ) {
        if (*section < 0 || *section >= size || read.contains(*section))
            unreadable(QStringLiteral("uma seção de referências cruzadas no byte %1").arg(*section));
        read.insert(*section);
        Lexer in(readAt(file, *section, size - *section));
        if (in.token() != "xref")
            unreadable(QStringLiteral("as referências cruzadas não são uma tabela"));
        // A table cut short ends here too: token() gives an empty word, which is no number, and
        // the header check throws.
        for (QByteArray word = in.token(); word != "trailer"; word = in.token()) {
            bool first = false;
            bool counted = false;
            const int number = word.toInt(&first);
            const int count = in.token().toInt(&counted);
            if (!first || !counted || count < 0)
                unreadable(QStringLiteral("uma subseção de referências cruzadas não tem cabeçalho"));
            // A subsection headed "3 2" describes objects 3 and 4. Entries not in use are read as
            // well, to stay in step with the table.
            for (int i = 0; i < count; ++i) {
                const qint64 offset = in.token().toLongLong();
                in.token(); // generation
                if (in.token() == "n")
                    xref.offsets.try_emplace(number + i, offset); // newer sections come first
            }
        }
        Value trailer = in.value();
        if (trailer.type != Value::Type::Dictionary)
            unreadable(QStringLiteral("o trailer não é um dicionário"));
        const Value *previous = trailer.get("Prev");
        section = previous ? std::optional<qint64>(previous->raw.toLongLong()) : std::nullopt;
        // The first section read is the newest, so its trailer is kept and the older trailers
        // serve just for their /Prev.
        if (xref.trailer.entries.empty())
            xref.trailer = std::move(trailer);
    }
    return xref;
}

class PdfFile
{
public:
    explicit PdfFile(QIODevice &file)
        : m_file(file)
        , m_xref(readCrossReference(file))
    {
    }

    const Value &trailer() const { return m_xref.trailer; }
    qint64 crossReferenceStart() const { return m_xref.start; }

    int referenceIn(const Value &dictionary, const char *key) const
    {
        const Value *v = dictionary.get(key);
        if (!v || v->type != Value::Type::Reference)
            unreadable(QStringLiteral("não há a referência /%1").arg(QLatin1String(key)));
        return v->object;
    }

    Value object(int number) const
    {
        const auto found = m_xref.offsets.find(number);
        if (found == m_xref.offsets.end())
            unreadable(QStringLiteral("o objeto %1 não está em uso").arg(number));
        // The objects read are small dictionaries: a few kilobytes hold them.
        for (qint64 length = 4096;; length *= 4) {
            // The piece grows from 4096 to 16384 bytes and on until it holds endobj; one shorter
            // than asked has reached the file's end, so asking for more would bring nothing.
            const QByteArray text = readAt(m_file, found->second, length);
            if (!text.contains("endobj") && text.size() == length)
                continue;
            Lexer in(text);
            if (in.token().toInt() != number)
                unreadable(QStringLiteral("o objeto %1 não está onde as referências cruzadas indicam").arg(number));
            in.token();
            in.expect("obj");
            return in.value();
        }
    }

    struct PageRef
    {
        int object;
        double topPt; // the upper edge of the page's media box
    };

    /// The pages in order, from the page tree of the catalog.
    std::vector<PageRef> pages(const Value &catalog) const
    {
        std::vector<PageRef> pages;
        QSet<int> seen;
        addPages(referenceIn(catalog, "Pages"), 0.0, 0, seen, pages);
        return pages;
    }

private:
    void addPages(int number, double topPt, int depth, QSet<int> &seen, std::vector<PageRef> &pages) const
    {
        if (depth > kMaxTreeDepth || seen.contains(number))
            unreadable(QStringLiteral("a árvore de páginas tem um ciclo"));
        seen.insert(number);
        const Value node = object(number);
        // Media boxes are inherited: topPt is this call's own copy, so a box found here holds for
        // the kids below and not for the node's siblings. From [0 0 595 842] the last number, 842,
        // is taken.
        if (const Value *box = node.get("MediaBox"); box && box->items.size() == 4)
            topPt = box->items[3].raw.toDouble();
        // Nodes without /Kids are pages. The kids are walked in order, so the list's first element
        // is page 1.
        if (!node.get("Kids")) {
            pages.push_back({number, topPt});
            return;
        }
        for (const Value &kid : node.get("Kids")->items) {
            if (kid.type != Value::Type::Reference)
                unreadable(QStringLiteral("uma página da árvore não é uma referência"));
            addPages(kid.object, topPt, depth + 1, seen, pages);
        }
    }

    QIODevice &m_file;
    CrossReference m_xref;
};

QByteArray ref(int object)
{
    return QByteArray::number(object) + " 0 R";
}

// The objects of the update, numbered on from the file's own and written one after another.
class Update
{
public:
    explicit Update(int firstNumber)
        : m_next(firstNumber)
        , m_first(firstNumber)
    {
    }

    // Gives a number before its object exists, so that others can refer to it. Each number given
    // out must be written before finish(), whose table has a line for each of them.
    int reserve() { return m_next++; }

    void write(int number, const QByteArray &body)
    {
        const size_t index = size_t(number - m_first);
        // Objects may be written out of number order: with the first number 20, object 22 goes to
        // index 2 and the places before it are filled in by their own writes.
        m_offsets.resize(std::max(m_offsets.size(), index + 1));
        m_offsets[index] = m_text.size();
        m_text += QByteArray::number(number) + " 0 obj\n" + body + "\nendobj\n";
    }

    /// The update's bytes, to follow the file's first `start` bytes.
    QByteArray finish(qint64 start, const QByteArray &trailerEntries)
    {
        // The table begins right after the objects: with start 5000 and 800 bytes of them, at byte
        // 5800.
        const qint64 xref = start + m_text.size();
        m_text += "xref\n" + QByteArray::number(m_first) + ' ' + QByteArray::number(m_next - m_first) + '\n';
        // Offsets in m_text become offsets in the file by adding start. The format wants 20 bytes
        // a line: ten digits, five for the generation, the letter and the separators, so the blank
        // before the line break must stay.
        for (qint64 offset : m_offsets)
            m_text += QByteArray::number(start + offset).rightJustified(10, '0') + " 00000 n \n";
        m_text += "trailer\n<<\n/Size " + QByteArray::number(m_next) + '\n' + trailerEntries + ">>\nstartxref\n"
                  + QByteArray::number(xref) + "\n%%EOF\n";
        return m_text;
    }

private:
    int m_next;
    int m_first;
    std::vector<qint64> m_offsets; // in m_text, by number from m_first
    QByteArray m_text;
};

// The entries of a dictionary as written, but for those about to be replaced.
QByteArray entriesBut(const Value *dictionary, std::initializer_list<const char *> replaced)
{
    QByteArray out;
    if (!dictionary || dictionary->type != Value::Type::Dictionary)
        return out;
    for (const Value::Entry &entry : dictionary->entries) {
        if (std::none_of(replaced.begin(), replaced.end(), [&entry](const char *r) { return entry.key == r; }))
            out += '/' + entry.key + ' ' + entry.value.raw + '\n';
    }
    return out;
}

QByteArray infoDictionary(const Value *old, const DocumentInfo &info)
{
    const std::pair<const char *, QString> fields[] = {
        {"Title", info.title}, {"Author", info.author}, {"Subject", info.subject}, {"Creator", info.creator}};
    QByteArray body = "<<\n";
    for (const auto &[key, text] : fields) {
        // A new text wins, an empty one leaves the file's old entry in place, and without either
        // the key is left out.
        if (!text.isEmpty())
            body += '/' + QByteArray(key) + ' ' + pdfTextString(text) + '\n';
        else if (const Value *kept = old ? old->get(key) : nullptr)
            body += '/' + QByteArray(key) + ' ' + kept->raw + '\n';
    }
    body += entriesBut(old, {"Title", "Author", "Subject", "Creator"});
    return body + ">>";
}

// The outline's items as a tree: each entry under the last one before it of a lower level.
struct OutlineItem
{
    // Points into the caller's outline, as page does into its list of pages; both must outlive the
    // items and keep their size.
    const OutlineEntry *entry;
    const PdfFile::PageRef *page;
    int parent = -1; // index, or -1 for the outline's root
    int prev = -1;
    int next = -1;
    int first = -1;
    int last = -1;
    int descendants = 0;
};

std::vector<OutlineItem> outlineTree(const std::vector<OutlineEntry> &outline, const std::vector<PdfFile::PageRef> &pages,
                                     int &rootFirst, int &rootLast)
{
    std::vector<OutlineItem> items;
    std::vector<int> path; // the last item of each level above
    for (const OutlineEntry &entry : outline) {
        // An entry for a page the file lacks is dropped, and those after it are placed as if it
        // had not been there.
        if (entry.page < 1 || entry.page > int(pages.size()))
            continue;
        // Cuts the path to the ancestors of this entry. For levels 0, 1, 1, 0 the path holds 0, 1,
        // 1 and 0 items here, so the second and third entries go under the first, and the fourth
        // under the root.
        path.resize(std::min(path.size(), size_t(std::max(0, entry.level))));
        const int index = int(items.size());
        OutlineItem item{&entry, &pages[size_t(entry.page - 1)]};
        item.parent = path.empty() ? -1 : path.back();
        // These may refer to an element of items, so they must be used up before the push_back()
        // below, which can move the elements.
        int &first = item.parent < 0 ? rootFirst : items[size_t(item.parent)].first;
        int &last = item.parent < 0 ? rootLast : items[size_t(item.parent)].last;
        if (last >= 0) {
            items[size_t(last)].next = index;
            item.prev = last;
        } else {
            first = index;
        }
        last = index;
        // Counts through to the outermost ancestor, since an open item's /Count covers the
        // descendants at all levels.
        for (int up = item.parent; up >= 0; up = items[size_t(up)].parent)
            ++items[size_t(up)].descendants;
        items.push_back(item);
        path.push_back(index);
    }
    return items;
}

QByteArray decimal(double value)
{
    return QByteArray::number(value, 'f', 2);
}

// Writes the outline's root and items; returns the root's number, or 0 when no entry is left.
int writeOutline(Update &update, const std::vector<OutlineEntry> &outline, const std::vector<PdfFile::PageRef> &pages)
{
    int rootFirst = -1;
    int rootLast = -1;
    const std::vector<OutlineItem> items = outlineTree(outline, pages, rootFirst, rootLast);
    if (items.empty())
        return 0;
    // The numbers are given out before anything is written, because the root and the items refer
    // to items that come later.
    const int root = update.reserve();
    std::vector<int> numbers;
    for (size_t i = 0; i < items.size(); ++i)
        numbers.push_back(update.reserve());
    const auto link = [&numbers](const char *key, int index) {
        return index < 0 ? QByteArray() : '/' + QByteArray(key) + ' ' + ref(numbers[size_t(index)]) + '\n';
    };
    update.write(root, "<<\n/Type /Outlines\n" + link("First", rootFirst) + link("Last", rootLast) + "/Count "
                           + QByteArray::number(items.size()) + "\n>>");
    for (size_t i = 0; i < items.size(); ++i) {
        const OutlineItem &item = items[i];
        // PDF measures upwards from the bottom: 20 mm below the top of an A4 page is 841.89 -
        // 56.69 = 785.20 pt.
        const double top = item.page->topPt - item.entry->topMm * kPointsPerMm;
        QByteArray body = "<<\n/Title " + pdfTextString(item.entry->title) + '\n';
        body += "/Parent " + (item.parent < 0 ? ref(root) : ref(numbers[size_t(item.parent)])) + '\n';
        body += link("Prev", item.prev) + link("Next", item.next) + link("First", item.first) + link("Last", item.last);
        if (item.descendants > 0)
            body += "/Count " + QByteArray::number(item.descendants) + '\n';
        // The nulls leave the reader's horizontal position and zoom as they are.
        body += "/Dest [" + ref(item.page->object) + " /XYZ null " + decimal(top) + " null]\n>>";
        update.write(numbers[i], body);
    }
    return root;
}

} // namespace

QByteArray pdfTextString(const QString &text)
{
    const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; });
    if (!ascii) {
        // The byte order mark tells the reader the text is UTF-16, high byte first. An "é" becomes
        // <FEFF00E9>; hexadecimal digits need no escapes.
        QByteArray utf16 = "\xfe\xff";
        for (QChar c : text) {
            utf16 += char(c.unicode() >> 8);
            utf16 += char(c.unicode() & 0xff);
        }
        return '<' + utf16.toHex().toUpper() + '>';
    }
    QByteArray literal = "(";
    for (QChar c : text) {
        // These three would otherwise nest, end the string early or start an escape.
        if (c == u'(' || c == u')' || c == u'\\')
            literal += '\\';
        literal += char(c.unicode());
    }
    return literal + ')';
}

void appendPdfUpdate(QIODevice &file, const DocumentInfo &info, const std::vector<OutlineEntry> &outline)
{
    const PdfFile pdf(file);
    const Value &trailer = pdf.trailer();
    const Value *size = trailer.get("Size");
    if (!size || size->type != Value::Type::Number)
        unreadable(QStringLiteral("o trailer não tem /Size"));
    const int rootNumber = pdf.referenceIn(trailer, "Root");
    const Value catalog = pdf.object(rootNumber);
    std::optional<Value> oldInfo;
    if (const Value *infoRef = trailer.get("Info"); infoRef && infoRef->type == Value::Type::Reference)
        oldInfo = pdf.object(infoRef->object);

    // /Size is the first number the file does not use, so the new objects start there and replace
    // none.
    Update update(size->raw.toInt());
    const int infoNumber = update.reserve();
    update.write(infoNumber, infoDictionary(oldInfo ? &*oldInfo : nullptr, info));
    int root = rootNumber;
    if (const int outlines = writeOutline(update, outline, pdf.pages(catalog))) {
        // The bookmarks show when the file opens.
        root = update.reserve();
        // A copy of the catalog under a new number, which the trailer then names as /Root; its
        // other entries, the page tree among them, go over as written.
        update.write(root, "<<\n" + entriesBut(&catalog, {"Outlines", "PageMode"}) + "/Outlines " + ref(outlines)
                               + "\n/PageMode /UseOutlines\n>>");
    }
    // /Prev leads to the section that was newest before, so the objects of the old file are still
    // found.
    QByteArray entries = "/Root " + ref(root) + "\n/Info " + ref(infoNumber) + "\n/Prev "
                         + QByteArray::number(pdf.crossReferenceStart()) + '\n';
    if (const Value *id = trailer.get("ID"))
        entries += "/ID " + id->raw + '\n';

    const qint64 end = file.size();
    // The update must start on a line of its own. If a newline is added, start moves by one with
    // it, or the offsets would be one byte short.
    const QByteArray separator = readAt(file, end - 1, 1) == "\n" ? QByteArray() : QByteArray("\n");
    const QByteArray text = separator + update.finish(end + separator.size(), entries);
    if (!file.seek(end) || file.write(text) != text.size())
        throw ReportError(QStringLiteral("Não foi possível completar o arquivo PDF: %1").arg(file.errorString()));
}

} // namespace vorna::report
