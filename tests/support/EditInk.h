#pragma once
// Reading a grabbed edit box: whether its text was cut at the sides.

#include <QColor>
#include <QImage>

/// Dark pixels in the two columns each side between an edit's frame (two pixels) and its
/// text: 0 when the text shows whole, more when it runs into a side and is cut there.
inline int inkAtEditSides(const QImage &box)
{
    int ink = 0;
    for (int y = 3; y < box.height() - 3; ++y) {
        for (const int x : {2, 3, box.width() - 4, box.width() - 3})
            ink += QColor(box.pixel(x, y)).lightness() < 100 ? 1 : 0;
    }
    return ink;
}
