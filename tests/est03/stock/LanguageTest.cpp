// The stock window in the session's language, switched live: every text a user reads (the
// title, labels, buttons, check boxes, group boxes, radio items, the grouping list's items,
// hints) follows the language dispatcher through the library's catalogue, while what the user
// chose and the data the lookups wrote stay. A text left in Portuguese in English fails here
// by widget and text, unless it reads the same in both languages (the allow-list below).
#include "est03/plugin/LibraryLanguage.h"
#include "platform/ui/LanguageDispatcher.h"
#include "platform/ui/controls/DateEdit.h"
#include "platform/ui/controls/RadioGroup.h"

#include "StockWindowFixture.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QPushButton>

namespace {

using vorna::ui::LanguageDispatcher;

// Every text shown, by where it shows: "<object>:<what>" (unnamed widgets by their place
// among their parent's children).
using Texts = QMap<QString, QString>;

QString placeOf(const QWidget *w, const QWidget *root)
{
    QStringList parts;
    for (const QWidget *at = w; at && at != root; at = at->parentWidget()) {
        QString name = at->objectName();
        if (name.isEmpty() && at->parentWidget())
            name = QStringLiteral("#%1").arg(at->parentWidget()->children().indexOf(const_cast<QWidget *>(at)));
        parts.prepend(name);
    }
    return parts.join(u'/');
}

Texts shownTexts(QWidget &window)
{
    Texts texts;
    texts.insert(QStringLiteral("window:title"), window.windowTitle());
    for (QWidget *w : window.findChildren<QWidget *>()) {
        if (!w->isVisibleTo(&window))
            continue;
        const QString at = placeOf(w, &window);
        if (!w->toolTip().isEmpty())
            texts.insert(at + QStringLiteral(":tooltip"), w->toolTip());
        if (auto *label = qobject_cast<QLabel *>(w))
            texts.insert(at + QStringLiteral(":text"), label->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            texts.insert(at + QStringLiteral(":text"), button->text());
        else if (auto *box = qobject_cast<QGroupBox *>(w))
            texts.insert(at + QStringLiteral(":title"), box->title());
        else if (auto *combo = qobject_cast<QComboBox *>(w))
            for (int i = 0; i < combo->count(); ++i)
                texts.insert(at + QStringLiteral(":item%1").arg(i), combo->itemText(i));
    }
    return texts;
}

// Texts that read the same in Portuguese and English: units, the inspection service's
// acronym, the data of the fixture's plant, numbers and marks.
bool sameInBothLanguages(const QString &text)
{
    static const QStringList kSame = {QStringLiteral("Kg"), QStringLiteral("SIF"), QStringLiteral("..."),
                                      QStringLiteral("Frigorífico Vale Verde"), QStringLiteral("Expedição Central"),
                                      QStringLiteral("E&xportar")};
    static const QRegularExpression noWord(QStringLiteral("^[^\\p{L}]*$"));
    return kSame.contains(text.trimmed()) || noWord.match(text).hasMatch();
}

class LanguageTest : public StockWindowTest
{
protected:
    void SetUp() override
    {
        StockWindowTest::SetUp();
        vorna::est03::plugin::followLibraryLanguage(&catalogueOwner);
    }

    void TearDown() override
    {
        LanguageDispatcher::instance().setActiveLanguage(1);
        StockWindowTest::TearDown();
        vorna::est03::plugin::leaveLibraryLanguage();
    }

    static void setLanguage(int language) { LanguageDispatcher::instance().setActiveLanguage(language); }

    // The texts of `now` still as they read in Portuguese, where English reads otherwise.
    static QStringList stillPortuguese(const Texts &portuguese, const Texts &now)
    {
        QStringList left;
        for (auto it = portuguese.begin(); it != portuguese.end(); ++it)
            if (now.value(it.key()) == it.value() && !sameInBothLanguages(it.value()))
                left << it.key() + QStringLiteral(" = \"") + it.value() + u'"';
        return left;
    }

    QObject catalogueOwner;
};

TEST_F(LanguageTest, AWindowOpenedInEnglishShowsNoPortugueseText)
{
    setLanguage(3);
    open();
    const Texts english = shownTexts(*window);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("EST03 - Physical Stock of Finished Product"));
    EXPECT_EQ(ui().cmbQuebra->itemText(0), QStringLiteral("by Product Line"));
    EXPECT_EQ(ui().chkTendal->text(), QStringLiteral("Carcass"));
    setLanguage(1);
    const Texts portuguese = shownTexts(*window);
    ASSERT_GT(portuguese.size(), 60);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("EST03 - Estoque Físico de Produto Acabado"));
    const QStringList left = stillPortuguese(portuguese, english);
    EXPECT_TRUE(left.isEmpty()) << "left in Portuguese:\n  " << left.join(QStringLiteral("\n  ")).toStdString();
}

