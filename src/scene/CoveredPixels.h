// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRegion>

#include <functional>

class QPainter;
class QRect;

// Where a drawing puts anything at all: every pixel it leaves not wholly
// transparent. A repaint that touches none of them would not change a pixel
// by drawing it, so it need not.
namespace CoveredPixels {

// The pixels draw() covers on a transparent image of size, on pixel grid
// of the painter it gets.
QRegion of(QSize size, const std::function<void(QPainter&)>& draw);

// True when nothing a drawing over box may cover can lie in dirty: the
// painter maps box pixel onto device pixel by whole pixels, and covered (its
// pixels from box's top left) misses dirty.
bool missed(const QPainter& painter, const QRect& box, const QRegion& covered,
            const QRegion& dirty);

} // namespace CoveredPixels
