#pragma once
// Errors of the report engine. A layout refused at load names its file, line and element;
// a failure while pages are generated names the report and the element or pipeline at fault.

#include <QString>

#include <stdexcept>

namespace vorna::report {

class ReportError : public std::runtime_error
{
public:
    explicit ReportError(const QString &message);
    QString message() const { return QString::fromUtf8(what()); }
};

/// A layout file that cannot be used: "<file>:<line>: <element>: <reason>".
class LayoutError : public ReportError
{
public:
    LayoutError(const QString &file, qint64 line, const QString &element, const QString &reason);

    QString file() const { return m_file; }
    qint64 line() const { return m_line; }
    QString element() const { return m_element; }
    QString reason() const { return m_reason; }

private:
    QString m_file;
    qint64 m_line;
    QString m_element;
    QString m_reason;
};

} // namespace vorna::report
