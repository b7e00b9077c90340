// The band hooks of the stock report's templates: the header copies the request's filters
// into the filter block of every page (and the title and filters into the PDF file's
// information), the detail band shows the box lists of an analytic report and reopens their
// queries for each record of the main query. They read the run's request, never a widget.
#include "est03/stock/StockRun.h"

#include "est03/shell/LibraryState.h"
#include "est03/shell/UVorna.h"
#include "est03/stock/StockGroupings.h"
#include "est03/stock/StockQueries.h"
#include "platform/db/Query.h"
#include "platform/report/Elements.h"
#include "platform/report/Report.h"
#include "platform/text/Formats.h"

#include <QCoreApplication>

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

QString parteOuTodos(const QString &texto, const char *todos)
{
    return texto.trimmed().isEmpty() ? QCoreApplication::translate("StockBands", todos) : texto;
}

// A date as its date edit shows it: empty for no date.
QString textoData(text::Days dia)
{
    return dia == 0 ? QString() : text::dateToStr(dia, shell::libraryFormats());
}

} // namespace

void StockRun::ligaHandlers(report::Report &relatorio)
{
    relatorio.body().header->beforePrint = [this, &relatorio] { cabecalhoBeforePrint(relatorio); };
    if (grouping().hasLists())
        relatorio.band(QLatin1String(grouping().detail)).beforePrint = [this, &relatorio] {
            detalheBeforePrint(relatorio);
        };
}

void StockRun::mostraProducaoBloqueada(report::CheckBox &caixa, report::Label &texto) const
{
    switch (m_request.filtros.producaoBloqueada) {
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
        texto.setText(QCoreApplication::translate("StockBands", "Listar Caixas somente com produção \"Bloqueada\""));
        break;
    default:
        caixa.setVisible(true);
        caixa.setChecked(true);
        texto.setVisible(true);
        texto.setText(QCoreApplication::translate("StockBands", "Listar Caixas com produção \"Bloqueada\""));
        break;
    }
}

// Every template's header: the common steps in their order, with the differences of the
// product, family-and-group, conservation, classification and chamber-and-address templates.
void StockRun::cabecalhoBeforePrint(report::Report &r)
{
    const auto label = [&r](const char *name) -> Label & { return r.element<Label>(QLatin1String(name)); };
    const auto element = [&r](const char *name) -> Element & { return r.element(QLatin1String(name)); };
    const auto codigo = [](const QString &code, const QString &descricao) { return code + QStringLiteral(" - ") + descricao; };
    const StockRequest &q = m_request;
    const StockFilters &f = q.filtros;
    const StockDescriptions &d = q.descricoes;
    const StockGrouping &grupo = grouping();

    if (!m_logotipo)
        m_logotipo = shell::LogotipoEmpresa(m_place).value_or(QImage());
    r.element<report::Image>(QStringLiteral("imgLogo")).setPicture(*m_logotipo);
    label("lblCamara").setText(codigo(f.camara, d.camara));
    label("lblContrato").setText(codigo(f.contrato, d.contrato));
    label("lblProduto").setText(codigo(f.produto, d.produto));
    label("lblLinha").setText(codigo(f.linha, d.linha));
    label("lblTipoConservacao").setText(codigo(f.conservacao, d.conservacao));
    label("lblAlmoxarifado").setText(codigo(f.almoxarifado, d.almoxarifado));
    label("lblDiasEstoque").setText(f.diasEstoqueIni + QCoreApplication::translate("StockBands", " à ") + f.diasEstoqueFim);
    label("memSif").setText(q.cabecalhoSIF);
    label("memEspecieMovimento").setText(q.cabecalhoEspecieMovimento);

    label("lblMixProduto").setVisible(q.mixProduto);
    label("lblMixProduto").setText(q.cabecalhoMixProduto);
    label("lblDataBase").setVisible(q.dataBase);
    label("lblDataBase").setText(textoData(f.dataBase));
    label("capMixProduto").setVisible(q.mixProduto);
    label("capDataBase").setVisible(q.dataBase);

    r.element<CheckBox>(QStringLiteral("chkDisponivel")).setChecked(f.somenteDisponivel);
    mostraProducaoBloqueada(r.element<CheckBox>(QStringLiteral("chkBloqueada")), label("lblBloqueada"));

    label("capProducao").setVisible(f.periodo);
    label("lblProducao").setVisible(f.periodo);
    if (f.periodo)
        label("lblProducao").setText(textoData(f.dataInicial) + QCoreApplication::translate("StockBands", " a ") + textoData(f.dataFinal));
    label("capEstoqueEm").setVisible(!f.periodo);
    element("varEstoqueEm").setVisible(!f.periodo);
    if (q.dataBase && !grupo.keepsEstoqueEm) {
        // A base date shows a past position, not the current one.
        label("capEstoqueEm").setVisible(false);
        element("varEstoqueEm").setVisible(false);
    }

    if (grupo.productColumns)
        colunasProdutoBeforePrint(r);
    if (grupo.title)
        label("lblTitulo").setText(grupo.titleFor(f.tipoRelatorio));

    label("capEmbalagem").setVisible(f.dataEmbalagem);
    label("lblEmbalagem").setVisible(f.dataEmbalagem);
    if (f.dataEmbalagem)
        label("lblEmbalagem").setText(textoData(f.embalagemInicio) + QCoreApplication::translate("StockBands", " a ") + textoData(f.embalagemFim));

    if (grupo.chamberAddress)
        camaraEnderecoBeforePrint(r);
    r.documentInfo().title = label("lblTitulo").text();
    r.documentInfo().subject = resumoFiltros(r);
}

