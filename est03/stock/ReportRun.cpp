// The stock window's report run: the checks of the filters, the IN-list rows and flags they
// become, the grouping's main query opened and its report built, then preview or print.
#include "est03/stock/REstoqueGeral.h"

#include "est03/frame/Preview.h"
#include "est03/shell/LibraryQuery.h"
#include "est03/shell/LibraryState.h"
#include "est03/shell/UVorna.h"
#include "est03/stock/StockQueries.h"
#include "est03/stock/StockVariants.h"
#include "platform/db/Error.h"
#include "platform/db/Query.h"
#include "platform/report/QueryCursor.h"
#include "platform/report/Report.h"
#include "platform/text/ConversionError.h"
#include "platform/text/Formats.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/SilentAbort.h"

#include <QScopeGuard>

#include <cmath>

namespace vorna::est03::stock {

namespace {

// The slaughter-lot, SIF and movement-species lists: their IN-list keys.
constexpr int kChaveLote = 1;
constexpr int kChaveSif = 2;
constexpr int kChaveEspecie = 3;
// Key 4 is filled by InsereMix from a query, while keys 1 to 3 take the typed lines of their memos
// through InsereLista.
constexpr int kChaveMix = 4;

// abortSilently does not come back, which [[noreturn]] promises to the compiler, so the code after
// a call to para runs only when the check passed.
[[noreturn]] void para(const char *mensagem)
{
    vorna::ui::showWarning(QString::fromUtf8(mensagem));
    vorna::ui::abortSilently();
}

// Both ends are required and may be the same day: 10 to 10 is a valid one-day period, 10 to 9 is
// not. An empty edit is refused before the values are compared.
bool periodoInvalido(const vorna::ui::controls::TDateEdit *inicio, const vorna::ui::controls::TDateEdit *fim)
{
    return inicio->isEmpty() || fim->isEmpty() || fim->value() < inicio->value();
}

} // namespace

// Call it only after the checks of PreparaRelatorio, as AbreVariante does: they rewrite some edits
// (the final stock days, the warehouse) and set the v_ and vUtiliza fields copied at the end. Code
// fields are copied as text, with no conversion here.
StockFilters TF_REstoqueGeral::filterState() const
{
    StockFilters f;
    f.empresa = ui.edt_empresa->text();
    f.almoxarifado = ui.Edt_Almoxarifado->text();
    f.linha = ui.edLinha->text();
    f.camara = ui.edCamara->text();
    f.contrato = ui.edContrato->text();
    f.conservacao = ui.edtConservacao->text();
    f.produto = ui.EdtProduto->text();
    f.tendal = ui.chkTendal->isChecked();
    f.desossa = ui.chkDesossa->isChecked();
    f.miudos = ui.chkMiudos->isChecked();
    f.subProduto = ui.chkSubProduto->isChecked();
    f.periodo = ui.Chk_Periodo->isChecked();
    f.dataInicial = ui.DT_Inicial->value();
    f.dataFinal = ui.DT_Final->value();
    f.dataEmbalagem = ui.chk_dataEmbalagem->isChecked();
    f.embalagemInicio = ui.DT_EmbalagemInicio->value();
    f.embalagemFim = ui.DT_EmbalagemFim->value();
    f.dataBase = ui.edtDataBase->value();
    f.diasEstoqueIni = ui.EdtDiasEstoqueIni->text();
    f.diasEstoqueFim = ui.EdtDiasEstoqueFim->text();
    f.somenteDisponivel = ui.chkListarSomenteCaixasDisponivel->isChecked();
    f.producaoBloqueada = ui.grpbxProducaoBloqueada->itemIndex();
    f.quebra = ui.cmbQuebra->currentIndex();
    f.tipoRelatorio = ui.rgTipoRelatorio->itemIndex();
    f.ordenacao = ui.rgOrdenacao->itemIndex();
    f.agruparEnderecadas = ui.chkAgruparEnderecadas->isChecked();
    f.endereco = ui.Edt_Endereco->text();
    // isHidden tells whether the panel itself was hidden. isVisible would also be false when a
    // parent, such as the window, is not on screen.
    f.estruturaEnderecoVisivel = !ui.Pnl_EstruturaEndereco->isHidden();
    f.camaraRua = ui.Edt_CamaraRua->text();
    f.camaraColuna = ui.Edt_CamaraColuna->text();
    f.camaraNivel = ui.Edt_CamaraNivel->text();
    f.camaraApto = ui.Edt_CamaraApto->text();
    f.v_sequencialLinha = v_sequencialLinha;
    f.vUtilizaFiltroLote = vUtilizaFiltroLote;
    f.vUtilizaFiltroSIF = vUtilizaFiltroSIF;
    f.vUtilizaFiltroEspecieMovimento = vUtilizaFiltroEspecieMovimento;
    f.vUtilizaFiltroMixProduto = vUtilizaFiltroMixProduto;
    f.vUtilizaFiltroDataBase = vUtilizaFiltroDataBase;
    f.V_Id_EnderecoAlmoxarifado = V_Id_EnderecoAlmoxarifado;
    return f;
}

StockQueries &TF_REstoqueGeral::consultas() const
{
    return *m_consultas;
}

// Any sender other than B_Visualiza prints. A failed check in PreparaRelatorio leaves before
// either path, so neither device is touched.
void TF_REstoqueGeral::Imprime_Visualiza(QObject *sender)
{
    report::Report &relatorio = PreparaRelatorio();
    if (sender == B_Visualiza) {
        relatorio.setDeviceType(report::DeviceType::Screen);
        relatorio.setAllowPrintToFile(true);
        // Released on every way out, also when showing the report fails.
        const auto preview = std::make_unique<frame::TF_Preview>(this);
        m_preview = preview.get();
        // Declared after preview, so destroyed before it: m_preview is already null when the
        // object it points to is deleted.
        const auto despublica = qScopeGuard([this] { m_preview = nullptr; });
        preview->Execute(relatorio);
    } else {
        relatorio.setDeviceType(report::DeviceType::Printer);
        relatorio.print();
    }
}

// The order matters: the edits are completed and checked first, then the flags, IN rows and header
// texts of the last run are cleared and refilled, and AbreVariante reads them last. The returned
// report belongs to m_relatorio and lasts until a later run resets it.
report::Report &TF_REstoqueGeral::PreparaRelatorio()
{
    m_logotipo.reset();
    // Taking the focus away from the field being edited lets Qt deliver its focus-out event, and
    // whatever hangs on leaving that field, before the values are read below.
    ui.edtEspecieMovimento->setFocus(Qt::OtherFocusReason);
    if (ui.ckbMixProduto->isChecked() && ui.edtMixProduto->text().isEmpty())
        para("ATENÇÃO! É necessário informar o Mix de Produto. Por favor verifique.");
    if (ui.Chk_Periodo->isChecked()) {
        // Whole days from the start date to the server's date, with the times cut off: server
        // 45000.6 and start 44990 give 10. It replaces a typed final value. A start date of
        // tomorrow gives -1, which ValidaDiasEstoque refuses when the initial value is 0.
        const double dias = std::trunc(shell::DataHoraServidor()) - std::trunc(ui.DT_Inicial->value());
        ui.EdtDiasEstoqueFim->setText(QString::number(qint64(dias)));
    }
    // Item 11 needs Tendal checked and the other three classes unchecked; one more class checked
    // is enough to refuse it.
    if (ui.cmbQuebra->currentIndex() == 11
        && !(ui.chkTendal->isChecked() && !ui.chkDesossa->isChecked() && !ui.chkMiudos->isChecked()
             && !ui.chkSubProduto->isChecked()))
        para("ATENÇÃO! A quebra por Classificação Abate só é possível para produtos do tipo Tendal.");
    const QString linha = ui.edLinha->text().trimmed();
    // Zeroed first, so a blank line code or "0" leaves no sequence number from an earlier run in
    // the filter state.
    v_sequencialLinha = 0;
    if (!linha.isEmpty() && linha != QLatin1String("0")) {
        // A line that is not found reads as null, which is no real: the conversion error.
        const QVariant sequencial = shell::BuscaCampo(QStringLiteral("VORNA_VEN.LINHA"),
                                                      QStringLiteral("SEQUENCIAL_LINHA"),
                                                      QStringLiteral("CODIGO_LINHA"), QString(), ui.edLinha->text());
        v_sequencialLinha = text::strToFloat(sequencial.isNull() ? QString() : sequencial.toString());
    }
    ValidaPeriodos();
    // Runs after the production period has filled in the final days, because it checks that
    // computed value too.
    ValidaDiasEstoque();

    vUtilizaFiltroLote = vUtilizaFiltroSIF = vUtilizaFiltroEspecieMovimento = 0;
    vUtilizaFiltroMixProduto = vUtilizaFiltroDataBase = 0;
    // Without this, a list emptied since the last run would leave its old rows under its key, and
    // a refilled one would add to them.
    for (int chave : {kChaveLote, kChaveSif, kChaveEspecie, kChaveMix})
        shell::LimpaClausulaIn(chave);
    // InsereLista appends to the text it is given, so a header not cleared would show "12, 12" on
    // the second run of the same list.
    cabecalhoSIF.clear();
    cabecalhoEspecieMovimento.clear();
    cabecalhoMixProduto.clear();
    // Only receives the lot list's text, which is not kept for the header.
    QString semCabecalho;
    InsereLista(ui.memoLoteAbate, kChaveLote, true, vUtilizaFiltroLote, semCabecalho);
    InsereLista(ui.MemoSIF, kChaveSif, true, vUtilizaFiltroSIF, cabecalhoSIF);
    InsereLista(ui.edtEspecieMovimento, kChaveEspecie, false, vUtilizaFiltroEspecieMovimento,
                cabecalhoEspecieMovimento);
    if (ui.ckbMixProduto->isChecked())
        InsereMix();
    if (ui.ckbDataBase->isChecked())
        ValidaDataBase();

    return AbreVariante();
}

// The list memos, a value per non-blank line under the key; a line that cannot be read or
// written is told and skipped.
void TF_REstoqueGeral::InsereLista(const QPlainTextEdit *memo, int chave, bool numerico, double &filtro,
                                   QString &cabecalho)
{
    // A blank memo adds no rows and leaves its flag at 0.
    if (memo->toPlainText().trimmed().isEmpty()) {
        cabecalho = QStringLiteral("<Todos>");
        return;
    }
    // For the lines "12", "", "abc" and "15" of a numeric list, 12 and 15 become rows, abc gets a
    // warning, and the header reads "12, 15".
    for (const QString &linha : memo->toPlainText().split(QLatin1Char('\n'))) {
        if (linha.trimmed().isEmpty())
            continue;
        filtro = 1;
        bool inserida = false;
        try {
            shell::InsereClausulaIn(chave, numerico ? QVariant(text::strToFloat(linha.trimmed())) : QVariant(linha));
            // Reached only when both the conversion and the insert succeeded, so either failure
            // ends in the one warning below. Other exceptions leave the method.
            inserida = true;
        } catch (const text::ConversionError &) {
        } catch (const db::DbError &) {
        }
        if (!inserida) {
            vorna::ui::showWarning(QStringLiteral("Campo Inválido: ") + linha);
            continue;
        }
        if (!cabecalho.isEmpty())
            cabecalho += QStringLiteral(", ");
        cabecalho += linha.trimmed();
    }
}

// The products of the chosen mix under key 4, in the order the database returns them.
void TF_REstoqueGeral::InsereMix()
{
    vUtilizaFiltroMixProduto = 1;
    if (ui.edtMixProduto->text().isEmpty())
        ui.edtMixProduto->setText(QStringLiteral("0"));
    cabecalhoMixProduto = ui.edtMixProduto->text() + QStringLiteral(" - ") + ui.txtMixProduto->text();
    shell::LibraryQuery itens;
    // Mix 0 makes the second half of the condition true for each row, so the items of all mixes
    // come back, a product once for each mix that holds it.
    itens.setSql({QStringLiteral("SELECT SEQUENCIAL_PRODUTO"),
                  QStringLiteral("  FROM VORNA_VEN.PRODUTO_MIX_ITEM"),
                  QStringLiteral(" WHERE (ID_PRODUTO_MIX = :ID_PRODUTO_MIX OR :ID_PRODUTO_MIX = 0)")});
    itens.paramByName(QStringLiteral("ID_PRODUTO_MIX")).setAsFloat(text::strToFloat(ui.edtMixProduto->text()));
    itens.open();
    // Unlike in InsereLista, a failed insert is not caught here and ends the run.
    for (itens.first(); !itens.eof(); itens.next())
        shell::InsereClausulaIn(kChaveMix, itens.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).asFloat());
}

