// Windows built in code keep their texts by source: a change of language sets every caption,
// hint, title and list item again from the translator installed then, and the code that
// reads a list's choice still reads its source text.
#include "platform/ui/LanguageDispatcher.h"
#include "platform/ui/SourceTexts.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace vorna::ui;

namespace {

// English for a few texts of one context, and only while the dispatcher says English.
class StandInCatalogue : public QTranslator
{
public:
    // Returning a null string tells Qt this translator has no entry, and Qt then falls back to the
    // source text.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        static const QHash<QString, QString> english = {
            {"Fechar", "Close"}, {"Fechar a janela", "Close the window"}, {"Pesquisa", "Search"},
            {"Contendo", "Contains"}, {"Iniciado", "Starts with"}, {"Filtro", "Filter"}, {"Localizar", "Find"}};
        // Qt asks every installed translator about its own contexts as well; those must not be
        // answered from this table.
        if (QLatin1String(context) != QLatin1String("Test"))
            return {};
        // A source missing from the table, such as the = item, gives a null string and so shows as
        // itself.
        return english.value(QString::fromUtf8(source));
    }
};

TEST(SourceTexts, FollowTheLanguageBothWaysAndKeepTheChoice)
{
    LanguageDispatcher &d = LanguageDispatcher::instance();
    d.setActiveLanguage(1);
    StandInCatalogue english;
    // Declared after the translator and so destroyed before it, since the registered function
    // refers to the translator by reference.
    QObject catalogueOwner;
    d.registerCatalogue(&catalogueOwner, [&english](int language) {
        // Removed first in every case, so a repeated switch to 3 cannot install it twice; removing
        // one that is not installed does no harm.
        QCoreApplication::removeTranslator(&english);
        if (language == 3)
            QCoreApplication::installTranslator(&english);
    });

    QDialog dialog;
    setSourceWindowTitle(&dialog, "Test", "Pesquisa");
    auto *close = new QPushButton(&dialog);
    setSourceText(close, "Test", "Fechar");
    setSourceToolTip(close, "Test", "Fechar a janela");
    auto *box = new QGroupBox(&dialog);
    setSourceText(box, "Test", "Filtro");
    auto *action = new QAction(&dialog);
    setSourceText(action, "Test", "Localizar");
    // Nested in the group box rather than the dialog, so following the dialog's language has to
    // reach below its direct children.
    auto *comparisons = new QComboBox(box);
    setSourceItems(comparisons, "Test", {"Iniciado", "Contendo", "="});
    comparisons->setCurrentIndex(1);
    followLanguage(&dialog);

    // Reads the widgets afresh on each call, in the same order as the expected lists.
    const auto shown = [&] {
        return QStringList{dialog.windowTitle(), close->text(), close->toolTip(), box->title(), action->text(),
                           comparisons->itemText(0), comparisons->itemText(1), comparisons->itemText(2)};
    };
    EXPECT_EQ(shown(), (QStringList{"Pesquisa", "Fechar", "Fechar a janela", "Filtro", "Localizar", "Iniciado",
                                    "Contendo", "="}));
    // No events are delivered before the next check, so the texts must already be changed when
    // this call returns.
    d.setActiveLanguage(3);
    EXPECT_EQ(shown(), (QStringList{"Search", "Close", "Close the window", "Filter", "Find", "Starts with",
                                    "Contains", "="}));
    // Translating the items must not move the selection. The item now shows Contains, but its data
    // still holds the source text Contendo, so code comparing the choice works in any language.
    EXPECT_EQ(comparisons->currentIndex(), 1);
    EXPECT_EQ(comparisons->currentData().toString(), "Contendo");
    d.setActiveLanguage(1);
    EXPECT_EQ(shown(), (QStringList{"Pesquisa", "Fechar", "Fechar a janela", "Filtro", "Localizar", "Iniciado",
                                    "Contendo", "="}));
    QCoreApplication::removeTranslator(&english);
}

} // namespace
