// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRegion>

#include <functional>
#include <optional>

class QPainter;
class QRect;

// Where a drawing puts anything at all: every pixel it leaves not wholly
// transparent. A repaint that touches none of them would not change a pixel
// by drawing it, so it need not.
namespace CoveredPixels {

// The pixels draw() covers on a transparent image of size, on pixel grid
// of the painter it gets.
QRegion of(QSize size, const std::function<void(QPainter&)>& draw);

// How far the painter moves a pixel onto the device, when it only moves it
// by whole pixels: what it draws then lands on the device's pixels exactly
// as on an image's of its own.
std::optional<QPoint> wholePixelOffset(const QPainter& painter);

// True when nothing a drawing over box may cover can lie in dirty: the
// painter maps box pixel onto device pixel by whole pixels, and covered (its
// pixels from box's top left) misses dirty.
bool missed(const QPainter& painter, const QRect& box, const QRegion& covered,
            const QRegion& dirty);

} // namespace CoveredPixels
