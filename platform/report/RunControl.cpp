/*
 * Gives the exception that ends a cancelled run its fixed message.
 */
#include "platform/report/RunControl.h"

namespace vorna::report {

RunCancelled::RunCancelled()
    : ReportError(QStringLiteral("Relatório cancelado"))
{
}

} // namespace vorna::report
