#pragma once
// The stock report window "EST03 - Estoque Físico de Produto Acabado": under the report form
// base's toolbar, the filter panels that say which labelled boxes of finished product the
// report lists and how it groups them (REstoqueGeral.ui), the rules that enable, show and
// reset them while the user edits, and the filter state the report run fills and its queries
// and band handlers read.

#include "est03/frame/PreviewExport.h"
#include "est03/frame/PrintForm5.h"
#include "est03/stock/FilterOptions.h"
#include "est03/stock/StockFilters.h"
#include "est03/stock/StockRequest.h"
#include "platform/db/DatabaseList.h"
#include "ui_REstoqueGeral.h"

#include <QString>

#include <functional>
#include <memory>

class QCheckBox;
class QPlainTextEdit;
class QToolButton;

namespace vorna::db {
class Connection;
class Database;
class Query;
} // namespace vorna::db

namespace vorna::report {
class Report;
}

namespace vorna::est03::frame {
class TF_Preview;
}

namespace vorna::est03::stock {

class StockQueries;
class StockRun;

class TF_REstoqueGeral : public frame::TF_Print_Form5
{
    Q_OBJECT

public:
    explicit TF_REstoqueGeral(QWidget *owner = nullptr);
    ~TF_REstoqueGeral() override;

    /// The filter controls, by their names.
    Ui::F_REstoqueGeral ui;

    // The filter state derived from the controls: the report run recomputes it on every run,
    // and it keeps its values between runs. Flags are 0 or 1.
    double v_sequencialLinha = 0;             // SEQUENCIAL_LINHA of the line in edLinha; 0 for all
    double vUtilizaFiltroLote = 0;            // slaughter lots given
    double vUtilizaFiltroSIF = 0;             // SIF establishments given
    double vUtilizaFiltroEspecieMovimento = 0; // movement species given
    double vUtilizaFiltroMixProduto = 0;      // ckbMixProduto checked
    double vUtilizaFiltroDataBase = 0;        // ckbDataBase checked
    QString cabecalhoSIF;                     // header texts: codes joined by ", ", or "<Todos>"
    QString cabecalhoEspecieMovimento;
    QString cabecalhoMixProduto;              // "<mix> - <description>" while the mix filter is on
    QString V_Id_EnderecoAlmoxarifado;        // database id of the address in Edt_Endereco; "0" when refused
    QString V_CodigoCamara;                   // the chamber the address panel was last prepared for

    /// Shows the slaughter-lot panel exactly for a company that prints the lot
    /// (VORNA_PCP.PARAMETROS.IMPRIME_LOTE_ABATE_TESTEIRA = 1) and sets the window's height to
    /// 727, or 665 without the panel.
    void ConfiguraPainelLote(double empresa);
    /// Shows or hides the chamber-address panel and prepares it for the chamber in edCamara:
    /// the four position fields for a chamber with positions, the address code otherwise.
    void AtualizaPainelEndereco(bool mostrar);
    /// Whether the chamber has a positional address structure: for one of its five address
    /// parts both the position and the size are filled.
    bool CamaraEnderecada(double camara);

    /// Loads the company's default warehouse (VORNA_VEN.PARAMETROS) into Edt_Almoxarifado and
    /// checks it; company "0" stands for the session's company.
    void AlmoxarifadoPadrao(const QString &empresa);
    /// Checks the warehouse code against the company's warehouses (all companies for 0): the
    /// description goes to lbl_AlmoxarifadoDescricao; an unknown code is told and keeps the
    /// focus. "0" shows "<Todos>".
    void ValidaAlmoxarifado(int empresa, const QString &almoxarifado);
    /// The list text of the warehouses of a company (all for 0), for the check and the search.
    static QStringList ListaAlmoxarifados(int empresa);

    /// The controls and private fields as the stock queries read them.
    StockFilters filterState() const;
    /// The fields as a run reads them: filters, lists, choices and the descriptions shown.
    StockRequest pedido() const;
    /// The window's stock queries: the family and Q_Parametros.
    StockQueries &consultas() const;