// The filter block on one line, for the PDF file's subject: each row that prints, caption and
// value, row by row as the block reads (the time beside "Estoque em:" filters nothing).
QString StockRun::resumoFiltros(report::Report &r) const
{
    const bool chamberAddress = grouping().chamberAddress;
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
    if (chamberAddress)
        empresa = label("lblEmpresa").text();
    else if (m_principal && !m_principal->isEmpty())
        empresa = m_principal->fieldByName(QStringLiteral("P_EMPRESA")).asString();
    parte(label("capEmpresa"), empresa);
    for (const Linha &linha : kLinhas) {
        if (!chamberAddress && QLatin1String(linha.legenda) == QLatin1String("capEndereco"))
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

// The product template's columns by grouping: validity, SIF or neither.
void StockRun::colunasProdutoBeforePrint(report::Report &r)
{
    const bool sif = grouping().groupsBySif;
    const bool validade = grouping().groupsByExpiry;
    const ColunasProduto &colunas = validade ? kColunasValidade : sif ? kColunasSif : kColunasSimples;
    const auto place = [&r](const char *name, double polegadas) {
        r.element(QLatin1String(name)).setLeft(polegadas * kMmPorPolegada);
    };
    for (const char *name : {"capSifColuna", "fldCodigoSif"}) {
        r.element(QLatin1String(name)).setVisible(sif);
        if (sif)
            place(name, colunas.sifOuValidade);
    }
    for (const char *name : {"capDataValidade", "fldDataValidade"}) {
        r.element(QLatin1String(name)).setVisible(validade);
        if (validade)
            place(name, colunas.sifOuValidade);
    }
    place("capDiasProducao", colunas.capDiasProducao);
    place("fldQtdeDias", colunas.fldDiasProducao);
    place("capDiasValidade", colunas.capDiasValidade);
    place("fldDiasValidade", colunas.fldDiasValidade);
}

// The chamber-and-address headers' own rows: company, address and the footer's user.
void StockRun::camaraEnderecoBeforePrint(report::Report &r)
{
    const StockFilters &f = m_request.filtros;
    r.element<Label>(QStringLiteral("lblEmpresa"))
        .setText(QStringLiteral("( ") + f.empresa + QStringLiteral(" )") + QStringLiteral(" - ")
                 + m_request.descricoes.empresa);
    QString endereco;
    if (f.estruturaEnderecoVisivel)
        endereco = QCoreApplication::translate("StockBands", "Rua: ") + parteOuTodos(f.camaraRua, QT_TRANSLATE_NOOP("StockBands", " <Todas> ")) + QStringLiteral(" ")
            + QCoreApplication::translate("StockBands", "Coluna: ") + parteOuTodos(f.camaraColuna, QT_TRANSLATE_NOOP("StockBands", " <Todas> ")) + QStringLiteral(" ")
            + QCoreApplication::translate("StockBands", "Nível: ") + parteOuTodos(f.camaraNivel, QT_TRANSLATE_NOOP("StockBands", " <Todos> ")) + QStringLiteral(" ")
            + QCoreApplication::translate("StockBands", "Apto: ") + parteOuTodos(f.camaraApto, QT_TRANSLATE_NOOP("StockBands", " <Todos> "));
    else
        endereco = f.endereco + QStringLiteral(" - ") + m_request.descricoes.endereco;
    r.element<Label>(QStringLiteral("lblEndereco")).setText(endereco);
    r.element<Label>(QStringLiteral("lblUsuario")).setText(usuario());
}

// The box lists of the record about to print: the first in the analytic report, the
// addressed ones apart when asked, each query reopened on this record.
void StockRun::detalheBeforePrint(report::Report &r)
{
    const StockGrouping &grupo = grouping();
    const bool analitico = m_request.filtros.tipoRelatorio == 0;
    r.element(QLatin1String(grupo.analytic.element)).setVisible(analitico);
    if (analitico)
        m_queries->openAnalytic(QLatin1String(grupo.analytic.query));
    if (!grupo.addressed)
        return;
    const bool enderecadas = analitico && m_request.filtros.agruparEnderecadas;
    r.element(QLatin1String(grupo.addressed.element)).setVisible(enderecadas);
    if (enderecadas)
        m_queries->openAnalytic(QLatin1String(grupo.addressed.query));
    if (grupo.listTitle)
        r.element<Label>(QLatin1String(grupo.listTitle))
            .setText(enderecadas ? QCoreApplication::translate("StockBands", "Não Endereçadas") : QCoreApplication::translate("StockBands", "Etiquetas"));
}

} // namespace vorna::est03::stock
