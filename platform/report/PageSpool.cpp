/*
 * Stores pages one after another in a temporary file and rebuilds them on request. addPage() packs
 * a page into m_block, appends the block at m_end and notes its offset; read() seeks to one
 * offset, and replay() runs through the blocks from the start and then empties the file. Fonts,
 * images and source names go into tables in memory, and the blocks hold just their indexes, so a
 * block can be decoded by the spool that wrote it and no other. The methods share m_block and the
 * file's position and take no lock, so calls must not overlap.
 */
#include "platform/report/PageSpool.h"

#include "platform/files/SystemReason.h"
#include "platform/report/ReportError.h"

#include <QDir>

#include <cerrno>
#include <cstring>
#include <type_traits>

namespace vorna::report {

namespace {

template <class... Ts>
struct Overloaded : Ts...
{
    using Ts::operator()...;
};
// Not every compiler deduces an aggregate's arguments yet.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// Values go to the file as their bytes: the file is read back by this same process.
template <class T>
void put(QByteArray &out, const T &value)
{
    // Keeps out types such as QImage, whose bytes are pointers to shared data and would not bring
    // the value back.
    static_assert(std::is_trivially_copyable_v<T>);
    out.append(reinterpret_cast<const char *>(&value), qsizetype(sizeof value));
}

// The length in UTF-16 units goes first, so that text() knows how much to take: "abc" fills 4 + 6
// = 10 bytes.
void put(QByteArray &out, const QString &text)
{
    put(out, qint32(text.size()));
    out.append(reinterpret_cast<const char *>(text.constData()), text.size() * qsizetype(sizeof(QChar)));
}

template <class... Ts>
void putAll(QByteArray &out, const Ts &...values)
{
    (put(out, values), ...);
}

// The errno of the call that just failed (each sequence of calls starts from errno 0); a
// read that found the file's end sets none.
QString reasonNow(const QFileDevice &file)
{
    if (const int error = errno; error != 0)
        return files::systemReason(error);
    return file.error() == QFileDevice::NoError ? QStringLiteral("O arquivo termina antes do tempo") : file.errorString();
}

} // namespace

struct PageSpool::Reader
{
    const char *at;
    const char *end;

    template <class T>
    T get()
    {
        static_assert(std::is_trivially_copyable_v<T>);
        T value;
        take(&value, sizeof value);
        return value;
    }

    QString text()
    {
        QString value(get<qint32>(), Qt::Uninitialized);
        take(value.data(), size_t(value.size()) * sizeof(QChar));
        return value;
    }

