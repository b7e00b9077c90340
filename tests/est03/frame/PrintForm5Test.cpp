// The report form base in an offscreen window: its toolbar and captions in the three
// languages, the command guard, and Enter in an edit box, a grid and a memo.

#include "est03/frame/PrintForm5.h"

#include "platform/report/Report.h"
#include "platform/ui/LanguageDispatcher.h"
#include "platform/ui/LibraryApplication.h"
#include "tests/est03/frame/TitleReport.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/RecordingDialogs.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <stdexcept>

using vorna::est03::frame::TF_Print_Form5;
using vorna::ui::LanguageDispatcher;
using vorna::ui::LibraryApplication;

namespace {

// A derived report window: an edit box whose exit check can reject, a grid and a memo.
class ReportWindow : public TF_Print_Form5
{
public:
    ReportWindow()
    {
        first = new QLineEdit(this);
        first->setObjectName("EditCodigo");
        second = new QLineEdit(this);
        grid = new QTableView(this);
        model.setColumnCount(3);
        model.setRowCount(2);
        grid->setModel(&model);
        memo = new QPlainTextEdit(this);
        for (QWidget *w : {static_cast<QWidget *>(first), static_cast<QWidget *>(second),
                           static_cast<QWidget *>(grid), static_cast<QWidget *>(memo)})
            bodyLayout()->addWidget(w);
        // The window filters its own edit box, so a FocusOut reaches eventFilter() before the box
        // handles it. Without this line no "exit" would be logged and no value could be rejected.
        first->installEventFilter(this);
        // Both handlers end in run(), which gets the clicked button and the word for its command,
        // so it can check that the form paired them correctly.
        setCommandHandlers([this](QObject *sender) { run(sender, "visualiza"); },
                           [this](QObject *sender) { run(sender, "imprime"); });
    }

    // The event is noted and then handed on to the base filter, never swallowed here, so the
    // form's own key and focus handling still works for the code box.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The exit check of the code box: a rejected value takes the focus back.
        if (watched == first && event->type() == QEvent::FocusOut) {
            // Logged before the rejectCode test, so a refused exit shows in the log as well as an
            // accepted one.
            log << "exit";
            if (rejectCode)
                first->setFocus();
        }
        return TF_Print_Form5::eventFilter(watched, event);
    }

    void run(QObject *sender, const char *what)
    {
        // Logged before the hook below runs, so a command that throws still leaves its name
        // behind.
        log << QString::fromLatin1(what);
        EXPECT_EQ(sender, QString::fromLatin1(what) == "visualiza" ? static_cast<QObject *>(B_Visualiza)
                                                                    : static_cast<QObject *>(B_Imprime));
        // An empty std::function tests false; calling it unchecked would throw
        // std::bad_function_call.
        if (during)
            during();
    }

    QToolButton *button(const char *name) const { return findChild<QToolButton *>(name); }

    QLineEdit *first;
    QLineEdit *second;
    QTableView *grid;
    QPlainTextEdit *memo;
    QStandardItemModel model;
    // Exit checks and commands share this one list, which lets a test compare their order and not
    // just their number.
    QStringList log;
    bool rejectCode = false;
    // Runs inside the command, while the form's guard is held; tests use it to click again or to
    // throw.
    std::function<void()> during;
};

class PrintForm5 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The active language is shared by the whole process, while the window member is built
        // before SetUp() runs. Setting it here gives each test the Portuguese captions, whatever
        // was active before.
        LanguageDispatcher::instance().setActiveLanguage(1);
        LibraryApplication::instance().setExceptionHandler(
            [this](const std::exception &e) { reported << QString::fromUtf8(e.what()); });
        window.show();
        QApplication::setActiveWindow(&window);
        // A widget has the keyboard focus only in the active window, so the focus tests mean
        // nothing until this holds. A failed ASSERT in SetUp() makes the framework skip the test
        // body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void TearDown() override
    {
        // The handler captured this fixture, which is destroyed right after TearDown(); left
        // installed, it would write to a dead list.
        LibraryApplication::instance().setExceptionHandler({});
        LanguageDispatcher::instance().setActiveLanguage(1);
    }

    ReportWindow window;
    QStringList reported;
};

} // namespace