// A past position needs every shipped or cancelled label's departure date: refuse the base
// date while a recent one lacks it.
void TF_REstoqueGeral::ValidaDataBase()
{
    vUtilizaFiltroDataBase = 1;
    if (ui.Edt_Almoxarifado->text().trimmed().isEmpty())
        ui.Edt_Almoxarifado->setText(QStringLiteral("0"));
    double almoxarifado = 0;
    // A text that is not a number counts as 0, all warehouses. The edit is rewritten as well, so
    // that filterState later copies the same "0" this check used.
    if (!text::tryStrToFloat(ui.Edt_Almoxarifado->text(), &almoxarifado)) {
        almoxarifado = 0;
        ui.Edt_Almoxarifado->setText(QStringLiteral("0"));
    }
    shell::LibraryQuery pendentes;
    // The NVL sum is above zero when either flag is set, even if the other is null. Only labels
    // produced in the last 100 days by the database's clock are looked at, and 0 lifts the
    // warehouse condition.
    pendentes.setSql({QStringLiteral("SELECT L.ID_LOTE_ENTRADA"),
                      QStringLiteral("  FROM VORNA_PCP.LOTE_ENTRADA L"),
                      QStringLiteral("  JOIN VORNA_MAT.ALMOXARIFADO A"),
                      QStringLiteral("    ON A.CODIGO_ALMOXARIFADO = L.CODIGO_ALMOXARIFADO"),
                      QStringLiteral(" WHERE NVL(L.EXPEDIDO,0)+NVL(L.CANCELADO,0) > 0"),
                      QStringLiteral("   AND L.DATA_MOVIMENTACAO_SAIDA IS NULL"),
                      QStringLiteral("   AND L.DATA_PRODUCAO >= SYSDATE-100"),
                      QStringLiteral("   AND (A.CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO"),
                      QStringLiteral("        OR :CODIGO_ALMOXARIFADO = 0)")});
    pendentes.paramByName(QStringLiteral("CODIGO_ALMOXARIFADO")).setAsFloat(almoxarifado);
    pendentes.open();
    if (!pendentes.isEmpty())
        para("OPERAÇÃO NÃO PERMITIDA!  Não é possivel utilizar a opção de Filtro por Data Base existem etiquetas "
             "expedidas ou canceladas sem registro no campo data movimentação saída");
}

