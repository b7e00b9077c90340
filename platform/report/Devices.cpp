#include "platform/report/Devices.h"

#include "platform/report/ReportError.h"

#include <QPageLayout>
#include <QPagedPaintDevice>

#include <mutex>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vorna::report {

namespace {

// Qt's PDF engine (PDF files and printers alike) takes a 16 MB buffer for every page it
// compresses. Under glibc's adaptive thresholds that buffer is served from the heap top, which
// is trimmed again when the page is done, so every page faults its memory in anew: a sixth of
// a 450-page report's time. Fixed thresholds above the buffer keep it in the heap and reused.
void keepPageBuffersInHeap()
{
#if defined(__GLIBC__)
    static std::once_flag once;
    std::call_once(once, [] {
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    });
#endif
}

} // namespace

DocumentSink::DocumentSink(ReportDocument &document)
    : m_document(document)
{
}

void DocumentSink::addPage(Page &&page)
{
    m_document.pages.push_back(std::move(page));
}

PaintDeviceSink::PaintDeviceSink(QPagedPaintDevice &device, std::function<bool(int)> wanted)
    : m_device(device)
    , m_wanted(std::move(wanted))
{
    keepPageBuffersInHeap();
}

PaintDeviceSink::~PaintDeviceSink()
{
    if (m_painter.isActive())
        m_painter.end();
}

void PaintDeviceSink::addPage(Page &&page)
{
    paint(page);
}

void PaintDeviceSink::paint(const Page &page)
{
    if (m_wanted && !m_wanted(page.absoluteNumber))
        return;
    const QSizeF size = page.sizeMm;
    const bool landscape = size.width() > size.height();
    const QPageLayout layout(QPageSize(landscape ? size.transposed() : size, QPageSize::Millimeter),
                             landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
    if (!m_painter.isActive()) {
        m_device.setPageLayout(layout);
        if (!m_painter.begin(&m_device))
            throw ReportError(QStringLiteral("Não foi possível desenhar no dispositivo de saída"));
    } else {
        if (!m_device.pageLayout().isEquivalentTo(layout))
            m_device.setPageLayout(layout);
        m_device.newPage();
    }
    if (!m_pagePainter)
        m_pagePainter.emplace(m_device.logicalDpiX() / 25.4);
    m_pagePainter->paint(m_painter, page);
    ++m_painted;
}

void PaintDeviceSink::finish()
{
    if (m_painter.isActive())
        m_painter.end();
}

} // namespace vorna::report
