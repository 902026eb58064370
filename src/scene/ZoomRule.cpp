// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/ZoomRule.h"

#include <algorithm>
#include <cmath>

namespace ZoomRule {

namespace {
int rounded(double value)
{
    return int(std::lround(value));
}
} // namespace

QRect rect(const QRect& base, double factor)
{
    const QPoint topLeft(rounded(base.left() * factor), rounded(base.top() * factor));
    // right() is the last pixel inside, hence the + 1: at 1.5, columns 0 to 4 end at 8, where a
    // neighbour from 5 starts.
    const QPoint pastEnd(rounded((base.right() + 1) * factor),
                         rounded((base.bottom() + 1) * factor));
    return {topLeft, pastEnd - QPoint(1, 1)};
}

QFont font(QFont font, double factor)
{
    // pixelSize() is -1 for a font given in points; Qt refuses a pixel size of 0.
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, rounded(font.pixelSize() * factor)));
    else
        font.setPointSizeF(font.pointSizeF() * factor);
    return font;
}

} // namespace ZoomRule
