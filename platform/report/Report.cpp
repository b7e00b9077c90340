#include "platform/report/Report.h"

#include "platform/report/Devices.h"
#include "platform/files/DescriptorDevice.h"
#include "platform/files/SystemReason.h"
#include "platform/files/WholeFile.h"
#include "platform/report/Generator.h"
#include "platform/report/LayoutLoader.h"
#include "platform/report/LivePages.h"
#include "platform/report/PageSpool.h"
#include "platform/report/PdfUpdate.h"
#include "platform/report/RunControl.h"
#include "platform/report/SpooledPages.h"

#include <QFile>
#include <QPdfWriter>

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

Report::Report(const QString &layoutPath, const LayoutTexts &texts)
    : m_layoutPath(layoutPath)
    , m_body(loadLayout(layoutPath, texts))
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

namespace {

// Counts the pages handed on, for whoever follows the run.
class CountingSink final : public PageSink
{
public:
    CountingSink(PageSink &sink, RunControl *control)
        : m_sink(sink)
        , m_control(control)
    {
    }
    void addPage(Page &&page) override
    {
        m_sink.addPage(std::move(page));
        if (m_control)
            m_control->notePage();
    }

private:
    PageSink &m_sink;
    RunControl *m_control;
};

void check(RunControl *control)
{
    if (control)
        control->check();
}

// Set while other files' statics are made: one made on first use.
Report::PrinterDevice &printerDevice()
{
    static Report::PrinterDevice device;
    return device;
}

} // namespace

// Pages painted as they come cannot be changed afterwards, so pages that print page counts
// wait in a spool until the run is over; only where a count shapes the layout does a
// counting pass go first (the hooks then run in both passes). Pages shown while they are
// made go out at once and take their counts when read, the final ones at the end.
std::vector<OutlineEntry> Report::generateTo(PageSink &target, RunControl *control)
{
    const std::shared_ptr<void> held = holdRun();
    const text::Days now = startRun();
    CountingSink sink(target, control);
    const auto generator = [&](PageSink &to, std::vector<int> runLengths = {}) {
        auto made = std::make_unique<Generator>(*m_body, cursors(), now, formats, to, std::move(runLengths));
        made->setRunControl(control);
        return made;
    };
    if (!needsPageCount(*m_body)) {
        const auto pages = generator(sink);
        pages->run();
        return pages->outline();
    }
    if (pageCountShapesLayout(*m_body)) {
        DiscardSink counting;
        std::vector<int> runLengths = generator(counting)->run();
        if (control)
            control->restartRecords();
        const auto pages = generator(sink, std::move(runLengths));
        pages->run();
        return pages->outline();
    }
    if (auto *live = dynamic_cast<LivePages *>(&target)) {
        const auto pages = generator(sink);
        const auto complete = [&pages](Page &page) { pages->completePageCounts(page); };
        live->setCountsInProgress(complete);
        // The generator the reader asks goes with this run: pages of a run that stops keep
        // the counts of the pages it finished.
        try {
            pages->run();
            live->completeCounts(complete, [control] { check(control); });
        } catch (...) {
            live->freezeCounts([&pages](int number) { return pages->pageCountItems(number); });
            throw;
        }
        return pages->outline();
    }
    PageSpool spool;
    const auto pages = generator(spool);
    pages->run();
    spool.replay([&](Page &&page) {
        check(control);
        pages->completePageCounts(page);
        sink.addPage(std::move(page));
    });
    return pages->outline();
}

// A kept document is read at will, so one pass does and the page counts are filled in at
// the end: hooks and the child queries they reopen run once per band.
const ReportDocument &Report::generate(RunControl *control)
{
    const std::shared_ptr<void> held = holdRun();
    auto document = std::make_unique<ReportDocument>();
    document->name = m_documentName;
    DocumentSink kept(*document);
    CountingSink sink(kept, control);
    Generator generator(*m_body, cursors(), startRun(), formats, sink);
    generator.setRunControl(control);
    generator.run();
    generator.completePageCounts(*document);
    document->outline = generator.outline();
    const ReportDocument &result = *document;
    m_document = std::move(document);
    return result;
}

// The pages go to a spool file as they would to a device, page counts completed, and the
// file is kept: one page in memory at a time, however long the report.
const PageSource &Report::generatePages(RunControl *control)
{
    auto spool = std::make_unique<PageSpool>();
    generateTo(*spool, control);
    m_document = std::make_unique<SpooledPages>(std::move(spool));
    return *m_document;
}

void Report::setPrinterDevice(PrinterDevice device)
{
    printerDevice() = std::move(device);
}

void Report::print(RunControl *control)
{
    switch (m_deviceType) {
    case DeviceType::Screen:
        generatePages(control);
        return;
    case DeviceType::Printer:
        if (!printerDevice())
            throw ReportError(QStringLiteral("Relatório '%1': nenhuma impressora neste programa").arg(name()));
        printerDevice()(*this, control);
        return;
    case DeviceType::PDFFile:
        writePdf(m_textFileName, control);
        return;
    }
}

// Qt's writer knows no outline and no author or subject: they follow the pages in an update
// appended to the finished file, before it takes the target's name.
void Report::writePdf(const QString &path, RunControl *control)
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
            outline = generateTo(sink, control);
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
