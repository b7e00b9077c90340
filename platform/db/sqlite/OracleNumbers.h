#pragma once
// Numbers as Oracle reads and writes them in text: TO_NUMBER, TO_CHAR of a number (with and
// without a format model) and the decimal ROUND and TRUNC of NUMBER. Every failure throws
// OracleError with Oracle's wording.

#include <QChar>
#include <QString>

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

/// TO_NUMBER with a number format model ("9G999D99", "S999", "XXXX"). The text must fit it.
ParsedNumber parseNumber(const QString &text, const QString &model, NumericCharacters chars);

/// TO_CHAR without a model (Oracle's "text minimum"): "12", "-3,25", ",5" (no leading zero),
/// scientific notation only past 64 characters.
QString numberToText(double value, NumericCharacters chars);

/// TO_CHAR with a number format model: "09" gives " 03" for 3 (a sign position, then two
/// digits), "FM9G990D00" gives "1.234,50"; too many digits give a row of '#'.
QString formatNumber(double value, const QString &model, NumericCharacters chars);

/// Whether the text is a valid number format model (TO_CHAR reads any other as a date model).
bool isNumberModel(const QString &model);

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
