/*
 * Builds the SQL texts behind the stock window's filter searches; nothing is run here. Some texts
 * are fixed, while others take integers from the filter fields and turn them into conditions,
 * where 0 usually means no condition. Several lists add rows from dual for "all" or "none", whose
 * codes the filter fields accept like any other. FilterLookups passes each text to a search form
 * and puts the chosen code into the field.
 */
#include "est03/stock/window/FilterLists.h"

#include <QStringList>

namespace vorna::est03::stock {

namespace {

// " WHERE a\n   AND b\n" for the conditions given; nothing for none.
QString whereAll(const QStringList &conditions)
{
    // An empty result so far marks the first condition. Two conditions a and b give " WHERE a",
    // then "   AND b", each ending its own line, so the SQL placed after the marker starts on a
    // fresh line; with no condition the marker just disappears.
    QString where;
    for (const QString &condition : conditions)
        where += (where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral("   AND ")) + condition + u'\n';
    return where;
}

} // namespace

// Unlike the line and chamber lists, this one adds no row that stands for all companies.
QString listaEmpresas()
{
    return QStringLiteral("SELECT codigo_empresa \"Código Empresa\", razao_social \"Razão Social\"\n"
                          "  FROM VORNA_FIS.EMPRESA\n"
                          " WHERE vorna.permissao_empresa(codigo_empresa) = 1");
}

QString listaLinhas()
{
    // The added code is the text '0' because both halves of a UNION ALL need matching column types
    // and codigo_linha is a character column. The space before <Todas> puts it ahead of the names
    // in a binary sort.
    return QStringLiteral("SELECT /*PRG# 8303*/ * FROM (\n"
                          "SELECT codigo_linha \"Código\", descricao \"Linha\" FROM VORNA_VEN.LINHA\n"
                          "UNION ALL\n"
                          "SELECT '0', ' <Todas>' FROM dual)\n"
                          "ORDER BY \"Linha\"");
}

QString listaCamaras()
{
    // Two leading spaces sort before one in a binary sort, so <Todas> comes first, <Sem Câmara>
    // second, then the chambers by name. The code is also appended to the description, which tells
    // chambers of the same name apart.
    return QStringLiteral("SELECT /*PRG# 8303*/ * FROM (\n"
                          "SELECT codigo_camara \"Código\", descricao || ' - ' || codigo_camara \"Câmara\",\n"
                          "       numero_camara \"Número Câmara\"\n"
                          "  FROM VORNA_MAT.CAMARA\n"
                          "UNION ALL\n"
                          "SELECT 0, '  <Todas>', 0 FROM dual\n"
                          "UNION ALL\n"
                          "SELECT -1, ' <Sem Câmara>', 0 FROM dual)\n"
                          "ORDER BY \"Câmara\"");
}

QString listaContratos(int empresa)
{
    // The condition covers the real orders only; the two added rows sit in their own halves of the
    // union and are offered for every company.
    const QString daEmpresa = empresa != 0 ? whereAll({QStringLiteral("codigo_empresa = %1").arg(empresa)}) : QString();
    return QStringLiteral("SELECT /*PRG# 8303*/ * FROM (\n"
                          "SELECT id_ordem_venda \"Id\", SUBSTR(descricao, 1, 55) \"Ordem venda\",\n"
                          "       numero_referencia_cliente \"Número ref.\"\n"
                          "  FROM VORNA_VEN.ORDEM_VENDA\n"
                          "%1"
                          "UNION ALL\n"
                          "SELECT 0, '  <Todos>', ' ' FROM dual\n"
                          "UNION ALL\n"
                          "SELECT -1, ' <Sem Contrato>', ' ' FROM dual)\n"
                          "ORDER BY \"Ordem venda\"")
        .arg(daEmpresa);
}

QString listaTiposConservacao()
{
    return QStringLiteral("SELECT id_tipo_conservacao \"Código\", descricao \"Descrição\"\n"
                          "  FROM VORNA_VEN.TIPO_CONSERVACAO\n"
                          " ORDER BY id_tipo_conservacao");
}

QString listaProdutos(int linha, int conservacao)
{
    QStringList onde;
    if (linha != 0)
        onde << QStringLiteral("TO_NUMBER(l.codigo_linha) = %1").arg(linha);
    if (conservacao != 0)
        onde << QStringLiteral("p.id_tipo_conservacao = %1").arg(conservacao);
    return QStringLiteral("SELECT * FROM (\n"
                          "SELECT p.codigo_produto \"Código Produto\", p.descricao \"Descrição\"\n"
                          "  FROM VORNA_VEN.PRODUTO p\n"
                          "  JOIN VORNA_VEN.LINHA l ON l.sequencial_linha = p.sequencial_linha\n"
                          "%1"
                          "UNION ALL\n"
                          "SELECT '0', '<Todos>' FROM dual)\n"
                          "ORDER BY \"Código Produto\"")
        .arg(whereAll(onde));
}

QString listaMixProduto()
{
    return QStringLiteral("SELECT id_produto_mix \"Código\", descricao \"Descrição\"\n"
                          "  FROM VORNA_VEN.PRODUTO_MIX\n"
                          " ORDER BY id_produto_mix ASC");
}

QString listaEnderecos(int almoxarifado, int camara)
{
    // The inner join leaves out addresses without a chamber, even when no chamber is asked for.
    // ATIVO is shown but not filtered on, so addresses come back whatever their flag.
    QStringList onde;
    if (almoxarifado != 0)
        onde << QStringLiteral("e.codigo_almoxarifado = %1").arg(almoxarifado);
    if (camara != 0)
        onde << QStringLiteral("c.codigo_camara = %1").arg(camara);
    return QStringLiteral("SELECT e.busca \"Código\", e.descricao \"Descrição\", e.ATIVO\n"
                          "  FROM VORNA_MAT.ENDERECO_ALMOXARIFADO e\n"
                          "  JOIN VORNA_MAT.CAMARA c ON c.id_camara = e.id_camara\n"
                          "%1"
                          " ORDER BY e.descricao")
        .arg(whereAll(onde));
}

// The company condition is always present: 0 does not mean all companies here, so the caller has
// to settle on a real company first.
QString listaLotesAbate(int empresa)
{
    return QStringLiteral("SELECT la.numero_lote \"Número Lote\", la.data \"Data Abate\", la.sequencia \"Sequência\"\n"
                          "  FROM VORNA_PEC.LOTE_ABATE la\n"
                          "  JOIN VORNA_PEC.ORDEM_COMPRA_GADO oc ON oc.id_ordem_compra_gado = la.id_ordem_compra_gado\n"
                          " WHERE oc.codigo_empresa = %1\n"
                          " ORDER BY la.data DESC")
        .arg(empresa);
}

QString listaEspeciesMovimento()
{
    return QStringLiteral("SELECT CODIGO_ESPECIE \"Espécie\", DESCRICAO \"Descrição\"\n"
                          "  FROM VORNA_MAT.ESPECIE\n"
                          " ORDER BY CODIGO_ESPECIE");
}

} // namespace vorna::est03::stock
