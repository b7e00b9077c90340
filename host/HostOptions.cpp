/*
 * Writes the program's usage text, in Portuguese, and turns its arguments into HostOptions. Both
 * functions take the defaults from the caller; given the same ones, the usage shows the values
 * that parsing starts from. Parsing hands cli::readCommandLine a table of options, each with a
 * handler that writes into local variables. The caller gets the result only when a run is asked
 * for; otherwise the error text or the asked value says why there is none.
 */
#include "host/HostOptions.h"

namespace vorna::host {

QString hostUsage(const QString &program, const HostOptions &defaults)
{
    // As many spaces as the program name has characters, so the continuation lines start their
    // options under those of the first line.
    const QString blank(program.size(), u' ');
    // The first arg call fills %1 to %3 together; each later one fills the lowest number left, so
    // their order must follow %4 to %8.
    return QStringLiteral(
               "uso: %1 [--database ARQUIVO | --demo-database ARQUIVO] [--demo-boxes N]\n"
               "     %2 [--library ARQUIVO] [--language 1|2|3] [--company N] [--user NOME]\n"
               "     %2 [--non-modal]\n"
               "     %1 --help | --version\n"
               "Abre o banco de dados da planta, grava os parâmetros da sessão, carrega a biblioteca\n"
               "de relatórios e abre \"EST03 - Estoque Físico de Produto Acabado\".\n"
               "  --database ARQUIVO       banco de dados da planta; precisa existir\n"
               "                           (padrão: %3)\n"
               "  --demo-database ARQUIVO  banco de dados da planta de demonstração, criado com\n"
               "                           --demo-boxes caixas quando não existe\n"
               "  --demo-boxes N           caixas da planta de demonstração criada (padrão: %4)\n"
               "  --library ARQUIVO        a biblioteca de relatórios\n"
               "                           (padrão: %5)\n"
               "  --language 1|2|3         idioma do usuário: 1 português, 2 espanhol, 3 inglês\n"
               "                           (padrão: %6)\n"
               "  --company N              empresa padrão da sessão (padrão: %7)\n"
               "  --user NOME              usuário da sessão (padrão: %8)\n"
               "  --non-modal              janela não modal: o programa termina quando a última\n"
               "                           janela fecha (padrão: modal)\n"
               "  --help                   este texto\n"
               "  --version                a versão do programa, do SQLite e do Qt em uso\n"
               "Das opções --database e --demo-database vale a última.\n"
               "Código de saída:\n"
               "  0 a janela foi fechada\n"
               "  1 linha de comando inválida (uma linha na saída de erros)\n"
               "  2 sem tela gráfica\n"
               "  3 erro do banco de dados, da biblioteca ou de uma chamada dela\n"
               "  4 banco de dados não encontrado\n")
        .arg(program, blank, defaults.databasePath)
        .arg(defaults.demoBoxes)
        .arg(defaults.libraryPath)
        .arg(defaults.language)
        .arg(defaults.company)
        .arg(defaults.user);
}

// Both pointers are written without a check and must not be null. On a bad command line the reader
// throws before the assignment, so *asked keeps the value the caller gave it.
std::optional<HostOptions> parseHostOptions(const QStringList &args, const HostOptions &defaults, QString *error,
                                            cli::Asked *asked)
{
    HostOptions o = defaults;
    error->clear();
    // Makes a handler that stores an option's number in target. It holds a reference, so target
    // has to live until readCommandLine returns.
    const auto number = [](const char *option, qint64 &target) {
        return [option, &target](const QString &v) { target = cli::wholeNumber(QLatin1String(option), v, 0); };
    };
    // The number handlers write to a qint64, so these two are read here and copied into the
    // options at the end.
    qint64 language = o.language, company = o.company;
    try {
        *asked = cli::readCommandLine(
            args, {
                      {"--database", true,
                       [&](const QString &v) {
                           o.databasePath = v;
                           // Both database options set the path and this flag, so a later one
                           // fully replaces an earlier one: --demo-database a, then --database b,
                           // leaves path b and no demo.
                           o.makeDemo = false;
                       }},
                      {"--demo-database", true,
                       [&](const QString &v) {
                           o.databasePath = v;
                           o.makeDemo = true;
                       }},
                      {"--demo-boxes", true, number("--demo-boxes", o.demoBoxes)},
                      {"--library", true, [&](const QString &v) { o.libraryPath = v; }},
                      {"--language", true, number("--language", language)},
                      {"--company", true, number("--company", company)},
                      {"--user", true, [&](const QString &v) { o.user = v; }},
                      {"--non-modal", false, [&](const QString &) { o.modal = false; }},
                  });
    } catch (const cli::BadCommandLine &bad) {
        *error = bad.message;
        // Values already read into the local copy are dropped with it.
        return std::nullopt;
    }
    // Here the error stays empty, which tells this empty result from that of a bad command line.
    if (*asked != cli::Asked::Run)
        return std::nullopt;
    // Without these two copies --language and --company would be read but have no effect.
    o.language = int(language);
    o.company = int(company);
    return o;
}

} // namespace vorna::host
