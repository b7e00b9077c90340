#pragma once
// The failure of an Oracle-compatible SQL function, worded as Oracle words it
// ("ORA-01722: invalid number") so that the host's error translation recognises it. The
// function wrappers turn it into the statement's error; it never leaves the driver otherwise.

#include <stdexcept>

namespace vorna::db::sqlite {

class OracleError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

namespace ora {
inline constexpr const char *kInvalidNumber = "ORA-01722: invalid number";
inline constexpr const char *kInvalidNumberFormat = "ORA-01481: invalid number format model";
inline constexpr const char *kDateFormatNotRecognized = "ORA-01821: date format not recognized";
inline constexpr const char *kNotEnoughArguments = "ORA-00938: not enough arguments for function";
inline constexpr const char *kTooManyArguments = "ORA-00939: too many arguments for function";
inline constexpr const char *kInvalidNlsParameter =
    "ORA-12702: invalid NLS parameter string used in SQL function";
} // namespace ora

} // namespace vorna::db::sqlite
