/*
 * Supplies the divisor for a translated division, so that SQLite computes the quotient itself.
 * Numbers go straight to the zero check, while other values are first parsed under the session's
 * separators. Failures leave through the function's result as SQL errors.
 */
#include "platform/db/sqlite/OracleOperators.h"

#include "platform/db/sqlite/ConnectionContext.h"
#include "platform/db/sqlite/OracleError.h"
#include "platform/db/sqlite/OracleNumbers.h"

#include <sqlite3.h>

namespace vorna::db::sqlite {

namespace {

constexpr const char *kDivisorIsZero = "ORA-01476: divisor is equal to zero";

// Runs once for every division of every row: numbers take the short path, without Qt.
void divisor(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    sqlite3_value *v = argv[0];
    double value = 0;
    switch (sqlite3_value_type(v)) {
    // A null result makes the whole division null, so this case returns before the zero check.
    case SQLITE_NULL:
        sqlite3_result_null(ctx);
        return;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        value = sqlite3_value_double(v);
        break;
    default: {
        if (sqlite3_value_bytes(v) == 0) {
            sqlite3_result_null(ctx);
            return;
        }
        // SQLite calls this function from C, so an OracleError has to be turned into an SQL error
        // here and not travel through its frames.
        try {
            const NlsSettings &nls = static_cast<ConnectionContext *>(sqlite3_user_data(ctx))->nls;
            const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(v));
            value = parseNumber(QString::fromUtf8(text), {nls.decimalSeparator, nls.groupSeparator}).value;
        } catch (const OracleError &e) {
            sqlite3_result_error(ctx, e.what(), -1);
            return;
        }
    }
    }
    // Parsed text arrives here too, so '0' fails just as the number 0 does.
    if (value == 0)
        sqlite3_result_error(ctx, kDivisorIsZero, -1);
    else
        sqlite3_result_double(ctx, value);
}

} // namespace

void registerOracleOperators(ConnectionContext &context)
{
    context.addFunction(QStringLiteral("ORA_DIVISOR"), 1, divisor);
}

} // namespace vorna::db::sqlite