// The grouping's main query opened on the filter state, and its report built over it.
report::Report &TF_REstoqueGeral::AbreVariante()
{
    const int quebra = ui.cmbQuebra->currentIndex();
    const StockVariant &variante = stockVariant(quebra);
    // Must precede the opening below, which runs on these filters.
    m_consultas->filters = filterState();
    db::Query &principal = variante.chamberAddress ? m_consultas->openAnalytic(QLatin1String(variante.mainQuery))
                                                   : m_consultas->openSynthetic(QLatin1String(variante.mainQuery));
    m_principal = &principal;
    // Only item 12 and the chamber-and-address grouping stop on an empty result; the others go on
    // to build a report with no main rows.
    if (quebra == 12 && principal.isEmpty())
        para("Não existe dados para Impressão");
    if (quebra == kQuebraCamaraEndereco && principal.isEmpty()) {
        vorna::ui::showInformation(
            QStringLiteral("Atenção! Para os parâmetros informados não existe dados para ser impresso!"));
        vorna::ui::abortSilently();
    }

    const QString caminho = layoutPath(variante, ui.rgTipoRelatorio->itemIndex());
    // The old report goes first and the new one stays local until it is complete, so an exception
    // in between leaves m_relatorio empty, not half built.
    m_relatorio.reset();
    auto relatorio = std::make_unique<report::Report>(caminho);
    relatorio->formats = shell::libraryFormats();
    // "Estoque em" and "Emissão" read the database's clock, which the rows' ages count from.
    relatorio->clock = shell::DataHoraServidor;
    relatorio->setPipeline(relatorio->body().pipeline, std::make_unique<report::QueryCursor>(principal));
    for (const char *lista : {variante.firstList, variante.secondList}) {
        if (!lista)
            continue;
        // Compares pointers, not texts: lista is a copy of one of the two members, which is enough
        // to pair each list with its own query.
        const char *consulta = lista == variante.firstList ? variante.firstQuery : variante.secondQuery;
        relatorio->setPipeline(relatorio->element<report::SubReport>(QLatin1String(lista)).child().pipeline,
                               std::make_unique<report::QueryCursor>(m_consultas->query(QLatin1String(consulta))));
    }
    ligaHandlers(*relatorio, variante);
    // A PDF file's bookmarks: one per group of the outermost break. Its title and subject
    // are the header's, filled in by its hook.
    if (!relatorio->body().groups.empty())
        relatorio->body().groups.front()->outline = true;
    relatorio->documentInfo().author = shell::UsuarioBanco();
    relatorio->documentInfo().creator = QStringLiteral("EST03");
    report::holdReadSnapshot(*relatorio, m_consultas->database());
    // Moving the pointer does not move the report, so references to it taken while the handlers
    // were attached stay valid.
    m_relatorio = std::move(relatorio);
    return *m_relatorio;
}

