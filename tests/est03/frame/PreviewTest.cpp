// The preview window around a real report (a small layout over hand-made rows), run
// modally in an offscreen window: opening, the page box, keyboard paging, zoom, the menu
// shortcuts, printing, find text and a conversion error through the handler guard; and over
// a run in the background, held at a gate the test opens: pages shown as they come,
// Cancelar, closing while it runs, a failed run.

#include "est03/frame/Preview.h"

#include "est03/frame/RunProgress.h"
#include "platform/ui/controls/NumEdit.h"
#include "platform/report/BackgroundRun.h"
#include "platform/report/DataCursor.h"
#include "platform/report/view/PageViewer.h"
#include "platform/report/Report.h"
#include "platform/ui/LanguageDispatcher.h"
#include "tests/platform/report/GatedRows.h"
#include "tests/support/EditInk.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/RecordingDialogs.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPrintDialog>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

using vorna::ui::controls::TNumEdit;
using vorna::est03::frame::TF_Preview;
using vorna::report::PageViewer;
using vorna::report::TextItem;

namespace {

// Enough rows for several pages: the paging tests go to page 3 and expect more pages than that.
// With kLayout this gives 4.
constexpr int kRows = 150;

// Rows "Item 001" to "Item 150" in the field ITEM.
class RowsCursor : public vorna::report::DataCursor
{
public:
    // There is nothing to open, as the rows are computed from the position alone; first() is what
    // rewinds.
    void open() override {}
    void first() override { m_row = 0; }
    void next() override { ++m_row; }
    bool eof() const override { return m_row >= kRows; }
    int position() const override { return m_row; }
    void setPosition(int position) override { m_row = position; }
    bool hasField(const QString &field) const override
    {
        // Field names match in any case, so a layout may write "item" as well as "ITEM".
        return field.compare(QLatin1String("ITEM"), Qt::CaseInsensitive) == 0;
    }
    vorna::report::FieldValue value(const QString &) const override
    {
        vorna::report::FieldValue v;
        // Past the last row the value keeps its default state and holds no item text.
        if (eof())
            return v;
        v.kind = vorna::report::FieldValue::Kind::Text;
        // Row 0 gives "Item 001" and row 149 "Item 150". The padding matters to the find test:
        // "Item 12" occurs in "Item 120" to "Item 129" but not in "Item 012".
        v.text = QStringLiteral("Item %1").arg(m_row + 1, 3, 10, QLatin1Char('0'));
        return v;
    }

private:
    int m_row = 0;
};

// The pipeline name "rows" must be the one given to setPipeline. An A4 page of 297 less two
// margins of 10, the header's 15 and the footer's 8 leaves 254, room for 42 detail lines of 6. So
// 150 rows take 4 pages and 400 rows take 10.
const char *const kLayout = R"(<report name="PreviewTest" pipeline="rows" paper="A4" margins="10"
        documentName="Teste da visualização">
  <header name="Cabecalho" height="15">
    <label name="Titulo" left="0" top="2" width="full" height="8" size="14" style="bold"
           align="center" text="Relatório de teste"/>
  </header>
  <detail name="Linha" height="6">
    <field name="Item" left="10" top="0" width="60" height="5" field="ITEM" pipeline="rows"/>
  </detail>
  <footer name="Rodape" height="8">
    <sysvar name="Paginas" right="0" top="1" width="40" height="5" align="right"
            variable="pageOfPages"/>
  </footer>
</report>
)";

// Holds a report over RowsCursor, read from a layout file written for the test, and the preview
// window that shows it. Checks on the open window go through run(), because Execute blocks until
// the window closes. The generations counter tells whether the pages were made more than once.
class PreviewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed assertion in SetUp keeps the test body from running, so no test goes on without
        // its layout file.
        ASSERT_TRUE(m_dir.isValid());
        const QString path = m_dir.filePath(QStringLiteral("preview.xml"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kLayout);
        // Closed before the report is built, so that the layout is fully on disk when the path is
        // read.
        file.close();
        report = std::make_unique<vorna::report::Report>(path);
        report->setPipeline(QStringLiteral("rows"), m_rows);
        report->beforePrint = [this] { ++generations; };
    }

    // Runs the preview modally; `whileOpen` runs once the window is up and active. The
    // window is closed afterwards unless the checks closed it themselves.
    void run(const std::function<void()> &whileOpen)
    {
        // Queued before Execute, whose modal loop then fires it. A failed ASSERT inside whileOpen
        // leaves just that function, so the closing code below still runs and Execute can return.
        QTimer::singleShot(0, &preview, [&] {
            if (QTest::qWaitForWindowActive(&preview))
                whileOpen();
            else
                ADD_FAILURE() << "the preview never became active";
            if (preview.isVisible()) {
                // Tells the tests whether this fallback closed the window or a key or button had
                // already done so.
                closedByTest = true;
                preview.close();
            }
        });
        preview.Execute(*report);
    }

    template <class W>
    W *child(const char *name)
    {
        // A missing or differently typed child is reported as a failure with its name, and null is
        // returned.
        W *w = preview.findChild<W *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    TNumEdit *pageBox() { return child<TNumEdit>("NumEdit1"); }
    PageViewer *viewer() { return child<PageViewer>("ppViewer1"); }
    QScrollBar *vertical() { return viewer()->verticalScrollBar(); }

    void typeInPageBox(const QString &digits, Qt::Key finish)
    {
        // Focus arriving by Tab selects the content, so the typed digits replace the number
        // instead of joining it. The finishing key then commits it.
        pageBox()->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(pageBox(), digits);
        QTest::keyClick(pageBox(), finish);
    }

    // The page of the generated document that prints the text.
    int pageHolding(const QString &text) const
    {
        // Needs a report already generated, so it is called while the window is open.
        const vorna::report::PageSource &pages = *report->document();
        for (int index = 0; index < pages.pageCount(); ++index) {
            const vorna::report::Page &page = pages.page(index);
            for (const auto &item : page.items) {
                // The whole text must match, capitals included, unlike the window's own search.
                if (const auto *t = std::get_if<TextItem>(&item); t && t->text == text)
                    return page.absoluteNumber;
            }
        }
        // Page numbers start at 1, so 0 means that the text is on no page.
        return 0;
    }

    std::unique_ptr<vorna::report::Report> report;
    TF_Preview preview;
    int generations = 0;
    bool closedByTest = false;

private:
    QTemporaryDir m_dir;
    RowsCursor m_rows;
};

