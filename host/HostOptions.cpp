#include "host/HostOptions.h"

namespace vorna::host {

QString hostUsage()
{
    return QStringLiteral(
        "usage: vorna-host [--database FILE] [--library FILE] [--language 1|2|3]\n"
        "                  [--company N] [--user NAME] [--non-modal] [--demo-boxes N]\n"
        "Opens the plant database, writes the session parameters, loads the report library\n"
        "and opens \"EST03 - Estoque Físico de Produto Acabado\". Without --database the demo\n"
        "database is used, made with --demo-boxes boxes on first use.\n");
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
                *error = QStringLiteral("%1 needs a value").arg(a);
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
                *error = QStringLiteral("%1 needs a whole number of at least %2, not '%3'").arg(a).arg(min).arg(*v);
                return std::nullopt;
            }
            return n;
        };
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            return std::nullopt;
        } else if (a == QLatin1String("--non-modal")) {
            o.modal = false;
        } else if (a == QLatin1String("--database") || a == QLatin1String("--library")
                   || a == QLatin1String("--user")) {
            const auto v = value();
            if (!v)
                return std::nullopt;
            (a == QLatin1String("--database") ? o.databasePath
             : a == QLatin1String("--library") ? o.libraryPath : o.user) = *v;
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
            *error = QStringLiteral("unknown argument '%1'").arg(a);
            return std::nullopt;
        }
    }
    return o;
}

} // namespace vorna::host