// 1 -> 3 -> 1 on an open window: every text follows and comes back as it was; the grouping,
// the report type and the warehouse's description (data the lookup wrote) stay.
TEST_F(LanguageTest, TheOpenWindowFollowsTheLanguageAndKeepsWhatWasChosen)
{
    open();
    chooseGrouping(5);
    ui().rgTipoRelatorio->setItemIndex(0);
    const QString warehouse = ui().lbl_AlmoxarifadoDescricao->text();
    ASSERT_EQ(warehouse, QStringLiteral("Expedição Central"));
    ASSERT_EQ(ui().lblLinha->text(), QStringLiteral("<Todas>"));
    const Texts portuguese = shownTexts(*window);

    setLanguage(3);
    const Texts english = shownTexts(*window);
    const QStringList left = stillPortuguese(portuguese, english);
    EXPECT_TRUE(left.isEmpty()) << "left in Portuguese:\n  " << left.join(QStringLiteral("\n  ")).toStdString();
    EXPECT_EQ(ui().cmbQuebra->currentIndex(), 5);
    EXPECT_EQ(ui().cmbQuebra->currentText(), QStringLiteral("by Chamber"));
    EXPECT_EQ(ui().rgTipoRelatorio->itemIndex(), 0);
    EXPECT_EQ(ui().lbl_AlmoxarifadoDescricao->text(), warehouse);
    EXPECT_EQ(ui().lblLinha->text(), QStringLiteral("<All>"));

    setLanguage(1);
    EXPECT_EQ(shownTexts(*window), portuguese);
    EXPECT_EQ(ui().cmbQuebra->currentIndex(), 5);
    EXPECT_EQ(ui().rgTipoRelatorio->itemIndex(), 0);
}

// A description a lookup writes while the window is in English is written in English, and
// comes back to Portuguese with the language ("<Todos>" follows, data stays).
TEST_F(LanguageTest, ADescriptionWrittenInEnglishFollowsTheLanguageBack)
{
    setLanguage(3);
    open();
    typeInto(ui().Edt_Almoxarifado, QStringLiteral("0"));
    QTest::keyClick(ui().Edt_Almoxarifado, Qt::Key_Tab);
    EXPECT_EQ(ui().lbl_AlmoxarifadoDescricao->text(), QStringLiteral("<All>"));
    setLanguage(1);
    EXPECT_EQ(ui().lbl_AlmoxarifadoDescricao->text(), QStringLiteral("<Todos>"));
}

// The date fields' calendars name months and days in the chosen language, switched live.
TEST_F(LanguageTest, TheCalendarsFollowTheLanguage)
{
    struct Case
    {
        int language;
        QLocale::Language locale;
        const char *january, *today;
    };
    const Case cases[] = {
        {3, QLocale::English, "January", "Today"},
        {2, QLocale::Spanish, "enero", "Hoy"},
        {1, QLocale::Portuguese, "janeiro", "Hoje"},
    };
    open();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        setLanguage(c.language);
        for (vorna::ui::controls::TDateEdit *date : {ui().DT_Inicial, ui().edtDataBase}) {
            QCalendarWidget *calendar = date->calendar();
            EXPECT_EQ(calendar->locale().language(), c.locale);
            EXPECT_EQ(calendar->locale().monthName(1), QString::fromUtf8(c.january));
            EXPECT_EQ(date->calendarPopup()->findChild<QPushButton *>(QStringLiteral("todayButton"))->text(),
                      QString::fromUtf8(c.today));
        }
    }
}

} // namespace
