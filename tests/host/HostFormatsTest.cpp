// The text rules behind the host's functions: digits of a code, separation-lot labels,
// traceability masks and the user's wording of errors.

#include "host/database/ErrorMessages.h"
#include "host/database/HostFormats.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace vorna::demo;

namespace {

// The digits are joined in their order and stay text, so "PC-10.21" gives "1021" and the leading
// zero of " 0 7 " survives as "07".
TEST(HostFormats, DigitsOnly)
{
    const struct
    {
        const char *text;
        const char *digits;
    } cases[] = {
        {"101005", "101005"}, {"PC-10.21", "1021"}, {" 0 7 ", "07"}, {"SEM CODIGO", ""}, {"", ""},
        {"١٢٣", ""}, // digits of other scripts are not the plant's codes
    };
    // The input is decoded as UTF-8 because one case holds Arabic-Indic digits; the expected
    // results are plain ASCII, for which Latin-1 is enough.
    for (const auto &c : cases)
        EXPECT_EQ(digitsOnly(QString::fromUtf8(c.text)), QLatin1String(c.digits)) << c.text;
}

// The length of a run of D, M, A, P or S sets the width. Product and sequence are padded with
// zeros but not cut: SSS turns 12 into "012", while S still prints 123 in full. A year run keeps
// the last digits, so AAA gives "026" for 2026. Other characters, as in "LOTE ", are copied.
TEST(HostFormats, SeparationLotLabel)
{
    // Day and month have one digit each, so DD shows "07" where a single D shows "7".
    const QDate day(2026, 3, 7);
    const struct
    {
        const char *pattern;
        const char *product;
        qint64 sequence;
        const char *label;
    } cases[] = {
        {"DDMMAA-SS", "101005", 3, "070326-03"},
        {"AAAAMMDD-PPPPP-SSS", "101005", 12, "20260307-101005-012"}, // never cut the code
        {"AAMMDD/PPPPPPPP/SS", "1005", 4, "260307/00001005/04"},
        {"DD.MM.AAAA-S", "1", 123, "07.03.2026-123"},
        {"", "101005", 2, "07/03/26-02"}, // the default pattern
        {"LOTE D/M", "X", 1, "LOTE 7/3"},
        {"AAA", "1", 1, "026"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(separationLotLabel(day, QLatin1String(c.product), c.sequence,
                                     QLatin1String(c.pattern)),
                  QLatin1String(c.label))
            << c.pattern;
}

// Each 9 of the mask takes the next digit of the code and the other characters are copied. The
// digits must fill the mask exactly: 9999.99.99-999-99 has 13 places, so the 11 digits of
// "20261215101" come back as they were given.
TEST(HostFormats, TraceabilityMask)
{
    const struct
    {
        const char *code;
        const char *mask;
        const char *shown;
    } cases[] = {
        {"2026121510101", "9999.99.99-999-99", "2026.12.15-101-01"},
        {"2026121510101", "99999999/99999", "20261215/10101"},
        {"2026121510101", "", "2026121510101"},         // no mask
        {"20261215101", "9999.99.99-999-99", "20261215101"}, // digit count differs
        {"2026-12-15 101 01", "99999999/99999", "20261215/10101"}, // separators of the code dropped
    };
    for (const auto &c : cases)
        EXPECT_EQ(formatTraceability(QLatin1String(c.code), QLatin1String(c.mask)),
                  QLatin1String(c.shown))
            << c.code << " in " << c.mask;
}

// Both Oracle's numbered errors and SQLite's own texts are listed, because a statement written for
// the first fails with the wording of the second.
TEST(HostFormats, ErrorWording)
{
    // For ORA-20001 the text after the code is the message and the ORA-06512 line below it is
    // dropped; with no text the raw string is returned. A missing mandatory value is reported with
    // the last part of the dotted column name, or without a name when none is given. A text that
    // matches no rule comes back unchanged.
    const struct
    {
        const char *raw;
        const char *message; // the whole message, or its start when it ends with "..."
    } cases[] = {
        {"ORA-20001: Empresa 9 não cadastrada.\nORA-06512: at line 1", "Empresa 9 não cadastrada."},
        {"ORA-20001:", "ORA-20001:"},
        {"ORA-00001: unique constraint (VORNA_FIS.PK_EMPRESA) violated", "Registro já cadastrado..."},
        {"UNIQUE constraint failed: VORNA_FIS.EMPRESA.CODIGO_EMPRESA", "Registro já cadastrado..."},
        {"ORA-02292: integrity constraint (X) violated - child record found",
         "Este registro não pode ser excluído..."},
        {"ORA-02291: integrity constraint (X) violated - parent key not found",
         "O registro relacionado não foi encontrado..."},
        {"FOREIGN KEY constraint failed", "Operação não permitida..."},
        {"ORA-01400: cannot insert NULL into (\"VORNA_PCP\".\"LOTE_ENTRADA\".\"NUMERO_CAIXA\")",
         "Campo obrigatório não preenchido: NUMERO_CAIXA."},
        {"NOT NULL constraint failed: VORNA_FIS.EMPRESA.RAZAO_SOCIAL",
         "Campo obrigatório não preenchido: RAZAO_SOCIAL."},
        {"NOT NULL constraint failed\n\nSQL: INSERT", "Campo obrigatório não preenchido."},
        {"ORA-01403: no data found", "Nenhum registro encontrado."},
        {"ORA-01722: invalid number", "Número inválido..."},
        {"ORA-01843: not a valid month", "Data inválida..."},
        {"ORA-01476: divisor is equal to zero", "Divisão por zero."},
        {"ORA-12899: value too large for column", "O valor informado é maior..."},
        {"database is locked", "O registro está em uso por outro usuário..."},
        {"ORA-00942: table or view does not exist", "Tabela ou visão não encontrada..."},
        {"no such column: V.CODIGO", "Campo não encontrado..."},
        {"ORA-03113: end-of-file on communication channel", "A conexão com o banco de dados foi perdida..."},
        {"Database handle owned by a different session",
         "A conexão com o banco de dados recebida pertence a outra sessão..."},
        {"'12a' is not a valid floating point value", "'12a' não é um número válido."},
        {"'31/02/2026' is not a valid date", "'31/02/2026' não é uma data válida."},
        {"Tipo de dado inválido!", "Tipo de dado inválido!"},
        {"Something nobody foresaw", "Something nobody foresaw"},
        {"", ""},
    };
    for (const auto &c : cases) {
        const QString message = errorMessage(QString::fromUtf8(c.raw));
        QString expected = QString::fromUtf8(c.message);
        // The three dots are cut off before comparing, so these rows check only how the message
        // begins; the rest of its wording may change without breaking the test.
        if (expected.endsWith(QLatin1String("...")))
            EXPECT_TRUE(message.startsWith(expected.chopped(3))) << c.raw << " -> " << qPrintable(message);
        else
            EXPECT_EQ(message, expected) << c.raw;
    }
}

} // namespace
