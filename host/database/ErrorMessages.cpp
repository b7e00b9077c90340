/*
 * Turns a raw error text into the sentence a plant user reads, by trying an ordered list of
 * patterns and taking the message of the first one that matches. A message with a placeholder is
 * completed from the matched text. The list is the only state: it is built on the first call and
 * shared, unchanged, by later ones.
 */
#include "host/database/ErrorMessages.h"

#include <QList>
#include <QRegularExpression>

namespace vorna::demo {

namespace {

struct Wording
{
    QRegularExpression pattern; // matched anywhere in the raw text, without case
    QString message;            // %1 takes the pattern's first capture, when it has one
};

// Both texts pass through fromUtf8 because the messages carry accented letters. Case is ignored,
// so one pattern covers Oracle's and SQLite's different capitals.
Wording wording(const char *pattern, const char *message)
{
    return {QRegularExpression(QString::fromUtf8(pattern),
                               QRegularExpression::CaseInsensitiveOption),
            QString::fromUtf8(message)};
}

// First match wins, so the more specific texts stand first.
const QList<Wording> &wordings()
{
    // The ORA-20 entry has to stay first. For "ORA-20001: Empresa 9 não cadastrada." it captures
    // the rest of that line, leaving out the code and any lines after it. Lower down, an
    // application message that happened to contain "invalid number" would be replaced by the
    // general wording.
    static const QList<Wording> list = {
        wording(R"(ORA-20\d{3}:\s*([^\r\n]*))", "%1"),
        wording(R"(Database handle owned by a different session)",
                "A conexão com o banco de dados recebida pertence a outra sessão do sistema.\n"
                "Feche o relatório e abra-o novamente a partir do menu."),
        wording(R"(ORA-00001|unique constraint|UNIQUE constraint failed|PRIMARY KEY constraint failed)",
                "Registro já cadastrado: já existe um registro com esta chave.\n"
                "Verifique os dados informados."),
        wording(R"(ORA-02292|child record found)",
                "Este registro não pode ser excluído: existem registros que dependem dele."),
        wording(R"(ORA-02291|parent key not found)",
                "O registro relacionado não foi encontrado: verifique o código informado."),
        wording(R"(FOREIGN KEY constraint failed)",
                "Operação não permitida: o registro está relacionado a outros registros do sistema."),
        wording(R"((?:ORA-01400|ORA-01407|NOT NULL constraint failed)(?:[^\r\n]*?\b([A-Z_][A-Z0-9_]*)\b\W*$)?)",
                "Campo obrigatório não preenchido: %1."),
        wording(R"(ORA-01403|no data found)", "Nenhum registro encontrado."),
        wording(R"(ORA-01979|invalid password for role)",
                "Senha do papel da aplicação inválida. Verifique a configuração da instalação."),
        wording(R"(ORA-01722|invalid number)",
                "Número inválido: um dos valores informados não é um número."),
        wording(R"(ORA-018(?:30|39|40|41|43|47|58|61)|not a valid month|literal does not match format)",
                "Data inválida: verifique as datas informadas."),
        wording(R"(ORA-01476|divisor is equal to zero)", "Divisão por zero."),
        wording(R"(ORA-01438|ORA-12899|value too large)",
                "O valor informado é maior do que o campo permite."),
        wording(R"(ORA-00054|resource busy|database is locked|database table is locked)",
                "O registro está em uso por outro usuário. Tente novamente em instantes."),
        wording(R"(ORA-00942|table or view does not exist|no such table)",
                "Tabela ou visão não encontrada no banco de dados.\nAvise o suporte do sistema."),
        wording(R"(ORA-00904|invalid identifier|no such column)",
                "Campo não encontrado no banco de dados.\nAvise o suporte do sistema."),
        wording(R"(ORA-01031|insufficient privileges)",
                "Você não tem permissão para executar esta operação."),
        wording(R"(ORA-01017|invalid username/password)", "Usuário ou senha inválidos."),
        wording(R"(ORA-03113|ORA-03114|ORA-12541|ORA-12170|not connected to ORACLE)",
                "A conexão com o banco de dados foi perdida.\nFeche o sistema e entre novamente."),
        wording(R"(ORA-01013|user requested cancel|interrupted)", "Operação cancelada pelo usuário."),
        wording(R"('([^']*)' is not a valid (?:floating point|integer) value)",
                "'%1' não é um número válido."),
        wording(R"('([^']*)' is not a valid date)", "'%1' não é uma data válida."),
    };
    return list;
}

} // namespace

QString errorMessage(const QString &raw)
{
    for (const Wording &w : wordings()) {
        const QRegularExpressionMatch match = w.pattern.match(raw);
        if (!match.hasMatch())
            continue;
        // Fixed messages end here, before any capture is read: most patterns have no group to read
        // from.
        if (!w.message.contains(QStringLiteral("%1")))
            return w.message;
        // The NOT NULL pattern captures the last identifier of the text, so "NOT NULL constraint
        // failed: T.CODIGO" gives CODIGO and the user reads "Campo obrigatório não preenchido:
        // CODIGO." Its detail part is optional, so the bare code matches too, with an empty
        // capture.
        const QString captured = match.captured(1);
        if (!captured.isEmpty())
            return QString(w.message).replace(QStringLiteral("%1"), captured);
        // The code was found without its detail: the message without the placeholder, or
        // the raw text when nothing would be left.
        const QString bare =
            QString(w.message).remove(QStringLiteral(": %1")).remove(QStringLiteral("%1"));
        // Without a column name, the NOT NULL message loses ": %1" and keeps its full stop. An
        // ORA-20 code with no text after it leaves nothing, so the raw text is returned instead of
        // an empty message.
        return bare.isEmpty() ? raw : bare;
    }
    // An unknown error stays readable in its original words rather than being hidden behind a
    // general message.
    return raw;
}

} // namespace vorna::demo
