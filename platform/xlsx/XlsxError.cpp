#include "platform/xlsx/XlsxError.h"

namespace vorna::xlsx {

XlsxError::XlsxError(const QString &path, const QString &reason)
    : std::runtime_error(QStringLiteral("Cannot save the workbook '%1': %2").arg(path, reason).toStdString())
    , m_path(path)
    , m_reason(reason)
{
}

} // namespace vorna::xlsx
