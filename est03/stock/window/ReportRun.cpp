// The stock window's side of the report run: its fields as a request, the run's refusals
// told and the field at fault focused, what the run corrected written back, then preview or
// print.
#include "est03/stock/window/REstoqueGeral.h"

#include "est03/frame/Preview.h"
#include "est03/frame/RunProgress.h"
#include "est03/stock/OwnConnection.h"
#include "est03/stock/StockGroupings.h"
#include "est03/stock/StockRun.h"
#include "est03/stock/StockWorkbook.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/report/BackgroundRun.h"
#include "platform/report/Report.h"
#include "platform/report/view/Printing.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/OffThread.h"
#include "platform/ui/SilentAbort.h"

#include <QScopeGuard>

namespace vorna::est03::stock {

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

StockRequest TF_REstoqueGeral::pedido() const
{
    StockRequest p;
    p.filtros = filterState();
    p.lotes = ui.memoLoteAbate->toPlainText();
    p.sif = ui.MemoSIF->toPlainText();
    p.especies = ui.edtEspecieMovimento->toPlainText();
    p.mixProduto = ui.ckbMixProduto->isChecked();
    p.mix = ui.edtMixProduto->text();
    p.mixDescricao = ui.txtMixProduto->text();
    p.dataBase = ui.ckbDataBase->isChecked();
    p.descricoes = {ui.Label4->text(),   ui.lbl_AlmoxarifadoDescricao->text(), ui.lblLinha->text(),
                    ui.lblCamara->text(), ui.lblContrato->text(), ui.txtConservacao->text(),
                    ui.Label8->text(),   ui.Lbl_Endereco->text()};
    p.cabecalhoSIF = cabecalhoSIF;
    p.cabecalhoEspecieMovimento = cabecalhoEspecieMovimento;
    p.cabecalhoMixProduto = cabecalhoMixProduto;
    return p;
}

StockQueries &TF_REstoqueGeral::consultas() const
{
    return m_run->queries();
}

bool TF_REstoqueGeral::quebraCamaraEndereco() const
{
    return stockGrouping(ui.cmbQuebra->currentIndex()).chamberAddress;
}

void TF_REstoqueGeral::Imprime_Visualiza(QObject *sender)
{
    // The report is made on a connection of its own, off the window's thread: the windows
    // stay painted, the preview shows pages as they come and either can stop the run.
    std::unique_ptr<OwnConnection> propria;
    try {
        propria = std::make_unique<OwnConnection>(*bancoDaJanela().currentConnection());
    } catch (const db::DbError &) {
        // A database that cannot be reached twice (a private in-memory one): the run stays
        // on the window's connection and thread.
    }
    if (!propria)
        return Imprime_VisualizaAqui(sender);
    // Back on the library's connection on every way out, once the run's thread has ended.
    const auto volta = qScopeGuard([this] {
        m_run->releaseReadSnapshot();
        bancoDaJanela();
    });
    bancoDaJanela(&propria->connection());
    report::Report &relatorio = Prepara(true);
    if (sender == B_Visualiza) {
        relatorio.setDeviceType(report::DeviceType::Screen);
        relatorio.setAllowPrintToFile(true);
        report::BackgroundRun geracao;
        geracao.start([&relatorio](report::PageSink &paginas, report::RunControl &controle) {
            relatorio.generateTo(paginas, &controle);
        });
        // The run ends (cancelled when the preview closes first) before the window goes.
        Visualiza([&](frame::TF_Preview &preview) {
            preview.setExports(Exportacoes(relatorio));
            preview.Execute(geracao, relatorio.documentName(), relatorio.allowPrintToFile());
        });
    } else {
        relatorio.setDeviceType(report::DeviceType::Printer);
        frame::printWithProgress(this, relatorio, report::applicationPrinter(), true);
    }
}

// The run on the window's connection and thread, as a database reached once must have it.
void TF_REstoqueGeral::Imprime_VisualizaAqui(QObject *sender)
{
    report::Report &relatorio = PreparaRelatorio();
    if (sender == B_Visualiza) {
        relatorio.setDeviceType(report::DeviceType::Screen);
        relatorio.setAllowPrintToFile(true);
        Visualiza([this, &relatorio](frame::TF_Preview &preview) {
            preview.setExports(Exportacoes(relatorio));
            preview.Execute(relatorio);
        });
    } else {
        relatorio.setDeviceType(report::DeviceType::Printer);
        relatorio.print();
    }
}

// The preview, published while it runs and released on every way out, also when showing the
// report fails.
void TF_REstoqueGeral::Visualiza(const std::function<void(frame::TF_Preview &)> &executa)
{
    const auto preview = std::make_unique<frame::TF_Preview>(this);
    m_preview = preview.get();
    const auto despublica = qScopeGuard([this] { m_preview = nullptr; });
    executa(*preview);
}

// The files the preview writes of the report shown: made on the run's own database, which
// still reads the moment the preview shows, on the worker of the export's progress.
frame::PreviewExports TF_REstoqueGeral::Exportacoes(report::Report &relatorio)
{
    frame::PreviewExports exportacoes;
    exportacoes.fileBase = frame::exportFileBase(m_run->title(), text::fromDays(m_run->stockMoment()).date());
    exportacoes.writePdf = [&relatorio](const QString &arquivo, report::RunControl &controle) {
        relatorio.writePdf(arquivo, &controle);
    };
    exportacoes.writeWorkbook = [this](const QString &arquivo, report::RunControl &controle) {
        writeStockWorkbook(*m_run, arquivo, &controle);
    };
    return exportacoes;
}

report::Report &TF_REstoqueGeral::PreparaRelatorio()
{
    bancoDaJanela();
    return Prepara(false);
}

report::Report &TF_REstoqueGeral::Prepara(bool emSegundoPlano)
{
    ui.edtEspecieMovimento->setFocus(Qt::OtherFocusReason);
    StockRequest p = pedido();
    // What the run derived stays in the fields however it ends, as the next run starts over.
    const auto aplica = qScopeGuard([this, &p] { AplicaPedido(p); });
    if (const auto recusa = m_run->check(p))
        Recusa(*recusa);
    std::optional<StockRefusal> recusa;
    m_run->setSnapshotFromMainQuery(emSegundoPlano);
    if (!emSegundoPlano) {
        m_run->onWarning = [](const QString &mensagem) { vorna::ui::showWarning(mensagem); };
        recusa = m_run->prepare(p);
    } else {
        // The lines refused off this thread are told here, in their order, once it is done.
        QStringList avisos;
        m_run->onWarning = [&avisos](const QString &mensagem) { avisos << mensagem; };
        const auto conta = qScopeGuard([&avisos] {
            for (const QString &aviso : avisos)
                vorna::ui::showWarning(aviso);
        });
        vorna::ui::waitOffThread([this, &p, &recusa] { recusa = m_run->prepare(p); });
    }
    m_run->onWarning = nullptr;
    if (recusa)
        Recusa(*recusa);
    return m_run->report();
}

void TF_REstoqueGeral::AplicaPedido(const StockRequest &p)
{
    const StockFilters &f = p.filtros;
    ui.EdtDiasEstoqueFim->setText(f.diasEstoqueFim);
    ui.Edt_Almoxarifado->setText(f.almoxarifado);
    if (p.mixProduto)
        ui.edtMixProduto->setText(p.mix);
    v_sequencialLinha = f.v_sequencialLinha;
    vUtilizaFiltroLote = f.vUtilizaFiltroLote;
    vUtilizaFiltroSIF = f.vUtilizaFiltroSIF;
    vUtilizaFiltroEspecieMovimento = f.vUtilizaFiltroEspecieMovimento;
    vUtilizaFiltroMixProduto = f.vUtilizaFiltroMixProduto;
    vUtilizaFiltroDataBase = f.vUtilizaFiltroDataBase;
    cabecalhoSIF = p.cabecalhoSIF;
    cabecalhoEspecieMovimento = p.cabecalhoEspecieMovimento;
    cabecalhoMixProduto = p.cabecalhoMixProduto;
}

void TF_REstoqueGeral::Recusa(const StockRefusal &recusa)
{
    switch (recusa.icon) {
    case StockRefusal::Icon::Error: vorna::ui::showError(recusa.message); break;
    case StockRefusal::Icon::Information: vorna::ui::showInformation(recusa.message); break;
    case StockRefusal::Icon::Warning: vorna::ui::showWarning(recusa.message); break;
    }
    QWidget *campo = nullptr;
    switch (recusa.field) {
    case StockField::None: break;
    case StockField::DT_Inicial: campo = ui.DT_Inicial; break;
    case StockField::DT_EmbalagemInicio: campo = ui.DT_EmbalagemInicio; break;
    case StockField::EdtDiasEstoqueIni: campo = ui.EdtDiasEstoqueIni; break;
    case StockField::EdtDiasEstoqueFim: campo = ui.EdtDiasEstoqueFim; break;
    }
    if (campo && campo->isEnabled() && campo->isVisible())
        campo->setFocus(Qt::OtherFocusReason);
    vorna::ui::abortSilently();
}

db::Query &TF_REstoqueGeral::mainQuery()
{
    return m_run->mainQuery();
}

} // namespace vorna::est03::stock