TEST_F(PreviewTest, WindowCarriesItsComponentsByName)
{
    EXPECT_EQ(preview.objectName(), "F_Preview");
    EXPECT_EQ(preview.windowTitle(), "Visualização");

    struct Button
    {
        const char *name;
        const char *text;
        const char *hint;
    };
    // The four paging buttons carry no text, so their icon and hint are what tells them apart.
    for (const Button &b : {Button{"B_Sair", "&Sair", "Fechar a janela"},
                            Button{"B_Imprime", "&Imprime", "Imprimir o relatório"},
                            Button{"SpeedButton3", "", "Primeira página"},
                            Button{"SpeedButton4", "", "Página anterior"},
                            Button{"SpeedButton5", "", "Próxima página"},
                            Button{"SpeedButton6", "", "Última página"}}) {
        auto *button = child<QToolButton>(b.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromUtf8(b.text)) << b.name;
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(b.hint)) << b.name;
        EXPECT_FALSE(button->icon().isNull()) << b.name;
    }
    for (const char *panel : {"ToolBar1", "Panel1", "Panel2", "Panel3", "ToolButton7"})
        EXPECT_NE(preview.findChild<QWidget *>(QString::fromLatin1(panel)), nullptr) << panel;

    TNumEdit *box = pageBox();
    EXPECT_EQ(box->decimals(), 0);
    EXPECT_EQ(box->value(), 1);
    // The mask drops the vertical part of the alignment, which this check leaves open.
    EXPECT_EQ(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_TRUE(box->font().bold());
    EXPECT_EQ(box->toolTip(), "Ir para a página ...");

    auto *zoom = child<QComboBox>("AdrockComboBox1");
    QStringList items;
    for (int i = 0; i < zoom->count(); ++i)
        items << zoom->itemText(i);
    EXPECT_EQ(items, QStringList({"Largura da Página", "Página Inteira", "Tamanho Normal", "10%",
                                  "25%", "50%", "75%", "100%", "150%"}));
    EXPECT_EQ(child<QLabel>("L_Status")->text(), "...");

    auto *menu = child<QMenu>("PopupMenu1");
    QStringList entries;
    // An entry becomes "text|shortcut" and a separator "-", so one comparison covers order, texts
    // and keys. toString() gives the portable key names, which do not change with the system's
    // language.
    for (const QAction *a : menu->actions())
        entries << (a->isSeparator() ? QStringLiteral("-")
                                     : a->text() + u'|' + a->shortcut().toString());
    EXPECT_EQ(entries, QStringList({"Imprime|Ctrl+P", "-", "Ir para página ...|Ctrl+G",
                                    "Zoom|Ctrl+Z", "-", "Sair|Esc"}));

    PageViewer *v = viewer();
    EXPECT_EQ(v->backgroundColor(), v->palette().color(QPalette::Dark));
    EXPECT_EQ(v->pageColor(), v->palette().color(QPalette::Base));
    EXPECT_EQ(v->deadSpace(), 30);
}

TEST_F(PreviewTest, OpensMaximisedOnTheFirstPageAtPageWidthGeneratedOnce)
{
    run([&] {
        EXPECT_TRUE(preview.windowState() & Qt::WindowMaximized);
        EXPECT_TRUE(pageBox()->hasFocus());
        EXPECT_TRUE(preview.executed());
        // The document is made by Execute; without it the page counts below would have nothing to
        // read.
        ASSERT_NE(report->document(), nullptr);
        const int pages = report->document()->pageCount();
        ASSERT_GT(pages, 3) << "the test report spans several pages";
        EXPECT_EQ(viewer()->pageCount(), pages);
        EXPECT_EQ(viewer()->absolutePageNo(), 1);
        EXPECT_EQ(viewer()->zoomSetting(), PageViewer::ZoomSetting::PageWidth);
        EXPECT_EQ(child<QComboBox>("AdrockComboBox1")->currentIndex(), 0);
        EXPECT_EQ(pageBox()->value(), 1);
        EXPECT_EQ(child<QLabel>("L_Status")->text(), QStringLiteral("Página 1 de %1").arg(pages));

        // The page box gets the focus again and again; the pages are made once.
        QTest::keyClick(pageBox(), Qt::Key_Z, Qt::ControlModifier);
        // Ctrl+Z has moved the focus to the zoom list, so Ctrl+G is sent to the widget that has it
        // now and must bring it back to the page box.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
        EXPECT_TRUE(pageBox()->hasFocus());
        EXPECT_EQ(generations, 1);
    });
    // Counted again after the window has closed, in case closing made the pages a second time.
    EXPECT_EQ(generations, 1);
}