TEST_F(PrintForm5, ToolbarAndCaptionsFollowTheLanguage)
{
    struct Expected
    {
        const char *name;
        const char *text;
        const char *hint;
        bool visible;
    };
    const Expected portuguese[] = {
        {"B_Visualiza", "&Visualiza", "Exibir o relatório em vídeo", true},
        {"B_Imprime", "&Imprime", "Imprimir o relatório", true},
        {"B_Exportar", "E&xportar", "Exportar", false},
        {"B_Envia", "&Envia", "Enviar E-mail", false},
        {"B_Sair", "&Sair", "Fechar a janela", true},
    };
    EXPECT_EQ(window.windowTitle(), "Relatorio");
    for (const Expected &e : portuguese) {
        SCOPED_TRACE(e.name);
        QToolButton *b = window.button(e.name);
        // Fatal, since the lines after it dereference the pointer and findChild() gives null for
        // an unknown name.
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), QString::fromUtf8(e.text));
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(e.hint));
        // A child counts as visible only when its window is shown too, so this depends on the
        // show() in SetUp().
        EXPECT_EQ(b->isVisible(), e.visible);
        EXPECT_EQ(b->size(), QSize(65, 26));
        EXPECT_TRUE(b->font().bold());
    }

    // The window already exists and no events are processed before the checks, so the captions
    // must change within this call. "E&xportar" reads the same in languages 1 and 2.
    LanguageDispatcher::instance().setActiveLanguage(2);
    EXPECT_EQ(window.windowTitle(), "Reporte");
    EXPECT_EQ(window.button("B_Visualiza")->text(), "&Ver");
    EXPECT_EQ(window.button("B_Sair")->toolTip(), "Cierre la ventana");
    EXPECT_EQ(window.button("B_Exportar")->text(), "E&xportar");
    LanguageDispatcher::instance().setActiveLanguage(3);
    EXPECT_EQ(window.windowTitle(), "Report");
    EXPECT_EQ(window.button("B_Imprime")->text(), "&Print");
    EXPECT_EQ(window.button("B_Sair")->text(), "E&xit");
    EXPECT_EQ(window.button("B_Envia")->toolTip(), "Send E-mail");
}

TEST_F(PrintForm5, SecondClickWhileACommandRunsIsDroppedSilently)
{
    // The counter lets only the first run click again. Should the guard let those clicks through,
    // the log would grow to three entries instead of recursing without end.
    int nested = 0;
    window.during = [&] {
        // The user clicks again while the preview is open.
        if (nested++ == 0) {
            window.button("B_Visualiza")->click();
            window.button("B_Imprime")->click();
            // Checked after the dropped clicks: they must not clear the flag that belongs to the
            // outer command.
            EXPECT_TRUE(window.commandRunning());
        }
    };
    window.button("B_Visualiza")->click();
    EXPECT_EQ(window.log, QStringList{"visualiza"});
    EXPECT_TRUE(reported.isEmpty()); // dropped without a message
    EXPECT_FALSE(window.commandRunning());
}

TEST_F(PrintForm5, AFailedCommandReleasesTheGuard)
{
    // The exception leaves through run() and must arrive at the handler set in SetUp(), its text
    // unchanged, and not escape from click().
    window.during = [] { throw std::runtime_error("ORA-00942: table or view does not exist"); };
    window.button("B_Imprime")->click();
    EXPECT_EQ(reported, QStringList{"ORA-00942: table or view does not exist"});
    EXPECT_FALSE(window.commandRunning());
    // Emptied so that the next command succeeds; its entry in the log then proves that the guard
    // was released.
    window.during = nullptr;
    window.button("B_Visualiza")->click();
    EXPECT_EQ(window.log, (QStringList{"imprime", "visualiza"}));
}

