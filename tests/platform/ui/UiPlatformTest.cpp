/*
 * Covers the shared services under the library's windows: the language dispatcher, dialog button
 * texts, the guard around handlers, and the hidden window that owns the others. The dispatcher and
 * LibraryApplication are single instances that keep their state between tests, so tests set the
 * language or handler they need first. Language callbacks write to labels or lists that the checks
 * then read. Guarded errors go to the application's handler, or to message dialogs that
 * RecordingDialogs collects.
 */
#include "platform/ui/Dialogs.h"
#include "platform/ui/LanguageDispatcher.h"
#include "platform/ui/LibraryApplication.h"
#include "platform/ui/SilentAbort.h"
#include "platform/ui/ToolkitLocalizer.h"

#include "tests/support/QtPrinters.h"
#include "tests/support/RecordingDialogs.h"

#include <QLabel>
#include <QPointer>

#include <gtest/gtest.h>

using namespace vorna::ui;

namespace {

TEST(LanguageDispatcher, SwitchesRegisteredWindowsLiveAndStartsNewOnesInTheActiveLanguage)
{
    LanguageDispatcher &d = LanguageDispatcher::instance();
    d.setActiveLanguage(1);
    // Indexed by language number, which starts at 1; entry 0 only fills the place.
    const QStringList captions = {"", "Imprime", "Imprime (es)", "Print"};
    auto label = std::make_unique<QLabel>();
    // Registering calls the function at once with the active language, which is why the label has
    // its text before any switch.
    d.registerComponent(label.get(), [l = label.get(), captions](int language) { l->setText(captions[language]); });
    EXPECT_EQ(label->text(), "Imprime");
    d.setActiveLanguage(3);
    EXPECT_EQ(label->text(), "Print");

    QLabel later;
    d.registerComponent(&later, [&later, captions](int language) { later.setText(captions[language]); });
    EXPECT_EQ(later.text(), "Print");

    // The callback holds a bare pointer to the label, so a call after this point would write to a
    // destroyed object.
    label.reset(); // a destroyed window is forgotten, never called
    d.setActiveLanguage(2);
    EXPECT_EQ(later.text(), "Imprime (es)");
    for (int outside : {0, 4, -1}) {
        // Starting from 3 shows that a number out of range really changes the language to 1,
        // instead of leaving the last one in place.
        d.setActiveLanguage(3);
        d.setActiveLanguage(outside);
        EXPECT_EQ(d.activeLanguage(), 1) << outside;
    }
}

// A window registered before the catalogue still retranslates from the new language's
// catalogue: every catalogue is swapped before any window on a change of language.
TEST(LanguageDispatcher, CataloguesChangeBeforeAnyWindowRetranslates)
{
    LanguageDispatcher &d = LanguageDispatcher::instance();
    d.setActiveLanguage(1);
    int catalogue = 1; // the language the stand-in catalogue holds
    QStringList seen;
    QLabel window;
    // Each entry is the language announced over the language the catalogue held; 3/1 would mean
    // the window was called before the catalogue was swapped.
    d.registerComponent(&window, [&](int language) { seen << QStringLiteral("%1/%2").arg(language).arg(catalogue); });
    QObject owner;
    d.registerCatalogue(&owner, [&](int language) { catalogue = language; });
    d.setActiveLanguage(3);
    d.setActiveLanguage(2);
    EXPECT_EQ(seen, (QStringList{"1/1", "3/3", "2/2"}));
    d.setActiveLanguage(1);
}

TEST(LanguageDispatcher, LocalesOfTheLanguages)
{
    EXPECT_EQ(LanguageDispatcher::localeOf(1).name(), "pt_BR");
    EXPECT_EQ(LanguageDispatcher::localeOf(2).name(), "es_ES");
    EXPECT_EQ(LanguageDispatcher::localeOf(3).name(), "en_US");
    // An unknown number gets the locale of language 1.
    EXPECT_EQ(LanguageDispatcher::localeOf(9).name(), "pt_BR");
}

TEST(Dialogs, ButtonTextsFollowTheLanguageUnlessTheToolkitFileSaysOtherwise)
{
    EXPECT_EQ(buttonText(MessageAnswer::Yes, 1), "&Sim");
    EXPECT_EQ(buttonText(MessageAnswer::No, 1), "&Não");
    EXPECT_EQ(buttonText(MessageAnswer::Yes, 2), "&Sí");
    EXPECT_EQ(buttonText(MessageAnswer::Yes, 3), "&Yes");
    // Language 7 does not exist and falls back to Portuguese.
    EXPECT_EQ(buttonText(MessageAnswer::No, 7), "&Não");
    EXPECT_EQ(buttonText(MessageAnswer::Ok, 2), "OK");
}

TEST(Guard, SilentAbortIsDiscardedOtherErrorsReachTheHandler)
{
    RecordingDialogs dialogs;
    LibraryApplication &app = LibraryApplication::instance();
    // With no handler set, errors become messages. The three calls below leave two, because the
    // silent abort shows none.
    app.setExceptionHandler(nullptr);
    guarded([] { abortSilently(); });
    guarded([] { throw std::runtime_error("Falha ao gravar"); });
    // An int is no std::exception and carries no text, so a fixed message stands in for it.
    guarded([] { throw 42; });
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_EQ(dialogs.messages[0].kind, MessageKind::Error);
    EXPECT_EQ(dialogs.messages[0].text, "Falha ao gravar");
    EXPECT_EQ(dialogs.messages[1].text, "Erro desconhecido"); // no text of its own: ours, in the user's words

    QStringList handled;
    app.setExceptionHandler([&](const std::exception &e) { handled << QString::fromUtf8(e.what()); });
    // Unlike guarded, which runs its function at once, guard returns a wrapped function that
    // passes its arguments on; here 7 ends up in the text.
    guard([](int code) { throw std::runtime_error("código " + std::to_string(code)); })(7);
    guarded([] { abortSilently(); });
    EXPECT_EQ(handled, QStringList{"código 7"});

    // A handler that fails itself falls back to the plain message.
    app.setExceptionHandler([](const std::exception &) { throw std::runtime_error("handler quebrado"); });
    // The message shown is the handler's own failure, not the error it was given, and nothing
    // escapes the guard.
    guarded([] { throw std::runtime_error("original"); });
    EXPECT_EQ(dialogs.messages.last().text, "handler quebrado");
    app.setExceptionHandler(nullptr);
}

TEST(LibraryApplication, WindowsAreOwnedByTheHiddenApplicationWindow)
{
    LibraryApplication &app = LibraryApplication::instance();
    QWidget *main = app.mainWindow();
    EXPECT_EQ(app.mainWindow(), main); // created once
    EXPECT_FALSE(main->isVisible());
    // A widget with a parent is normally embedded in it, so the next check makes sure this one is
    // a window of its own. The QPointer turns null when the widget is destroyed.
    QPointer<QWidget> owned = app.createOwnedWindow<QWidget>();
    EXPECT_TRUE(owned->isWindow());
    EXPECT_EQ(owned->parent(), main);
    // Destroying the main window takes its children with it, and main is left dangling. From here
    // only hasMainWindow is asked, as mainWindow would create a new one.
    app.finalize();
    EXPECT_TRUE(owned.isNull());
    EXPECT_FALSE(app.hasMainWindow());
}

} // namespace