TEST_F(PreviewTest, PageBoxGoesToTheTypedPageOnEnterOrLeaving)
{
    run([&] {
        const int pages = viewer()->pageCount();
        typeInPageBox(QStringLiteral("3"), Qt::Key_Return);
        EXPECT_EQ(viewer()->absolutePageNo(), 3);
        EXPECT_EQ(child<QLabel>("L_Status")->text(), QStringLiteral("Página 3 de %1").arg(pages));

        // Leaving the box by Tab commits the number just as Return does.
        typeInPageBox(QStringLiteral("2"), Qt::Key_Tab);
        EXPECT_EQ(viewer()->absolutePageNo(), 2);
        EXPECT_FALSE(pageBox()->hasFocus());

        typeInPageBox(QStringLiteral("99"), Qt::Key_Return);
        EXPECT_EQ(viewer()->absolutePageNo(), pages) << "past the end: the last page";
        EXPECT_EQ(pageBox()->value(), pages) << "the box follows the viewer";
    });
}

// Whatever was typed, the box shows the page the viewer is on once it is left, also when
// the typed number turns out to be the page already shown.
TEST_F(PreviewTest, PageBoxShowsTheViewersPageAfterGoingThere)
{
    run([&] {
        const int last = viewer()->pageCount();
        // The number of pages is known just at run time, so 0 stands for the last page, both as
        // start and as result.
        struct Case
        {
            const char *name;
            int from;
            QStringList keys;   // after the focus came in, all selected
            int expected;       // 0: the last page
        };
        // With 4 pages, Home and "2" turn the "4" into "24". That is past the end, so the viewer
        // stays on page 4 and has no page change to report, yet the box must go back to "4". Zero
        // and negative numbers lead to page 1, from page 3 as well.
        const std::vector<Case> cases{
            {"DigitInFrontOfTheLastPageByTab", 0, {"Home", "2", "Tab"}, 0},
            {"DigitInFrontOfTheLastPageByEnter", 0, {"Home", "2", "Return"}, 0},
            {"NegativeOnTheFirstPage", 1, {"-", "3", "Tab"}, 1},
            {"ZeroOnTheFirstPage", 1, {"0", "Return"}, 1},
            {"NegativeElsewhere", 3, {"-", "3", "Tab"}, 1},
        };
        for (const Case &c : cases) {
            viewer()->gotoPage(c.from ? c.from : last);
            pageBox()->setFocus(Qt::TabFocusReason);
            for (const QString &key : c.keys)
                QTest::keySequence(pageBox(), QKeySequence(key));
            const int expected = c.expected ? c.expected : last;
            EXPECT_EQ(viewer()->absolutePageNo(), expected) << c.name;
            EXPECT_EQ(pageBox()->text(), QString::number(expected)) << c.name;
            EXPECT_EQ(child<QLabel>("L_Status")->text(),
                      QStringLiteral("Página %1 de %2").arg(expected).arg(last)) << c.name;
        }
    });
}

// Documents of any length: the page box shows and takes the last page whole, growing with
// its panel, which still holds the paging buttons.
TEST_F(PreviewTest, PageBoxHoldsTheLastPageOfAnyDocument)
{
    run([&] {
        auto *panel = child<QWidget>("Panel2");
        // The widths are taken while the short test report is shown, as the measure for the longer
        // documents.
        const int designedBox = pageBox()->width();
        const int designedPanel = panel->width();
        // One, four and six digits: the first must keep the designed width, and the others may
        // need a wider box.
        for (const int pages : {8, 5000, 100000}) {
            // Blank pages with a size and a number are enough here, as the page box depends on the
            // count and not on the content.
            vorna::report::ReportDocument document;
            document.pages.resize(size_t(pages));
            for (int i = 0; i < pages; ++i) {
                document.pages[size_t(i)].sizeMm = QSizeF(210, 297);
                document.pages[size_t(i)].absoluteNumber = i + 1;
            }
            viewer()->setDocument(&document);
            viewer()->lastPage();
            // The focus goes elsewhere, so the picture taken below shows the box at rest and not
            // during editing.
            child<QComboBox>("AdrockComboBox1")->setFocus();
            // Activating the layouts, outer before inner, applies pending size changes at once;
            // otherwise the widths could still be the old ones.
            panel->parentWidget()->layout()->activate();
            panel->layout()->activate();

            EXPECT_EQ(inkAtEditSides(pageBox()->grab().toImage()), 0)
                << pages << ": the box cuts " << pageBox()->formattedText().toStdString();
            // The panel must grow by as much as the box, so the room left for the buttons stays
            // the same.
            EXPECT_EQ(panel->width() - pageBox()->width(), designedPanel - designedBox) << pages;
            EXPECT_LE(child<QWidget>("SpeedButton6")->geometry().right(),
                      panel->contentsRect().right())
                << pages;
            if (pages < 100) {
                EXPECT_EQ(pageBox()->width(), designedBox) << "a short document keeps the design";
            }

            // The viewer was on the last page already; from the first one, arriving there proves
            // that the whole number was typed and taken.
            viewer()->firstPage();
            typeInPageBox(QString::number(pages), Qt::Key_Return);
            EXPECT_EQ(pageBox()->text(), QString::number(pages)) << "typing stopped early";
            EXPECT_EQ(viewer()->absolutePageNo(), pages);
            // The viewer has a plain pointer to the local document, so it must let go before the
            // document ends with this round.
            viewer()->setDocument(nullptr);
        }
    });
}

