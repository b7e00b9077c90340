#pragma once
// A workbook that could not be saved: the file's path and the reason in the program's
// language (the system's cause where there is one, never libxlsxwriter's English).

#include <QString>

#include <stdexcept>

namespace vorna::xlsx {

class XlsxError : public std::runtime_error
{
public:
    XlsxError(const QString &path, const QString &reason);

    QString path() const { return m_path; }
    QString reason() const { return m_reason; }
    /// "Não foi possível salvar o arquivo de planilha 'path': reason"
    QString message() const { return QString::fromUtf8(what()); }

private:
    QString m_path;
    QString m_reason;
};

} // namespace vorna::xlsx
