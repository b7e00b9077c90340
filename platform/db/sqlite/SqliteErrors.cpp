/*
 * Maps SQLite result codes to Portuguese messages through a small fixed table, searched in order
 * after the code is cut to its primary part; a code with no entry falls back to the engine's own
 * text when the caller supplies it.
 */
#include "platform/db/sqlite/SqliteErrors.h"

#include <sqlite3.h>

#include <array>
#include <utility>

namespace vorna::db::sqlite {

namespace {

constexpr std::array kWordings{
    std::pair{SQLITE_BUSY, "banco de dados bloqueado por outro programa"},
    std::pair{SQLITE_LOCKED, "tabela bloqueada por outra operação desta conexão"},
    std::pair{SQLITE_READONLY, "banco de dados somente para leitura: não é permitido gravar nele"},
    std::pair{SQLITE_FULL, "disco cheio: não há espaço para gravar no banco de dados"},
    std::pair{SQLITE_IOERR, "erro de leitura ou gravação no disco do banco de dados"},
    std::pair{SQLITE_CANTOPEN,
              "o arquivo do banco de dados não pode ser aberto (não existe, ou falta permissão "
              "no arquivo ou na pasta)"},
    std::pair{SQLITE_CORRUPT, "o arquivo do banco de dados está danificado"},
    std::pair{SQLITE_NOTADB, "o arquivo não é um banco de dados"},
};

} // namespace

// An extended code shares its primary's wording: 266 (SQLITE_IOERR_READ) masks to 10
// (SQLITE_IOERR) and gets the disk error text.
QString errorWording(int resultCode)
{
    const int primary = resultCode & 0xff; // an extended code names its primary in the low byte
    for (const auto &[code, text] : kWordings) {
        if (code == primary)
            return QString::fromUtf8(text);
    }
    return {};
}

QString errorWordingOr(int resultCode, const QString &engineMessage)
{
    // An empty wording is the mark for "no entry", so a text in the table must not be empty.
    const QString wording = errorWording(resultCode);
    return wording.isEmpty() ? engineMessage : wording;
}

} // namespace vorna::db::sqlite