// Points to the query AbreVariante opened last. A call before any was opened gets a DbError
// instead of a null dereference.
db::Query &TF_REstoqueGeral::mainQuery()
{
    if (!m_principal)
        throw db::DbError(QStringLiteral("The stock report has not been prepared"));
    return *m_principal;
}

// A period whose box is unchecked is not checked, whatever its dates hold.
void TF_REstoqueGeral::ValidaPeriodos()
{
    if (ui.Chk_Periodo->isChecked() && periodoInvalido(ui.DT_Inicial, ui.DT_Final)) {
        vorna::ui::showError(QStringLiteral("Período de Produção inválido!"));
        // The focus has to move before the abort, since nothing after the abort runs.
        ui.DT_Inicial->setFocus(Qt::OtherFocusReason);
        vorna::ui::abortSilently();
    }
    if (ui.chk_dataEmbalagem->isChecked() && periodoInvalido(ui.DT_EmbalagemInicio, ui.DT_EmbalagemFim)) {
        vorna::ui::showError(QStringLiteral("Período de Embalagem inválido!"));
        ui.DT_EmbalagemInicio->setFocus(Qt::OtherFocusReason);
        vorna::ui::abortSilently();
    }
}

void TF_REstoqueGeral::ValidaDiasEstoque()
{
    const auto recusa = [](QLineEdit *campo, const char *mensagem) {
        vorna::ui::showWarning(QString::fromUtf8(mensagem));
        // A disabled or hidden field cannot usefully take the focus, so then only the message is
        // shown.
        if (campo->isEnabled() && campo->isVisible())
            campo->setFocus(Qt::OtherFocusReason);
        vorna::ui::abortSilently();
    };
    const QString inicial = ui.EdtDiasEstoqueIni->text().trimmed();
    const QString final = ui.EdtDiasEstoqueFim->text().trimmed();
    if (inicial.isEmpty())
        recusa(ui.EdtDiasEstoqueIni,
               "ATENÇÃO! É necessário informar a quantidade de Dias Estoque Inicial. Por favor verifique.");
    if (final.isEmpty())
        recusa(ui.EdtDiasEstoqueFim,
               "ATENÇÃO! É necessário informar a quantidade de Dias Estoque Final. Por favor verifique.");
    // Compared as numbers: as texts, "10" would sort before "9" and be refused. Equal values pass,
    // and a text that is not a number leaves with the conversion error.
    if (text::strToFloat(final) < text::strToFloat(inicial))
        recusa(ui.EdtDiasEstoqueFim, "ATENÇÃO! A quantidade de Dias Estoque Final não pode ser menor que a "
                                     "quantidade de Dias Estoque Inicial. Por favor verifique.");
}

} // namespace vorna::est03::stock
