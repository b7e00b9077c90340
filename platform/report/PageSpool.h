#pragma once
// Finished pages kept in a temporary file until the run is over and its page counts are
// known: a run that goes straight to a device then holds one page in memory, not the report,
// and lays its pages out once. The screen reads a finished spool page by page (SpooledPages).

#include "platform/report/PageSink.h"

#include <QByteArray>
#include <QHash>
#include <QTemporaryFile>

#include <functional>
#include <vector>

namespace vorna::report {

class PageSpool final : public PageSink
{
public:
    /// Throws ReportError when no temporary file can be made.
    PageSpool();
    ~PageSpool() override;

    void addPage(Page &&page) override;
    /// Hands the pages back in order, one at a time, and empties the spool; throws
    /// ReportError when the file could not be written or read back whole.
    void replay(const std::function<void(Page &&)> &take);

    int pageCount() const { return int(m_offsets.size()); }
    /// Reads the page at index back into page (its room reused), leaving the spool as it
    /// is; throws ReportError as replay does.
    void read(int index, Page &page);

private:
    struct Reader;
    void readBlock(Page &page);
    void write(const PageItem &item);
    static PageItem read(Reader &in, const PageSpool &spool);
    quint32 imageIndex(const QImage &image);
    quint32 sourceIndex(const QString &source);
    [[noreturn]] void fail(const char *doing) const;

    QTemporaryFile m_file;
    QByteArray m_block; // one page in the file's form: its byte count, then its items
    std::vector<qint64> m_offsets; // where each page's block starts
    qint64 m_end = 0;              // where the next page goes
    // Fonts, pictures and element names repeat on every page: the file holds their indexes
    // into these, which stay in memory.
    FontTable m_fonts;
    std::vector<QImage> m_images;
    QHash<qint64, quint32> m_imageKeys;
    std::vector<QString> m_sources;
    QHash<QString, quint32> m_sourceKeys;
};

} // namespace vorna::report
