#pragma once
// The questions the stock window's field checks ask the database, without a widget: the
// description beside a code, the company's default warehouse, whether a warehouse, product,
// mix or address exists, whether a chamber has positions. The window's checks put the answers
// into its fields and tell the user what was refused; the batch program builds a request from
// the same answers. Each runs its statement on a query of its own at the place it is given.

#include "est03/shell/LibraryQuery.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace vorna::est03::stock {

/// The code fields described through BuscaCampo.
enum class CodeField { Empresa, Linha, Camara, Contrato, Conservacao };

/// The code as its field keeps it once left: empty reads as "0", and so does a lone minus
/// sign in the fields where codes may be negative (chamber, contract).
QString codeAsLeft(CodeField field, const QString &text);

/// The text shown beside a code field for a code as left: "<Todas>"/"<Todos>" for "0",
/// "<Sem Câmara>"/" <Sem Contrato>" for -1 where the field has it, else the looked-up
/// description, empty when there is none. The company, chamber, contract and conservation
/// codes are read as integers first: another text raises the platform's conversion error.
QString describeCode(CodeField field, const QString &code, const shell::DatabasePlace &at = {});

/// An integer code field's text as an integer, 0 when it is not one.
int integerOr0(const QString &text);

/// The warehouses of a company (every company for 0) as the search lists them: code
/// ("Código"), name ("Descrição") and whether active.
QStringList listaAlmoxarifados(int empresa);

/// ALMOXARIFADO_PADRAO of the company's parameters, the company as typed ("0": the session's
/// current company); 0 when the company has no parameters.
qint64 almoxarifadoPadrao(const QString &empresa, const shell::DatabasePlace &at = {});

struct FoundWarehouse
{
    QString codigo;    // the code as the database holds it
    QString descricao; // its name
};

/// The warehouse of that code among the company's (every company's for 0), or nothing.
/// The code is given as typed, not "0".
std::optional<FoundWarehouse> almoxarifado(int empresa, const QString &codigo, const shell::DatabasePlace &at = {});

/// The description of the product of that code in the line and conservation type typed
/// ("0" any), or nothing. The codes are read as numbers (the platform's conversion error).
std::optional<QString> produto(const QString &codigo, const QString &linha, const QString &conservacao,
                               const shell::DatabasePlace &at = {});

/// The description of the product mix of that code, or nothing; the code read as a number.
std::optional<QString> mixProduto(const QString &codigo, const shell::DatabasePlace &at = {});

struct FoundAddress
{
    QString id;        // ID_ENDERECO_ALMOXARIFADO
    QString descricao; // its description
};

/// The address whose search code is endereco, in the chamber and warehouse given (0 any).
std::optional<FoundAddress> endereco(int endereco, int camara, int almoxarifado, const shell::DatabasePlace &at = {});

/// Whether the chamber of that code lays out positions (chamber, street, column, level or
/// apartment with a place and a size): its addresses are then chosen by position.
bool camaraEnderecada(double camara, const shell::DatabasePlace &at = {});

} // namespace vorna::est03::stock
