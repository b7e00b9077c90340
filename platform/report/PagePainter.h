#pragma once
// Paints one page of the model on any QPainter (screen, PDF, printer): the one place where
// items become pixels.

#include "platform/report/PageModel.h"

class QPainter;

namespace vorna::report {

/// Paints the page with its top-left corner at the painter's origin; dotsPerMm is the
/// painter device's resolution (device pixels per millimetre) times any zoom. Fonts scale
/// with it, so text keeps its printed size.
void paintPage(QPainter &painter, const Page &page, double dotsPerMm);

} // namespace vorna::report
