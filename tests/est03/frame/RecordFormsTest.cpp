// The record and consult base windows offscreen: the exit button and Esc, the active
// window's name, the consult toolbar, and sorting a real query by a title click.

#include "est03/frame/RecordForms.h"
#include "est03/shell/ActiveForm.h"

#include "tests/platform/db/EngineFixture.h"
#include "platform/db/Error.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using namespace vorna::est03::frame;
using vorna::est03::shell::FormCriado;
using vorna::est03::shell::NomeFormAtivo;

TEST(RecordForms, SingleFormClosesOnEscAndNamesTheActiveWindow)
{
    {
        // The inner block destroys the form before the last check, which looks at the shared name
        // once the window is gone.
        TF_Single_Form5 form;
        // The name is given after construction, so the form has to read it later, by the time it
        // is active, for the check below to hold.
        form.setObjectName("F_Inconsistencias");
        EXPECT_TRUE(FormCriado);
        EXPECT_EQ(form.B_Sair->text(), "&Sair");
        EXPECT_EQ(form.B_Sair->toolTip(), "Fechar a tela");
        // Fatal, because front() on an empty list is undefined.
        ASSERT_EQ(form.PopupMenu3->actions().size(), 1);
        EXPECT_EQ(form.PopupMenu3->actions().front()->text(), "&Sair");
        auto *first = new QLineEdit(&form);
        auto *second = new QLineEdit(&form);
        form.bodyLayout()->addWidget(first);
        form.bodyLayout()->addWidget(second);
        form.show();
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        EXPECT_EQ(NomeFormAtivo, "F_Inconsistencias");

        first->setFocus();
        QTest::keyClick(first, Qt::Key_Return);
        EXPECT_TRUE(second->hasFocus());

        // The key goes to the focused edit box and not to the form, so Esc has to close the window
        // from inside a field too.
        QTest::keyClick(second, Qt::Key_Escape);
        EXPECT_FALSE(form.isVisible());
    }
    EXPECT_EQ(NomeFormAtivo, "");
}

TEST(RecordForms, ConsultToolbar)
{
    TF_Consult_Form5 form;
    // Shown before the table is checked, since every button of a hidden window reports itself as
    // not visible.
    form.show();
    EXPECT_EQ(form.B_Sair->toolTip(), "Fechar a janela");
    struct Expected
    {
        QToolButton *button;
        const char *text;
        const char *hint;
        bool visible;
    };
    const Expected expected[] = {
        {form.B_Localiza, "&Localizar", "Localiza um registro", true},
        {form.b_detalhe, "&Detalhes", "Exibir detalhes do item selecionado", true},
        {form.b_imprime, "&Imprime", "Imprimir os dados da consulta", true},
        {form.b_grafico, "&Gráfico", "Exibir o gráfico da consulta", false},
    };
    for (const Expected &e : expected) {
        SCOPED_TRACE(e.text);
        EXPECT_EQ(e.button->text(), QString::fromUtf8(e.text));
        EXPECT_EQ(e.button->toolTip(), QString::fromUtf8(e.hint));
        EXPECT_EQ(e.button->isVisible(), e.visible);
        EXPECT_EQ(e.button->size(), QSize(65, 26));
    }
}

namespace {

class TitleClick : public EngineTest
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first, because the statements below need its database.
        EngineTest::SetUp();
        // In SQL a doubled quote inside a quoted name stands for one quote, so the last column is
        // called NOME"X.
        exec("CREATE TABLE BOX (ID INTEGER, PESO NUMBER, \"NOME\"\"X\" VARCHAR2(10))");
        // The rows go in by ID, while PESO sorts them as 2, 3, 1. A click on PESO that sorted
        // nothing would therefore show.
        exec("INSERT INTO BOX VALUES (1, 30, 'c'), (2, 10, 'a'), (3, 20, 'b')");
    }

    // Starts from first(), so the result does not depend on where the cursor stood; the query must
    // be open, and it is left at its end.
    QList<qint64> ids(vorna::db::Query &q)
    {
        QList<qint64> out;
        for (q.first(); !q.eof(); q.next())
            out << q.fieldByName("ID").asInteger();
        return out;
    }

    TF_Consult_Form5 form;
};

} // namespace

TEST_F(TitleClick, AppendsThenReplacesTheOrderBySection)
{
    vorna::db::Query q(databases, "Data_Base");
    q.setSql({"SELECT * FROM BOX"});
    // The test never opens the query itself; CliqueTitulo() has to leave it open with the new
    // order, or ids() could not read it.
    form.CliqueTitulo(q, "PESO");
    // One line becomes four: both markers are appended, the WHERE one with nothing under it, and
    // the clause follows the ORDER BY marker.
    EXPECT_EQ(q.sql(), (QStringList{"SELECT * FROM BOX", "/* Clausula WHERE */", "/* Clausula ORDER BY */",
                                    "ORDER BY \"PESO\""}));
    EXPECT_EQ(ids(q), (QList<qint64>{2, 3, 1}));
    // Now the marker exists, so only the line after it changes and the text stays at four lines
    // instead of gaining a second clause.
    form.CliqueTitulo(q, "ID");
    EXPECT_EQ(q.sql(), (QStringList{"SELECT * FROM BOX", "/* Clausula WHERE */", "/* Clausula ORDER BY */",
                                    "ORDER BY \"ID\""}));
    EXPECT_EQ(ids(q), (QList<qint64>{1, 2, 3}));
    // A name with a double quote is quoted with the quote doubled.
    form.CliqueTitulo(q, "NOME\"X");
    EXPECT_EQ(q.sql().last(), "ORDER BY \"NOME\"\"X\"");
    // The names a, b, c belong to IDs 2, 3, 1, which differs from the ID order just before, so the
    // query was really run again.
    EXPECT_EQ(ids(q), (QList<qint64>{2, 3, 1}));
}

TEST_F(TitleClick, AMarkerOnTheFirstLineCountsAsNone)
{
    vorna::db::Query q(databases, "Data_Base");
    q.setSql({"/* Clausula ORDER BY */", "SELECT * FROM BOX"});
    form.CliqueTitulo(q, "PESO");
    // The leading marker stays where it was, harmless as an SQL comment, and a full section goes
    // to the end: two lines become five.
    EXPECT_EQ(q.sql(), (QStringList{"/* Clausula ORDER BY */", "SELECT * FROM BOX", "/* Clausula WHERE */",
                                    "/* Clausula ORDER BY */", "ORDER BY \"PESO\""}));
    EXPECT_EQ(ids(q), (QList<qint64>{2, 3, 1}));
    // A bad field leaves the cursor restored and the error to the caller.
    EXPECT_THROW(form.CliqueTitulo(q, "NOPE"), vorna::db::DbError);
    // overrideCursor() is null only when no override is left on Qt's stack, so a cursor set and
    // not taken back when the error was thrown would show here.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