// Every zoom item shows whole in the list, which its panel holds.
TEST_F(PreviewTest, ZoomListShowsItsItemsWhole)
{
    run([&] {
        auto *list = child<QComboBox>("AdrockComboBox1");
        auto *panel = child<QWidget>("Panel3");
        // The style is asked for the text area of a list that cannot be edited, with frame and
        // arrow taken off; each item's text must fit into that width.
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = false;
        const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                          QStyle::SC_ComboBoxEditField, list);
        for (int i = 0; i < list->count(); ++i) {
            EXPECT_LE(list->fontMetrics().horizontalAdvance(list->itemText(i)), field.width())
                << list->itemText(i).toStdString();
        }
        EXPECT_GE(list->width(), 124);
        EXPECT_LE(list->geometry().right(), panel->contentsRect().right());
    });
}

TEST_F(PreviewTest, PagingButtonsMoveThroughTheDocument)
{
    run([&] {
        const int pages = viewer()->pageCount();
        struct Click
        {
            const char *button;
            int expected;
        };
        // The clicks build on each other. With 4 pages they lead to page 4, back to 3, to 1 and on
        // to 2, so changing the order changes the expected pages.
        for (const Click c : {Click{"SpeedButton6", pages}, Click{"SpeedButton4", pages - 1},
                              Click{"SpeedButton3", 1}, Click{"SpeedButton5", 2}}) {
            child<QToolButton>(c.button)->click();
            EXPECT_EQ(viewer()->absolutePageNo(), c.expected) << c.button;
            EXPECT_EQ(pageBox()->value(), c.expected) << c.button;
        }
    });
}

// Keys in the page box scroll the page or turn it, at 150% where the page is larger than
// the window both ways.
TEST_F(PreviewTest, KeyboardPagingInThePageBox)
{
    run([&] {
        // At this zoom both scroll bars have room to move. The assertions below make sure of it,
        // as the cases would otherwise test nothing.
        viewer()->setZoomPercentage(150);
        QScrollBar *v = vertical();
        QScrollBar *h = viewer()->horizontalScrollBar();
        ASSERT_GT(v->maximum(), 10 * v->singleStep());
        ASSERT_GT(h->maximum(), 0);
        const int step = v->singleStep();
        const int pages = viewer()->pageCount();

        struct KeyCase
        {
            const char *name;
            int page;
            int scroll;             // -1: the bar's maximum
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int expectedPage;
            int expectedScroll;     // -1: the bar's maximum
        };
        // The bar's maximum is read when a case runs, so the table marks it with a value that no
        // scroll position takes.
        const int end = -1;
        // PageDown moves ten steps, from 0 to 10, and PageUp goes from 12 to 2. At an edge they
        // turn the page instead and land at the near end: the top of the next page, or the bottom
        // of the one before. With Shift added, Ctrl+Home no longer goes to page 1 but scrolls page
        // 2 to its top, as plain Home does.
        const std::vector<KeyCase> cases{
            {"PageDownScrollsTenSteps", 2, 0, Qt::Key_PageDown, {}, 2, 10 * step},
            {"PageDownAtTheEndTurnsToTheTop", 2, end, Qt::Key_PageDown, {}, 3, 0},
            {"PageUpScrollsTenSteps", 2, 12 * step, Qt::Key_PageUp, {}, 2, 2 * step},
            {"PageUpAtTheTopTurnsToTheEnd", 2, 0, Qt::Key_PageUp, {}, 1, end},
            {"CtrlHomeFirstPage", 3, 5 * step, Qt::Key_Home, Qt::ControlModifier, 1, 0},
            {"CtrlEndLastPage", 2, 0, Qt::Key_End, Qt::ControlModifier, pages, 0},
            {"HomeScrollsToTop", 2, 7 * step, Qt::Key_Home, {}, 2, 0},
            {"CtrlShiftHomeIsNotExactlyCtrl", 2, 7 * step, Qt::Key_Home,
             Qt::ControlModifier | Qt::ShiftModifier, 2, 0},
            {"EndScrollsToEnd", 2, 0, Qt::Key_End, {}, 2, end},
            {"DownOneStep", 2, 0, Qt::Key_Down, {}, 2, step},
            {"UpOneStep", 2, 3 * step, Qt::Key_Up, {}, 2, 2 * step},
        };
        for (const KeyCase &c : cases) {
            // The page comes first and the scroll second, because turning to a page can move the
            // bar.
            viewer()->gotoPage(c.page);
            v->setValue(c.scroll == end ? v->maximum() : c.scroll);
            pageBox()->setFocus(Qt::TabFocusReason);
            QTest::keyClick(pageBox(), c.key, c.modifiers);
            EXPECT_EQ(viewer()->absolutePageNo(), c.expectedPage) << c.name;
            EXPECT_EQ(v->value(), c.expectedScroll == end ? v->maximum() : c.expectedScroll) << c.name;
        }

        // Right and Left move the horizontal bar by one step, though they are typed in the page
        // box.
        h->setValue(0);
        QTest::keyClick(pageBox(), Qt::Key_Right);
        EXPECT_EQ(h->value(), h->singleStep());
        QTest::keyClick(pageBox(), Qt::Key_Left);
        EXPECT_EQ(h->value(), 0);
    });
}

