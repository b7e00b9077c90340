#include "est03/shell/UVorna.h"

#include "est03/shell/VariantTypes.h"
#include "platform/db/Error.h"
#include "est03/shell/LibraryQuery.h"

#include <QBuffer>
#include <QImageReader>

#include <stdexcept>

namespace vorna::est03::shell {

QString NomeFormAtivo;
bool FormCriado = false;

QString NomeEmpresa(double codigoEmpresa)
{
    if (codigoEmpresa <= 0)
        return QStringLiteral("<Todas>");
    LibraryQuery q;
    q.setSql({QStringLiteral("select RAZAO_SOCIAL NOME from VORNA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa")});
    q.paramByName(QStringLiteral("empresa")).setAsFloat(codigoEmpresa);
    q.open();
    return q.isEmpty() ? QString() : q.fieldByName(QStringLiteral("NOME")).asString().toUpper();
}

std::optional<QImage> LogotipoEmpresa()
{
    try {
        LibraryQuery q;
        q.setSql({QStringLiteral("SELECT LOGOTIPO FROM VORNA_FIS.EMPRESA"),
                  QStringLiteral(" WHERE CODIGO_EMPRESA = VORNA.PKG_VORNA.GET_EMPRESA")});
        q.open();
        if (q.isEmpty() || q.fieldByName(QStringLiteral("LOGOTIPO")).isNull())
            return std::nullopt;
        QByteArray bytes = q.fieldByName(QStringLiteral("LOGOTIPO")).asBytes();
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer, "BMP");
        QImage image = reader.read();
        if (image.isNull())
            return std::nullopt;
        return image;
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

QString UsuarioBanco()
{
    LibraryQuery q;
    q.setSql({QStringLiteral("select user \"USER\" from dual")});
    q.open();
    return q.fieldByName(QStringLiteral("USER")).asString();
}

QVariant BuscaCampo(const QString &table, const QString &field, const QString &keyField,
                    const QString &filter, const QVariant &keyValue)
{
    LibraryQuery q;
    QStringList sql = {QStringLiteral("SELECT ") + field + QStringLiteral(" FROM ") + table +
                       QStringLiteral(" WHERE ") + keyField + QStringLiteral(" = :1")};
    if (!filter.isEmpty())
        sql << QStringLiteral("AND (") + filter + u')';
    q.setSql(sql);
    q.paramByName(QStringLiteral("1")).setAsString(variantToText(keyValue));
    q.open();
    if (q.isEmpty())
        return {};
    return q.field(0).value();
}

QVariant EmpresaAtual()
{
    LibraryQuery q;
    q.setSql({QStringLiteral("select VORNA.PKG_VORNA.Get_Empresa EMPRESA from dual")});
    q.open();
    return QVariant(int(q.fieldByName(QStringLiteral("EMPRESA")).asInteger()));
}

text::Days DataHoraServidor()
{
    LibraryQuery q;
    q.setSql({QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL")});
    q.open();
    return q.fieldByName(QStringLiteral("Data")).asDateTime();
}

void LimpaClausulaIn(int chave)
{
    LibraryQuery q;
    q.setSql({QStringLiteral("DELETE VORNA.CLAUSULA_IN WHERE CHAVE = :Chave")});
    q.paramByName(QStringLiteral("Chave")).setAsInteger(chave);
    q.execSql();
}

void InsereClausulaIn(int chave, const QVariant &value)
{
    QString column;
    switch (classify(value)) {
    case VariantClass::Number: column = QStringLiteral("NUMERO ) "); break;
    case VariantClass::Date: column = QStringLiteral("DATA )"); break;
    case VariantClass::Text: column = QStringLiteral("CARACTER ) "); break;
    case VariantClass::Refused: throw std::runtime_error("Tipo de dado inválido!");
    }
    LibraryQuery q;
    q.setSql({QStringLiteral("INSERT INTO VORNA.CLAUSULA_IN ( CHAVE , "), column,
              QStringLiteral("VALUES ( :CHAVE , :DADOS )")});
    q.paramByName(QStringLiteral("CHAVE")).setAsInteger(chave);
    q.paramByName(QStringLiteral("DADOS")).setAsString(variantToText(value));
    q.execSql();
}

} // namespace vorna::est03::shell
