#include "cli/batch/BatchFilters.h"

#include "cli/batch/BatchOptions.h"
#include "est03/stock/REstoqueGeral.h"
#include "platform/text/DateTime.h"
#include "platform/ui/ControlEvents.h"

#include <QRadioButton>

namespace vorna::cli {

namespace {

using ui::controls::TDateEdit;
using ui::controls::TRadioGroup;

// Leaving a control: its exit check, as losing the focus runs it.
void leave(QWidget *control)
{
    const ui::ControlEvents &events = ui::ControlEvents::of(control);
    if (events.onExit)
        events.onExit();
}

void type(QLineEdit *field, const std::optional<QString> &text)
{
    if (!text)
        return;
    field->setText(*text);
    leave(field);
}

void click(TRadioGroup *group, int item)
{
    group->findChildren<QRadioButton *>()[item]->click();
}

void period(QCheckBox *check, TDateEdit *first, TDateEdit *last, const std::optional<std::pair<QDate, QDate>> &dates)
{
    if (!dates)
        return;
    check->setChecked(true);
    first->setValue(text::toDays(dates->first));
    last->setValue(text::toDays(dates->second));
}

void codes(Ui::F_REstoqueGeral &ui, const BatchOptions &o)
{
    // The company first: leaving it loads its default warehouse and lot panel.
    type(ui.edt_empresa, o.company);
    type(ui.Edt_Almoxarifado, o.warehouse);
    type(ui.edLinha, o.line);
    type(ui.edCamara, o.chamber);
    type(ui.edContrato, o.contract);
    type(ui.edtConservacao, o.conservation);
    type(ui.EdtProduto, o.product);
    if (o.mix) {
        ui.ckbMixProduto->setChecked(true); // opens the field, emptied
        type(ui.edtMixProduto, o.mix);
    }
}

void lists(Ui::F_REstoqueGeral &ui, const BatchOptions &o)
{
    if (!o.sif.isEmpty())
        ui.MemoSIF->setPlainText(o.sif.join('\n'));
    if (!o.species.isEmpty())
        ui.edtEspecieMovimento->setPlainText(o.species.join('\n'));
    if (!o.lots.isEmpty())
        ui.memoLoteAbate->setPlainText(o.lots.join('\n'));
    if (o.classes) {
        // Ticked ones first, so that unticking the others never meets the class cycle.
        const std::array<QCheckBox *, 4> boxes = {ui.chkTendal, ui.chkDesossa, ui.chkMiudos, ui.chkSubProduto};
        for (std::size_t c = 0; c < boxes.size(); ++c)
            if ((*o.classes)[c])
                boxes[c]->setChecked(true);
        for (std::size_t c = 0; c < boxes.size(); ++c)
            if (!(*o.classes)[c])
                boxes[c]->setChecked(false);
    }
}

void datesAndAge(Ui::F_REstoqueGeral &ui, const BatchOptions &o)
{
    if (o.baseDate) {
        ui.ckbDataBase->setChecked(true); // also "Não Listar" for blocked production
        ui.edtDataBase->setValue(text::toDays(*o.baseDate));
    }
    period(ui.Chk_Periodo, ui.DT_Inicial, ui.DT_Final, o.production);
    if (o.age) {
        type(ui.EdtDiasEstoqueIni, o.age->first);
        type(ui.EdtDiasEstoqueFim, o.age->second);
    }
    period(ui.chk_dataEmbalagem, ui.DT_EmbalagemInicio, ui.DT_EmbalagemFim, o.packing);
    if (o.availableOnly)
        ui.chkListarSomenteCaixasDisponivel->setChecked(true);
    if (o.blocked)
        click(ui.grpbxProducaoBloqueada, *o.blocked);
}

void reportChoice(Ui::F_REstoqueGeral &ui, const BatchOptions &o)
{
    // The grouping before the report type: the address panel it shows decides whether
    // addressed labels can be grouped apart.
    ui.cmbQuebra->setCurrentIndex(o.grouping);
    Q_EMIT ui.cmbQuebra->activated(o.grouping);
    click(ui.rgTipoRelatorio, o.reportType);
    click(ui.rgOrdenacao, o.order);
    if (o.splitAddressed)
        ui.chkAgruparEnderecadas->setChecked(true);
    type(ui.Edt_Endereco, o.address);
    for (auto [field, text] : {std::pair{ui.Edt_CamaraRua, o.street}, std::pair{ui.Edt_CamaraColuna, o.column},
                               std::pair{ui.Edt_CamaraNivel, o.level}, std::pair{ui.Edt_CamaraApto, o.apt}})
        if (text)
            field->setText(*text);
}

} // namespace

void applyBatchFilters(est03::stock::TF_REstoqueGeral &window, const BatchOptions &options)
{
    // Each field is left right after it is typed; a field still holding the focus would be
    // left again later (by the run's own focus move) and its check would undo what followed,
    // as leaving the company reloads its default warehouse.
    if (QWidget *focused = window.focusWidget())
        focused->clearFocus();
    codes(window.ui, options);
    lists(window.ui, options);
    datesAndAge(window.ui, options);
    reportChoice(window.ui, options);
}

} // namespace vorna::cli
