#include "platform/report/Report.h"

#include "platform/report/Devices.h"
#include "platform/files/DescriptorDevice.h"
#include "platform/files/SystemReason.h"
#include "platform/files/WholeFile.h"
#include "platform/report/Generator.h"
#include "platform/report/LayoutLoader.h"
#include "platform/report/PageSpool.h"
#include "platform/report/PdfUpdate.h"
#include "platform/report/SpooledPages.h"

#include <QFile>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScopeGuard>

#include <optional>

namespace vorna::report {

namespace {

const QList<QPair<QString, DeviceType>> kDeviceNames = {
    {QStringLiteral("Screen"), DeviceType::Screen},
    {QStringLiteral("Printer"), DeviceType::Printer},
    {QStringLiteral("PDFFile"), DeviceType::PDFFile},
};

template <class T>
T &lookup(const QHash<QString, T *> &index, const QString &reportName, const char *kind, const QString &name)
{
    T *found = index.value(name.toUpper());
    if (!found)
        throw ReportError(QStringLiteral("Report '%1' has no %2 '%3'").arg(reportName, QLatin1String(kind), name));
    return *found;
}

} // namespace

DeviceType deviceTypeFromName(const QString &name)
{
    for (const auto &[known, type] : kDeviceNames) {
        if (known == name)
            return type;
    }
    throw ReportError(QStringLiteral("Unknown output device '%1'").arg(name));
}

QString deviceTypeName(DeviceType type)
{
    for (const auto &[name, known] : kDeviceNames) {
        if (known == type)
            return name;
    }
    return {};
}

Report::Report(const QString &layoutPath)
    : m_layoutPath(layoutPath)
    , m_body(loadLayout(layoutPath))
    , m_allowPrintToFile(m_body->page.allowPrintToFile)
    , m_documentName(m_body->page.documentName)
{
    std::function<void(const Template &)> index = [&](const Template &t) {
        for (Band *b : t.bands()) {
            if (!b->name().isEmpty())
                m_bands.insert(b->name().toUpper(), b);
            for (const auto &e : b->elements()) {
                if (!e->name().isEmpty())
                    m_elements.insert(e->name().toUpper(), e.get());
                if (const auto *sub = dynamic_cast<const SubReport *>(e.get()))
                    index(sub->child());
            }
        }
    };
    index(*m_body);
    for (const auto &g : m_body->groups)
        m_groups.insert(g->name.toUpper(), g.get());
}

Report::~Report() = default;

QString Report::name() const
{
    return m_body->name;
}

const PageSetup &Report::pageSetup() const
{
    return m_body->page;
}

Band &Report::band(const QString &name) const
{
    return lookup(m_bands, m_body->name, "band", name);
}

Group &Report::group(const QString &name) const
{
    return lookup(m_groups, m_body->name, "group", name);
}

Element &Report::element(const QString &name) const
{
    return lookup(m_elements, m_body->name, "element", name);
}

void Report::setPipeline(const QString &name, std::unique_ptr<DataCursor> cursor)
{
    m_ownedCursors.push_back(std::move(cursor));
    setPipeline(name, *m_ownedCursors.back());
}

void Report::setPipeline(const QString &name, DataCursor &cursor)
{
    m_pipelines.insert(name.toUpper(), &cursor);
}

std::function<DataCursor *(const QString &)> Report::cursors() const
{
    return [this](const QString &pipeline) { return m_pipelines.value(pipeline.toUpper()); };
}

std::shared_ptr<void> Report::holdRun() const
{
    return holdDuringRun ? holdDuringRun() : nullptr;
}

text::Days Report::startRun()
{
    if (beforePrint)
        beforePrint();
    return clock ? clock() : text::nowDays();
}

// Pages painted as they come cannot be changed afterwards, so pages that print page counts
// wait in a spool until the run is over; only where a count shapes the layout does a
// counting pass go first (the hooks then run in both passes).
std::vector<OutlineEntry> Report::generateTo(PageSink &sink)
{
    const std::shared_ptr<void> held = holdRun();
    const text::Days now = startRun();
    if (!needsPageCount(*m_body)) {
        Generator generator(*m_body, cursors(), now, formats, sink);
        generator.run();
        return generator.outline();
    }
    if (pageCountShapesLayout(*m_body)) {
        DiscardSink counting;
        std::vector<int> runLengths = Generator(*m_body, cursors(), now, formats, counting).run();
        Generator generator(*m_body, cursors(), now, formats, sink, std::move(runLengths));
        generator.run();
        return generator.outline();
    }
    PageSpool spool;
    Generator generator(*m_body, cursors(), now, formats, spool);
    generator.run();
    spool.replay([&](Page &&page) {
        generator.completePageCounts(page);
        sink.addPage(std::move(page));
    });
    return generator.outline();
}

// A kept document is read at will, so one pass does and the page counts are filled in at
// the end: hooks and the child queries they reopen run once per band.
const ReportDocument &Report::generate()
{
    const std::shared_ptr<void> held = holdRun();
    auto document = std::make_unique<ReportDocument>();
    document->name = m_documentName;
    DocumentSink sink(*document);
    Generator generator(*m_body, cursors(), startRun(), formats, sink);
    generator.run();
    generator.completePageCounts(*document);
    document->outline = generator.outline();
    const ReportDocument &kept = *document;
    m_document = std::move(document);
    return kept;
}

// The pages go to a spool file as they would to a device, page counts completed, and the
// file is kept: one page in memory at a time, however long the report.
const PageSource &Report::generatePages()
{
    auto spool = std::make_unique<PageSpool>();
    generateTo(*spool);
    m_document = std::make_unique<SpooledPages>(std::move(spool));
    return *m_document;
}

void Report::print()
{
    switch (m_deviceType) {
    case DeviceType::Screen:
        generatePages();
        return;
    case DeviceType::Printer:
        printToPrinter(m_showPrintDialog);
        return;
    case DeviceType::PDFFile:
        writePdf(m_textFileName);
        return;
    }
}

QPrinter &Report::printer()
{
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setResolution(300);
        m_printer->setFullPage(true);
    }
    return *m_printer;
}

