#pragma once
// The seeded plant with every text the stock report prints from it as long as the host's
// columns allow: names and descriptions filled to their declared size with the plant's own
// capitals, codes kept as text at their full width (a product code as wide as the window's
// code field takes), lot labels and traceability codes of 30 characters, a 30-character
// database user, and one box that every filter of the window at once still finds.

#include "tests/est03/stock/StockFixture.h"

#include <QString>

namespace stocktest {

/// Exactly length characters of upper-case words, the plant's way of writing names; variant
/// picks the first word, so that neighbouring rows differ from their start.
QString longText(int length, int variant);

/// A database user name of the longest size the host's user columns hold.
QString longestUserName();

/// The seeded plant with its master data behind every printed text at its longest, built on
/// first use (and shared by the program's tests).
QString longestPlantFile();

} // namespace stocktest
