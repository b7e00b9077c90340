// The Oracle-to-SQLite translation on any text: it ends, with statements or a DbError.
#include "fuzz/FuzzSupport.h"
#include "platform/db/Error.h"
#include "platform/db/sqlite/Translator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QStringList schemas = {QStringLiteral("VORNA"), QStringLiteral("VORNA_FIS")};
    try {
        vorna::db::sqlite::translateStatement(fuzz::text(data, size), schemas, [](const QString &name) {
            return name.compare(QLatin1String("VORNA.PKG_VORNA.GET_EMPRESA"), Qt::CaseInsensitive) == 0;
        });
    } catch (const vorna::db::DbError &) {
    }
    return 0;
}
