// Number and date display formats and the text conversions on any input: the first eight
// bytes are a double (also read as days), the rest the format or the text to convert.
#include "fuzz/FuzzSupport.h"
#include "platform/text/ConversionError.h"
#include "platform/text/DisplayFormat.h"
#include "platform/text/Formats.h"

#include <cmath>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 8)
        return 0;
    double value = 0;
    std::memcpy(&value, data, 8);
    const QString rest = fuzz::text(data + 8, size - 8);
    namespace text = vorna::text;
    const text::DisplayFormat format(rest);
    (void)format.problem();
    if (std::isfinite(value) && std::fabs(value) < 1e300)
        (void)text::formatFloat(rest, value);
    if (std::isfinite(value) && std::fabs(value) < 2.9e6) // the dates of years 1 to 9999
        (void)text::formatDateTime(rest, value);
    try {
        (void)text::strToFloat(rest);
    } catch (const text::ConversionError &) {
    }
    try {
        (void)text::strToDateTime(rest);
    } catch (const text::ConversionError &) {
    }
    return 0;
}
