/*
 * Runs a modal list over a statement the caller has already put in the query, and re-sorts such a
 * list by a clicked column. While Open waits in exec(), the show event runs FormShow, which opens
 * the list; a later search binds pattern() to the WordSearch parameter and reopens it. The
 * confirmed row is read from the query's current record, so the query has to stay open until its
 * values are copied. OrdenaGrade uses none of the dialog's state and works on the query behind the
 * grid's model.
 */
#include "est03/lookup/PesquisaGlobal.h"

#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/LibraryApplication.h"
#include "platform/ui/SourceTexts.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/grid/QueryTableModel.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <algorithm>
#include <vector>

namespace vorna::est03::lookup {

namespace {

// The callers wrap caption and hint in QT_TRANSLATE_NOOP, because the translation tools collect
// literals and cannot follow the plain pointers passed here.
QRadioButton *makePatternRadio(QWidget *parent, const char *name, const char *caption, const char *hint)
{
    auto *radio = new QRadioButton(parent);
    ui::setSourceText(radio, "SearchDialog", caption);
    radio->setObjectName(QString::fromLatin1(name));
    ui::setSourceToolTip(radio, "SearchDialog", hint);
    return radio;
}

} // namespace

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget *owner)
    : SearchDialog(owner, "F_PesquisaGlobal", QSize(426, 336), "DBGrid1", KeyReach::GridOnly)
{
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(62);
    auto *label = new QLabel(Panel1);
    ui::setSourceText(label, "SearchDialog", QT_TRANSLATE_NOOP("SearchDialog", "Modo de Pesquisa:"));
    label->setGeometry(4, 4, 110, 18);
    Word_Search = new QLineEdit(QStringLiteral("%"), Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    Word_Search->setGeometry(4, 34, 300, 22);
    B_Pesquisa = new QToolButton(Panel1);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    ui::setSourceText(B_Pesquisa, "SearchDialog", QT_TRANSLATE_NOOP("SearchDialog", "&Pesquisar"));
    B_Pesquisa->setGeometry(310, 32, 80, 26);
    RadioButton1 = makePatternRadio(Panel1, "RadioButton1", QT_TRANSLATE_NOOP("SearchDialog", "Conteúdo"),
                                    QT_TRANSLATE_NOOP("SearchDialog", "Considera o conteúdo do campo para executar a pesquisa"));
    RadioButton2 = makePatternRadio(Panel1, "RadioButton2", QT_TRANSLATE_NOOP("SearchDialog", "Iniciado por"),
                                    QT_TRANSLATE_NOOP("SearchDialog", "Considera o início do campo para executar a pesquisa"));
    RadioButton3 = makePatternRadio(Panel1, "RadioButton3", QT_TRANSLATE_NOOP("SearchDialog", "Finalizado por"),
                                    QT_TRANSLATE_NOOP("SearchDialog", "Considera o final do campo para executar a pesquisa"));
    RadioButton1->setGeometry(118, 4, 80, 20);
    RadioButton2->setGeometry(200, 4, 95, 20);
    RadioButton3->setGeometry(300, 4, 110, 20);
    // The radios share Panel1 as parent, so Qt keeps them exclusive. One is checked from the
    // start; pattern() tests the other two and takes this one as the fallback.
    RadioButton1->setChecked(true);
    body()->addWidget(Panel1);
    addGrid();
    setSearchBar(Panel1, Word_Search, "Pesquisar2", QT_TRANSLATE_NOOP("SearchDialog", "&Localizar"));
    ui::setSourceText(Pesquisar1, "SearchDialog", QT_TRANSLATE_NOOP("SearchDialog", "&Pesquisar"));

    connect(B_Pesquisa, &QToolButton::clicked, this, ui::guard([this](bool) { B_PesquisaClick(); }));
    connect(grid()->horizontalHeader(), &QHeaderView::sectionClicked, this,
            ui::guard([this](int column) { OrdenaGrade(grid(), column); }));
}

QString TF_PesquisaGlobal::pattern() const
{
    // Typing " abc " gives "%ABC%", "ABC%" or "%ABC" by the radio chosen; an empty text gives
    // wildcards alone.
    const QString text = Word_Search->text().trimmed().toUpper();
    if (RadioButton2->isChecked())
        return text + u'%';
    if (RadioButton3->isChecked())
        return u'%' + text;
    return u'%' + text + u'%';
}

QVariant TF_PesquisaGlobal::Open()
{
    // Constructed first and so destroyed last, after the return value has been built from the open
    // query.
    const QueryCloser closing = closingQuery();
    if (exec() != QDialog::Accepted)
        return {};
    db::Query &list = query();
    if (!list.isActive() || list.isEmpty())
        return {};
    // Cleared after the checks, so a cancelled dialog or an empty list leaves the previous row's
    // values to GetResults.
    m_results.clear();
    for (int i = 0; i < list.fieldCount(); ++i)
        m_results.append(list.field(i).asVariant());
    return list.field(ResultField - 1).asVariant();
}

QVariant TF_PesquisaGlobal::GetResults(int index) const
{
    // Index 1 reads entry 0; an index outside the row, 0 included, yields an invalid QVariant
    // instead of failing.
    return m_results.value(index - 1);
}

void TF_PesquisaGlobal::runSearch()
{
    B_PesquisaClick();
}

void TF_PesquisaGlobal::showEvent(QShowEvent *event)
{
    SearchDialog::showEvent(event);
    ui::guarded([this] { FormShow(); });
}

void TF_PesquisaGlobal::FormShow()
{
    // Drops the text of the last use, or the "%" set by the constructor, so the first list is
    // bound to wildcards alone.
    Word_Search->clear();
    showSearchBar(WordSearch);
    if (WordSearch) {
        Word_Search->setFocus();
        // Bound just when the bar shows, so a statement used without it needs no WordSearch
        // parameter. It has to come before reopen() for the first list to use it.
        query().paramByName(QStringLiteral("WordSearch")).setAsString(pattern());
    } else {
        grid()->setFocus();
    }
    closeQuery();
    reopen();
}

void TF_PesquisaGlobal::B_PesquisaClick()
{
    const ui::WaitCursor waiting;
    query().paramByName(QStringLiteral("WordSearch")).setAsString(pattern());
    closeQuery();
    reopen();
}

void OrdenaGrade(QTableView *grid, int column)
{
    const ui::WaitCursor waiting;
    // A grid with another kind of model, or a model without a query, is left alone, as is a column
    // that maps to no field.
    auto *model = dynamic_cast<ui::grid::QueryTableModel *>(grid->model());
    db::Query *list = model ? model->query() : nullptr;
    if (!list)
        return;
    const int f = model->fieldIndex(column);
    if (f < 0)
        return;
    const QString name = quotedColumn(list->field(f).fieldName());

    const QStringList previous = list->sql();
    std::vector<db::Param> values;
    for (int i = 0; i < list->params().count(); ++i)
        values.push_back(list->params().at(i));
    // Values go back by name into the parameters the current statement has; one that stood in the
    // replaced ordering is no longer found and is skipped.
    auto putBack = [&] {
        for (const db::Param &value : values) {
            if (db::Param *p = list->params().find(value.name()))
                *p = value;
        }
    };

    QString text;
    for (const QString &line : previous)
        text += line + QStringLiteral("\r\n");
    // In "select * from T where A = 1 order by B", w is 16 and o is 28: head is the first 16
    // characters, condition starts at 22, past the five letters and one separator, and order
    // starts at 37.
    const qsizetype w = text.indexOf(QLatin1String("where"), 0, Qt::CaseInsensitive);
    const qsizetype o = text.indexOf(QLatin1String("order by"), 0, Qt::CaseInsensitive);
    const qsizetype end = text.size() - 2; // before the final line break
    QString condition;
    QString order;
    QString head = text;
    if (w >= 0 && o < 0) {
        condition = text.mid(w + 6, end - (w + 6));
        head = text.left(w);
    } else if (o >= 0 && w < 0) {
        order = text.mid(o + 9, end - (o + 9));
        head = text.left(o);
    } else if (w >= 0 && o >= 0) {
        condition = text.mid(w + 6, std::max<qsizetype>(0, o - (w + 6)));
        order = text.mid(o + 9, end - (o + 9));
        head = text.left(w);
    }
    QString statement = head;
    if (!condition.isEmpty())
        statement += QStringLiteral(" where ") + condition.trimmed();
    const QString ascending = QStringLiteral(" ASC /* ORDER ASC */");
    // The SQL comment marks what an earlier click set: the first click on a column gives ASC, the
    // next finds that exact text and gives DESC, and a third no longer finds it and gives ASC
    // again.
    const QString direction = text.contains(QStringLiteral(" order by ") + name + ascending)
                                  ? QStringLiteral(" DESC /* ORDER DESC */")
                                  : ascending;
    if (order != name)
        statement += QStringLiteral(" order by ") + name + direction;

    // The grid shows whatever the query holds in the end, also when reopening fails.
    struct Reload
    {
        ui::grid::QueryTableModel *model;
        ~Reload() { model->reload(); }
    } reload{model};
    try {
        list->setSql({statement});
        putBack();
        list->close();
        list->open();
    } catch (const std::exception &) {
        ui::dialogs().show(ui::MessageKind::Error, QCoreApplication::translate("SearchDialog", "Erro no filtro!"), ui::MessageButtons::Ok);
        // The old statement needs its values put back as well before it can run. An error in this
        // second open is not caught here and goes on to the caller.
        list->setSql(previous);
        putBack();
        list->close();
        list->open();
    }
}

} // namespace vorna::est03::lookup
