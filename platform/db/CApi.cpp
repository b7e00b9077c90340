// The engine's C interface: no exception leaves these functions.
#include "include/vorna/db.h"

#include "platform/db/Error.h"
#include "platform/db/Session.h"

#include <QRegularExpression>

#include <cstring>

using vorna::db::Session;

namespace {

// strncpy adds no terminator when the message fills the space, so the last byte is set by hand:
// with size 4, "abcde" becomes "abc". The cut counts bytes, not characters.
void report(char *error, size_t size, const char *message)
{
    if (!error || size == 0)
        return;
    std::strncpy(error, message, size - 1);
    error[size - 1] = '\0';
}

} // namespace

extern "C" VornaDbHandle vorna_db_open(const char *driver, const char *params, char *error,
                                       size_t errorSize)
{
    try {
        // Null parameters count as empty text, and blank lines are dropped: "A=1\r\n\nB=2" gives
        // two entries.
        const QStringList lines = QString::fromUtf8(params ? params : "")
                                      .split(QRegularExpression(QStringLiteral("\r?\n")),
                                             Qt::SkipEmptyParts);
        auto *connection = Session::defaultSession().openConnection(
            QString::fromUtf8(driver ? driver : ""), lines);
        // Success empties the buffer, so a message from an earlier call does not linger.
        report(error, errorSize, "");
        return reinterpret_cast<VornaDbHandle>(connection);
    } catch (const std::exception &e) {
        report(error, errorSize, e.what());
    } catch (...) {
        // Something thrown that is not a std::exception has no text to read, hence the fixed
        // message.
        report(error, errorSize, "Erro desconhecido ao abrir o banco de dados");
    }
    return nullptr;
}

// The error buffer may be null, as in the host's closing code; the return value is then the only
// sign of failure.
extern "C" int vorna_db_close(VornaDbHandle handle, char *error, size_t errorSize)
{
    try {
        Session::defaultSession().closeConnection(handle);
        report(error, errorSize, "");
        return 0;
    } catch (const std::exception &e) {
        report(error, errorSize, e.what());
    } catch (...) {
        report(error, errorSize, "Erro desconhecido ao fechar o banco de dados");
    }
    return -1;
}
