/*
 * Looks an errno value up in a small table of UTF-8 texts and, for a value not listed there,
 * builds a text from the number and its symbolic name.
 */
#include "platform/files/SystemReason.h"

#include <cerrno>
#include <cstring>

namespace vorna::files {

namespace {

struct Reason
{
    int errorNumber;
    const char *text; // UTF-8
};

const Reason kReasons[] = {
    {ENOSPC, "Disco cheio"},
    {EDQUOT, "Cota de disco esgotada"},
    {EACCES, "Permissão negada"},
    {EPERM, "Operação não permitida"},
    {EROFS, "Sistema de arquivos somente para leitura"},
    {ENOENT, "Arquivo ou pasta inexistente"},
    {ENOTDIR, "Uma parte do caminho não é uma pasta"},
    {EISDIR, "É uma pasta"},
    {ENAMETOOLONG, "Nome de arquivo longo demais"},
    {ELOOP, "Links simbólicos demais no caminho"},
    {EMFILE, "Arquivos abertos demais neste programa"},
    {ENFILE, "Arquivos abertos demais no sistema"},
    {EIO, "Erro de entrada e saída no disco"},
    {EFBIG, "Arquivo grande demais"},
    {ENOMEM, "Memória insuficiente"},
    {EEXIST, "O arquivo já existe"},
    {EBUSY, "Arquivo ou dispositivo ocupado"},
    {ETXTBSY, "Arquivo em uso"},
    {EXDEV, "O arquivo está em outro disco"},
    {EINVAL, "Argumento inválido"},
};

} // namespace

QString systemReason(int errorNumber)
{
    // Zero leaves before the search: it is not in the table and would otherwise come out as a
    // system error numbered 0.
    if (errorNumber == 0)
        return {};
    for (const Reason &r : kReasons) {
        if (r.errorNumber == errorNumber)
            return QString::fromUtf8(r.text);
    }
    // The symbolic name is the same in every language.
    const char *name = strerrorname_np(errorNumber);
    // The name is null for a number the C library does not know: on Linux 32 gives "Erro do
    // sistema 32 (EPIPE)", 99999 just "Erro do sistema 99999".
    return name ? QStringLiteral("Erro do sistema %1 (%2)").arg(errorNumber).arg(QLatin1String(name))
                : QStringLiteral("Erro do sistema %1").arg(errorNumber);
}

} // namespace vorna::files
