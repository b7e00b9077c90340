#pragma once
// A workbook that could not be saved: the file's path and the reason (libxlsxwriter's
// message, and the system's where it has one).

#include <QString>

#include <stdexcept>

namespace vorna::xlsx {

class XlsxError : public std::runtime_error
{
public:
    XlsxError(const QString &path, const QString &reason);

    QString path() const { return m_path; }
    QString reason() const { return m_reason; }
    /// "Cannot save the workbook 'path': reason"
    QString message() const { return QString::fromUtf8(what()); }

private:
    QString m_path;
    QString m_reason;
};

} // namespace vorna::xlsx
