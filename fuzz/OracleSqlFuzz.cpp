// Oracle functions and operators through the whole engine: "SELECT <input>" on an in-memory
// database with the Oracle-compatible functions. Any outcome but a crash, a hang or a
// sanitizer report is fine; a failure must be a DbError.
#include "fuzz/FuzzSupport.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseList.h"
#include "platform/db/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"

#include <memory>

namespace {

struct Engine
{
    vorna::db::DatabaseList databases;
    vorna::db::Database database{databases, QStringLiteral("FUZZ")};
    Engine()
    {
        database.setParams({QStringLiteral("DATABASE NAME=:memory:")});
        database.open();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Engine engine;
    const QString expression = fuzz::text(data, size);
    if (expression.contains(u';') || size > 2000)
        return 0; // one expression, not a script
    try {
        vorna::db::Query q(engine.databases, QStringLiteral("FUZZ"));
        q.setSqlText(QStringLiteral("SELECT ") + expression + QStringLiteral(" FROM (SELECT 1 X)"));
        for (int i = 0; i < q.params().count(); ++i)
            q.params().at(i).setAsString(QStringLiteral("12,5"));
        q.open();
        for (; !q.eof(); q.next())
            for (int c = 0; c < q.fieldCount(); ++c)
                (void)q.field(c).asString();
    } catch (const vorna::db::DbError &) {
    } catch (const std::runtime_error &) {
        // conversion errors of field text
    }
    return 0;
}
