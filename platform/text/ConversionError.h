#pragma once
// A text that cannot be read as the value asked for ("'x' is not a valid floating point
// value"), as the platform's conversion routines report it.

#include <QString>

#include <stdexcept>

namespace vorna::text {

class ConversionError : public std::runtime_error
{
public:
    explicit ConversionError(const QString &message)
        : std::runtime_error(message.toStdString())
    {
    }
    QString message() const { return QString::fromUtf8(what()); }
};

} // namespace vorna::text
