// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

// Metres to pixels. Heights go up the screen at 40 px a metre, distances to
// the right at xScale × 0.1 px a metre. Every expression is evaluated left to
// right as written and truncated toward zero once, so that the pixels are
// the same wherever they are computed.
namespace SceneGeometry {

// The pixel limits a conversion saturates to. A shot without gravity flies
// right forever; far beyond the picture every position is as good as this.
inline constexpr int kPixelLimit = 1'000'000;

// Truncates toward zero into [-kPixelLimit, kPixelLimit]; NaN gives 0.
int toPixel(double value);

// 400 × 0.1 px a metre, the integer constant once held as a single float.
double verticalPixels(double metres);

// What the picture plots: heights up to 10 m, with a grid line every metre
// and a number every 2 m; distances numbered every 50 m, ten numbers long.
struct Extent
{
    int heightMetres = 10;
    int heightNumberStep = 2;   // m
    double tickDistance = 50.0; // m between numbered ticks
    int distanceNumbers = 10;
    constexpr double distanceMetres() const { return tickDistance * distanceNumbers; }
    constexpr int heightNumbers() const { return heightMetres / heightNumberStep + 1; }
};
inline constexpr Extent kExtent{};

struct Frame
{
    QPoint paintPos;     // the drawing picture's top-left, window coordinates
    QPoint origin;       // the axes' origin, image coordinates
    double xScale = 0.0; // ten times the horizontal pixels a metre
};

// The origin sits at the centre of the hidden marker, in image coordinates.
QPoint originFromMarker(const QRect& marker, QPoint paintPos);

// The horizontal scale, the single-precision 12.2 widened to double.
double defaultXScale();

// Image coordinates of a point (s, h) in metres.
int imageX(const Frame& frame, double s);
int imageY(const Frame& frame, double h);
// The same point before truncation: where a line or an arrow's tip aims.
QPointF imagePoint(const Frame& frame, double s, double h);
// The distance in metres at the middle of image column x, so that
// imageX(frame, metresAtImageX(frame, x)) is x again.
double metresAtImageX(const Frame& frame, int x);

// The distance in metres at image column x: the inverse of imageX, untruncated.
double distanceAtImageX(const Frame& frame, int x);

// The axes' origin in window coordinates.
QPoint windowOrigin(const Frame& frame);

// Window position of a control of the given size centred on (s, h).
QPoint controlPos(const Frame& frame, double s, double h, QSize size);

} // namespace SceneGeometry
