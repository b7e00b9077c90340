// The warehouse filter at start-up: the company's default warehouse and its check.

#include "est03/stock/REstoqueGeral.h"

#include "est03/shell/LibraryQuery.h"

#include "est03/shell/UVorna.h"
#include "platform/text/Formats.h"
#include "platform/ui/Dialogs.h"

namespace vorna::est03::stock {

// Builds the list's SQL without running it. A company of 0 leaves out the WHERE line and so lists
// the warehouses of all companies. ValidaAlmoxarifado filters on the quoted alias "Código", so
// renaming it here breaks that check.
QStringList TF_REstoqueGeral::ListaAlmoxarifados(int empresa)
{
    QStringList sql = {QStringLiteral("select /*PRG#8303*/ codigo_almoxarifado \"Código\", nome \"Descrição\", ativo"),
                       QStringLiteral("  from VORNA_MAT.ALMOXARIFADO")};
    if (empresa != 0)
        sql << QStringLiteral(" where codigo_empresa = %1").arg(empresa);
    sql << QStringLiteral(" order by codigo_almoxarifado");
    return sql;
}

// Reads the company's default warehouse into the edit field, then lets ValidaAlmoxarifado fill in
// the description.
void TF_REstoqueGeral::AlmoxarifadoPadrao(const QString &empresa)
{
    shell::LibraryQuery q;
    q.setSql({QStringLiteral("select /*PRG#8303*/ almoxarifado_padrao"),
              QStringLiteral("  from VORNA_VEN.PARAMETROS"),
              QStringLiteral(" where codigo_empresa = TO_NUMBER(:codigo_empresa)")});
    db::Param &codigo = q.paramByName(QStringLiteral("codigo_empresa"));
    // "0" stands for no chosen company, so the session's current one is looked up instead.
    if (empresa != QStringLiteral("0"))
        codigo.setAsString(empresa);
    else
        codigo.setAsFloat(shell::EmpresaAtual().toDouble());
    q.open();
    const qint64 padrao = q.isEmpty() ? 0 : q.fieldByName(QStringLiteral("almoxarifado_padrao")).asInteger();
    ui.Edt_Almoxarifado->setText(QString::number(padrao));
    // The company is passed as it was given: "0" stays 0 here, and the check then covers the
    // warehouses of all companies.
    ValidaAlmoxarifado(text::strToInt32(empresa), ui.Edt_Almoxarifado->text());
}

// Checks a warehouse code against the list and updates the form: description and code when found,
// a warning and an empty description when not.
void TF_REstoqueGeral::ValidaAlmoxarifado(int empresa, const QString &almoxarifado)
{
    // Zero means no warehouse filter, so it is accepted without a query.
    if (almoxarifado.trimmed() == QStringLiteral("0")) {
        ui.lbl_AlmoxarifadoDescricao->setText(QStringLiteral("<Todos>"));
        return;
    }
    shell::LibraryQuery q;
    // The list becomes a subquery because an alias cannot be used in the WHERE of its own SELECT;
    // its optional WHERE and its ORDER BY also stay intact this way.
    QStringList sql = {QStringLiteral("select * from (")};
    sql << ListaAlmoxarifados(empresa);
    sql << QStringLiteral(") where \"Código\" = TO_NUMBER(:codigo_almoxarifado)");
    q.setSql(sql);
    q.paramByName(QStringLiteral("codigo_almoxarifado")).setAsString(almoxarifado);
    q.open();
    if (q.isEmpty()) {
        vorna::ui::dialogs().show(vorna::ui::MessageKind::Warning, QStringLiteral("Almoxarifado não localizado!"),
                                  vorna::ui::MessageButtons::Ok, QStringLiteral("..:: Atenção ::.."));
        // The rejected code stays in the field, with the focus on it, so the user can correct it.
        ui.Edt_Almoxarifado->setFocus();
        ui.lbl_AlmoxarifadoDescricao->clear();
        return;
    }
    ui.lbl_AlmoxarifadoDescricao->setText(q.fieldByName(QStringLiteral("Descrição")).asString());
    // The field takes the code as stored, so a typed "007" turns into "7".
    ui.Edt_Almoxarifado->setText(q.fieldByName(QStringLiteral("Código")).asString());
}

} // namespace vorna::est03::stock