void Report::printToPrinter(bool showDialog)
{
    QPrinter &device = printer();
    device.setDocName(m_documentName);
    if (showDialog) {
        const PageSource &document = m_document ? *m_document : generatePages();
        QPrintDialog dialog(&device);
        dialog.setOption(QAbstractPrintDialog::PrintToFile, m_allowPrintToFile);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        dialog.setMinMax(1, document.pageCount());
        if (dialog.exec() != QDialog::Accepted)
            return;
        if (device.printRange() != QPrinter::PageRange)
            device.setPageRanges(QPageRanges());
    }
    // Printing to a file writes it whole too: under a hidden name beside it, renamed when done.
    const QString chosen = device.outputFileName();
    std::optional<files::WholeFile> whole;
    try {
        if (device.outputFormat() == QPrinter::PdfFormat && !chosen.isEmpty()) {
            whole.emplace(chosen, QStringLiteral("part"));
            whole->closeDescriptor(); // the printer opens the file by its name
            device.setOutputFileName(whole->path());
        }
    } catch (const files::FileError &error) {
        throw ReportError(QStringLiteral("Não foi possível gravar o arquivo PDF '%1': %2").arg(chosen, error.reason()));
    }
    const auto restore = qScopeGuard([&] {
        if (whole)
            device.setOutputFileName(chosen);
    });
    const QPageRanges ranges = device.pageRanges();
    PaintDeviceSink sink(device, [ranges](int page) { return ranges.isEmpty() || ranges.contains(page); });
    if (m_document) {
        for (int index = 0; index < m_document->pageCount(); ++index)
            sink.paint(m_document->page(index));
    } else {
        generateTo(sink);
    }
    sink.finish();
    if (whole) {
        try {
            whole->commit();
        } catch (const files::FileError &error) {
            throw ReportError(QStringLiteral("Não foi possível gravar o arquivo PDF '%1': %2").arg(chosen, error.reason()));
        }
    }
}

// Qt's writer knows no outline and no author or subject: they follow the pages in an update
// appended to the finished file, before it takes the target's name.
void Report::writePdf(const QString &path)
{
    const auto failed = [&path](const QString &reason) {
        return ReportError(QStringLiteral("Não foi possível gravar o arquivo PDF '%1': %2").arg(path, reason));
    };
    if (path.isEmpty())
        throw ReportError(QStringLiteral("Relatório '%1': nenhum nome de arquivo PDF").arg(name()));
    try {
        files::WholeFile file(path, QStringLiteral("part"));
        files::DescriptorDevice device(file.descriptor());
        device.open(QIODevice::ReadWrite);
        std::vector<OutlineEntry> outline;
        {
            QPdfWriter writer(&device);
            writer.setResolution(300);
            PaintDeviceSink sink(writer);
            outline = generateTo(sink);
            sink.finish();
        }
        if (device.flush()) {
            DocumentInfo info = m_info;
            if (info.title.isEmpty())
                info.title = m_documentName;
            appendPdfUpdate(device, info, outline);
        }
        device.close();
        if (device.errorNumber() != 0)
            throw failed(files::systemReason(device.errorNumber()));
        file.commit();
    } catch (const files::FileError &error) {
        throw failed(error.reason());
    }
}

} // namespace vorna::report
