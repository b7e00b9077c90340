/*
 * Builds an exception whose what() joins the message with the statement, if there is one, while
 * message() and statement() still return them separately.
 */
#include "platform/db/Error.h"

namespace vorna::db {

namespace {
QString describe(const QString &message, const QString &statement)
{
    return statement.isEmpty() ? message : message + QStringLiteral("\n\nSQL: ") + statement;
}
} // namespace

DbError::DbError(const QString &message, int code, const QString &statement)
    : std::runtime_error(describe(message, statement).toStdString())
    , m_message(message)
    , m_code(code)
    , m_statement(statement)
{
}

} // namespace vorna::db
