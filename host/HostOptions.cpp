#include "host/HostOptions.h"

namespace vorna::host {

QString hostUsage()
{
    return QStringLiteral(
        "uso: vorna-host [--database ARQUIVO | --demo-database ARQUIVO] [--demo-boxes N]\n"
        "                [--library ARQUIVO] [--language 1|2|3] [--company N] [--user NOME]\n"
        "                [--non-modal]\n"
        "Abre o banco de dados da planta, grava os parâmetros da sessão, carrega a biblioteca\n"
        "de relatórios e abre \"EST03 - Estoque Físico de Produto Acabado\".\n"
        "  --database ARQUIVO       banco de dados da planta; precisa existir\n"
        "  --demo-database ARQUIVO  banco de dados da planta de demonstração, criado com\n"
        "                           --demo-boxes caixas (200000) quando não existe\n"
        "  --library ARQUIVO        a biblioteca de relatórios (libest03.so)\n"
        "  --language 1|2|3         idioma do usuário: 1 português, 2 espanhol, 3 inglês\n"
        "  --company N              empresa padrão da sessão\n"
        "  --user NOME              usuário da sessão\n"
        "  --non-modal              janela não modal: o programa termina quando a última\n"
        "                           janela fecha\n"
        "Das opções --database e --demo-database vale a última; sem elas, o banco de dados\n"
        "de demonstração da árvore (data/demo.db), que precisa existir.\n"
        "Código de saída:\n"
        "  0 a janela foi fechada\n"
        "  1 erro do banco de dados, da biblioteca ou de uma chamada dela\n"
        "  2 linha de comando inválida\n"
        "  3 sem tela gráfica\n"
        "  4 banco de dados não encontrado\n");
}

std::optional<HostOptions> parseHostOptions(const QStringList &args, const HostOptions &defaults,
                                            QString *error)
{
    HostOptions o = defaults;
    error->clear();
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        auto value = [&]() -> std::optional<QString> {
            if (i + 1 >= args.size()) {
                *error = QStringLiteral("%1 precisa de um valor").arg(a);
                return std::nullopt;
            }
            return args[++i];
        };
        auto number = [&](qint64 min) -> std::optional<qint64> {
            const auto v = value();
            if (!v)
                return std::nullopt;
            bool ok = false;
            const qint64 n = v->toLongLong(&ok);
            if (!ok || n < min) {
                *error = QStringLiteral("%1 precisa de um número inteiro de pelo menos %2, não '%3'")
                             .arg(a).arg(min).arg(*v);
                return std::nullopt;
            }
            return n;
        };
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            return std::nullopt;
        } else if (a == QLatin1String("--non-modal")) {
            o.modal = false;
        } else if (a == QLatin1String("--database") || a == QLatin1String("--demo-database")) {
            const auto v = value();
            if (!v)
                return std::nullopt;
            o.databasePath = *v;
            o.makeDemo = a == QLatin1String("--demo-database");
        } else if (a == QLatin1String("--library") || a == QLatin1String("--user")) {
            const auto v = value();
            if (!v)
                return std::nullopt;
            (a == QLatin1String("--library") ? o.libraryPath : o.user) = *v;
        } else if (a == QLatin1String("--language") || a == QLatin1String("--company")) {
            const auto n = number(0);
            if (!n)
                return std::nullopt;
            (a == QLatin1String("--language") ? o.language : o.company) = int(*n);
        } else if (a == QLatin1String("--demo-boxes")) {
            const auto n = number(0);
            if (!n)
                return std::nullopt;
            o.demoBoxes = *n;
        } else {
            *error = QStringLiteral("argumento desconhecido '%1'").arg(a);
            return std::nullopt;
        }
    }
    return o;
}

} // namespace vorna::host
