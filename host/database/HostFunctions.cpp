/*
 * Lets a SQLite connection answer the package function names that the report's SQL calls, and runs
 * the session script on it. registerHostFunctions ties every function to one SessionState through
 * SQLite's user data, so the current company, the recorded inconsistencies and the mask cache
 * belong to that connection. A call enters through guarded, which turns an exception into an SQL
 * error; the body reads its arguments, may query the same connection, and sets a result. The
 * inconsistency functions share one list: recording fills it, checking and writing read it, and
 * clearing empties it.
 */
#include "host/database/HostFunctions.h"

#include "host/database/DemoSchema.h"
#include "host/database/ErrorMessages.h"
#include "host/database/HostFormats.h"
#include "platform/text/ConversionError.h"
#include "platform/text/DateTime.h"
#include "platform/db/Error.h"
#include "platform/db/sqlite/SqliteStatement.h"
#include "platform/db/sqlite/SqliteValues.h"

#include <QCryptographicHash>
#include <QHash>
#include <QList>

#include <sqlite3.h>

#include <array>
#include <initializer_list>
#include <memory>
#include <optional>

namespace vorna::demo {

namespace {

using db::sqlite::ConnectionContext;
using db::sqlite::SqliteStatement;

// The package variables of one database session.
struct SessionState
{
    std::optional<qint64> company; // VORNA.PKG_VORNA; unset until first read or set

    // VORNA_FIS.PKG_INCONSISTENCIA_CONTABIL: what the online accounting found, in the
    // columns of VORNA_FIS.INCONSISTENCIA_CONTABILIZACAO.
    QList<std::array<QVariant, 6>> inconsistencies;

