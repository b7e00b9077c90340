#pragma once
// Numbers as Oracle reads and writes them in text: TO_NUMBER, TO_CHAR of a number (with and
// without a format model) and the decimal ROUND and TRUNC of NUMBER. Every failure throws
// OracleError with Oracle's wording.

#include "platform/db/sqlite/Utf8Text.h"

#include <QChar>
#include <QString>

#include <optional>

namespace vorna::db::sqlite {

/// The two characters of the session's NLS_NUMERIC_CHARACTERS.
struct NumericCharacters
{
    QChar decimal = u',';
    QChar group = u'.';
};

/// A number read from text. whole: written without decimal part or exponent, so SQLite can
/// keep it as an integer.
struct ParsedNumber
{
    double value = 0;
    bool whole = false;
};

/// TO_NUMBER without a model: blanks around, a sign, digits with at most one decimal
/// character, an exponent ("-12,5", ",5", "1E3"). Anything else is an invalid number.
ParsedNumber parseNumber(const QString &text, NumericCharacters chars);

/// A number format model ("9G999D99", "FM990D000", "S999", "XXXX", "TM9"), compiled once for
/// a statement and used for every row.
struct NumberModel
{
    enum class Sign { Floating, LeadingS, TrailingS, TrailingMinus, Brackets };
    Sign sign = Sign::Floating;
    bool signGiven = false;
    bool fill = true;       // false after FM: no padding blanks, no trailing fraction zeros
    bool blankZero = false; // B
    bool dollar = false;
    bool scientific = false; // EEEE
    bool hex = false;
    bool hexLower = false;
    bool textMinimum = false; // TM, TM9, TME
    bool textScientific = false;
    QString whole;    // '9', '0', ',' and 'G', left to right
    QString fraction; // '9' and '0'
    QChar point;      // '.' or 'D'; null without one
    int wholeDigits = 0; // the digit positions of whole
    int firstZero = 0;   // the digit position of whole's first '0' (wholeDigits without one)

    bool hasDigits() const { return wholeDigits + fraction.size() > 0; }
    /// Characters of a padded result, sign position included.
    int width() const;

    /// The model, or nothing when the text is not a number format model (TO_CHAR then reads
    /// it as a date model).
    static std::optional<NumberModel> compile(const QString &text);
    /// The model, or ORA-01481.
    static NumberModel compileOrThrow(const QString &text);

private:
    bool setSign(Sign s);
};

/// TO_NUMBER with a number format model. The text must fit it.
ParsedNumber parseNumber(const QString &text, const NumberModel &model, NumericCharacters chars);

/// TO_CHAR without a model (Oracle's "text minimum"): "12", "-3,25", ",5" (no leading zero),
/// scientific notation only past 64 characters.
QString numberToText(double value, NumericCharacters chars);

/// TO_CHAR with a number format model, written to out: "09" gives " 03" for 3 (a sign
/// position, then two digits), "FM9G990D00" gives "1.234,50"; too many digits give a row of
/// '#'. An empty result is Oracle's null.
void formatNumber(double value, const NumberModel &model, NumericCharacters chars, Utf8Text &out);

/// The double nearest the decimal a value stands for: a whole double as it is, any other at
/// 15 significant digits, so 0.7 + 0.1 (0.7999999999999999) is 0.8. Arithmetic on doubles
/// leaves noise in the last digits that Oracle's decimal NUMBER never has.
double decimalValue(double value);

/// ROUND and TRUNC of a NUMBER to places decimals (negative: left of the point), half away
/// from zero, FLOOR and CEIL. All work on the decimal the double stands for (decimalValue),
/// so TRUNC(1.15, 2) is 1.15, ROUND(2.675, 2) is 2.68 and FLOOR((0.7 + 0.1) * 10) is 8.
/// TRUNC, FLOOR and CEIL read no more than five decimals past the places they keep, as a
/// difference of dates carries noise there: the minutes from 08:00 to 08:36, computed as
/// 35.99999999, truncate to 36 (a value within 0.000005 of a whole unit counts as it).
double roundNumber(double value, int places);
double truncNumber(double value, int places);
double floorNumber(double value);
double ceilNumber(double value);

/// How many decimals the decimal of the double has (0 for 2.0, 2 for 0.15).
int decimalPlaces(double value);

} // namespace vorna::db::sqlite
