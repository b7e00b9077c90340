/*
 * Answers single questions to the database, each on a short-lived query, and maintains the rows of
 * VORNA.CLAUSULA_IN. BuscaCampo first asks for the key column's type, then binds the key's text as
 * that type. The IN-list routines share a key: InsereClausulaIn only adds rows, so those of an
 * earlier use stay until LimpaClausulaIn deletes them. Apart from LogotipoEmpresa, the routines
 * let database errors reach the caller.
 */
#include "est03/shell/UVorna.h"

#include "est03/shell/VariantTypes.h"
#include "platform/db/Error.h"
#include "est03/shell/LibraryQuery.h"
#include "est03/shell/LibraryState.h"
#include "platform/text/ConversionError.h"
#include "platform/text/Formats.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>

#include <stdexcept>

namespace vorna::est03::shell {


QString NomeEmpresa(double codigoEmpresa)
{
    if (codigoEmpresa <= 0)
        return QStringLiteral("<Todas>");
    LibraryQuery q;
    q.setSql({QStringLiteral("select RAZAO_SOCIAL NOME from VORNA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa")});
    q.paramByName(QStringLiteral("empresa")).setAsFloat(codigoEmpresa);
    q.open();
    // A company without a row gives an empty name, which callers can tell from "<Todas>".
    return q.isEmpty() ? QString() : q.fieldByName(QStringLiteral("NOME")).asString().toUpper();
}

std::optional<QImage> LogotipoEmpresa(const DatabasePlace &at)
{
    // Creating the query is inside the try as well, so a connection problem also ends as "no
    // logo".
    try {
        LibraryQuery q(at);
        q.setSql({QStringLiteral("SELECT LOGOTIPO FROM VORNA_FIS.EMPRESA"),
                  QStringLiteral(" WHERE CODIGO_EMPRESA = VORNA.PKG_VORNA.GET_EMPRESA")});
        q.open();
        // The row check comes first because a field can only be read from an existing row.
        if (q.isEmpty() || q.fieldByName(QStringLiteral("LOGOTIPO")).isNull())
            return std::nullopt;
        QByteArray bytes = q.fieldByName(QStringLiteral("LOGOTIPO")).asBytes();
        // The buffer reads from bytes without copying them, so bytes must stay alive and unchanged
        // until the image is read.
        QBuffer buffer(&bytes);
        // The format is fixed, so a logo stored as anything but a BMP fails to read and counts as
        // no logo.
        QImageReader reader(&buffer, "BMP");
        QImage image = reader.read();
        if (image.isNull())
            return std::nullopt;
        return image;
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

QString UsuarioBanco(const DatabasePlace &at)
{
    LibraryQuery q(at);
    q.setSql({QStringLiteral("select user \"USER\" from dual")});
    q.open();
    return q.fieldByName(QStringLiteral("USER")).asString();
}

namespace {

// The type of a table's column, read from an empty result.
db::FieldType columnType(const QString &table, const QString &column, const DatabasePlace &at)
{
    LibraryQuery q(at);
    // The condition is false for every row, so the query brings back the column's description and
    // no data.
    q.setSql({QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ") + table +
              QStringLiteral(" WHERE 1 = 0")});
    q.open();
    return q.field(0).dataType();
}

// The key travels as text in the library's formats; like the database's implicit conversion,
// the key column's type decides how that text is read ("12,5" in a number column, "15/12/2026"
// in a date column). A text that does not read as that type stays text and finds no row.
void bindKey(db::Param &param, db::FieldType type, const QString &key)
{
    try {
        switch (type) {
        case db::FieldType::Float:
        case db::FieldType::Integer:
            // Integer columns go through the floating-point path too, so "12,5" is bound as 12.5
            // and not cut to 12.
            param.setAsFloat(text::strToFloat(key, libraryFormats()));
            return;
        case db::FieldType::Date:
        case db::FieldType::DateTime:
            param.setAsDateTime(text::strToDateTime(key, libraryFormats()));
            return;
        default:
            break;
        }
    } catch (const text::ConversionError &) {
    }
    // Reached for text columns and, through the empty catch, for keys that did not convert.
    param.setAsString(key);
}

} // namespace

// Table, field, key field and filter become part of the SQL text, so they must not carry user
// input; the key value is bound as a parameter.
QVariant BuscaCampo(const QString &table, const QString &field, const QString &keyField,
                    const QString &filter, const QVariant &keyValue, const DatabasePlace &at)
{
    // This costs an extra statement on each call, but the type has to be known before the key can
    // be bound.
    const db::FieldType keyType = columnType(table, keyField, at);
    LibraryQuery q(at);
    QStringList sql = {QStringLiteral("SELECT ") + field + QStringLiteral(" FROM ") + table +
                       QStringLiteral(" WHERE ") + keyField + QStringLiteral(" = :1")};
    // The parentheses keep an OR inside the filter from escaping the key condition.
    if (!filter.isEmpty())
        sql << QStringLiteral("AND (") + filter + u')';
    q.setSql(sql);
    // The key passes through text whatever its variant type: a double 12.5 becomes "12,5" and is
    // read back as 12.5 for a number column.
    bindKey(q.paramByName(QStringLiteral("1")), keyType, variantToText(keyValue));
    q.open();
    if (q.isEmpty())
        return {};
    return q.field(0).asVariant();
}

QVariant EmpresaAtual(const DatabasePlace &at)
{
    LibraryQuery q(at);
    q.setSql({QStringLiteral("select VORNA.PKG_VORNA.Get_Empresa EMPRESA from dual")});
    q.open();
    return QVariant(int(q.fieldByName(QStringLiteral("EMPRESA")).asInteger()));
}

text::Days DataHoraServidor(const DatabasePlace &at)
{
    LibraryQuery q(at);
    q.setSql({QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL")});
    q.open();
    return q.fieldByName(QStringLiteral("Data")).asDateTime();
}

void LimpaClausulaIn(int chave, const DatabasePlace &at)
{
    LibraryQuery q(at);
    q.setSql({QStringLiteral("DELETE VORNA.CLAUSULA_IN WHERE CHAVE = :Chave")});
    q.paramByName(QStringLiteral("Chave")).setAsInteger(chave);
    q.execSql();
}

void InsereClausulaIn(int chave, const QVariant &value, const DatabasePlace &at)
{
    QString column;
    // The fragment names the target column and also closes the column list opened in the INSERT
    // below.
    switch (classify(value)) {
    case VariantClass::Number: column = QStringLiteral("NUMERO ) "); break;
    case VariantClass::Date: column = QStringLiteral("DATA )"); break;
    case VariantClass::Text: column = QStringLiteral("CARACTER ) "); break;
    // Thrown before a query exists, so a refused value leaves the table untouched.
    case VariantClass::Refused:
        throw std::runtime_error(QCoreApplication::translate("UVorna", "Tipo de dado inválido!").toStdString());
    }
    LibraryQuery q(at);
    q.setSql({QStringLiteral("INSERT INTO VORNA.CLAUSULA_IN ( CHAVE , "), column,
              QStringLiteral("VALUES ( :CHAVE , :DADOS )")});
    q.paramByName(QStringLiteral("CHAVE")).setAsInteger(chave);
    // The column was chosen by type, but the value still travels as text: 12.5 goes to NUMERO as
    // "12,5".
    q.paramByName(QStringLiteral("DADOS")).setAsString(variantToText(value));
    q.execSql();
}

} // namespace vorna::est03::shell
