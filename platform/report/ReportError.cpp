/*
 * Builds the joined message text that what() returns for the engine's errors, with a layout error
 * also keeping its four parts separately.
 */
#include "platform/report/ReportError.h"

namespace vorna::report {

ReportError::ReportError(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

LayoutError::LayoutError(const QString &file, qint64 line, const QString &element, const QString &reason)
    : ReportError(QStringLiteral("%1:%2: %3: %4").arg(file).arg(line).arg(element, reason))
    , m_file(file)
    , m_line(line)
    , m_element(element)
    , m_reason(reason)
{
}

} // namespace vorna::report