TEST_F(PreviewTest, ZoomListAppliesEachItemAndReturnsToThePageBox)
{
    run([&] {
        using Zoom = PageViewer::ZoomSetting;
        struct Item
        {
            Zoom setting;
            int percentage;
        };
        // From "Largura da Página", Ctrl+Z and Down walk the list one item at a time.
        const std::vector<Item> walk{{Zoom::WholePage, 100}, {Zoom::Percentage, 100},
                                     {Zoom::Percentage, 10},  {Zoom::Percentage, 25},
                                     {Zoom::Percentage, 50},  {Zoom::Percentage, 75},
                                     {Zoom::Percentage, 100}, {Zoom::Percentage, 150}};
        auto *list = child<QComboBox>("AdrockComboBox1");
        double normalScale = 0;
        for (const Item &item : walk) {
            // Applying an item sends the focus back to the page box, so Ctrl+Z is needed again
            // before each Down.
            QTest::keyClick(pageBox(), Qt::Key_Z, Qt::ControlModifier);
            ASSERT_TRUE(list->hasFocus());
            QTest::keyClick(list, Qt::Key_Down);
            const QString chosenText = list->currentText();
            const std::string chosen = chosenText.toStdString();
            EXPECT_EQ(viewer()->zoomSetting(), item.setting) << chosen;
            EXPECT_EQ(viewer()->zoomPercentage(), item.percentage) << chosen;
            EXPECT_TRUE(pageBox()->hasFocus()) << chosen;
            if (chosenText == QLatin1String("Tamanho Normal")) {
                // Kept from the second step, so that the later "100%" item can be shown to draw at
                // the same scale.
                normalScale = viewer()->scale();
            } else if (chosenText == QLatin1String("100%")) {
                EXPECT_DOUBLE_EQ(viewer()->scale(), normalScale);
            }
        }
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Home);
        EXPECT_EQ(viewer()->zoomSetting(), Zoom::PageWidth);
    });
}

TEST_F(PreviewTest, EscClosesTheWindowThroughTheMenuShortcut)
{
    run([&] { QTest::keyClick(pageBox(), Qt::Key_Escape); });
    // run() closes a window that is still open, so being invisible proves little by itself; this
    // flag shows that Esc did it.
    EXPECT_FALSE(closedByTest);
    EXPECT_FALSE(preview.isVisible());
}

TEST_F(PreviewTest, PrintGoesToThePrinterWithItsDialog)
{
    run([&] {
        bool dialogShown = false;
        // Queued before the key press, because Ctrl+P opens a modal dialog and keyClick returns
        // after that has closed. Rejecting it means that nothing is printed.
        QTimer::singleShot(0, &preview, [&] {
            auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
            dialogShown = dialog != nullptr;
            if (dialog)
                dialog->reject();
        });
        QTest::keyClick(pageBox(), Qt::Key_P, Qt::ControlModifier);
        EXPECT_TRUE(dialogShown);
        EXPECT_TRUE(preview.isVisible());
        // The count stays at 1 after the print command, so opening the print dialog does not
        // generate the report again.
        EXPECT_EQ(generations, 1) << "the printer gets the pages already made";
    });
}

TEST_F(PreviewTest, RightClickOpensThePopupMenu)
{
    run([&] {
        auto *menu = child<QMenu>("PopupMenu1");
        // The event is sent straight to the viewport, with the position in its own and in screen
        // coordinates.
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(100, 100),
                                viewer()->viewport()->mapToGlobal(QPoint(100, 100)));
        QApplication::sendEvent(viewer()->viewport(), &click);
        // The menu may need a turn of the event loop to show, so the test waits for it up to two
        // seconds.
        EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000));
        menu->close();
    });
}