    void take(void *to, size_t bytes)
    {
        // The check comes before the copy, so a block cut short throws instead of reading past its
        // end.
        if (size_t(end - at) < bytes)
            throw ReportError(QStringLiteral("Uma página guardada no arquivo temporário termina antes do tempo"));
        std::memcpy(to, at, bytes);
        at += bytes;
    }
};

PageSpool::PageSpool()
    : m_file(QDir::tempPath() + QStringLiteral("/report-pages-XXXXXX"))
{
    errno = 0;
    if (!m_file.open())
        throw ReportError(QStringLiteral("Não foi possível guardar as páginas do relatório num arquivo temporário: %1")
                              .arg(reasonNow(m_file)));
}

PageSpool::~PageSpool() = default;

void PageSpool::addPage(Page &&page)
{
    m_block.clear();
    // The block's size first, once known.
    putAll(m_block, quint32(0), page.sizeMm, qint32(page.absoluteNumber), quint32(page.items.size()));
    for (const PageItem &item : page.items)
        write(item);
    // The size counts its own four bytes and replaces the zero put in first. A page without items
    // gives 4 + 16 + 4 + 4 = 28.
    const quint32 size = quint32(m_block.size());
    std::memcpy(m_block.data(), &size, sizeof size);
    // Reading a page moves the file's position; pages are written at the end.
    errno = 0;
    if (m_file.pos() != m_end && !m_file.seek(m_end))
        fail("write");
    if (m_file.write(m_block) != m_block.size())
        fail("write");
    // Noted after the whole block is written: a failed write leaves the page uncounted and m_end
    // where it was, so the next page starts at the same place.
    m_offsets.push_back(m_end);
    m_end += m_block.size();
}

void PageSpool::write(const PageItem &item)
{
    // read() picks the item's type by this byte, and takes the fields in the order they are put
    // here.
    put(m_block, quint8(item.index()));
    std::visit(Overloaded{
                   [this](const TextItem &t) {
                       putAll(m_block, t.rect, t.text, quint32(m_fonts.indexOf(t.font)), t.color, int(t.alignment),
                              t.wordWrap, sourceIndex(t.source));
                   },
                   [this](const LineItem &l) { putAll(m_block, l.from, l.to, l.widthPt, l.color, l.style); },
                   [this](const BoxItem &b) {
                       putAll(m_block, b.rect, b.fill, b.outline, b.outlineColor, b.outlineWidthPt);
                   },
                   [this](const ImageItem &i) { putAll(m_block, i.rect, imageIndex(i.image)); },
                   [this](const CheckBoxItem &c) { putAll(m_block, c.rect, c.checked); },
               },
               item);
}

void PageSpool::replay(const std::function<void(Page &&)> &take)
{
    errno = 0;
    // The flush brings out errors of writes still held in the buffer before any page is handed
    // back. The blocks lie end to end, so after this seek the file's position moves from one to
    // the next by itself; take() must not add to or read from this spool meanwhile.
    if (!m_file.flush() || !m_file.seek(0))
        fail("write");
    // One page's room serves them all, unless take() keeps the items.
    Page page;
    for (size_t n = 0; n < m_offsets.size(); ++n) {
        readBlock(page);
        take(std::move(page));
    }
    // Reached when take() has had the last page: if it throws, the pages stay and can be replayed.
    // The fonts, images and names are kept for pages added later.
    m_offsets.clear();
    m_end = 0;
    errno = 0;
    if (!m_file.seek(0) || !m_file.resize(0))
        fail("empty");
}

void PageSpool::read(int index, Page &page)
{
    errno = 0;
    // An index out of range throws std::out_of_range from at(), not a ReportError.
    if (!m_file.flush() || !m_file.seek(m_offsets.at(size_t(index))))
        fail("read back");
    readBlock(page);
}

// The page whose block starts at the file's position.
void PageSpool::readBlock(Page &page)
{
    quint32 size = 0;
    errno = 0;
    // A size under four would wrap around in the subtraction that follows and ask for a huge
    // block.
    if (m_file.read(reinterpret_cast<char *>(&size), sizeof size) != qint64(sizeof size) || size < sizeof size)
        fail("read back");
    m_block.resize(qsizetype(size - sizeof size));
    if (m_file.read(m_block.data(), m_block.size()) != m_block.size())
        fail("read back");
    Reader in{m_block.constData(), m_block.constData() + m_block.size()};
    page.sizeMm = in.get<QSizeF>();
    page.absoluteNumber = in.get<qint32>();
    const auto items = in.get<quint32>();
    page.items.clear();
    page.items.reserve(items);
    for (quint32 i = 0; i < items; ++i)
        page.items.push_back(read(in, *this));
}

PageItem PageSpool::read(Reader &in, const PageSpool &spool)
{
    // A new alternative in PageItem needs a case here, or its bytes are read as a check box.
    switch (in.get<quint8>()) { // the alternative's index in PageItem
    case 0: {
        TextItem t;
        t.rect = in.get<QRectF>();
        t.text = in.text();
        t.font = spool.m_fonts.at(in.get<quint32>());
        t.color = in.get<QColor>();
        t.alignment = Qt::Alignment(in.get<int>());
        t.wordWrap = in.get<bool>();
        t.source = spool.m_sources.at(in.get<quint32>());
        return t;
    }
    case 1: {
        LineItem l;
        l.from = in.get<QPointF>();
        l.to = in.get<QPointF>();
        l.widthPt = in.get<double>();
        l.color = in.get<QColor>();
        l.style = in.get<Qt::PenStyle>();
        return l;
    }
    case 2: {
        BoxItem b;
        b.rect = in.get<QRectF>();
        b.fill = in.get<QColor>();
        b.outline = in.get<bool>();
        b.outlineColor = in.get<QColor>();
        b.outlineWidthPt = in.get<double>();
        return b;
    }
    case 3: {
        ImageItem i;
        i.rect = in.get<QRectF>();
        i.image = spool.m_images.at(in.get<quint32>());
        return i;
    }
    default: {
        CheckBoxItem c;
        c.rect = in.get<QRectF>();
        c.checked = in.get<bool>();
        return c;
    }
    }
}

quint32 PageSpool::imageIndex(const QImage &image)
{
    // Copies of a QImage share its cache key, so a logo printed on 100 pages is kept once; equal
    // pictures loaded separately count as two.
    auto it = m_imageKeys.constFind(image.cacheKey());
    if (it == m_imageKeys.constEnd()) {
        it = m_imageKeys.insert(image.cacheKey(), quint32(m_images.size()));
        m_images.push_back(image);
    }
    return *it;
}

quint32 PageSpool::sourceIndex(const QString &source)
{
    auto it = m_sourceKeys.constFind(source);
    if (it == m_sourceKeys.constEnd()) {
        it = m_sourceKeys.insert(source, quint32(m_sources.size()));
        m_sources.push_back(source);
    }
    return *it;
}

void PageSpool::fail(const char *doing) const
{
    // What the system said about the call that just failed, in the program's words.
    const QString reason = reasonNow(m_file);
    static const std::pair<const char *, const char *> kDoing[] = {
        {"write", "gravar"}, {"empty", "esvaziar"}, {"read back", "ler de volta"}};
    const char *verb = doing;
    for (const auto &[english, portuguese] : kDoing) {
        if (std::strcmp(english, doing) == 0)
            verb = portuguese;
    }
    throw ReportError(QStringLiteral("Não foi possível %1 as páginas do relatório guardadas em '%2': %3")
                          .arg(QString::fromUtf8(verb), m_file.fileName(), reason));
}

} // namespace vorna::report