TEST_F(PrintForm5, TheFocusedFieldsExitCheckRunsBeforeTheCommand)
{
    window.first->setFocus();
    // Without the focus there would be no FocusOut, and the missing "exit" would point to the
    // wrong cause.
    ASSERT_TRUE(window.first->hasFocus());
    // click() does not move the focus by itself in Qt, so the "exit" entry shows that the form
    // takes it from the box before it calls the handler.
    window.button("B_Visualiza")->click();
    EXPECT_EQ(window.log, (QStringList{"exit", "visualiza"}));

    // A rejected value keeps the focus in its box and the command does not run.
    window.log.clear();
    window.rejectCode = true;
    window.first->setFocus();
    window.button("B_Visualiza")->click();
    EXPECT_EQ(window.log, QStringList{"exit"});
    EXPECT_TRUE(reported.isEmpty());
}

TEST_F(PrintForm5, EnterMovesOnWrapsGridColumnsAndBreaksMemoLines)
{
    window.first->setFocus();
    QTest::keyClick(window.first, Qt::Key_Return);
    EXPECT_TRUE(window.second->hasFocus());

    window.grid->setFocus();
    // The grid has columns 0 to 2. From column 1 the first Enter goes to 2, the last, and the
    // second wraps to 0; the row is not checked.
    window.grid->setCurrentIndex(window.model.index(0, 1));
    QTest::keyClick(window.grid, Qt::Key_Return);
    EXPECT_EQ(window.grid->currentIndex().column(), 2);
    QTest::keyClick(window.grid, Qt::Key_Return);
    EXPECT_EQ(window.grid->currentIndex().column(), 0);
    // Wrapping stays inside the grid: unlike in the edit box, Enter does not pass the focus to the
    // next widget.
    EXPECT_TRUE(window.grid->hasFocus());

    window.memo->setFocus();
    QTest::keyClicks(window.memo, "linha 1");
    QTest::keyClick(window.memo, Qt::Key_Return);
    QTest::keyClicks(window.memo, "linha 2");
    EXPECT_EQ(window.memo->toPlainText(), "linha 1\nlinha 2");
    EXPECT_TRUE(window.memo->hasFocus());
}

namespace {

// A pipeline without records.
QString pdfText(const QString &path)
{
    QProcess p;
    // The "-" sends the text to standard output. If the tool cannot start, the result is empty and
    // the contains() checks fail.
    p.start("pdftotext", {path, "-"});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

TEST_F(PrintForm5, PdfExportAsksBeforeReplacingAFile)
{
    QTemporaryDir dir;
    auto report = titleReport(dir);
    const QString path = dir.filePath("estoque.pdf");
    {
        // Each step has its own recorder in its own block, so the message counts start from zero
        // every time.
        RecordingDialogs dialogs;
        window.exportar_pdf(*report, path);
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_EQ(dialogs.messages[0].text, "Relatório exportado com sucesso");
        EXPECT_TRUE(pdfText(path).contains("Estoque exportado"));
        // The export leaves the report set to the PDF device afterwards.
        EXPECT_EQ(report->deviceType(), vorna::report::DeviceType::PDFFile);
    }
    // Three bytes serve as a mark: any rewrite would give a longer file, so a size of 3 after the
    // No proves that nothing was written.
    QFile::resize(path, 3); // a file the export must not touch when the user says No
    {
        RecordingDialogs dialogs(vorna::ui::MessageAnswer::No);
        window.exportar_pdf(*report, path);
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_EQ(dialogs.messages[0].kind, vorna::ui::MessageKind::Warning);
        EXPECT_EQ(dialogs.messages[0].text, "O Arquivo informado já existe. \nDeseja sobrescrever o arquivo existente?");
        EXPECT_EQ(QFileInfo(path).size(), 3);
    }
    {
        RecordingDialogs dialogs(vorna::ui::MessageAnswer::Yes);
        window.exportar_pdf(*report, path);
        // One message more than after the No, where only the question appeared.
        EXPECT_EQ(dialogs.messages.size(), 2);
        // The three bytes left from before could not hold this text, so it must come from a new
        // export.
        EXPECT_TRUE(pdfText(path).contains("Estoque exportado"));
    }
}