    /// The report run up to the output, on the library's connection: checks the filters
    /// (telling the user, giving the focus to the field at fault and ending with the silent
    /// abort where one fails), writes the IN-list keys 1 to 4 and the filter flags and header
    /// texts, opens the grouping's main query and builds its report with its pipelines and
    /// band hooks. The report is the window's and lives until the next run.
    report::Report &PreparaRelatorio();
    /// Whether the grouping chosen lists by chamber and address (and shows the address panel).
    bool quebraCamaraEndereco() const;
    /// The grouping's main query of the last PreparaRelatorio; throws DbError before one.
    db::Query &mainQuery();
    /// The filters and report choice as option words read them (a filter set), and the
    /// same given back to the fields as the user would: each code typed and left, so its
    /// check runs and tells what it refuses.
    FilterOptions opcoesFiltro() const;
    void aplicaOpcoesFiltro(const FilterOptions &opcoes);

    /// The preview window while a preview runs, else nullptr.
    frame::TF_Preview *previewAtual() const { return m_preview; }

protected:
    QString captionFor(int language) const override;
    /// The form's texts again (uic's retranslateUi) from the active catalogue, keeping the
    /// descriptions the lookups wrote and the choices made.
    void retranslateForm(int language) override;
    void FormShow() override;
    /// Closing keeps the filters for the next opening.
    void hideEvent(QHideEvent *event) override;

    /// The preview and print commands: PreparaRelatorio, then the preview (sender
    /// B_Visualiza) or the printer with its dialog (any other sender).
    virtual void Imprime_Visualiza(QObject *sender);
    /// The run up to the output on the window's database as bound: the checks on this
    /// thread, the rest on this thread or (emSegundoPlano) on another one while this one waits.
    report::Report &Prepara(bool emSegundoPlano);
    /// Preview or print with the run on the window's own connection and thread.
    void Imprime_VisualizaAqui(QObject *sender);
    /// What the preview of the report exports: its PDF file and its workbook, named after
    /// the report's title and stock moment.
    frame::PreviewExports Exportacoes(report::Report &relatorio);
    /// A preview window of this one, published as previewAtual while executa shows it.
    void Visualiza(const std::function<void(frame::TF_Preview &)> &executa);
    /// Tells a refusal of the run as the window tells it, gives the focus to the field at
    /// fault when it can take it, and ends the command with the silent abort.
    [[noreturn]] void Recusa(const StockRefusal &recusa);
    /// What the run derived and corrected, back into the fields and private fields.
    void AplicaPedido(const StockRequest &pedido);

private:
    // The filters of the last closing, kept in the user's settings and brought back.
    void lembraFiltros() const;
    void recuperaFiltros();

    void connectHandlers();
    void connectFilterRules();
    void connectKeyFilters();
    void setTabChain();

    void Chk_PeriodoClick();
    void chk_dataEmbalagemClick();
    // The click of a product class: all four unchecked checks the next one in the cycle.
    void ClasseProdutoClick(QCheckBox *proxima);
    void ckbDataBaseClick();
    void ckbMixProdutoClick();
    void cmbQuebraChange();
    void rgTipoRelatorioClick();
    // The memos where Enter moves on: key preview off while they have the focus.
    void MemoSemQuebraEnter();
    void MemoSemQuebraExit();
    bool MemoSemQuebraKeyDown(QPlainTextEdit *memo, int key);
    void EdtDiasEstoqueExit(QLineEdit *dias);
    // Edt_Endereco back to all addresses: "0" and "<Todos>".
    void EnderecoTodos();

    /// The window's queries run on a database component of their own, bound to the library's
    /// connection, or to a connection of the run's own while a report is made in the
    /// background: the same queries either way. Binds it to the connection when it is not.
    db::Database &bancoDaJanela(db::Connection *conexao = nullptr);

    QWidget *m_corpo = nullptr;              // the form under the toolbar (ui's top widget)
    db::DatabaseList m_bancos;               // the window's own list: its one database
    std::unique_ptr<db::Database> m_banco;
    std::unique_ptr<StockRun> m_run;         // the window's run and its queries, on m_banco
    frame::TF_Preview *m_preview = nullptr;  // published while a preview runs
    QToolButton *m_filtros = nullptr;        // the filter sets' menu button
    bool m_filtrosRecuperados = false;       // the last filters were brought back at the first showing
};

} // namespace vorna::est03::stock
