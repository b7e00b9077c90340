/*
 * Connects the stock window's code fields to their search buttons, to F3 and to the checks that
 * run when a field is left. A button opens a search over a list from FilterLists, writes the
 * chosen code into the field and then runs the field's check, so typed and chosen codes take the
 * same path. The checks look the code up and show its description in a label or a warning. Fields
 * depend on each other through the window: leaving the company resets the warehouse, and the
 * product and address checks read other filter fields. The two memo fields collect several codes
 * and have no check.
 */
#include "est03/stock/window/FilterLookups.h"

#include "est03/lookup/PesquisaGlobal5.h"
#include "est03/lookup/PesquisaGlobal5Report.h"
#include "est03/lookup/PesquisaMultiplaSelecao5.h"
#include "est03/shell/LibraryState.h"
#include "est03/shell/UVorna.h"
#include "est03/stock/StockLookups.h"
#include "est03/stock/window/FilterLists.h"
#include "est03/stock/window/REstoqueGeral.h"
#include "platform/text/Formats.h"
#include "platform/ui/ControlEvents.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/LibraryApplication.h"

#include <QCoreApplication>

namespace vorna::est03::stock {

namespace {

// "Iniciado" and "Contendo" in the single-choice search's comparisons.
constexpr int kIniciado = 1;
constexpr int kContendo = 3;

/// An empty code field counts as "0" once left.
QString codeOf(QLineEdit *field)
{
    // The "0" is written into the field itself, so the user sees it and later reads of the field
    // get it too.
    if (field->text().isEmpty())
        field->setText(QStringLiteral("0"));
    return field->text();
}

// The callers mark their literals with QT_TRANSLATE_NOOP under the context "FilterLookups"; the
// context here must stay the same or the translations are no longer found.
void warn(const char *message)
{
    vorna::ui::showWarning(QCoreApplication::translate("FilterLookups", message));
}

} // namespace

// The window is the QObject parent and is also kept by reference. Its ui widgets must already
// exist, because the connections are made at once.
FilterLookups::FilterLookups(TF_REstoqueGeral &window)
    : QObject(&window)
    , w(window)
{
    auto &ui = w.ui;
    connectField(ui.edt_empresa, ui.btn_empresa, &FilterLookups::edt_empresaExit);
    connectField(ui.Edt_Almoxarifado, ui.b_almoxarifado, &FilterLookups::Edt_AlmoxarifadoExit);
    connectField(ui.edLinha, ui.b_Linha, &FilterLookups::edLinhaExit);
    connectField(ui.edCamara, ui.b_Camara, &FilterLookups::edCamaraExit);
    connectField(ui.edContrato, ui.b_Contrato, &FilterLookups::edContratoExit);
    connectField(ui.edtConservacao, ui.btnConservacao, &FilterLookups::edtConservacaoExit);
    connectField(ui.EdtProduto, ui.SpeedButton1, &FilterLookups::EdtProdutoExit);
    connectField(ui.edtMixProduto, ui.btnMixProduto, &FilterLookups::edtMixProdutoExit);
    connectField(ui.Edt_Endereco, ui.SpB_Endereco, &FilterLookups::Edt_EnderecoExit);
    // No exit check for the memos: they hold one code per line, and F3 is all that is connected
    // here.
    connectField(ui.memoLoteAbate, ui.btnLoteAbate, nullptr);
    connectField(ui.edtEspecieMovimento, ui.btnEspecieMovimento, nullptr);

    connectButton(ui.btn_empresa, &FilterLookups::btn_empresaClick);
    connectButton(ui.b_almoxarifado, &FilterLookups::b_almoxarifadoClick);
    connectButton(ui.b_Linha, &FilterLookups::b_LinhaClick);
    connectButton(ui.b_Camara, &FilterLookups::b_CamaraClick);
    connectButton(ui.b_Contrato, &FilterLookups::b_ContratoClick);
    connectButton(ui.btnConservacao, &FilterLookups::btnConservacaoClick);
    connectButton(ui.SpeedButton1, &FilterLookups::SpeedButton1Click);
    connectButton(ui.btnMixProduto, &FilterLookups::btnMixProdutoClick);
    connectButton(ui.SpB_Endereco, &FilterLookups::SpB_EnderecoClick);
    connectButton(ui.btnLoteAbate, &FilterLookups::btnLoteAbateClick);
    connectButton(ui.btnEspecieMovimento, &FilterLookups::btnEspecieMovimentoClick);
}

void FilterLookups::connectButton(QToolButton *button, void (FilterLookups::*click)())
{
    // Passing this as the context ends the connection together with this object. The clicked
    // signal's checked flag is of no use here and is dropped.
    connect(button, &QToolButton::clicked, this, vorna::ui::guard([this, click](bool) { (this->*click)(); }));
}

// Sets the exit handler in place of any earlier one, but chains the key handler. A null exit
// leaves the field's present exit handler as it is.
void FilterLookups::connectField(QWidget *field, QToolButton *button, void (FilterLookups::*exit)())
{
    vorna::ui::ControlEvents &events = vorna::ui::ControlEvents::of(field);
    if (exit)
        events.onExit = [this, exit] { (this->*exit)(); };
    // F3 presses the field's search button; every other key goes on as before.
    auto before = events.onKeyDown;
    // The earlier handler is captured by value before being replaced; reading events.onKeyDown
    // inside the lambda would make it call itself. Since click() does nothing on a disabled
    // button, F3 follows the button's state, though the key still counts as handled.
    events.onKeyDown = [button, before](int key, Qt::KeyboardModifiers modifiers) {
        if (key == Qt::Key_F3) {
            button->click();
            return true;
        }
        return before ? before(key, modifiers) : false;
    };
}

int FilterLookups::empresa() const
{
    return text::strToInt32(w.ui.edt_empresa->text());
}

// A null answer leaves field and label as they were. Otherwise the check is called by hand, since
// setText does not move the focus and so would not run it.
void FilterLookups::searchCode(QLineEdit *field, const QString &list, int comparison, void (FilterLookups::*exit)())
{
    const QVariant chosen =
        shell::F_PesquisaGlobal5()->Open(list, 1, 2, comparison, lookup::pgWordSearch, QString());
    if (chosen.isNull())
        return;
    field->setText(chosen.toString());
    (this->*exit)();
}

// Adds below what the memo already holds and does not look for duplicates: a code chosen in two
// searches stands there twice.
void FilterLookups::appendCodes(QPlainTextEdit *memo, const QString &list)
{
    lookup::TF_PesquisaMultiplaSelecao5 search(&w);
    const std::optional<QStringList> chosen =
        search.Open(list, 1, 2, kContendo, lookup::pgWordSearchMultiplaSelecao, QString());
    if (!chosen)
        return;
    for (const QString &code : *chosen)
        memo->appendPlainText(code);
}

void FilterLookups::btn_empresaClick()
{
    searchCode(w.ui.edt_empresa, listaEmpresas(), kIniciado, &FilterLookups::edt_empresaExit);
}

void FilterLookups::b_almoxarifadoClick()
{
    // The search form is shared, so its SQL has to be set before every Open or it would show the
    // list of an earlier search.
    lookup::TF_PesquisaGlobal5Report &search = *shell::F_PesquisaGlobal5Report();
    const int company = empresa();
    search.parametrosPesquisa.Sql = TF_REstoqueGeral::ListaAlmoxarifados(company).join(u'\n');
    const std::optional<QStringList> chosen = search.Open();
    QLineEdit *field = w.ui.Edt_Almoxarifado;
    // Closing the search without a choice sets "0", all warehouses, whereas searchCode would keep
    // the old code.
    field->setText(chosen && !chosen->isEmpty() ? chosen->first() : QStringLiteral("0"));
    w.ValidaAlmoxarifado(company, field->text());
    // ValidaAlmoxarifado trims before it compares with "0" but leaves the field alone, so a padded
    // zero is tidied here.
    if (field->text().trimmed() == QLatin1String("0"))
        field->setText(QStringLiteral("0"));
}

void FilterLookups::b_LinhaClick()
{
    // By default a tool button takes no focus when clicked, so the field is given it before the
    // search opens.
    w.ui.edLinha->setFocus();
    searchCode(w.ui.edLinha, listaLinhas(), kIniciado, &FilterLookups::edLinhaExit);
}

void FilterLookups::b_CamaraClick()
{
    w.ui.edCamara->setFocus();
    searchCode(w.ui.edCamara, listaCamaras(), kIniciado, &FilterLookups::edCamaraExit);
}

void FilterLookups::b_ContratoClick()
{
    w.ui.edContrato->setFocus();
    // The list is narrowed to the company now in the field; company 0 lists the orders of all
    // companies.
    searchCode(w.ui.edContrato, listaContratos(empresa()), kIniciado, &FilterLookups::edContratoExit);
}

void FilterLookups::btnConservacaoClick()
{
    w.ui.edtConservacao->setFocus();
    searchCode(w.ui.edtConservacao, listaTiposConservacao(), kContendo, &FilterLookups::edtConservacaoExit);
}

void FilterLookups::SpeedButton1Click()
{
    const int linha = text::strToInt32(codeOf(w.ui.edLinha));
    const int conservacao = text::strToInt32(codeOf(w.ui.edtConservacao));
    searchCode(w.ui.EdtProduto, listaProdutos(linha, conservacao), kIniciado, &FilterLookups::EdtProdutoExit);
}

void FilterLookups::btnMixProdutoClick()
{
    searchCode(w.ui.edtMixProduto, listaMixProduto(), kIniciado, &FilterLookups::edtMixProdutoExit);
}

void FilterLookups::SpB_EnderecoClick()
{
    w.ui.Edt_Endereco->setFocus();
    const int almoxarifado = text::strToInt32(codeOf(w.ui.Edt_Almoxarifado));
    const int camara = text::strToInt32(codeOf(w.ui.edCamara));
    lookup::TF_PesquisaGlobal5Report &search = *shell::F_PesquisaGlobal5Report();
    search.parametrosPesquisa.Sql = listaEnderecos(almoxarifado, camara);
    const std::optional<QStringList> chosen = search.Open();
    // Without a choice the present address stays, unlike in the warehouse search, which falls back
    // to "0".
    if (!chosen || chosen->isEmpty())
        return;
    w.ui.Edt_Endereco->setText(chosen->first());
    Edt_EnderecoExit();
}

void FilterLookups::btnLoteAbateClick()
{
    w.ui.memoLoteAbate->setFocus();
    const QString typed = w.ui.edt_empresa->text().trimmed();
    // listaLotesAbate always filters by company, so an empty field or "0" is replaced by the
    // current company; "12" is taken as 12.
    const int company = typed.isEmpty() || typed == QLatin1String("0") ? shell::EmpresaAtual().toInt()
                                                                       : text::strToInt32(typed);
    appendCodes(w.ui.memoLoteAbate, listaLotesAbate(company));
}

void FilterLookups::btnEspecieMovimentoClick()
{
    w.ui.edtEspecieMovimento->setFocus();
    appendCodes(w.ui.edtEspecieMovimento, listaEspeciesMovimento());
}

void FilterLookups::describe(QLineEdit *field, QLabel *label, CodeField which)
{
    const QString code = codeOf(field);
    // codeAsLeft may change the code's form. The description is looked up for that form, so field
    // and label agree, and the field is only rewritten when the text differs, as setText would
    // also clear its undo history.
    const QString left = codeAsLeft(which, code);
    if (left != code)
        field->setText(left);
    label->setText(describeCode(which, left));
}

// describe runs first because it may fill in or rewrite the code, which is then read again from
// the field. For "0" the lot panel is set up for the current company, while the warehouse default
// is asked for company "0" itself. The warehouse field is overwritten each time.
void FilterLookups::edt_empresaExit()
{
    auto &ui = w.ui;
    describe(ui.edt_empresa, ui.Label4, CodeField::Empresa);
    const QString code = ui.edt_empresa->text();
    w.ConfiguraPainelLote(code == QLatin1String("0") ? shell::EmpresaAtual().toDouble() : text::strToFloat(code));
    w.AlmoxarifadoPadrao(code);
}

void FilterLookups::Edt_AlmoxarifadoExit()
{
    const QString code = codeOf(w.ui.Edt_Almoxarifado);
    w.ValidaAlmoxarifado(empresa(), code);
}

void FilterLookups::edLinhaExit()
{
    auto &ui = w.ui;
    describe(ui.edLinha, ui.lblLinha, CodeField::Linha);
}

void FilterLookups::edCamaraExit()
{
    auto &ui = w.ui;
    describe(ui.edCamara, ui.lblCamara, CodeField::Camara);
    // The address panel depends on the chamber only under the grouping by chamber and address, so
    // it is left alone for the others.
    if (w.quebraCamaraEndereco())
        w.AtualizaPainelEndereco(true);
}

void FilterLookups::edContratoExit()
{
    auto &ui = w.ui;
    describe(ui.edContrato, ui.lblContrato, CodeField::Contrato);
}

void FilterLookups::edtConservacaoExit()
{
    auto &ui = w.ui;
    describe(ui.edtConservacao, ui.txtConservacao, CodeField::Conservacao);
}

void FilterLookups::EdtProdutoExit()
{
    auto &ui = w.ui;
    const QString code = codeOf(ui.EdtProduto);
    if (code == QLatin1String("0")) {
        ui.Label8->setText(QCoreApplication::translate("F_REstoqueGeral", "<Todos>"));
        return;
    }
    // The product must fit the line and conservation now in their fields; a code that exists under
    // another line is refused like an unknown one. Empty line or conservation fields become "0" on
    // the way.
    const std::optional<QString> found = produto(code, codeOf(ui.edLinha), codeOf(ui.edtConservacao));
    if (found) {
        ui.Label8->setText(*found);
        return;
    }
    warn(QT_TRANSLATE_NOOP("FilterLookups", "Produto não encontrado para esta linha ou não cadastrado no sistema!"));
    ui.EdtProduto->setText(QStringLiteral("0"));
    ui.EdtProduto->setFocus();
}

void FilterLookups::edtMixProdutoExit()
{
    auto &ui = w.ui;
    // While the mix box is unticked the field is not checked, and opcoesFiltro does not save its
    // text either.
    if (!ui.ckbMixProduto->isChecked())
        return;
    // Here an empty field stays empty instead of becoming "0" as in the other code fields.
    if (ui.edtMixProduto->text().isEmpty()) {
        ui.txtMixProduto->clear();
        return;
    }
    const std::optional<QString> found = mixProduto(ui.edtMixProduto->text());
    if (found) {
        ui.txtMixProduto->setText(*found);
        return;
    }
    warn(QT_TRANSLATE_NOOP("FilterLookups", "Mix de Produto não encontrado ou não cadastrado no sistema!"));
    ui.edtMixProduto->clear();
    ui.txtMixProduto->clear();
}

void FilterLookups::Edt_EnderecoExit()
{
    auto &ui = w.ui;
    const int endereco = integerOr0(ui.Edt_Endereco->text());
    if (endereco == 0) {
        ui.Edt_Endereco->setText(QStringLiteral("0"));
        ui.Lbl_Endereco->setText(QCoreApplication::translate("F_REstoqueGeral", "<Todos>"));
        return;
    }
    // The address is looked up together with the present chamber and warehouse, so those fields
    // should be filled before this check runs.
    const std::optional<FoundAddress> found =
        stock::endereco(endereco, integerOr0(ui.edCamara->text()), integerOr0(ui.Edt_Almoxarifado->text()));
    if (found) {
        // The field keeps the number as given, while the window holds the found address's own id
        // beside it.
        w.V_Id_EnderecoAlmoxarifado = found->id;
        ui.Lbl_Endereco->setText(found->descricao);
        return;
    }
    warn(QT_TRANSLATE_NOOP("FilterLookups", "Endereço inválido ou não cadastrado."));
    // The id goes back to "0" so that an earlier address does not linger, while the refused number
    // stays in the field for correction.
    w.V_Id_EnderecoAlmoxarifado = QStringLiteral("0");
    ui.Lbl_Endereco->clear();
    ui.Edt_Endereco->setFocus();
}

} // namespace vorna::est03::stock
