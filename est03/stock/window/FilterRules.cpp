// The rules of the filter panel while the user edits: the slaughter-lot panel per company,
// the chamber-address panel, the product-class cycle, the periods, the base date, the product
// mix, the grouping of addressed labels, the memos where Enter moves on, the stock age.

#include "est03/stock/window/REstoqueGeral.h"

#include "est03/stock/StockGroupings.h"
#include "est03/stock/StockLookups.h"
#include "est03/stock/StockQueries.h"
#include "est03/stock/StockRun.h"
#include "platform/db/Query.h"
#include "platform/text/Formats.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace vorna::est03::stock {

namespace {

const int kAlturaComLote = 727;
const int kAlturaPainelEndereco = 26;

} // namespace

void TF_REstoqueGeral::ConfiguraPainelLote(double empresa)
{
    bancoDaJanela();
    db::Query &Q_Parametros = m_run->queries().query(kParametrosQuery);
    Q_Parametros.close();
    Q_Parametros.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(empresa);
    Q_Parametros.open();
    const bool imprimeLote = !Q_Parametros.isEmpty()
        && Q_Parametros.fieldByName(QStringLiteral("imprime_lote_abate_testeira")).asInteger() == 1;
    ui.pnlLote->setVisible(imprimeLote);
    resize(width(), imprimeLote ? kAlturaComLote : kAlturaComLote - ui.pnlLote->maximumHeight());
}

bool TF_REstoqueGeral::CamaraEnderecada(double camara)
{
    return camaraEnderecada(camara);
}

void TF_REstoqueGeral::EnderecoTodos()
{
    ui.Edt_Endereco->setText(QStringLiteral("0"));
    ui.Lbl_Endereco->setText(QCoreApplication::translate("F_REstoqueGeral", "<Todos>"));
}

void TF_REstoqueGeral::AtualizaPainelEndereco(bool mostrar)
{
    ui.Pnl_CamaraEndereco->setVisible(mostrar);
    if (mostrar) {
        ui.Pnl_CamaraEndereco->setFixedHeight(kAlturaPainelEndereco);
        double camara = 0;
        if (!text::tryStrToFloat(ui.edCamara->text(), &camara))
            camara = 0;
        if (CamaraEnderecada(camara)) {
            ui.Pnl_EstruturaEndereco->show();
            ui.Pnl_Endereco->hide();
            EnderecoTodos();
        } else {
            if (ui.edCamara->text() != V_CodigoCamara)
                EnderecoTodos();
            ui.Pnl_Endereco->show();
            ui.Pnl_EstruturaEndereco->hide();
            for (QLineEdit *parte : {ui.Edt_CamaraRua, ui.Edt_CamaraColuna, ui.Edt_CamaraNivel, ui.Edt_CamaraApto})
                parte->clear();
        }
        V_CodigoCamara = ui.edCamara->text();
    } else {
        // The address check of "0" comes to all addresses.
        EnderecoTodos();
    }
    rgTipoRelatorioClick();
}

void TF_REstoqueGeral::Chk_PeriodoClick()
{
    ui.DT_Inicial->setEnabled(ui.Chk_Periodo->isChecked());
    ui.DT_Final->setEnabled(ui.Chk_Periodo->isChecked());
}

void TF_REstoqueGeral::chk_dataEmbalagemClick()
{
    ui.DT_EmbalagemInicio->setEnabled(ui.chk_dataEmbalagem->isChecked());
    ui.DT_EmbalagemFim->setEnabled(ui.chk_dataEmbalagem->isChecked());
}

void TF_REstoqueGeral::ClasseProdutoClick(QCheckBox *proxima)
{
    for (QCheckBox *classe : {ui.chkTendal, ui.chkDesossa, ui.chkMiudos, ui.chkSubProduto})
        if (classe->isChecked())
            return;
    proxima->setChecked(true);
}

void TF_REstoqueGeral::ckbDataBaseClick()
{
    const bool base = ui.ckbDataBase->isChecked();
    ui.edtDataBase->setEnabled(base);
    if (base)
        ui.grpbxProducaoBloqueada->setItemIndex(1); // "Não Listar"
    else
        ui.edtDataBase->clear();
}

void TF_REstoqueGeral::ckbMixProdutoClick()
{
    const bool mix = ui.ckbMixProduto->isChecked();
    ui.edtMixProduto->setReadOnly(!mix);
    QPalette cores = ui.edtMixProduto->palette();
    cores.setColor(QPalette::Base, palette().color(mix ? QPalette::Base : QPalette::Button));
    ui.edtMixProduto->setPalette(cores);
    ui.edtMixProduto->clear();
    ui.txtMixProduto->clear();
    ui.btnMixProduto->setEnabled(mix);
    ui.txtMixProduto->setVisible(mix);
}

void TF_REstoqueGeral::cmbQuebraChange()
{
    AtualizaPainelEndereco(quebraCamaraEndereco());
}

// Addressed labels are grouped apart only in the analytic report, and not in the grouping
// by chamber and address, which lists them by address anyway.
void TF_REstoqueGeral::rgTipoRelatorioClick()
{
    const bool agrupa = ui.rgTipoRelatorio->itemIndex() == 0 && ui.Pnl_CamaraEndereco->isHidden();
    ui.chkAgruparEnderecadas->setEnabled(agrupa);
    if (!agrupa)
        ui.chkAgruparEnderecadas->setChecked(false);
}

// Enter in these memos moves on, so the window must not see it first.
void TF_REstoqueGeral::MemoSemQuebraEnter()
{
    setKeyPreview(false);
}

void TF_REstoqueGeral::MemoSemQuebraExit()
{
    setKeyPreview(true);
}

bool TF_REstoqueGeral::MemoSemQuebraKeyDown(QPlainTextEdit *memo, int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    // As Tab would: the memo passes Tab on to the focus chain.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(memo, &tab);
    return true;
}

void TF_REstoqueGeral::EdtDiasEstoqueExit(QLineEdit *dias)
{
    if (dias->text().isEmpty())
        dias->setText(QStringLiteral("0"));
}

} // namespace vorna::est03::stock
