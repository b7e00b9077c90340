// The warehouse filter at start-up: the company's default warehouse and its check.

#include "est03/stock/window/REstoqueGeral.h"

#include "est03/stock/StockLookups.h"
#include "platform/text/Formats.h"
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>

namespace vorna::est03::stock {

// The lines together make one SQL text; FilterLookups joins them with line breaks before the
// search runs it.
QStringList TF_REstoqueGeral::ListaAlmoxarifados(int empresa)
{
    return listaAlmoxarifados(empresa);
}

// Overwrites whatever warehouse the field held, so a warehouse meant to stay has to be set after
// the company's check has run.
void TF_REstoqueGeral::AlmoxarifadoPadrao(const QString &empresa)
{
    ui.Edt_Almoxarifado->setText(QString::number(almoxarifadoPadrao(empresa)));
    ValidaAlmoxarifado(text::strToInt32(empresa), ui.Edt_Almoxarifado->text());
}

// Shared by the default, the field's exit check and the search button. "0" stands for all
// warehouses and needs no query.
void TF_REstoqueGeral::ValidaAlmoxarifado(int empresa, const QString &almoxarifado)
{
    if (almoxarifado.trimmed() == QStringLiteral("0")) {
        ui.lbl_AlmoxarifadoDescricao->setText(QCoreApplication::translate("F_REstoqueGeral", "<Todos>"));
        return;
    }
    const std::optional<FoundWarehouse> found = stock::almoxarifado(empresa, almoxarifado);
    if (!found) {
        vorna::ui::dialogs().show(vorna::ui::MessageKind::Warning, QCoreApplication::translate("StockWindow", "Almoxarifado não localizado!"),
                                  vorna::ui::MessageButtons::Ok, QCoreApplication::translate("StockWindow", "..:: Atenção ::.."));
        // The refused code stays in the field for correction, while the description goes, so the
        // label never describes another warehouse.
        ui.Edt_Almoxarifado->setFocus();
        ui.lbl_AlmoxarifadoDescricao->clear();
        return;
    }
    ui.lbl_AlmoxarifadoDescricao->setText(found->descricao);
    // The code is written back as the lookup returns it, which may differ from what was typed.
    ui.Edt_Almoxarifado->setText(found->codigo);
}

} // namespace vorna::est03::stock
