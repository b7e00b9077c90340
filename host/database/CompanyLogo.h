#pragma once
// Company logos of the demo plant: small Windows bitmap files, as the production database
// stores them in VORNA_FIS.EMPRESA.LOGOTIPO.

#include <QByteArray>
#include <QRgb>

namespace vorna::demo {

/// A 240 x 80 logo in the company's colour (an emblem and a name block), as the bytes of a
/// BMP file. Drawn without text, so it needs no fonts and no running application.
QByteArray companyLogoBmp(QRgb color);

} // namespace vorna::demo
