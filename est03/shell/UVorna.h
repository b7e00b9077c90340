#pragma once
// The library's helper module: small questions to the database (company name and logo,
// user, current company, server clock, one field by key), the IN-list rows through which
// the report passes lists of values to its queries, and two values shared by the
// single-record windows. Every routine runs its statement on a query of its own on
// "Data_Base" (or the place it is given), destroyed before it returns, also on failure.

#include "est03/shell/ActiveForm.h"
#include "est03/shell/LibraryQuery.h"
#include "est03/shell/TextRoutines.h"
#include "platform/text/DateTime.h"

#include <QImage>
#include <QString>
#include <QVariant>

#include <optional>

namespace vorna::est03::shell {

/// The company's legal name in upper case; "<Todas>" for a code of zero or less (without
/// touching the database); empty when the company does not exist.
QString NomeEmpresa(double codigoEmpresa);

/// The logo of the session's current company, or nothing (no row, no logo, unreadable
/// image, any database error); never raises and shows nothing.
std::optional<QImage> LogotipoEmpresa(const DatabasePlace &at = {});

/// The user name of the database session.
QString UsuarioBanco(const DatabasePlace &at = {});

/// SELECT field FROM table WHERE keyField = :1 [AND (filter)], the key written as text in the
/// library's formats and read as the key column's type (a number or date column converts it,
/// as the database's implicit conversion does). The first column of the first row (a date
/// column as a QDateTime), or a null variant when there is none. table, field,
/// keyField and filter are the callers' own constants; only the key comes from the user.
QVariant BuscaCampo(const QString &table, const QString &field, const QString &keyField,
                    const QString &filter, const QVariant &keyValue, const DatabasePlace &at = {});

/// The session's current company (an integer).
QVariant EmpresaAtual(const DatabasePlace &at = {});

/// The database server's date and time.
text::Days DataHoraServidor(const DatabasePlace &at = {});

/// Deletes every IN-list row of the key.
void LimpaClausulaIn(int chave, const DatabasePlace &at = {});

/// Inserts one IN-list row: numbers into NUMERO, dates into DATA, texts into CARACTER
/// (see VariantTypes.h), the value sent as text. Any other type raises
/// "Tipo de dado inválido!" and writes nothing.
void InsereClausulaIn(int chave, const QVariant &value, const DatabasePlace &at = {});

} // namespace vorna::est03::shell
