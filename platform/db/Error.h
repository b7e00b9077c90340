#pragma once
// Errors of the engine. Every failure of a statement carries the database's message, its
// code (0 when the engine itself refused) and the statement text, so the error dialog can
// show the wording and the technical details.

#include <QString>

#include <stdexcept>

namespace vorna::db {

class DbError : public std::runtime_error
{
public:
    explicit DbError(const QString &message, int code = 0, const QString &statement = {});

    QString message() const { return m_message; }
    int code() const { return m_code; }
    QString statement() const { return m_statement; }

private:
    QString m_message;
    int m_code;
    QString m_statement;
};


} // namespace vorna::db
