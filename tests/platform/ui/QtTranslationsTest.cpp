/*
 * Checks that the texts Qt writes by itself follow the library's active language. Each test
 * switches the shared LanguageDispatcher, delivers the language events Qt has posted, and compares
 * four texts taken from a button box and a line edit's context menu. QtTranslations is the link
 * between them: it installs a translator for Portuguese and Spanish and none for English, Qt's
 * source language. Its lifetime is tested both as a plain object and as one held by
 * LibraryApplication until finalize.
 */
#include "platform/ui/LanguageDispatcher.h"
#include "platform/ui/LibraryApplication.h"
#include "platform/ui/QtTranslations.h"

#include "tests/support/QtPrinters.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

using namespace vorna::ui;

namespace {

// Texts Qt itself writes: a button box's Cancel and Close, a line edit's Undo and Paste.
QStringList qtTexts(QDialogButtonBox &box)
{
    // Built anew on each call, so its menu shows the translator installed now, while the box
    // passed in must have been updated by an event.
    QLineEdit edit;
    // Qt hands ownership of this menu to the caller.
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    const QList<QAction *> actions = menu->actions();
    // Menu texts may carry a shortcut after a tab, which is cut off. Separators count as actions:
    // Undo, Redo, separator, Cut, Copy, Paste puts Paste at 5.
    return {box.button(QDialogButtonBox::Cancel)->text(), box.button(QDialogButtonBox::Close)->text(),
            actions.at(0)->text().section('\t', 0, 0), actions.at(5)->text().section('\t', 0, 0)};
}

// Qt posts the change of language to the windows.
void deliverLanguageChange()
{
    // A null receiver means the events of all objects. Without this step an open button box would
    // still show its former texts when it is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::processEvents();
}

const QStringList kEnglish = {"Cancel", "Close", "&Undo", "&Paste"};

class QtTexts : public ::testing::Test
{
protected:
    // The dispatcher outlives each test, so the language is set to English before and put back to
    // 1 after.
    void SetUp() override { LanguageDispatcher::instance().setActiveLanguage(3); }
    void TearDown() override { LanguageDispatcher::instance().setActiveLanguage(1); }

    QDialogButtonBox box{QDialogButtonBox::Cancel | QDialogButtonBox::Close};
};

struct LanguageCase
{
    const char *label;
    int language;
    QStringList texts;
};

void PrintTo(const LanguageCase &c, std::ostream *os)
{
    *os << c.label << " (" << c.language << ")";
}

// QtTexts already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class QtTextsByLanguage : public QtTexts, public ::testing::WithParamInterface<LanguageCase>
{
};

TEST_P(QtTextsByLanguage, OpenWindowsSwitchLiveAndNewOnesStartInTheLanguage)
{
    const LanguageCase &c = GetParam();
    QtTranslations translations;
    // From each other language to this one, with the button box already open.
    for (int from = 1; from <= 3; ++from) {
        if (from == c.language)
            continue;
        // The starting language is delivered too, so the box really wears it before the switch.
        // For Spanish the passes are 1 to 2, then 3 to 2.
        LanguageDispatcher::instance().setActiveLanguage(from);
        deliverLanguageChange();
        LanguageDispatcher::instance().setActiveLanguage(c.language);
        deliverLanguageChange();
        EXPECT_EQ(qtTexts(box), c.texts) << "from language " << from;
    }
    // This box is created after the switch and gets no language event, so its texts come straight
    // from the installed translator.
    QDialogButtonBox later(QDialogButtonBox::Cancel | QDialogButtonBox::Close);
    EXPECT_EQ(qtTexts(later), c.texts);
    EXPECT_EQ(translations.isInstalled(), c.language != 3);
}

// The label becomes part of the test name, so it must keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, QtTextsByLanguage,
    ::testing::Values(LanguageCase{"portuguese", 1, {"Cancelar", "Fechar", "&Desfazer", "C&olar"}},
                      LanguageCase{"spanish", 2, {"Cancelar", "Cerrar", "&Deshacer", "&Pegar"}},
                      LanguageCase{"english", 3, kEnglish}),
    [](const auto &p) { return std::string(p.param.label); });

TEST_F(QtTexts, CataloguesAreQtBaseOfEachLanguage)
{
    EXPECT_EQ(QtTranslations::catalogue(1), "qtbase_pt_BR");
    EXPECT_EQ(QtTranslations::catalogue(2), "qtbase_es");
    EXPECT_EQ(QtTranslations::catalogue(3), "");
}

TEST_F(QtTexts, GoingAwayRemovesTheTranslatorAndStopsFollowingTheLanguage)
{
    auto translations = std::make_unique<QtTranslations>();
    LanguageDispatcher::instance().setActiveLanguage(2);
    deliverLanguageChange();
    // Proves the translator was at work; otherwise the English texts after the reset would show
    // nothing.
    ASSERT_EQ(qtTexts(box).at(1), "Cerrar");
    translations.reset();
    deliverLanguageChange();
    EXPECT_EQ(qtTexts(box), kEnglish);
    // Language 1 has a catalogue, so an object still following the dispatcher would turn the box
    // Portuguese here.
    LanguageDispatcher::instance().setActiveLanguage(1);
    deliverLanguageChange();
    EXPECT_EQ(qtTexts(box), kEnglish);
}

TEST_F(QtTexts, AFolderWithoutCataloguesLeavesQtsOwnTexts)
{
    // With no catalogue to load from this folder, the switch to Portuguese installs nothing and
    // raises no error.
    QtTranslations translations(QStringLiteral("/nonexistent"));
    LanguageDispatcher::instance().setActiveLanguage(1);
    deliverLanguageChange();
    EXPECT_FALSE(translations.isInstalled());
    EXPECT_EQ(qtTexts(box), kEnglish);
}

TEST_F(QtTexts, TheApplicationObjectHoldsThemUntilFinalize)
{
    LibraryApplication &app = LibraryApplication::instance();
    app.installQtTranslations();
    app.installQtTranslations(); // once only
    LanguageDispatcher::instance().setActiveLanguage(2);
    deliverLanguageChange();
    EXPECT_TRUE(app.hasQtTranslations());
    EXPECT_EQ(qtTexts(box).at(1), "Cerrar");
    // The active language is still 2, so the return to English comes from the translator being
    // removed, not from a switch.
    app.finalize();
    deliverLanguageChange();
    EXPECT_FALSE(app.hasQtTranslations());
    EXPECT_EQ(qtTexts(box), kEnglish);
}

} // namespace