    // Traceability masks by company, valid while the database stays as it was read:
    // REFORMATA_COD_RASTREABILIDADE runs once per box row of a statement.
    QHash<qint64, QString> masks;
    // The pager's data version and the connection's total change count at the time masks was read.
    // Unset means that masks may not be reused.
    std::optional<std::pair<unsigned, sqlite3_int64>> masksVersion;
};

// Every function of a connection holds one reference, so the state lives until SQLite
// drops the last of them (when the connection closes).
using SharedState = std::shared_ptr<SessionState>;

// The user data is a heap-allocated shared_ptr, not the state itself, hence the two dereferences.
SessionState &stateOf(sqlite3_context *ctx)
{
    return **static_cast<SharedState *>(sqlite3_user_data(ctx));
}

// Drops one function's reference. The state itself goes with the last of them, so this must run
// once for each SharedState handed to addFunction.
void releaseState(void *state)
{
    delete static_cast<SharedState *>(state);
}

QVariant argument(sqlite3_value *value)
{
    return db::sqlite::argumentValue(value);
}

bool isNull(sqlite3_value *value)
{
    return sqlite3_value_type(value) == SQLITE_NULL;
}

// Null and empty text look the same to most callers of this, so a body that treats null
// differently tests isNull first. The name does not hide the text namespace: lookup before ::
// ignores functions.
QString text(sqlite3_value *value)
{
    return isNull(value) ? QString() : argument(value).toString();
}

// An empty text is null, as on the production database.
void resultText(sqlite3_context *ctx, const QString &value)
{
    if (value.isEmpty()) {
        sqlite3_result_null(ctx);
        return;
    }
    const QByteArray utf8 = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite take its own copy, which is needed because utf8 is destroyed
    // when this function returns.
    sqlite3_result_text64(ctx, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT,
                          SQLITE_UTF8);
}

// Only 64-bit integers and doubles keep a numeric type. Any other type, a plain int included, goes
// out as text, and an empty text as null.
void resultValue(sqlite3_context *ctx, const QVariant &value)
{
    if (value.isNull())
        sqlite3_result_null(ctx);
    else if (value.typeId() == QMetaType::LongLong)
        sqlite3_result_int64(ctx, value.toLongLong());
    else if (value.typeId() == QMetaType::Double)
        sqlite3_result_double(ctx, value.toDouble());
    else
        resultText(ctx, value.toString());
}

// The first column of the first row of a statement, null when it returns no row.
QVariant queryValue(sqlite3 *db, const char *sql, std::initializer_list<QVariant> params = {})
{
    // Parameters are numbered from 1 in list order, so they serve both plain ? marks and the
    // numbered ?1 and ?2 form.
    SqliteStatement statement(db, sql);
    int index = 1;
    for (const QVariant &param : params)
        statement.bind(index++, param);
    return statement.step() ? statement.value(0) : QVariant();
}

// An application error of a package, worded for the user after its code.
[[noreturn]] void raise(int code, const QString &message)
{
    // The "ORA-code: text" shape is what errorMessage looks for: it strips the code and shows the
    // user the rest.
    throw db::DbError(QStringLiteral("ORA-%1: %2").arg(code).arg(message));
}

//------------------------------------------------------------------------------------------
// VORNA.PKG_VORNA and VORNA.PERMISSAO_EMPRESA

qint64 defaultCompany(sqlite3 *db)
{
    // With several flagged companies the lowest code wins. With none the answer is 1, without
    // checking that such a company exists.
    const QVariant flagged = queryValue(
        db, "SELECT CODIGO_EMPRESA FROM \"VORNA_FIS.EMPRESA\" WHERE EMPRESA_PADRAO = 1 "
            "ORDER BY CODIGO_EMPRESA LIMIT 1");
    return flagged.isNull() ? 1 : flagged.toLongLong();
}

void getEmpresa(sqlite3_context *ctx, int, sqlite3_value **)
{
    // The default is looked up once and then kept, so a later change of EMPRESA_PADRAO does not
    // move a session that has already read its company.
    SessionState &state = stateOf(ctx);
    if (!state.company)
        state.company = defaultCompany(sqlite3_context_db_handle(ctx));
    sqlite3_result_int64(ctx, *state.company);
}

void setEmpresa(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    const QVariant company = argument(argv[0]);
    if (company.isNull())
        raise(20001, QStringLiteral("Empresa não informada."));
    const QVariant found = queryValue(sqlite3_context_db_handle(ctx),
                                      "SELECT CODIGO_EMPRESA FROM \"VORNA_FIS.EMPRESA\" "
                                      "WHERE CODIGO_EMPRESA = ?",
                                      {company});
    // The state is assigned only after this check, so a refused company leaves the previous one
    // current.
    if (found.isNull())
        raise(20001, QStringLiteral("Empresa %1 não cadastrada.").arg(company.toString()));
    stateOf(ctx).company = found.toLongLong();
    sqlite3_result_null(ctx);
}

void permissaoEmpresa(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    const ConnectionContext *context = db::sqlite::contextOf(ctx);
    const QString user = context ? context->userName : QString();
    // The first non-null answer decides: the user's own row, then the PUBLIC row, then the
    // company's mere existence, then 0. A user row with 0 therefore refuses access even where
    // PUBLIC has 1, and a company with no permission rows is open to everyone. The user name is
    // compared without case.
    const QVariant allowed = queryValue(
        sqlite3_context_db_handle(ctx),
        "SELECT COALESCE("
        " (SELECT PERMITIDO FROM \"VORNA.USUARIO_EMPRESA\""
        "   WHERE UPPER(USUARIO) = UPPER(?1) AND CODIGO_EMPRESA = ?2),"
        " (SELECT PERMITIDO FROM \"VORNA.USUARIO_EMPRESA\""
        "   WHERE USUARIO = 'PUBLIC' AND CODIGO_EMPRESA = ?2),"
        " (SELECT 1 FROM \"VORNA_FIS.EMPRESA\" WHERE CODIGO_EMPRESA = ?2),"
        " 0)",
        {user, argument(argv[0])});
    sqlite3_result_int64(ctx, allowed.toLongLong() == 1 ? 1 : 0);
}

// SET ROLE role IDENTIFIED BY password (the engine runs it as SET_ROLE(role, password)).
void setRole(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    const QString role = text(argv[0]).toUpper();
    const QByteArray hash =
        QCryptographicHash::hash(text(argv[1]).toUtf8(), QCryptographicHash::Sha256).toHex();
    const QVariant stored = queryValue(sqlite3_context_db_handle(ctx),
                                       "SELECT HASH_SENHA FROM \"VORNA.PAPEL_SENHA\" WHERE PAPEL = ?",
                                       {role});
    // An unknown role and a wrong password raise the same error. The stored hash is lowered first
    // because toHex writes lower-case letters, so a hash kept in capitals still matches.
    if (stored.isNull() || stored.toString().toLatin1().toLower() != hash)
        throw db::DbError(QStringLiteral("ORA-01979: missing or invalid password for role '%1'").arg(role));
    sqlite3_result_null(ctx);
}

void setNlsParameters(sqlite3_context *ctx, int, sqlite3_value **)
{
    ConnectionContext *context = db::sqlite::contextOf(ctx);
    // The settings live in the connection's context, so without one there is nowhere to put them
    // and the call fails instead of silently doing nothing.
    if (!context)
        throw db::DbError(QStringLiteral("VORNA.SET_NLS_PARAMETERS: the connection has no context"));
    context->nls = plantNlsSettings();
    sqlite3_result_null(ctx);
}

//------------------------------------------------------------------------------------------
// Text functions of the report's statements and the error wording

void mensagemErro(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    // A null error text stays null and is not looked up.
    if (isNull(argv[0]))
        sqlite3_result_null(ctx);
    else
        resultText(ctx, errorMessage(text(argv[0])));
}

void soNumero(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    resultText(ctx, digitsOnly(text(argv[0])));
}

void numeroReferenciaCliente(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (isNull(argv[0])) {
        sqlite3_result_null(ctx);
        return;
    }
    // The column's type is passed on through resultValue; an order that does not exist gives null.
    resultValue(ctx, queryValue(sqlite3_context_db_handle(ctx),
                                "SELECT NUMERO_REFERENCIA_CLIENTE FROM \"VORNA_VEN.ORDEM_VENDA\" "
                                "WHERE ID_ORDEM_VENDA = ?",
                                {argument(argv[0])}));
}

// The masks as they stand now; read again only when the database changed since. The data
// version is current only while the calling statement reads the file: before that the
// pager has not yet looked for other connections' commits, so such a call reads afresh.
const QHash<qint64, QString> &traceabilityMasks(sqlite3 *db, SessionState &state)
{
    std::optional<std::pair<unsigned, sqlite3_int64>> version;
    // Without an open read the version stays unset. It then cannot be stored as a match for later
    // calls, and the masks are read again each time.
    if (sqlite3_txn_state(db, "main") != SQLITE_TXN_NONE) {
        unsigned dataVersion = 0;
        sqlite3_file_control(db, "main", SQLITE_FCNTL_DATA_VERSION, &dataVersion);
        // The two numbers cover different writers: the data version shows commits by other
        // connections, while the change count shows rows this connection changed and has not yet
        // committed.
        version.emplace(dataVersion, sqlite3_total_changes64(db));
        if (state.masksVersion == version)
            return state.masks;
    }
    // Cleared first, so a company removed from the table does not keep its old mask. The returned
    // reference is good only until the next call, and the caller copies its one mask at once.
    state.masks.clear();
    SqliteStatement masks(db, "SELECT CODIGO_EMPRESA, MASCARA_RASTREABILIDADE "
                              "FROM \"VORNA_PCP.PARAMETROS\"");
    while (masks.step())
        state.masks.insert(masks.value(0).toLongLong(), masks.value(1).toString());
    state.masksVersion = version;
    return state.masks;
}

void reformataCodRastreabilidade(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (isNull(argv[1])) {
        sqlite3_result_null(ctx);
        return;
    }
    QString mask;
    // A null company, or one without a row in the parameters, leaves the mask empty, and
    // formatTraceability then returns the code as it came.
    if (!isNull(argv[0]))
        mask = traceabilityMasks(sqlite3_context_db_handle(ctx), stateOf(ctx))
                   .value(argument(argv[0]).toLongLong());
    resultText(ctx, formatTraceability(text(argv[1]), mask));
}

void etiquetaLote(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (isNull(argv[0])) {
        sqlite3_result_null(ctx);
        return;
    }
    // The date arrives as a number of days and its time of day is dropped. A null sequence reads
    // as 0, and a null pattern becomes empty text, which selects the default pattern.
    const QDate lotDate = text::fromDays(sqlite3_value_double(argv[0])).date();
    resultText(ctx, separationLotLabel(lotDate, text(argv[1]), sqlite3_value_int64(argv[2]),
                                       text(argv[3])));
}

//------------------------------------------------------------------------------------------
// VORNA_FIS.PKG_INCONSISTENCIA_CONTABIL

// What an accounting rule found: company, date, key, species, document, description.
void registraInconsistencia(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    // The order of the six values must match the column list in gravaInconsistencia, which binds
    // them by position.
    std::array<QVariant, 6> row;
    for (int i = 0; i < 6; ++i)
        row[size_t(i)] = argument(argv[i]);
    stateOf(ctx).inconsistencies.append(row);
    sqlite3_result_null(ctx);
}

// Raises the online accounting's error while inconsistencies are recorded.
void verificaInconsistencia(sqlite3_context *ctx, int, sqlite3_value **)
{
    // Only counts: the list is left as it was, so the entries can still be written after this
    // error. It lives in memory, so a database rollback does not remove it.
    const qsizetype count = stateOf(ctx).inconsistencies.size();
    if (count > 0)
        raise(20900, QStringLiteral("CTB_ONLINE - A contabilização on-line encontrou %1 "
                                    "inconsistência(s).")
                         .arg(count));
    sqlite3_result_null(ctx);
}

void gravaInconsistencia(sqlite3_context *ctx, int, sqlite3_value **)
{
    SqliteStatement insert(sqlite3_context_db_handle(ctx),
                           "INSERT INTO \"VORNA_FIS.INCONSISTENCIA_CONTABILIZACAO\" "
                           "(CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO) "
                           "VALUES (?, ?, ?, ?, ?, ?)");
    // One prepared insert serves all the rows, and an empty list inserts nothing. The entries stay
    // in the list afterwards; zeraInconsistencia is what removes them. as_const keeps the loop
    // from detaching the Qt list.
    for (const std::array<QVariant, 6> &row : std::as_const(stateOf(ctx).inconsistencies)) {
        for (int i = 0; i < 6; ++i)
            insert.bind(i + 1, row[size_t(i)]);
        insert.execute();
    }
    sqlite3_result_null(ctx);
}

void zeraInconsistencia(sqlite3_context *ctx, int, sqlite3_value **)
{
    stateOf(ctx).inconsistencies.clear();
    sqlite3_result_null(ctx);
}

//------------------------------------------------------------------------------------------
// Registration

// SQLite must never see an exception: a failure becomes the statement's error.
template <db::sqlite::ScalarFunction Body>
void guarded(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    try {
        Body(ctx, argc, argv);
    } catch (const std::exception &error) {
        // SQLite copies the message during this call, so it may outlive the exception. The length
        // -1 means that the text runs to its terminating zero.
        sqlite3_result_error(ctx, error.what(), -1);
    }
}

struct HostFunction
{
    const char *name;
    // The bodies index argv without looking at argc, so this count must cover the highest index
    // read: ETIQUETA_LOTE reads argv[3] and needs 4.
    int arguments;
    db::sqlite::ScalarFunction function;
    // True only for a result that depends on the arguments alone, since SQLite may then reuse it
    // within a statement. Functions that touch a table, the session state or the connection's
    // context must have false here.
    bool deterministic;
};

constexpr std::array kFunctions{
    HostFunction{"VORNA.PKG_VORNA.GET_EMPRESA", 0, guarded<getEmpresa>, false},
    HostFunction{"VORNA.PKG_VORNA.SET_EMPRESA", 1, guarded<setEmpresa>, false},
    HostFunction{"VORNA.PERMISSAO_EMPRESA", 1, guarded<permissaoEmpresa>, false},
    HostFunction{"VORNA.SET_NLS_PARAMETERS", 0, guarded<setNlsParameters>, false},
    HostFunction{"SET_ROLE", 2, guarded<setRole>, false},
    HostFunction{"VORNA.PKG_ERRO.MENSAGEM_ERRO", 1, guarded<mensagemErro>, true},
    HostFunction{"VORNA.SO_NUMERO", 1, guarded<soNumero>, true},
    HostFunction{"VORNA_PCP.NUMERO_REFERENCIA_CLIENTE", 1, guarded<numeroReferenciaCliente>,
                 false},
    HostFunction{"VORNA_PCP.PKG_PARAMETROS.REFORMATA_COD_RASTREABILIDADE", 2,
                 guarded<reformataCodRastreabilidade>, false},
    HostFunction{"VORNA_PCP.PKG_LOTE_SEPARACAO.ETIQUETA_LOTE", 4, guarded<etiquetaLote>, true},
    HostFunction{"VORNA_FIS.PKG_INCONSISTENCIA_CONTABIL.REGISTRA_INCONSISTENCIA", 6,
                 guarded<registraInconsistencia>, false},
    HostFunction{"VORNA_FIS.PKG_INCONSISTENCIA_CONTABIL.VERIFICA_INCONSISTENCIA", 0,
                 guarded<verificaInconsistencia>, false},
    HostFunction{"VORNA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA", 0,
                 guarded<gravaInconsistencia>, false},
    HostFunction{"VORNA_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA", 0,
                 guarded<zeraInconsistencia>, false},
};

} // namespace

// These take effect on a connection when VORNA.SET_NLS_PARAMETERS runs; registerHostFunctions does
// not apply them.
db::sqlite::NlsSettings plantNlsSettings()
{
    return {u',', u'.', QStringLiteral("DD/MM/YYYY HH24:MI:SS")};
}

std::optional<text::Days> fixedSysdate()
{
    try {
        return text::instantFromEnvironment("VORNA_SYSDATE");
    } catch (const text::ConversionError &error) {
        // Rethrown as DbError, so a malformed VORNA_SYSDATE reaches the caller like any other
        // database failure.
        throw db::DbError(error.message());
    }
}

const QStringList &hostSchemas()
{
    static const QStringList schemas = {QStringLiteral("VORNA"),     QStringLiteral("VORNA_MAT"),
                                        QStringLiteral("VORNA_FIS"), QStringLiteral("VORNA_VEN"),
                                        QStringLiteral("VORNA_PCP"), QStringLiteral("VORNA_PEC")};
    return schemas;
}

void registerHostFunctions(ConnectionContext &context)
{
    context.hostSchemas = hostSchemas();
    // A fixed time is captured by value, so the clock gives the same instant for the connection's
    // whole life. With no fixed time the context's own clock is left alone.
    if (const std::optional<text::Days> fixed = fixedSysdate())
        context.clock = [days = *fixed] { return days; };
    // One state per connection. Each function gets its own heap-allocated pointer to it, which
    // lets releaseState delete them one by one.
    const auto state = std::make_shared<SessionState>();
    for (const HostFunction &f : kFunctions)
        context.addFunction(QString::fromUtf8(f.name), f.arguments, f.function, f.deterministic,
                            new SharedState(state), releaseState);
    // Runs last, when the functions above are already registered and the script's statements can
    // call them.
    executeScript(context.db(), schemaScript(QStringLiteral("session.sql")).constData(), "os objetos da sessão");
}

} // namespace vorna::demo
