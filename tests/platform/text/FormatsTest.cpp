/*
 * Checks number and date formatting in the Brazilian style, the reverse reading of text, and the
 * day-number clock under both. A table of rows drives the float formats; the other tests call the
 * functions directly. Date tests turn a QDateTime into Days, a floating count from 30/12/1899
 * whose fraction is the time of day, and format or convert back from there. Reading is tested
 * twice: forms that throw ConversionError, and try forms that return false and leave the output
 * alone.
 */
#include "platform/text/Formats.h"
#include "platform/text/ConversionError.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace vorna::text;

namespace {

struct FloatCase
{
    const char *format;
    double value;
    const char *text;
};

// GoogleTest finds this overload by argument type when it prints a parameter; without it a failing
// row would be shown as raw bytes.
void PrintTo(const FloatCase &c, std::ostream *os)
{
    *os << readable::number(c.value) << " as " << readable::quoted(c.format) << " -> "
        << readable::quoted(c.text);
}

class FormatFloat : public ::testing::TestWithParam<FloatCase>
{
};

TEST_P(FormatFloat, Table)
{
    const FloatCase &c = GetParam();
    EXPECT_EQ(formatFloat(c.format, c.value), QString::fromUtf8(c.text)) << c.format << " " << c.value;
}

// Rounding rows: 1234.5678 becomes 1.234,568; -0.0004 rounds to zero and must lose its minus;
// 999.96 carries into a new thousands group. As a double 2.005 lies just below its decimal value,
// so rounding the exact binary value would give 2,00 rather than 2,01. The quoted empty third
// section blanks a zero, and a lone section still signs -5.
INSTANTIATE_TEST_SUITE_P(
    Reports, FormatFloat,
    ::testing::Values(FloatCase{"#,0;-#,0", 1234567, "1.234.567"},
                      FloatCase{"#,0;-#,0", -1234.4, "-1.234"},
                      FloatCase{"#,0;-#,0", 0, "0"},
                      FloatCase{"#,0.000;-#,0.000", 1234.5678, "1.234,568"},
                      FloatCase{"#,0.000;-#,0.000", -0.0004, "0,000"},
                      FloatCase{"#,0.000;-#,0.000", -12.5, "-12,500"},
                      FloatCase{"#,0.00;-#,0.00", 2.005, "2,01"},
                      FloatCase{"#,0.0;-#,0.0", 999.96, "1.000,0"},
                      FloatCase{"#,0.000;-#,0.000;''", 0, ""},
                      FloatCase{"#,0.###", 1.5, "1,5"},
                      FloatCase{"000", 7, "007"},
                      FloatCase{"0.00 'kg'", 3, "3,00 kg"},
                      FloatCase{"#,0", -5, "-5"}),
    [](const ::testing::TestParamInfo<FloatCase> &row) {
        // GoogleTest refuses duplicate test names, and the value 0 occurs in two rows, so the row
        // index goes into the name as well.
        const FloatCase &c = row.param;
        return readable::numbered(row.index, readable::number(c.value) + " gives " + readable::name(c.text));
    });

TEST(Formats, DatesThroughFormats)
{
    // Day, hour, minute and second each have one digit, so padded and unpadded patterns give
    // different texts.
    const Days d = toDays(QDateTime(QDate(2026, 12, 5), QTime(8, 7, 9)));
    EXPECT_EQ(formatDateTime("dd/mm/yyyy hh:nn", d), "05/12/2026 08:07");
    EXPECT_EQ(formatDateTime("d/m/yy h:n:s", d), "5/12/26 8:7:9");
    EXPECT_EQ(formatDateTime("hh:mm", d), "08:07"); // mm after hh is minutes
    // Quoted text is copied as it stands, so the letters of Data: are not read as date patterns.
    EXPECT_EQ(formatDateTime("'Data:' dd", d), "Data: 05");
    EXPECT_EQ(dateToStr(d), "05/12/2026");
    EXPECT_EQ(dateTimeToStr(d), "05/12/2026 08:07:09");
    // Rounding down drops the fraction, and a value at midnight prints the date alone.
    EXPECT_EQ(dateTimeToStr(std::floor(d)), "05/12/2026");
}

TEST(Formats, TextToValues)
{
    EXPECT_DOUBLE_EQ(strToFloat(" 12,5 "), 12.5);
    EXPECT_DOUBLE_EQ(strToFloat("-3"), -3.0);
    for (const char *bad : {"", "12.5", "1,2,3", "abc", "1e", "nan", "inf"})
        EXPECT_THROW(strToFloat(bad), ConversionError) << bad;
    EXPECT_EQ(strToInt("42"), 42);
    // This is 2^32 + 3; a result cut to 32 bits would come out as 3.
    EXPECT_EQ(strToInt("4294967299"), 4294967299);
    EXPECT_EQ(strToInt32("2147483647"), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, and the minus sign is
    // applied only after the literal is read.
    EXPECT_EQ(strToInt32("-2147483648"), -2147483647 - 1);
    for (const char *beyond : {"2147483648", "4294967299", "-2147483649", "2.5"}) {
        // Caught by hand rather than with EXPECT_THROW, because the message must also quote the
        // rejected text.
        try {
            strToInt32(beyond);
            ADD_FAILURE() << beyond << " read as an int";
        } catch (const ConversionError &e) {
            EXPECT_EQ(e.message(), QStringLiteral("'%1' is not a valid integer value").arg(beyond));
        }
    }
    // Unlike strToFloat, which accepts blanks around the number, the integer reader refuses a
    // trailing blank.
    for (const char *bad : {"2.5", "2 ", "", "1-"}) {
        qint64 v = 0;
        EXPECT_FALSE(tryStrToInt(bad, &v)) << bad;
    }
    // Day 0 is 30/12/1899, so the next day is 1; 01/01/1900 is 2, and noon adds a half.
    EXPECT_DOUBLE_EQ(strToDateTime("31/12/1899"), 1.0);
    EXPECT_DOUBLE_EQ(strToDateTime("01/01/1900 12:00"), 2.5);
    // A day missing from the calendar is refused, not rolled over into March.
    EXPECT_THROW(strToDateTime("31/02/2026"), ConversionError);
    EXPECT_THROW(strToDateTime("hoje"), ConversionError);
    // The double sum is slightly above 0.3, and those last binary digits must not show.
    EXPECT_EQ(floatToStr(0.1 + 0.2), "0,3");
}

// The non-raising forms read what the raising ones read and leave the value alone otherwise.
TEST(Formats, TextToValuesWithoutRaising)
{
    double number = -1;
    EXPECT_TRUE(tryStrToFloat("00123", &number));
    EXPECT_DOUBLE_EQ(number, 123.0);
    EXPECT_TRUE(tryStrToFloat(" 12,5 ", &number));
    EXPECT_DOUBLE_EQ(number, 12.5);
    // Only finite numbers are numbers: a code or a cell reading "inf" or "nan" is a text.
    for (const char *bad : {"", "12.5", "1,2,3", "abc", "1e", "15/12/2026", "inf", "INF", "-inf", "nan",
                            "NaN", "infinity", "1e999"}) {
        // Set again on each pass, so a value written by one bad text cannot pass unnoticed in the
        // next.
        number = -1;
        EXPECT_FALSE(tryStrToFloat(bad, &number)) << bad;
        EXPECT_EQ(number, -1) << bad;
    }
    Days days = -1;
    EXPECT_TRUE(tryStrToDateTime("01/01/1900 12:00", &days));
    EXPECT_DOUBLE_EQ(days, 2.5);
    // A valid number such as 12,5 is still no date, and hour 25 fails the whole text.
    for (const char *bad : {"31/02/2026", "hoje", "12,5", "01/01/1900 25:00"}) {
        days = -1;
        EXPECT_FALSE(tryStrToDateTime(bad, &days)) << bad;
        EXPECT_EQ(days, -1) << bad;
    }
}

TEST(DateTime, DaysRoundTrip)
{
    EXPECT_DOUBLE_EQ(toDays(QDate(1899, 12, 30)), 0.0);
    EXPECT_DOUBLE_EQ(toDays(QDate(2026, 12, 15)), 46371.0);
    // One millisecond is about 0.0000000116 of a day, so a coarse rounding on the way back would
    // tip this into the next date.
    const QDateTime t(QDate(2026, 12, 15), QTime(23, 59, 59, 999));
    EXPECT_EQ(fromDays(toDays(t)).date(), t.date());
    EXPECT_EQ(fromDays(toDays(t)).time(), t.time());
    // A time that a daylight-saving change skips locally is still a plain value.
    const QDateTime gap(QDate(2018, 11, 4), QTime(0, 30), Qt::UTC);
    EXPECT_DOUBLE_EQ(toDays(gap), toDays(QDate(2018, 11, 4)) + 0.5 / 24);
    EXPECT_EQ(fromDays(toDays(gap)), gap);
    Days d = 0;
    EXPECT_TRUE(parseIsoDays("2026-12-15T06:00:00", &d));
    // Six hours are a quarter of a day, hence .25 on top of 46371.
    EXPECT_DOUBLE_EQ(d, 46371.25);
    EXPECT_FALSE(parseIsoDays("15/12/2026", &d));
}

} // namespace
