// The band hooks of the stock report's templates: the header copies the filter panel into
// the filter block of every page (and the title and filters into the PDF file's information),
// the detail band shows the box lists of an analytic report and reopens their queries for
// each record of the main query.
#include "est03/stock/REstoqueGeral.h"

#include "est03/shell/UVorna.h"
#include "est03/stock/StockQueries.h"
#include "est03/stock/StockVariants.h"
#include "platform/db/Query.h"
#include "platform/report/Elements.h"
#include "platform/report/Report.h"

namespace vorna::est03::stock {

using report::CheckBox;
using report::Element;
using report::Label;

namespace {

constexpr double kMmPorPolegada = 25.4;

// Left edges, in the designer's inches, of the product template's columns that the
// grouping moves: SIF or validity, days of production, days of validity.
struct ColunasProduto
{
    double sifOuValidade; // 0 where neither column prints
    double capDiasProducao;
    double fldDiasProducao;
    double capDiasValidade;
    double fldDiasValidade;
};

constexpr ColunasProduto kColunasValidade{4.1458, 4.9826, 5.2639, 5.9020, 6.1840};
constexpr ColunasProduto kColunasSif{4.1353, 4.7158, 4.9972, 5.6359, 5.9172};
constexpr ColunasProduto kColunasSimples{0, 4.1287, 4.4126, 4.9976, 5.2788};

QString parteOuTodos(const QLineEdit *parte, const char *todos)
{
    const QString texto = parte->text();
    return texto.trimmed().isEmpty() ? QLatin1String(todos) : texto;
}

} // namespace

void TF_REstoqueGeral::ligaHandlers(report::Report &relatorio, const StockVariant &variante)
{
    relatorio.body().header->beforePrint = [this, &relatorio, &variante] {
        CabecalhoBeforePrint(relatorio, variante);
    };
    if (variante.hasLists())
        relatorio.band(QLatin1String(variante.detail)).beforePrint = [this, &relatorio, &variante] {
            DetalheBeforePrint(relatorio, variante);
        };
}

void TF_REstoqueGeral::MostraProducaoBloqueada(report::CheckBox &caixa, report::Label &texto)
{
    switch (ui.grpbxProducaoBloqueada->itemIndex()) {
    case 1:
        caixa.setVisible(false);
        caixa.setChecked(false);
        texto.setVisible(false);
        texto.setText(QString());
        break;
    case 2:
        caixa.setVisible(true);
        caixa.setChecked(true);
        texto.setVisible(true);
        texto.setText(QStringLiteral("Listar Caixas somente com produção \"Bloqueada\""));
        break;
    default:
        caixa.setVisible(true);
        caixa.setChecked(true);
        texto.setVisible(true);
        texto.setText(QStringLiteral("Listar Caixas com produção \"Bloqueada\""));
        break;
    }
}

// Every template's header: the common steps in their order, with the differences of the
// product, family-and-group, conservation, classification and chamber-and-address templates.
void TF_REstoqueGeral::CabecalhoBeforePrint(report::Report &r, const StockVariant &variante)
{
    const auto label = [&r](const char *name) -> Label & { return r.element<Label>(QLatin1String(name)); };
    const auto element = [&r](const char *name) -> Element & { return r.element(QLatin1String(name)); };
    const auto codigo = [](const QLineEdit *edit, const QLabel *descricao) {
        return edit->text() + QStringLiteral(" - ") + descricao->text();
    };

    if (!m_logotipo)
        m_logotipo = shell::LogotipoEmpresa().value_or(QImage());
    r.element<report::Image>(QStringLiteral("imgLogo")).setPicture(*m_logotipo);
    label("lblCamara").setText(codigo(ui.edCamara, ui.lblCamara));
    label("lblContrato").setText(codigo(ui.edContrato, ui.lblContrato));
    label("lblProduto").setText(codigo(ui.EdtProduto, ui.Label8));
    label("lblLinha").setText(codigo(ui.edLinha, ui.lblLinha));
    label("lblTipoConservacao").setText(codigo(ui.edtConservacao, ui.txtConservacao));
    label("lblAlmoxarifado").setText(codigo(ui.Edt_Almoxarifado, ui.lbl_AlmoxarifadoDescricao));
    label("lblDiasEstoque")
        .setText(ui.EdtDiasEstoqueIni->text() + QStringLiteral(" à ") + ui.EdtDiasEstoqueFim->text());
    label("memSif").setText(cabecalhoSIF);
    label("memEspecieMovimento").setText(cabecalhoEspecieMovimento);

    label("lblMixProduto").setVisible(ui.ckbMixProduto->isChecked());
    label("lblMixProduto").setText(cabecalhoMixProduto);
    label("lblDataBase").setVisible(ui.ckbDataBase->isChecked());
    label("lblDataBase").setText(ui.edtDataBase->text());
    label("capMixProduto").setVisible(ui.ckbMixProduto->isChecked());
    label("capDataBase").setVisible(ui.ckbDataBase->isChecked());

    r.element<CheckBox>(QStringLiteral("chkDisponivel")).setChecked(ui.chkListarSomenteCaixasDisponivel->isChecked());
    MostraProducaoBloqueada(r.element<CheckBox>(QStringLiteral("chkBloqueada")), label("lblBloqueada"));

    const bool periodo = ui.Chk_Periodo->isChecked();
    label("capProducao").setVisible(periodo);
    label("lblProducao").setVisible(periodo);
    if (periodo)
        label("lblProducao").setText(ui.DT_Inicial->text() + QStringLiteral(" a ") + ui.DT_Final->text());
    label("capEstoqueEm").setVisible(!periodo);
    element("varEstoqueEm").setVisible(!periodo);
    if (ui.ckbDataBase->isChecked() && !variante.keepsEstoqueEm) {
        // A base date shows a past position, not the current one.
        label("capEstoqueEm").setVisible(false);
        element("varEstoqueEm").setVisible(false);
    }

    if (variante.quebra == 4 || variante.quebra == 7 || variante.quebra == 8)
        ColunasProdutoBeforePrint(r);
    if (variante.tituloAnalitico)
        label("lblTitulo").setText(QString::fromUtf8(ui.rgTipoRelatorio->itemIndex() == 0 ? variante.tituloAnalitico
                                                                                          : variante.tituloSintetico));

    const bool embalagem = ui.chk_dataEmbalagem->isChecked();
    label("capEmbalagem").setVisible(embalagem);
    label("lblEmbalagem").setVisible(embalagem);
    if (embalagem)
        label("lblEmbalagem").setText(ui.DT_EmbalagemInicio->text() + QStringLiteral(" a ")
                                      + ui.DT_EmbalagemFim->text());

    if (variante.chamberAddress)
        CamaraEnderecoBeforePrint(r);
    r.documentInfo().title = label("lblTitulo").text();
    r.documentInfo().subject = ResumoFiltros(r, variante);
}

// The filter block on one line, for the PDF file's subject: each row that prints, caption and
// value, row by row as the block reads (the time beside "Estoque em:" filters nothing).
QString TF_REstoqueGeral::ResumoFiltros(report::Report &r, const StockVariant &variante) const
{
    struct Linha
    {
        const char *legenda;
        const char *valor;
    };
    static constexpr Linha kLinhas[] = {
        {"capLinha", "lblLinha"},
        {"capMixProduto", "lblMixProduto"},
        {"capCamara", "lblCamara"},
        {"capDataBase", "lblDataBase"},
        {"capContrato", "lblContrato"},
        {"capAlmoxarifado", "lblAlmoxarifado"},
        {"capTipoConservacao", "lblTipoConservacao"},
        {"capSif", "memSif"},
        {"capProduto", "lblProduto"},
        {"capEspecieMovimento", "memEspecieMovimento"},
        {"capProducao", "lblProducao"},
        {"capEmbalagem", "lblEmbalagem"},
        {"capDiasEstoque", "lblDiasEstoque"},
        {"capEndereco", "lblEndereco"},
    };
    const auto label = [&r](const char *name) -> Label & { return r.element<Label>(QLatin1String(name)); };
    QStringList partes;
    const auto parte = [&partes](const Label &legenda, const QString &valor) {
        QString texto = legenda.text().trimmed();
        if (texto.endsWith(u':'))
            texto.chop(1);
        partes << texto + QStringLiteral(": ") + valor.simplified();
    };
    // The company is the query's own text, but in the chamber-and-address templates.
    QString empresa;
    if (variante.chamberAddress)
        empresa = label("lblEmpresa").text();
    else if (m_principal && !m_principal->isEmpty())
        empresa = m_principal->fieldByName(QStringLiteral("P_EMPRESA")).asString();
    parte(label("capEmpresa"), empresa);
    for (const Linha &linha : kLinhas) {
        if (!variante.chamberAddress && QLatin1String(linha.legenda) == QLatin1String("capEndereco"))
            continue;
        if (label(linha.legenda).isVisible())
            parte(label(linha.legenda), label(linha.valor).text());
    }
    if (r.element<CheckBox>(QStringLiteral("chkDisponivel")).isChecked())
        partes << label("lblDisponivel").text();
    if (r.element<CheckBox>(QStringLiteral("chkBloqueada")).isChecked() && label("lblBloqueada").isVisible())
        partes << label("lblBloqueada").text();
    return partes.join(QStringLiteral("; "));
}

// The product template's columns by grouping: validity (item 7), SIF (item 8) or neither.
void TF_REstoqueGeral::ColunasProdutoBeforePrint(report::Report &r)
{
    const int quebra = ui.cmbQuebra->currentIndex();
    const ColunasProduto &colunas = quebra == 7 ? kColunasValidade : quebra == 8 ? kColunasSif : kColunasSimples;
    const auto place = [&r](const char *name, double polegadas) {
        r.element(QLatin1String(name)).setLeft(polegadas * kMmPorPolegada);
    };
    for (const char *name : {"capSifColuna", "fldCodigoSif"}) {
        r.element(QLatin1String(name)).setVisible(quebra == 8);
        if (quebra == 8)
            place(name, colunas.sifOuValidade);
    }
    for (const char *name : {"capDataValidade", "fldDataValidade"}) {
        r.element(QLatin1String(name)).setVisible(quebra == 7);
        if (quebra == 7)
            place(name, colunas.sifOuValidade);
    }
    place("capDiasProducao", colunas.capDiasProducao);
    place("fldQtdeDias", colunas.fldDiasProducao);
    place("capDiasValidade", colunas.capDiasValidade);
    place("fldDiasValidade", colunas.fldDiasValidade);
}

// The chamber-and-address headers' own rows: company, address and the footer's user.
void TF_REstoqueGeral::CamaraEnderecoBeforePrint(report::Report &r)
{
    r.element<Label>(QStringLiteral("lblEmpresa"))
        .setText(QStringLiteral("( ") + ui.edt_empresa->text() + QStringLiteral(" )") + QStringLiteral(" - ")
                 + ui.Label4->text());
    QString endereco;
    if (!ui.Pnl_EstruturaEndereco->isHidden())
        endereco = QStringLiteral("Rua: ") + parteOuTodos(ui.Edt_CamaraRua, " <Todas> ") + QStringLiteral(" ")
            + QStringLiteral("Coluna: ") + parteOuTodos(ui.Edt_CamaraColuna, " <Todas> ") + QStringLiteral(" ")
            + QStringLiteral("Nível: ") + parteOuTodos(ui.Edt_CamaraNivel, " <Todos> ") + QStringLiteral(" ")
            + QStringLiteral("Apto: ") + parteOuTodos(ui.Edt_CamaraApto, " <Todos> ");
    else
        endereco = ui.Edt_Endereco->text() + QStringLiteral(" - ") + ui.Lbl_Endereco->text();
    r.element<Label>(QStringLiteral("lblEndereco")).setText(endereco);
    r.element<Label>(QStringLiteral("lblUsuario")).setText(shell::UsuarioBanco());
}

// The box lists of the record about to print: the first in the analytic report, the
// addressed ones apart when asked, each query reopened on this record.
void TF_REstoqueGeral::DetalheBeforePrint(report::Report &r, const StockVariant &variante)
{
    const bool analitico = ui.rgTipoRelatorio->itemIndex() == 0;
    r.element(QLatin1String(variante.firstList)).setVisible(analitico);
    if (analitico)
        m_consultas->openAnalytic(QLatin1String(variante.firstQuery));
    if (!variante.secondList)
        return;
    const bool enderecadas = analitico && ui.chkAgruparEnderecadas->isChecked();
    r.element(QLatin1String(variante.secondList)).setVisible(enderecadas);
    if (enderecadas)
        m_consultas->openAnalytic(QLatin1String(variante.secondQuery));
    if (variante.firstTitle)
        r.element<Label>(QLatin1String(variante.firstTitle))
            .setText(enderecadas ? QStringLiteral("Não Endereçadas") : QStringLiteral("Etiquetas"));
}

} // namespace vorna::est03::stock
