/*
 * Answers the questions behind the stock filter fields: a typed code goes in, and a description, a
 * key or a yes/no comes out. Plain key-to-column lookups go through a static table of descriptors
 * and BuscaCampo, while those that need joins or optional conditions run their own statement on a
 * local LibraryQuery. No state is kept between calls, and the functions that read the database
 * take the place as an argument. A search that finds no row ends in an empty optional, an empty
 * text, 0 or false, whereas a code that cannot be read as a number raises the platform's
 * conversion error.
 */
#include "est03/stock/StockLookups.h"

#include "est03/shell/UVorna.h"
#include "platform/text/Formats.h"

#include <QCoreApplication>

namespace vorna::est03::stock {

namespace {

// The two captions live in different translation contexts: describeCode looks all up under
// F_REstoqueGeral and none under StockLookups, so a caption marked under the other context would
// stay untranslated.
struct Described
{
    const char *all;  // the text for "0"
    const char *none; // the text for "-1"; null where -1 means nothing special
    const char *table;
    const char *column;
    const char *key;
    bool integerCode; // read as an integer first (the platform's conversion error)
};

// The descriptors are static, so the returned reference stays valid. Conservacao leaves the switch
// by break and shares the final return, which gives the function a result on every path.
const Described &described(CodeField field)
{
    static const Described empresa{QT_TRANSLATE_NOOP("F_REstoqueGeral", "<Todas>"), nullptr, "VORNA_FIS.Empresa", "Razao_Social", "Codigo_empresa", true};
    // Line codes go to the lookup as text: "007" is searched as "007", not as the number 7.
    static const Described linha{QT_TRANSLATE_NOOP("F_REstoqueGeral", "<Todas>"), nullptr, "VORNA_VEN.LINHA", "DESCRICAO", "CODIGO_LINHA", false};
    static const Described camara{QT_TRANSLATE_NOOP("F_REstoqueGeral", "<Todas>"), QT_TRANSLATE_NOOP("StockLookups", "<Sem Câmara>"), "VORNA_MAT.CAMARA", "DESCRICAO", "CODIGO_CAMARA", true};
    static const Described contrato{QT_TRANSLATE_NOOP("F_REstoqueGeral", "<Todos>"), QT_TRANSLATE_NOOP("StockLookups", " <Sem Contrato>"), "VORNA_VEN.ORDEM_VENDA", "DESCRICAO",
                                    "ID_ORDEM_VENDA", true};
    static const Described conservacao{QT_TRANSLATE_NOOP("F_REstoqueGeral", "<Todos>"), nullptr, "VORNA_VEN.TIPO_CONSERVACAO", "DESCRICAO",
                                       "ID_TIPO_CONSERVACAO", true};
    switch (field) {
    case CodeField::Empresa: return empresa;
    case CodeField::Linha: return linha;
    case CodeField::Camara: return camara;
    case CodeField::Contrato: return contrato;
    case CodeField::Conservacao: break;
    }
    return conservacao;
}

} // namespace

// A none caption doubles as the sign that the field takes negative codes, so "-" becomes "0" for
// Camara and Contrato but stays "-" for the others. Blanks are not trimmed: a text of spaces is
// not empty and comes back unchanged.
QString codeAsLeft(CodeField field, const QString &text)
{
    if (text.isEmpty() || (described(field).none && text == QLatin1String("-")))
        return QStringLiteral("0");
    return text;
}

QString describeCode(CodeField field, const QString &code, const shell::DatabasePlace &at)
{
    const Described &d = described(field);
    // The special codes are compared as exact text, so "00" is not taken for "0" and goes on to
    // the lookup.
    if (code == QLatin1String("0"))
        // "<Todos>" as the window's form says it, so that it follows the language there.
        return QCoreApplication::translate("F_REstoqueGeral", d.all);
    // Where none is null, "-1" is looked up like an ordinary code.
    if (d.none && code == QLatin1String("-1"))
        return QCoreApplication::translate("StockLookups", d.none);
    // The integer is read before the database is asked, so a bad code throws without running a
    // lookup.
    const QVariant key = d.integerCode ? QVariant(text::strToInt32(code)) : QVariant(code);
    const QVariant found = shell::BuscaCampo(QString::fromLatin1(d.table), QString::fromLatin1(d.column),
                                             QString::fromLatin1(d.key), QString(), key, at);
    // A row whose description is null cannot be told from a missing row here; both give an empty
    // text.
    return found.isNull() ? QString() : found.toString();
}

int integerOr0(const QString &text)
{
    // The text is read as a real and kept only if dropping the fraction changes nothing: 12 equals
    // int(12) and gives 12, while 12.5 is compared with 12 and gives 0.
    double value = 0;
    return text::tryStrToFloat(text.trimmed(), &value) && value == double(int(value)) ? int(value) : 0;
}

QStringList listaAlmoxarifados(int empresa)
{
    // The quoted aliases keep their case and accents in Oracle. almoxarifado() filters on "Código"
    // and reads "Descrição", so a renamed alias must be changed there too.
    QStringList sql = {QStringLiteral("select /*PRG#8303*/ codigo_almoxarifado \"Código\", nome \"Descrição\", ativo"),
                       QStringLiteral("  from VORNA_MAT.ALMOXARIFADO")};
    // The company is written into the text, so the lines carry no parameter and can be run alone
    // or wrapped in another statement.
    if (empresa != 0)
        sql << QStringLiteral(" where codigo_empresa = %1").arg(empresa);
    sql << QStringLiteral(" order by codigo_almoxarifado");
    return sql;
}

qint64 almoxarifadoPadrao(const QString &empresa, const shell::DatabasePlace &at)
{
    shell::LibraryQuery q(at);
    q.setSql({QStringLiteral("select /*PRG#8303*/ almoxarifado_padrao"),
              QStringLiteral("  from VORNA_VEN.PARAMETROS"),
              QStringLiteral(" where codigo_empresa = TO_NUMBER(:codigo_empresa)")});
    db::Param &codigo = q.paramByName(QStringLiteral("codigo_empresa"));
    // Only the exact text "0" stands for the session's company. Anything else is bound as typed
    // and converted by TO_NUMBER, so a text that is no number fails in the database and not in
    // this function's own code.
    if (empresa != QStringLiteral("0"))
        codigo.setAsString(empresa);
    else
        codigo.setAsFloat(shell::EmpresaAtual(at).toDouble());
    q.open();
    return q.isEmpty() ? 0 : q.fieldByName(QStringLiteral("almoxarifado_padrao")).asInteger();
}

// Wraps the search's own list as an inline view, so a code is accepted exactly when that list
// would show it. The ativo column is not tested: an inactive warehouse is found as well.
std::optional<FoundWarehouse> almoxarifado(int empresa, const QString &codigo, const shell::DatabasePlace &at)
{
    shell::LibraryQuery q(at);
    QStringList sql = {QStringLiteral("select * from (")};
    sql << listaAlmoxarifados(empresa);
    sql << QStringLiteral(") where \"Código\" = TO_NUMBER(:codigo_almoxarifado)");
    q.setSql(sql);
    q.paramByName(QStringLiteral("codigo_almoxarifado")).setAsString(codigo);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    return FoundWarehouse{q.fieldByName(QStringLiteral("Código")).asString(),
                          q.fieldByName(QStringLiteral("Descrição")).asString()};
}

// The product code is compared as a number, so a stored "00123" matches a typed "123". With linha
// and conservacao both "0" the two optional conditions hold for every row, but the inner join
// still leaves out a product that has no matching line.
std::optional<QString> produto(const QString &codigo, const QString &linha, const QString &conservacao,
                               const shell::DatabasePlace &at)
{
    shell::LibraryQuery q(at);
    q.setSql({QStringLiteral("SELECT p.descricao"),
              QStringLiteral("  FROM VORNA_VEN.PRODUTO p"),
              QStringLiteral("  JOIN VORNA_VEN.LINHA l ON l.sequencial_linha = p.sequencial_linha"),
              QStringLiteral(" WHERE TO_NUMBER(p.codigo_produto) = :codigo_produto"),
              QStringLiteral("   AND (TO_NUMBER(:codigo_linha) = 0 OR l.codigo_linha = :codigo_linha)"),
              QStringLiteral("   AND (:id_tipo_conservacao = 0 OR p.id_tipo_conservacao = :id_tipo_conservacao)")});
    q.paramByName(QStringLiteral("codigo_produto")).setAsFloat(text::strToFloat(codigo));
    q.paramByName(QStringLiteral("codigo_linha")).setAsString(linha);
    q.paramByName(QStringLiteral("id_tipo_conservacao")).setAsFloat(text::strToFloat(conservacao));
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    return q.field(0).asString();
}

// A mix whose description is null counts as not found, because only the looked-up column is seen.
std::optional<QString> mixProduto(const QString &codigo, const shell::DatabasePlace &at)
{
    const QVariant found = shell::BuscaCampo(QStringLiteral("VORNA_VEN.PRODUTO_MIX"), QStringLiteral("DESCRICAO"),
                                             QStringLiteral("ID_PRODUTO_MIX"), QString(), text::strToFloat(codigo), at);
    if (found.isNull())
        return std::nullopt;
    return found.toString();
}

// The typed code is matched against busca, and the id returned is a different column. With camara
// 0 and almoxarifado 5, the first condition lets every chamber through and the second keeps the
// addresses of warehouse 5.
std::optional<FoundAddress> endereco(int endereco, int camara, int almoxarifado, const shell::DatabasePlace &at)
{
    shell::LibraryQuery q(at);
    q.setSql({QStringLiteral("SELECT e.busca, e.descricao, e.id_endereco_almoxarifado"),
              QStringLiteral("  FROM VORNA_MAT.CAMARA c"),
              QStringLiteral("  JOIN VORNA_MAT.ENDERECO_ALMOXARIFADO e ON e.id_camara = c.id_camara"),
              QStringLiteral(" WHERE (NVL(:codigo_camara, 0) = 0 OR c.codigo_camara = :codigo_camara)"),
              QStringLiteral("   AND (NVL(:codigo_almoxarifado, 0) = 0 OR e.codigo_almoxarifado = :codigo_almoxarifado)"),
              QStringLiteral("   AND e.busca = :codigo_endereco")});
    q.paramByName(QStringLiteral("codigo_camara")).setAsFloat(camara);
    q.paramByName(QStringLiteral("codigo_almoxarifado")).setAsFloat(almoxarifado);
    q.paramByName(QStringLiteral("codigo_endereco")).setAsFloat(endereco);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    return FoundAddress{q.fieldByName(QStringLiteral("id_endereco_almoxarifado")).asString(),
                        q.fieldByName(QStringLiteral("descricao")).asString()};
}

// One complete pair is enough: a street with both place and size counts, while a street with a
// place and no size does not. The test is for null only, so a stored 0 counts as filled in.
bool camaraEnderecada(double camara, const shell::DatabasePlace &at)
{
    shell::LibraryQuery q(at);
    q.setSql({QStringLiteral("select /*PRG#8303*/ id_camara"),
              QStringLiteral("  from VORNA_MAT.CAMARA"),
              QStringLiteral(" where codigo_camara = :codigo_camara"),
              QStringLiteral("   and ((posicao_camara is not null and tamanho_camara is not null)"),
              QStringLiteral("     or (posicao_rua is not null and tamanho_rua is not null)"),
              QStringLiteral("     or (posicao_coluna is not null and tamanho_coluna is not null)"),
              QStringLiteral("     or (posicao_nivel is not null and tamanho_nivel is not null)"),
              QStringLiteral("     or (posicao_apto is not null and tamanho_apto is not null))")});
    q.paramByName(QStringLiteral("codigo_camara")).setAsFloat(camara);
    q.open();
    return !q.isEmpty();
}

} // namespace vorna::est03::stock
