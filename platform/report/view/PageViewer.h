#pragma once
// The page viewer: shows one page of a generated document at a time, at page width, whole
// page or a percentage of its printed size, on a background with dead space around the
// page. It pages through the document, reports "Página n de m", and finds text, marking the
// match and turning to its page.

#include "platform/report/PageModel.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QRectF>
#include <QString>

#include <optional>
#include <set>

namespace vorna::report {

/// One occurrence of a searched text.
struct TextMatch
{
    int pageIndex = 0;   // 0-based index into the document's pages
    int itemIndex = 0;   // index of the TextItem in the page's items
    int offset = 0;      // of the match within the item's text
    QRectF rectMm;       // where the matched characters are printed
};

class PageViewer : public QAbstractScrollArea
{
    Q_OBJECT

public:
    enum class ZoomSetting { PageWidth, WholePage, Percentage };

    explicit PageViewer(QWidget *parent = nullptr);

    /// The document shown, not owned: it must stay alive while set. Shows its first page;
    /// nullptr clears the viewer.
    void setDocument(const PageSource *document);
    const PageSource *document() const { return m_document; }

    /// The document's pages grew or read otherwise than before (a run still making them):
    /// takes the new count and paints the page shown again, staying on it.
    void documentChanged();

    /// 1-based number of the page shown; 0 when there are no pages.
    int absolutePageNo() const { return pageCount() ? m_pageIndex + 1 : 0; }
    int pageCount() const;

    void firstPage();
    void priorPage();
    void nextPage();
    void lastPage();
    /// Numbers outside the document go to its first or last page.
    void gotoPage(int absolutePageNo);

    ZoomSetting zoomSetting() const { return m_zoomSetting; }
    void setZoomSetting(ZoomSetting setting);
    int zoomPercentage() const { return m_zoomPercentage; }
    /// Also switches the zoom setting to Percentage. 100 is the printed size on screen.
    void setZoomPercentage(int percentage);
    /// Screen pixels per millimetre of the page at the current zoom.
    double scale() const { return m_scale; }

    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &color);
    QColor pageColor() const { return m_pageColor; }
    void setPageColor(const QColor &color);
    /// Pixels kept free around the page.
    int deadSpace() const { return m_deadSpace; }
    void setDeadSpace(int pixels);

    /// "Página 3 de 12"; empty without pages.
    QString status() const { return m_status; }

    /// Where the current page is drawn, in viewport coordinates.
    QRect pageRect() const;

    /// Finds the next occurrence of the text (without regard to case), after the current
    /// match when it is on the page shown, else from the top of the page shown, going on
    /// through the following pages and round to the first. Turns to the match's page and
    /// scrolls it into view. False, and no match kept, when the text is nowhere.
    bool findNext(const QString &text);
    const std::optional<TextMatch> &currentMatch() const { return m_match; }
    void clearFind();

Q_SIGNALS:
    void pageChanged(int absolutePageNo);
    void statusChanged(const QString &status);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // The page shown; nullptr without pages or when it cannot be read. A page that fails is
    // reported once, after the event that met it, and not read again for this document.
    const Page *currentPage() const;
    void showPage(int pageIndex);
    void updateLayout();
    void updateStatus();
    void scrollIntoView(const QRectF &rectMm);
    // The first match on the page, or the first one after `after` (a match on that page).
    std::optional<TextMatch> findOnPage(int pageIndex, const QString &text,
                                        const TextMatch *after) const;

    const PageSource *m_document = nullptr;
    int m_pageIndex = 0;
    ZoomSetting m_zoomSetting = ZoomSetting::PageWidth;
    int m_zoomPercentage = 100;
    double m_scale = 1.0;
    QColor m_backgroundColor;
    QColor m_pageColor;
    int m_deadSpace = 30;
    QString m_status;
    QString m_findText;
    std::optional<TextMatch> m_match;
    mutable std::set<int> m_unreadable; // indexes of the document's pages that failed to read
};

} // namespace vorna::report
