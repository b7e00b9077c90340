#include "platform/report/PageSpool.h"

#include "platform/report/ReportError.h"

#include <QDir>

namespace vorna::report {

namespace {

template <class... Ts>
struct Overloaded : Ts...
{
    using Ts::operator()...;
};

} // namespace

PageSpool::PageSpool()
    : m_file(QDir::tempPath() + QStringLiteral("/report-pages-XXXXXX"))
{
    if (!m_file.open())
        throw ReportError(QStringLiteral("Cannot keep the report's pages in a temporary file: %1").arg(m_file.errorString()));
    m_stream.setDevice(&m_file);
}

PageSpool::~PageSpool() = default;

void PageSpool::addPage(Page &&page)
{
    m_stream << page.sizeMm << qint32(page.absoluteNumber) << quint32(page.items.size());
    for (const PageItem &item : page.items)
        write(item);
    ++m_pages;
}

void PageSpool::write(const PageItem &item)
{
    m_stream << quint8(item.index());
    std::visit(Overloaded{
                   [this](const TextItem &t) {
                       m_stream << t.rect << t.text << quint32(m_fonts.indexOf(t.font)) << t.color
                                << quint32(t.alignment) << t.wordWrap << quint32(sourceIndex(t.source));
                   },
                   [this](const LineItem &l) {
                       m_stream << l.from << l.to << l.widthPt << l.color << qint32(l.style);
                   },
                   [this](const BoxItem &b) {
                       m_stream << b.rect << b.fill << b.outline << b.outlineColor << b.outlineWidthPt;
                   },
                   [this](const ImageItem &i) { m_stream << i.rect << quint32(imageIndex(i.image)); },
                   [this](const CheckBoxItem &c) { m_stream << c.rect << c.checked; },
               },
               item);
}

void PageSpool::replay(const std::function<void(Page &&)> &take)
{
    if (!m_file.flush() || m_stream.status() != QDataStream::Ok)
        fail("write");
    m_file.seek(0);
    m_stream.resetStatus();
    for (int n = 0; n < m_pages; ++n) {
        Page page;
        qint32 number = 0;
        quint32 items = 0;
        m_stream >> page.sizeMm >> number >> items;
        page.absoluteNumber = number;
        page.items.reserve(items);
        for (quint32 i = 0; i < items; ++i)
            page.items.push_back(readItem());
        if (m_stream.status() != QDataStream::Ok)
            fail("read back");
        take(std::move(page));
    }
    m_pages = 0;
    m_file.resize(0);
    m_stream.resetStatus();
}

PageItem PageSpool::readItem()
{
    quint8 kind = 0; // the alternative's index in PageItem
    m_stream >> kind;
    switch (kind) {
    case 0: {
        TextItem t;
        quint32 font = 0;
        quint32 alignment = 0;
        quint32 source = 0;
        m_stream >> t.rect >> t.text >> font >> t.color >> alignment >> t.wordWrap >> source;
        t.font = m_fonts.at(font);
        t.alignment = Qt::Alignment(int(alignment));
        t.source = m_sources.at(source);
        return t;
    }
    case 1: {
        LineItem l;
        qint32 style = 0;
        m_stream >> l.from >> l.to >> l.widthPt >> l.color >> style;
        l.style = Qt::PenStyle(style);
        return l;
    }
    case 2: {
        BoxItem b;
        m_stream >> b.rect >> b.fill >> b.outline >> b.outlineColor >> b.outlineWidthPt;
        return b;
    }
    case 3: {
        ImageItem i;
        quint32 image = 0;
        m_stream >> i.rect >> image;
        i.image = m_images.at(image);
        return i;
    }
    default: {
        CheckBoxItem c;
        m_stream >> c.rect >> c.checked;
        return c;
    }
    }
}

int PageSpool::imageIndex(const QImage &image)
{
    auto it = m_imageKeys.constFind(image.cacheKey());
    if (it == m_imageKeys.constEnd()) {
        it = m_imageKeys.insert(image.cacheKey(), int(m_images.size()));
        m_images.push_back(image);
    }
    return *it;
}

int PageSpool::sourceIndex(const QString &source)
{
    auto it = m_sourceKeys.constFind(source);
    if (it == m_sourceKeys.constEnd()) {
        it = m_sourceKeys.insert(source, int(m_sources.size()));
        m_sources.push_back(source);
    }
    return *it;
}

void PageSpool::fail(const char *doing)
{
    throw ReportError(QStringLiteral("Cannot %1 the report's pages kept in '%2': %3")
                          .arg(QLatin1String(doing), m_file.fileName(), m_file.errorString()));
}

} // namespace vorna::report
