#pragma once
// Text rules of the plant's database functions, kept apart from the SQL glue so that they
// can be read and checked on their own.

#include <QDate>
#include <QString>

namespace vorna::demo {

/// VORNA.SO_NUMERO: the digits of a text, in order ("PC-10.21" gives "1021"); empty when
/// the text has none.
QString digitsOnly(const QString &text);

/// VORNA_PCP.PKG_LOTE_SEPARACAO.ETIQUETA_LOTE: the label of a separation lot, written by the
/// slaughter destination's pattern. In the pattern a run of D is the lot's day, of M its
/// month, of A its year (AAAA four digits, AA the last two), of P the product code's digits
/// and of S the lot's sequence, each zero-padded on the left to the run's length (a longer
/// value is never cut, except the year); any other character prints as it stands. An empty
/// pattern means "DD/MM/AA-SS".
QString separationLotLabel(const QDate &lotDate, const QString &productCode, qint64 sequence,
                           const QString &pattern);

/// VORNA_PCP.PKG_PARAMETROS.REFORMATA_COD_RASTREABILIDADE: a traceability code in a
/// company's display mask. Each '9' of the mask takes the next digit of the code; other
/// mask characters print as they stand. The code comes back unchanged when the mask is
/// empty or its '9' count differs from the code's digit count.
QString formatTraceability(const QString &code, const QString &mask);

} // namespace vorna::demo
