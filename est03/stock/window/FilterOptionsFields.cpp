// The stock window's fields as option words and back: what a filter set saves, and how a
// loaded set reaches the fields (as the user would give it, each field's check running).
#include "est03/stock/window/REstoqueGeral.h"

#include "est03/stock/FilterOptions.h"
#include "est03/stock/FilterSets.h"
#include "est03/stock/StockGroupings.h"
#include "platform/ui/ControlEvents.h"

#include <QRadioButton>

namespace vorna::est03::stock {

namespace {

using vorna::ui::controls::TDateEdit;
using vorna::ui::controls::TRadioGroup;

// Trims each line and drops blank ones: "10", an empty line and " 12 " give "10" and "12".
// Duplicates and their order are kept.
QStringList lines(const QPlainTextEdit *memo)
{
    QStringList items;
    for (const QString &line : memo->toPlainText().split(u'\n'))
        if (!line.trimmed().isEmpty())
            items << line.trimmed();
    return items;
}

// The edit holds its value as a number of days; any time of day in it is dropped.
QDate dateOf(const TDateEdit *edit)
{
    return text::fromDays(edit->value()).date();
}

// Runs the exit handler directly, because setting a text from code does not move the focus. A
// control without a handler is passed over.
void leave(QWidget *control)
{
    const vorna::ui::ControlEvents &events = vorna::ui::ControlEvents::of(control);
    if (events.onExit)
        events.onExit();
}

// Typed and left: the field's check runs and tells what it refuses.
void type(QLineEdit *field, const std::optional<QString> &text)
{
    // No value leaves the field untouched, whereas an empty text is still written and checked.
    if (!text)
        return;
    field->setText(*text);
    leave(field);
}

// Clicks the button instead of setting it, so whatever is connected to the click runs as well. An
// item outside the group, such as -1 for no choice, is ignored. The item number is used as the
// position among the group's child buttons, so the two orders must agree.
void click(TRadioGroup *group, int item)
{
    const QList<QRadioButton *> items = group->findChildren<QRadioButton *>();
    if (item >= 0 && item < items.size())
        items[item]->click();
}

void period(QCheckBox *check, TDateEdit *first, TDateEdit *last, const std::optional<std::pair<QDate, QDate>> &dates)
{
    // Without dates only the tick is cleared; the two date edits keep their values.
    check->setChecked(dates.has_value());
    if (!dates)
        return;
    first->setValue(text::toDays(dates->first));
    last->setValue(text::toDays(dates->second));
}

} // namespace

// Values behind a tick box are filled in only while it is ticked, so their absence in the saved
// set is what unticks the box on loading.
FilterOptions TF_REstoqueGeral::opcoesFiltro() const
{
    FilterOptions o;
    o.company = ui.edt_empresa->text();
    o.warehouse = ui.Edt_Almoxarifado->text();
    o.line = ui.edLinha->text();
    o.chamber = ui.edCamara->text();
    o.contract = ui.edContrato->text();
    o.conservation = ui.edtConservacao->text();
    o.product = ui.EdtProduto->text();
    if (ui.ckbMixProduto->isChecked())
        o.mix = ui.edtMixProduto->text();
    o.sif = lines(ui.MemoSIF);
    o.species = lines(ui.edtEspecieMovimento);
    o.lots = lines(ui.memoLoteAbate);
    // The order of these four must match the boxes array in aplicaOpcoesFiltro, which reads them
    // back by position.
    o.classes = std::array<bool, 4>{ui.chkTendal->isChecked(), ui.chkDesossa->isChecked(), ui.chkMiudos->isChecked(),
                                    ui.chkSubProduto->isChecked()};
    if (ui.ckbDataBase->isChecked())
        o.baseDate = dateOf(ui.edtDataBase);
    if (ui.Chk_Periodo->isChecked())
        o.production = {dateOf(ui.DT_Inicial), dateOf(ui.DT_Final)};
    if (ui.chk_dataEmbalagem->isChecked())
        o.packing = {dateOf(ui.DT_EmbalagemInicio), dateOf(ui.DT_EmbalagemFim)};
    o.age = {ui.EdtDiasEstoqueIni->text(), ui.EdtDiasEstoqueFim->text()};
    o.availableOnly = ui.chkListarSomenteCaixasDisponivel->isChecked();
    o.blocked = ui.grpbxProducaoBloqueada->itemIndex();
    // A combo box without a selection reports -1, which is saved as grouping 0.
    o.grouping = std::max(0, ui.cmbQuebra->currentIndex());
    // With nothing chosen both groups report -1: the report type then becomes 1, since only item 0
    // gives 0, and the order becomes 0, since only item 1 gives 1.
    o.reportType = ui.rgTipoRelatorio->itemIndex() == 0 ? 0 : 1;
    o.order = ui.rgOrdenacao->itemIndex() == 1 ? 1 : 0;
    o.splitAddressed = ui.chkAgruparEnderecadas->isChecked() && ui.chkAgruparEnderecadas->isEnabled();
    if (quebraCamaraEndereco()) {
        // Either the four address parts or the single address is saved, whichever the panel
        // offers. isHidden tells whether the panel itself was hidden; isVisible would also be
        // false whenever the window is not on screen.
        if (!ui.Pnl_EstruturaEndereco->isHidden()) {
            o.street = ui.Edt_CamaraRua->text();
            o.column = ui.Edt_CamaraColuna->text();
            o.level = ui.Edt_CamaraNivel->text();
            o.apt = ui.Edt_CamaraApto->text();
        } else {
            o.address = ui.Edt_Endereco->text();
        }
    }
    return o;
}

// In the order the user fills the window, as est03 builds its request: the company before
// the warehouse it defaults, the chamber before the address panel it shapes.
void TF_REstoqueGeral::aplicaOpcoesFiltro(const FilterOptions &o)
{
    // Takes the focus away first, so the field being edited is left with its old text and not
    // after the new one has been written.
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
    type(ui.edt_empresa, o.company);
    type(ui.Edt_Almoxarifado, o.warehouse);
    type(ui.edLinha, o.line);
    type(ui.edCamara, o.chamber);
    type(ui.edContrato, o.contract);
    type(ui.edtConservacao, o.conservation);
    // Comes after line and conservation because the product's check looks the code up within both.
    type(ui.EdtProduto, o.product);
    // The tick has to come before the text: the mix check returns at once while the box is
    // unticked, and the description would not be filled.
    ui.ckbMixProduto->setChecked(o.mix.has_value());
    type(ui.edtMixProduto, o.mix);
    // The memos are replaced as a whole, so codes from before the loading do not remain.
    ui.MemoSIF->setPlainText(o.sif.join(u'\n'));
    ui.edtEspecieMovimento->setPlainText(o.species.join(u'\n'));
    ui.memoLoteAbate->setPlainText(o.lots.join(u'\n'));
    if (o.classes) {
        const std::array<QCheckBox *, 4> boxes = {ui.chkTendal, ui.chkDesossa, ui.chkMiudos, ui.chkSubProduto};
        // The ticks first, then the unticks: the four are never all off on the way.
        for (std::size_t c = 0; c < boxes.size(); ++c)
            if ((*o.classes)[c])
                boxes[c]->setChecked(true);
        for (std::size_t c = 0; c < boxes.size(); ++c)
            if (!(*o.classes)[c])
                boxes[c]->setChecked(false);
    }
    ui.ckbDataBase->setChecked(o.baseDate.has_value());
    if (o.baseDate)
        ui.edtDataBase->setValue(text::toDays(*o.baseDate));
    period(ui.Chk_Periodo, ui.DT_Inicial, ui.DT_Final, o.production);
    if (o.age) {
        type(ui.EdtDiasEstoqueIni, o.age->first);
        type(ui.EdtDiasEstoqueFim, o.age->second);
    }
    period(ui.chk_dataEmbalagem, ui.DT_EmbalagemInicio, ui.DT_EmbalagemFim, o.packing);
    ui.chkListarSomenteCaixasDisponivel->setChecked(o.availableOnly);
    if (o.blocked)
        click(ui.grpbxProducaoBloqueada, *o.blocked);
    // A grouping outside the list is brought to its nearest end: with 8 groupings, 12 becomes 7.
    // The list must hold at least one entry for the clamp to be valid.
    const int grouping = std::clamp(o.grouping, 0, int(stockGroupings().size()) - 1);
    ui.cmbQuebra->setCurrentIndex(grouping);
    // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so it
    // is emitted here to run what is connected to it.
    Q_EMIT ui.cmbQuebra->activated(grouping);
    click(ui.rgTipoRelatorio, o.reportType);
    click(ui.rgOrdenacao, o.order);
    if (ui.chkAgruparEnderecadas->isEnabled())
        ui.chkAgruparEnderecadas->setChecked(o.splitAddressed);
    // By now warehouse and chamber are filled, and the address check reads both.
    type(ui.Edt_Endereco, o.address);
    // The four address parts are written without running any exit check, and a part that was not
    // saved leaves its field as it is.
    for (auto [field, text] : {std::pair{ui.Edt_CamaraRua, o.street}, std::pair{ui.Edt_CamaraColuna, o.column},
                               std::pair{ui.Edt_CamaraNivel, o.level}, std::pair{ui.Edt_CamaraApto, o.apt}})
        if (text)
            field->setText(*text);
}

void TF_REstoqueGeral::lembraFiltros() const
{
    FilterSets::rememberLastUsed(filterOptionWords(opcoesFiltro()));
}

// The filters of the last closing; a set that no longer reads is left out, the window
// keeping its start-up values.
void TF_REstoqueGeral::recuperaFiltros()
{
    const std::optional<QStringList> words = FilterSets::lastUsed();
    if (!words)
        return;
    // The words are read into a separate set first, so one that fails halfway through leaves every
    // field untouched. Only BadOption is caught; other exceptions go on to the caller.
    FilterOptions options;
    try {
        readFilterOptions(*words, options);
    } catch (const BadOption &) {
        return;
    }
    aplicaOpcoesFiltro(options);
}

} // namespace vorna::est03::stock
