#pragma once
// The stock report window "EST03 - Estoque Físico de Produto Acabado": under the report form
// base's toolbar, the filter panels that say which labelled boxes of finished product the
// report lists and how it groups them (REstoqueGeral.ui), the rules that enable, show and
// reset them while the user edits, and the filter state the report run fills and its queries
// and band handlers read.

#include "est03/frame/PrintForm5.h"
#include "est03/stock/StockFilters.h"
#include "ui_REstoqueGeral.h"

#include <QImage>
#include <QString>

#include <memory>
#include <optional>

class QCheckBox;
class QPlainTextEdit;

namespace vorna::db {
class Query;
}

namespace vorna::report {
class CheckBox;
class Label;
class Report;
} // namespace vorna::report

namespace vorna::est03::frame {
class TF_Preview;
}

namespace vorna::est03::stock {

class StockQueries;
struct StockVariant;

class TF_REstoqueGeral : public frame::TF_Print_Form5
{
    Q_OBJECT

public:
    explicit TF_REstoqueGeral(QWidget *owner = nullptr);
    ~TF_REstoqueGeral() override;

    /// The item of cmbQuebra that groups by chamber and address (and shows the address panel).
    static constexpr int kQuebraCamaraEndereco = 14;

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
    /// The window's stock queries: the family and Q_Parametros.
    StockQueries &consultas() const;

    /// The report run up to the output: checks the filters (telling the user and ending
    /// with the silent abort where one fails), writes the IN-list keys 1 to 4 and the filter
    /// flags and header texts, opens the grouping's main query and builds its report with
    /// its pipelines and band hooks. The report is the window's and lives until the next run.
    report::Report &PreparaRelatorio();
    /// The grouping's main query of the last PreparaRelatorio; throws DbError before one.
    db::Query &mainQuery();
    /// The preview window while a preview runs, else nullptr.
    frame::TF_Preview *previewAtual() const { return m_preview; }

protected:
    QString captionFor(int language) const override;
    void FormShow() override;

    /// The preview and print commands: PreparaRelatorio, then the preview (sender
    /// B_Visualiza) or the printer with its dialog (any other sender).
    virtual void Imprime_Visualiza(QObject *sender);
    /// The production and packing periods; an invalid one is told and ends the run.
    void ValidaPeriodos();
    /// The stock-age range; empty or reversed is told and ends the run.
    void ValidaDiasEstoque();

private:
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

    // The report run's steps (ReportRun.cpp).
    void InsereLista(const QPlainTextEdit *memo, int chave, bool numerico, double &filtro, QString &cabecalho);
    void InsereMix();
    void ValidaDataBase();
    report::Report &AbreVariante();

    // The band hooks (BandHandlers.cpp).
    void ligaHandlers(report::Report &relatorio, const StockVariant &variante);
    void CabecalhoBeforePrint(report::Report &r, const StockVariant &variante);
    void ColunasProdutoBeforePrint(report::Report &r);
    void CamaraEnderecoBeforePrint(report::Report &r);
    QString ResumoFiltros(report::Report &r, const StockVariant &variante) const;
    void DetalheBeforePrint(report::Report &r, const StockVariant &variante);
    void MostraProducaoBloqueada(report::CheckBox &caixa, report::Label &texto);

    std::unique_ptr<StockQueries> m_consultas;
    std::unique_ptr<report::Report> m_relatorio; // the last run's report
    db::Query *m_principal = nullptr;            // the last run's main query
    frame::TF_Preview *m_preview = nullptr;      // published while a preview runs
    // The company's logo, read at the run's first header and kept for its other pages, so
    // that a long report decodes it once and the PDF embeds it once.
    std::optional<QImage> m_logotipo;
};

} // namespace vorna::est03::stock