TEST_F(PreviewTest, FindTextTurnsToTheMatchAndSaysWhenThereIsNone)
{
    // Declared outside run(), so the messages are recorded for as long as the window is open.
    RecordingDialogs dialogs;
    run([&] {
        // Answers the find dialog that the next Ctrl+F opens.
        auto answer = [this](const QString &text) {
            // The answer must be queued before Ctrl+F is pressed, as the input dialog is modal and
            // holds up the key press until it is accepted.
            QTimer::singleShot(0, &preview, [text] {
                auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
                ASSERT_NE(dialog, nullptr) << "Ctrl+F asks for the text";
                dialog->setTextValue(text);
                dialog->accept();
            });
        };
        auto find = [this] {
            QTest::keyClick(pageBox(), Qt::Key_F, Qt::ControlModifier);
            // Offscreen there is no window manager to give the activation back.
            QApplication::setActiveWindow(&preview);
        };
        // The page is found through the exact text "Item 120", while the search below uses small
        // letters and so shows that capitals do not matter. Being past page 1, where the window
        // opens, makes the turn visible.
        const int expected = pageHolding(QStringLiteral("Item 120"));
        ASSERT_GT(expected, 1);
        answer(QStringLiteral("item 120"));
        find();
        EXPECT_EQ(viewer()->absolutePageNo(), expected);
        EXPECT_EQ(pageBox()->value(), expected);
        ASSERT_TRUE(viewer()->currentMatch().has_value());

        // F3 goes on with the same text: "Item 12" is also in "Item 120" to "Item 129".
        answer(QStringLiteral("Item 12"));
        find();
        // Copied, because F3 replaces the viewer's current match.
        const auto first = *viewer()->currentMatch();
        QTest::keyClick(pageBox(), Qt::Key_F3);
        const auto second = *viewer()->currentMatch();
        // The next match lies further on in reading order: on a later page, or lower on the same
        // one.
        EXPECT_TRUE(second.pageIndex > first.pageIndex
                    || (second.pageIndex == first.pageIndex && second.rectMm.top() > first.rectMm.top()));

        EXPECT_TRUE(dialogs.messages.isEmpty());
        answer(QStringLiteral("Câmara 9"));
        find();
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_EQ(dialogs.messages[0].kind, vorna::ui::MessageKind::Information);
        EXPECT_EQ(dialogs.messages[0].text, "Texto não encontrado: \"Câmara 9\".");

        // In the user's language.
        vorna::ui::LanguageDispatcher::instance().setActiveLanguage(2);
        answer(QStringLiteral("Câmara 9"));
        find();
        // The dispatcher is shared by the whole program. The language goes back before the
        // assertion, which could otherwise leave the function with language 2 still active for
        // later tests.
        vorna::ui::LanguageDispatcher::instance().setActiveLanguage(1);
        ASSERT_EQ(dialogs.messages.size(), 2);
        EXPECT_EQ(dialogs.messages[1].text, "Texto no encontrado: \"Câmara 9\".");
    });
}

// A page number past the range of an integer is refused, never wrapped round to another
// page (4294967299 is 3 past 2^32).
TEST_F(PreviewTest, PageBoxValueThatIsNoIntegerFailsThroughTheGuard)
{
    struct Case
    {
        double value;
        const char *message;
    };
    RecordingDialogs dialogs;
    run([&] {
        // 1e20 is far too large, 4294967299 would wrap round to page 3, and 2147483648 is one more
        // than the largest 32-bit integer.
        for (const Case c : {Case{1e20, "'1E+20' is not a valid integer value"},
                             Case{4294967299.0, "'4294967299' is not a valid integer value"},
                             Case{2147483648.0, "'2147483648' is not a valid integer value"}}) {
            // Cleared for each case, so that exactly one message belongs to it.
            dialogs.messages.clear();
            // Starting on page 2 makes a wrong turn visible: a wrapped number would lead to page
            // 3, a clamped one to the first or last page.
            viewer()->gotoPage(2);
            pageBox()->setValue(c.value);
            QTest::keyClick(pageBox(), Qt::Key_Return);
            ASSERT_EQ(dialogs.messages.size(), 1) << c.message;
            EXPECT_EQ(dialogs.messages[0].kind, vorna::ui::MessageKind::Error);
            EXPECT_EQ(dialogs.messages[0].text, c.message);
            EXPECT_EQ(viewer()->absolutePageNo(), 2) << c.message;
        }
    });
}

// ---- over a run in the background ----

// Public: the table of ways to close reaches the window through the fixture.
class PreviewOfARun : public ::testing::Test
{
public:
    // Fills about 10 pages, so a gate at half or three quarters of the rows leaves pages on both
    // sides of it.
    static constexpr int kRunRows = 400;

    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        const QString path = m_dir.filePath(QStringLiteral("preview.xml"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kLayout);
        file.close();
        report = std::make_unique<vorna::report::Report>(path);
        report->setPipeline(QStringLiteral("rows"), rows);
    }

    // Starts the run and, when a gate is set, waits for it there.
    void startRun(int gateAt)
    {
        // The gate is closed before the run starts, or the run could already have passed it. A
        // negative number means no gate.
        if (gateAt >= 0)
            rows.closeGateAt(gateAt);
        // The report is generated on the run's own thread: pages go into the sink, and the control
        // lets the report notice a cancel between them.
        run.start([this](vorna::report::PageSink &sink, vorna::report::RunControl &control) {
            report->generateTo(sink, &control);
        });
        // The tests that cancel do not open the gate, so the rows must learn of the cancel from
        // the run's control to let the waiting thread go.
        rows.watch(run.control());
        if (gateAt >= 0)
            rows.waitForRunAtGate();
    }

