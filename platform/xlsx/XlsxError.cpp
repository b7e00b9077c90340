/*
 * Builds the what() text with both values in one arg() call, so a path holding "%2" stays intact.
 */
#include "platform/xlsx/XlsxError.h"

namespace vorna::xlsx {

XlsxError::XlsxError(const QString &path, const QString &reason)
    : std::runtime_error(QStringLiteral("Não foi possível salvar o arquivo de planilha '%1': %2").arg(path, reason).toStdString())
    , m_path(path)
    , m_reason(reason)
{
}

} // namespace vorna::xlsx
