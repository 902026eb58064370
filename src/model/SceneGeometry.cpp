// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/SceneGeometry.h"

#include <cmath>

namespace SceneGeometry {

int toPixel(double value)
{
    // NaN fails both comparisons below and would reach the cast, where converting it to int is
    // undefined.
    if (std::isnan(value))
        return 0;
    // Saturating before the cast also covers infinities and values too large for an int.
    if (value >= kPixelLimit)
        return kPixelLimit;
    if (value <= -kPixelLimit)
        return -kPixelLimit;
    return int(value);
}

double verticalPixels(double metres)
{
    return metres * 400.0f * 0.1;
}

QPoint originFromMarker(const QRect& marker, QPoint paintPos)
{
    // The halves are integer divisions: left 10, width 5 and a paint position of 3 give 10 + 2 − 3
    // = 9.
    return {marker.left() + marker.width() / 2 - paintPos.x(),
            marker.top() + marker.height() / 2 - paintPos.y()};
}

double defaultXScale()
{
    return double(12.2f);
}

int imageX(const Frame& frame, double s)
{
    return toPixel(frame.origin.x() + s * frame.xScale * 0.1);
}

double metresAtImageX(const Frame& frame, int x)
{
    // The half aims at the column's middle, so that rounding cannot drop imageX into the column
    // before. With the origin at 100 and a scale of 12.2, column 161 gives 61.5 / 1.22 ≈ 50.41 m,
    // which maps back to 161.5 and truncates to 161.
    return (x + 0.5 - frame.origin.x()) / (frame.xScale * 0.1);
}

int imageY(const Frame& frame, double h)
{
    return toPixel(frame.origin.y() - verticalPixels(h));
}

QPointF imagePoint(const Frame& frame, double s, double h)
{
    return {frame.origin.x() + s * frame.xScale * 0.1, frame.origin.y() - verticalPixels(h)};
}

double distanceAtImageX(const Frame& frame, int x)
{
    return (x - frame.origin.x()) / (frame.xScale * 0.1);
}

QPoint windowOrigin(const Frame& frame)
{
    return frame.paintPos + frame.origin;
}

QPoint controlPos(const Frame& frame, double s, double h, QSize size)
{
    // Only the half size is an integer division; the rest of the sum stays fractional until
    // toPixel truncates it once.
    const int left =
        toPixel(frame.paintPos.x() + frame.origin.x() + s * frame.xScale * 0.1 - size.width() / 2);
    const int top =
        toPixel(frame.paintPos.y() + frame.origin.y() - verticalPixels(h) - size.height() / 2);
    return {left, top};
}

} // namespace SceneGeometry
