#pragma once
// The search buttons, the F3 key and the checks on leaving of the stock window's code fields:
// which list each search shows, what comes back into the field, and what the check reads and
// reports. The window creates one and owns it.

#include "est03/stock/StockLookups.h"

#include <QObject>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace vorna::est03::stock {

class TF_REstoqueGeral;

class FilterLookups : public QObject
{
public:
    explicit FilterLookups(TF_REstoqueGeral &window);

    void btn_empresaClick();
    void b_almoxarifadoClick();
    void b_LinhaClick();
    void b_CamaraClick();
    void b_ContratoClick();
    void btnConservacaoClick();
    void SpeedButton1Click();
    void btnMixProdutoClick();
    void SpB_EnderecoClick();
    void btnLoteAbateClick();
    void btnEspecieMovimentoClick();

    void edt_empresaExit();
    void Edt_AlmoxarifadoExit();
    void edLinhaExit();
    void edCamaraExit();
    void edContratoExit();
    void edtConservacaoExit();
    void EdtProdutoExit();
    void edtMixProdutoExit();
    void Edt_EnderecoExit();

private:
    /// A code field checked through BuscaCampo: the code as left in the field, its
    /// description (or nothing) in the label.
    void describe(QLineEdit *field, QLabel *label, CodeField which);

    void connectButton(QToolButton *button, void (FilterLookups::*click)());
    void connectField(QWidget *field, QToolButton *button, void (FilterLookups::*exit)());
    /// The single-choice search: the chosen code into the field, then its check.
    void searchCode(QLineEdit *field, const QString &list, int comparison, void (FilterLookups::*exit)());
    /// The multiple-selection search: every chosen code as a new line of the memo.
    void appendCodes(QPlainTextEdit *memo, const QString &list);
    int empresa() const;

    TF_REstoqueGeral &w;
};

} // namespace vorna::est03::stock
