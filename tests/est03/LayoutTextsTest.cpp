// The layouts' fixed texts in every language: lupdate cannot read the layouts, so their texts
// are kept by hand (est03/translations/layouts_<language>.ts, context "Layouts"). Each text a
// layout prints, as its hook at load sees it (the frame's parameters filled), must have a
// translation in the Spanish and in the English catalogue; a text added to a layout without
// one fails here, by name. And a report loaded with the hook prints the active language.
#include "est03/shell/Translations.h"
#include "platform/report/Elements.h"
#include "platform/report/LayoutLoader.h"
#include "platform/report/Report.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

using vorna::est03::shell::kLayoutContext;

// Every report layout of the library (the frames are fragments, loaded through them).
QStringList reportLayouts()
{
    QStringList files;
    for (const QString &root : {QStringLiteral(":/est03/stock/layouts"), QStringLiteral(":/est03/errors/layouts")}) {
        QDirIterator it(root, {QStringLiteral("*.xml")}, QDir::Files);
        while (it.hasNext()) {
            const QString path = it.next();
            if (!path.endsWith(QLatin1String("/frame.xml")))
                files << path;
        }
    }
    files.sort();
    return files;
}

// The texts a layout shows that a reader reads: those with a letter in them.
QSet<QString> layoutTexts(const QString &path)
{
    QSet<QString> texts;
    vorna::report::loadLayout(path, [&texts](const QString &text) {
        static const QRegularExpression letter(QStringLiteral("\\p{L}"));
        if (text.contains(letter))
            texts.insert(text);
        return text;
    });
    return texts;
}

TEST(LayoutTextsTest, EveryLayoutTextHasASpanishAndAnEnglishTranslation)
{
    const QStringList layouts = reportLayouts();
    ASSERT_GE(layouts.size(), 16) << "the stock templates and the inconsistency report";
    QSet<QString> texts;
    for (const QString &path : layouts)
        texts.unite(layoutTexts(path));
    ASSERT_GT(texts.size(), 50);
    for (int language : {2, 3}) {
        const auto catalogue = vorna::est03::shell::loadCatalogue(language);
        ASSERT_TRUE(catalogue) << vorna::est03::shell::catalogueName(language).toStdString();
        QStringList missing;
        for (const QString &text : texts)
            if (catalogue->translate(kLayoutContext, text.toUtf8().constData()).isEmpty())
                missing << text;
        missing.sort();
        EXPECT_TRUE(missing.isEmpty()) << vorna::est03::shell::catalogueName(language).toStdString()
                                       << " lacks the layout texts:\n  "
                                       << missing.join(QStringLiteral("\n  ")).toStdString();
    }
}

// The hook at load, end to end: the frame's captions, the title set by a parameter and a
// sub-report's caption in the language installed, element names as written.
TEST(LayoutTextsTest, AReportLoadedWithTheHookShowsTheActiveLanguage)
{
    struct Case
    {
        int language;
        const char *empresa, *titulo, *estoqueEm;
    };
    const Case cases[] = {
        {1, "Empresa:", "Estoque Físico por Linha de Produto (Sintético)", "Estoque em:"},
        {2, "Empresa:", "Stock Físico por Línea de Producto (Sintético)", "Stock en:"},
        {3, "Company:", "Physical Stock by Product Line (Summary)", "Stock at:"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        vorna::est03::shell::installCatalogue(c.language);
        vorna::report::Report report(QStringLiteral(":/est03/stock/layouts/ppReport_Linha.xml"),
                                     vorna::est03::shell::layoutText);
        using vorna::report::Label;
        EXPECT_EQ(report.element<Label>(QStringLiteral("capEmpresa")).text(), QString::fromUtf8(c.empresa));
        EXPECT_EQ(report.element<Label>(QStringLiteral("lblTitulo")).text(), QString::fromUtf8(c.titulo));
        EXPECT_EQ(report.element<Label>(QStringLiteral("capEstoqueEm")).text(), QString::fromUtf8(c.estoqueEm));
    }
    vorna::est03::shell::removeCatalogue();
}

} // namespace
