#pragma once
// A report: a template loaded from its layout file and bound to its data pipelines, ready to
// generate pages and send them to a device. Generation lays the report out once into the
// page model; the screen keeps that document for the viewer, the PDF file and the printer
// paint the same pages.

#include "platform/text/DateTime.h"
#include "platform/report/DataCursor.h"
#include "platform/report/LayoutLoader.h"
#include "platform/report/PageModel.h"
#include "platform/report/ReportError.h"
#include "platform/report/Template.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace vorna::report {

class PageSink;
class RunControl;

/// Output devices by the names report windows use: "Screen", "Printer", "PDFFile".
enum class DeviceType { Screen, Printer, PDFFile };
/// Throws ReportError on an unknown name.
DeviceType deviceTypeFromName(const QString &name);
QString deviceTypeName(DeviceType type);

class Report
{
public:
    /// Loads the layout file (usually a Qt resource such as ":/layouts/stock/linha.xml").
    /// Throws LayoutError naming the file, line and element of the first fault. With texts,
    /// the layout's fixed texts are shown through it (see loadLayout).
    explicit Report(const QString &layoutPath, const LayoutTexts &texts = {});
    ~Report();
    Report(const Report &) = delete;
    Report &operator=(const Report &) = delete;

    QString name() const;
    QString layoutPath() const { return m_layoutPath; }
    const PageSetup &pageSetup() const;
    Template &body() { return *m_body; }

    /// Lookups by name over the main template and every sub-report; each throws
    /// ReportError when there is no such band, group or element.
    Band &band(const QString &name) const;
    Group &group(const QString &name) const;
    Element &element(const QString &name) const;
    /// Also throws when the element is of another kind.
    template <class T>
    T &element(const QString &name) const;

    /// Binds a pipeline named in the layout to a cursor: one the report keeps (such as a
    /// QueryCursor over an engine query), or one that must outlive the report's runs.
    void setPipeline(const QString &name, std::unique_ptr<DataCursor> cursor);
    void setPipeline(const QString &name, DataCursor &cursor);

    /// Runs before the pages of each generation.
    std::function<void()> beforePrint;
    /// Called at the start of each run (generation, PDF file, printing); what it returns is
    /// held until the run ends, on every way out. A report over a database holds one read
    /// snapshot here (holdReadSnapshot, QueryCursor.h), so that all its pipelines and the
    /// queries its hooks reopen read one moment of the data.
    std::function<std::shared_ptr<void>()> holdDuringRun;
    /// "Now" for date-time system variables, read once per generation after beforePrint;
    /// the computer's clock when unset. A report over a database hands the database's.
    std::function<text::Days()> clock;
    /// The national formats of data fields, totals and date-time variables.
    text::FormatSettings formats;

    DeviceType deviceType() const { return m_deviceType; }
    void setDeviceType(DeviceType type) { m_deviceType = type; }
    /// The PDF file the PDFFile device writes.
    QString textFileName() const { return m_textFileName; }
    void setTextFileName(const QString &path) { m_textFileName = path; }
    /// Whether the Printer device shows the print dialog first.
    bool showPrintDialog() const { return m_showPrintDialog; }
    void setShowPrintDialog(bool show) { m_showPrintDialog = show; }
    bool allowPrintToFile() const { return m_allowPrintToFile; }
    void setAllowPrintToFile(bool allow) { m_allowPrintToFile = allow; }
    /// Print job name, and PDF title when the document information has none; the layout's
    /// document name until set.
    QString documentName() const { return m_documentName; }
    void setDocumentName(const QString &name) { m_documentName = name; }
    /// What a PDF file says about itself. Band hooks may fill it in while the pages are made:
    /// the file takes it when they are done.
    DocumentInfo &documentInfo() { return m_info; }
    const DocumentInfo &documentInfo() const { return m_info; }

    /// Every run below takes an optional control, through which another thread cancels it
    /// (the run then throws RunCancelled, having released what it held) and follows its
    /// progress.

    /// Runs the bands and their hooks into the page model, every page in memory, and keeps
    /// the document.
    const ReportDocument &generate(RunControl *control = nullptr);
    /// Runs the bands and their hooks into a spool file and keeps it as the document: the
    /// screen's way, which holds one page in memory however long the report.
    const PageSource &generatePages(RunControl *control = nullptr);
    /// The pages of the last generate() or generatePages(), or nullptr.
    const PageSource *document() const { return m_document.get(); }

    /// Sends the report to its device: Screen generates the (spooled) document; PDFFile writes
    /// textFileName() without a dialog; Printer goes to the printer device, with the print
    /// dialog unless told not to.
    void print(RunControl *control = nullptr);
    /// How the Printer device prints. The printer and its dialog need Qt Widgets, which the
    /// engine does not link: the view layer (platform/report/view/Printing.h) installs it
    /// once it is linked in. Without one, print() on the Printer device throws ReportError.
    using PrinterDevice = std::function<void(Report &report, RunControl *control)>;
    static void setPrinterDevice(PrinterDevice device);
    /// Writes a PDF file at 300 dpi with embedded font subsets, holding one page at a time
    /// (see generateTo), with the document information and an outline of the groups marked
    /// for one. The file is written beside path and renamed over it once complete. Throws
    /// ReportError with the path and the system's reason when the file cannot be written; a
    /// run that fails or is cancelled leaves no file behind and an earlier file at path as
    /// it was.
    void writePdf(const QString &path, RunControl *control = nullptr);
    /// Generates the pages once more and hands each to the sink as soon as it is finished,
    /// or, when they print page counts, once the run is over and the counts are known. A
    /// LivePages sink gets them as they are finished in every case but one (a page count
    /// that shapes the layout, which a counting pass must learn first), with the counts of
    /// the pages finished so far until the run is over (for good if it stops before its end).
    /// Returns the run's outline.
    std::vector<OutlineEntry> generateTo(PageSink &sink, RunControl *control = nullptr);

private:
    std::function<DataCursor *(const QString &)> cursors() const;
    text::Days startRun();
    std::shared_ptr<void> holdRun() const;

    QString m_layoutPath;
    std::unique_ptr<Template> m_body;
    QHash<QString, Element *> m_elements; // by upper-case name, as are the others
    QHash<QString, Band *> m_bands;
    QHash<QString, Group *> m_groups;
    QHash<QString, DataCursor *> m_pipelines;
    std::vector<std::unique_ptr<DataCursor>> m_ownedCursors;

    DeviceType m_deviceType = DeviceType::Screen;
    QString m_textFileName;
    bool m_showPrintDialog = true;
    bool m_allowPrintToFile = true;
    QString m_documentName;
    DocumentInfo m_info;
    std::unique_ptr<PageSource> m_document;
};

template <class T>
T &Report::element(const QString &name) const
{
    Element &e = element(name);
    if (auto *typed = dynamic_cast<T *>(&e))
        return *typed;
    throw ReportError(QStringLiteral("Report '%1': element '%2' is not of the kind asked for")
                          .arg(this->name(), name));
}

} // namespace vorna::report
