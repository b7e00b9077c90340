#pragma once
// The page sinks behind the output devices: the document that keeps every page in memory,
// and the painter sink through which the PDF writer and the printer paint each page as it
// comes, at the device's own resolution. (The screen keeps its pages in a spool file.)

#include "platform/report/PagePainter.h"
#include "platform/report/PageSink.h"

#include <QPainter>

#include <functional>
#include <optional>

class QPagedPaintDevice;

namespace vorna::report {

class DocumentSink : public PageSink
{
public:
    explicit DocumentSink(ReportDocument &document);
    void addPage(Page &&page) override;

private:
    ReportDocument &m_document;
};

/// Drops the pages: the counting pass only needs the page numbers they had.
class DiscardSink : public PageSink
{
public:
    void addPage(Page &&) override {}
};

class PaintDeviceSink : public PageSink
{
public:
    /// wanted tells which absolute page numbers to paint (a printer's page range); every
    /// page when empty. The device's page layout follows each page's size.
    explicit PaintDeviceSink(QPagedPaintDevice &device, std::function<bool(int)> wanted = {});
    ~PaintDeviceSink() override;

    void addPage(Page &&page) override;
    void paint(const Page &page);
    /// Ends painting, which completes the output (a PDF file's trailer).
    void finish();
    int pagesPainted() const { return m_painted; }

private:
    QPagedPaintDevice &m_device;
    std::function<bool(int)> m_wanted;
    QPainter m_painter;
    std::optional<PagePainter> m_pagePainter; // once the device's resolution is known
    int m_painted = 0;
};

} // namespace vorna::report