    // Runs the preview modally over the run, as PreviewTest::run does.
    void show(const std::function<void()> &whileOpen)
    {
        // Queued first for the same reason as in PreviewTest::run: Execute returns when the window
        // closes.
        QTimer::singleShot(0, &preview, [&] {
            if (QTest::qWaitForWindowActive(&preview))
                whileOpen();
            else
                ADD_FAILURE() << "the preview never became active";
            if (preview.isVisible())
                preview.close();
        });
        preview.Execute(run, QStringLiteral("Teste"));
    }

    bool waitForRunEnd()
    {
        // qWaitFor handles events while it waits, so news from the run still reaches the window.
        // It gives up after its default time and returns false.
        return QTest::qWaitFor([this] { return !run.running(); });
    }

    template <class W>
    W *child(const char *name)
    {
        W *w = preview.findChild<W *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    PageViewer *viewer() { return child<PageViewer>("ppViewer1"); }
    QString status() { return child<QLabel>("L_Status")->text(); }
    QToolButton *cancelar() { return child<QToolButton>("B_Cancelar"); }

    // Members are destroyed in reverse order: the window first, then the run, and last the report
    // and the rows that the run's thread reads. Moving rows or report below run would take them
    // away too early.
    reporttest::GatedRows rows{kRunRows};
    std::unique_ptr<vorna::report::Report> report;
    vorna::report::BackgroundRun run;
    TF_Preview preview;

private:
    QTemporaryDir m_dir;
};

TEST_F(PreviewOfARun, ShowsThePagesMadeWhileTheRunGoesOnThenTheFinalCount)
{
    // The gate stands at row 300 of 400, which leaves about 7 pages made and the rest still to
    // come.
    startRun(kRunRows * 3 / 4);
    show([&] {
        const int made = run.pages().pageCount();
        ASSERT_GE(made, 3);
        EXPECT_TRUE(preview.windowState() & Qt::WindowMaximized);
        EXPECT_EQ(viewer()->pageCount(), made);
        EXPECT_EQ(viewer()->absolutePageNo(), 1);
        EXPECT_EQ(child<TNumEdit>("NumEdit1")->value(), 1) << "the page box names the page shown";
        // The ellipsis marks a count that can still grow; it must be gone once the run has ended.
        EXPECT_EQ(status(), QStringLiteral("Página 1 de %1…").arg(made));
        EXPECT_TRUE(cancelar()->isVisible());
        EXPECT_TRUE(cancelar()->isEnabled());
        EXPECT_FALSE(child<QToolButton>("B_Imprime")->isEnabled()) << "printing waits for the end";
        EXPECT_EQ(preview.cursor().shape(), Qt::BusyCursor);

        // Paging through the pages made works meanwhile.
        child<QToolButton>("SpeedButton5")->click();
        EXPECT_EQ(viewer()->absolutePageNo(), 2);
        EXPECT_EQ(status(), QStringLiteral("Página 2 de %1…").arg(made));
        // While the run goes on, the last page is the last one made so far.
        child<QToolButton>("SpeedButton6")->click();
        EXPECT_EQ(viewer()->absolutePageNo(), made);

        rows.openGate();
        ASSERT_TRUE(waitForRunEnd());
        const int total = run.pages().pageCount();
        // Asserted so that the checks below really compare two different counts.
        ASSERT_GT(total, made);
        EXPECT_EQ(viewer()->pageCount(), total);
        // New pages arriving must not pull the reader away from the page shown.
        EXPECT_EQ(viewer()->absolutePageNo(), made) << "the page shown stays";
        EXPECT_EQ(status(), QStringLiteral("Página %1 de %2").arg(made).arg(total));
        EXPECT_FALSE(cancelar()->isVisible());
        EXPECT_TRUE(child<QToolButton>("B_Imprime")->isEnabled());
        // A window keeps WA_SetCursor through unsetCursor(): what it shows is what counts.
        EXPECT_EQ(preview.cursor().shape(), Qt::ArrowCursor);
        EXPECT_TRUE(preview.executed());
    });
    EXPECT_EQ(run.state(), vorna::report::BackgroundRun::State::Finished);
}

TEST_F(PreviewOfARun, CancelarStopsTheRunAndThePagesMadeStay)
{
    startRun(kRunRows / 2);
    show([&] {
        const int made = run.pages().pageCount();
        ASSERT_GE(made, 1);
        // The gate is still closed here, so it is the cancel that ends the run.
        cancelar()->click();
        ASSERT_TRUE(waitForRunEnd());
        EXPECT_EQ(run.state(), vorna::report::BackgroundRun::State::Cancelled);
        EXPECT_TRUE(preview.isVisible());
        EXPECT_FALSE(cancelar()->isVisible());
        EXPECT_EQ(viewer()->pageCount(), made);
        // The count has no ellipsis any more: after a cancel the pages made are final.
        EXPECT_EQ(status(), QStringLiteral("Página 1 de %1").arg(made));
        // In contrast to a finished run, a cancelled one does not count as executed, though its
        // pages can still be read.
        EXPECT_FALSE(preview.executed());
    });
}

// However the window closes while the run goes on, the run is cancelled and its thread has
// ended when the window is gone.
TEST_F(PreviewOfARun, ClosingDuringTheRunCancelsItAndCloses)
{
    // The button, the key and the window's own close are kept as functions over the fixture, so
    // one loop body checks all three.
    const struct
    {
        const char *how;
        std::function<void(PreviewOfARun &)> close;
    } cases[] = {
        {"Sair", [](PreviewOfARun &t) { t.child<QToolButton>("B_Sair")->click(); }},
        {"Escape", [](PreviewOfARun &t) { QTest::keyClick(t.child<TNumEdit>("NumEdit1"), Qt::Key_Escape); }},
        {"window close", [](PreviewOfARun &t) { t.preview.close(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        // The same run and window serve the three rounds, so a cancelled run must be able to start
        // afresh and the window to open again.
        startRun(kRunRows / 2);
        bool closed = false;
        show([&] {
            c.close(*this);
            // Noted inside, because show() afterwards closes a window that is still open and would
            // hide the failure.
            closed = !preview.isVisible();
        });
        EXPECT_TRUE(closed);
        EXPECT_TRUE(run.control().cancelRequested());
        // A wait of zero returns at once, so it succeeds just when the thread has already ended by
        // the time Execute returns.
        EXPECT_TRUE(run.wait(0)) << "the thread has ended";
        // The run's state is read after events have been handled and running() is false; the next
        // round needs that as well before it starts.
        ASSERT_TRUE(waitForRunEnd());
        EXPECT_EQ(run.state(), vorna::report::BackgroundRun::State::Cancelled);
    }
}

TEST_F(PreviewOfARun, FailedRunIsToldThroughTheHandlerAndItsPagesStay)
{
    RecordingDialogs dialogs;
    rows.failAt(kRunRows / 2);
    // Without a gate the run may fail before the window is up or after; the message must come in
    // both cases.
    startRun(-1);
    show([&] {
        ASSERT_TRUE(waitForRunEnd());
        // The end of the run and the telling of its error are separate events, so the message gets
        // a wait of its own.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs.messages.isEmpty(); }));
        EXPECT_EQ(dialogs.messages[0].kind, vorna::ui::MessageKind::Error);
        EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Leitura falhou na linha %1").arg(kRunRows / 2 + 1));
        EXPECT_TRUE(preview.isVisible());
        // About 4 pages were complete before row 200, and the failure must not take them away.
        EXPECT_GE(viewer()->pageCount(), 1);
        EXPECT_FALSE(cancelar()->isVisible());
    });
}

// A PDF file written under the progress dialog: Cancelar there stops the run, which leaves no
// file, and the caller hears it was cancelled.
TEST_F(PreviewOfARun, PdfUnderTheProgressDialogCancelledLeavesNoFile)
{
    // A folder of its own lets the last check list what is left in it without meeting the layout
    // file.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("progresso.pdf"));
    // The gate is set directly and not through startRun, because writePdfWithProgress starts the
    // run itself.
    rows.closeGateAt(kRunRows / 2);
    QString label;
    // Queued before the call, which does not return until the run has ended; the checks therefore
    // run inside its event loop.
    QTimer::singleShot(0, [&] {
        rows.waitForRunAtGate();
        // Whatever the checks find, the run goes on: after the cancel, it sees it.
        const auto release = qScopeGuard([&] { rows.openGate(); });
        QProgressDialog *dialog = nullptr;
        // Without a parent window the dialog is a top-level widget, so it is looked up by name
        // among those.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("F_Progresso") && w->isVisible())
                dialog = qobject_cast<QProgressDialog *>(w);
        }
        ASSERT_NE(dialog, nullptr) << "the progress dialog shows while the file is written";
        // The text is copied, as the dialog may be gone when it is compared.
        label = dialog->labelText();
        ASSERT_NE(dialog->findChild<QPushButton *>(), nullptr);
        EXPECT_EQ(dialog->findChild<QPushButton *>()->text(), QStringLiteral("Cancelar"));
        dialog->findChild<QPushButton *>()->click();
        // The run still stands at the gate: the dialog stays, so the windows behind it stay
        // out of reach until the run has ended.
        EXPECT_TRUE(dialog->isVisible());
        // One click is enough: the button is disabled while the cancel is still on its way to the
        // run.
        EXPECT_FALSE(dialog->findChild<QPushButton *>()->isEnabled());
    });
    // False tells the caller that the file was cancelled.
    EXPECT_FALSE(vorna::est03::frame::writePdfWithProgress(nullptr, *report, pdf));
    // Just the beginning is compared, which leaves the label free to add progress after it.
    EXPECT_TRUE(label.startsWith(QStringLiteral("Gravando o arquivo PDF…"))) << label.toStdString();
    EXPECT_FALSE(QFile::exists(pdf));
    // Looks for hidden files whose names begin with ".progresso.pdf", which a half-written PDF
    // could leave behind. Without QDir::Hidden, names starting with a dot would be passed over on
    // Unix and the check would prove nothing.
    EXPECT_TRUE(QDir(dir.path()).entryList({".progresso.pdf*"}, QDir::Files | QDir::Hidden).isEmpty());
}

} // namespace
