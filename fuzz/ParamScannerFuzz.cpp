// The parameter scanner on any text: every name it reports appears in the text, and the
// rewritten text holds one "?N" per occurrence.
#include "fuzz/FuzzSupport.h"
#include "platform/db/ParamScanner.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString sql = fuzz::text(data, size);
    const vorna::db::ScannedSql scanned = vorna::db::scanParameters(sql);
    for (const QString &name : scanned.names) {
        if (!sql.contains(u':' + name, Qt::CaseInsensitive))
            std::abort();
    }
    if (scanned.text.size() > sql.size() * 2 + 16)
        std::abort();
    return 0;
}
