// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QHashFunctions>
#include <QRectF>

#include <functional>

class QPainter;

// Small drawings that only move from tick to tick (a ball, an arrow) are
// drawn once into an image at the painter's scale and then copied: an
// antialiased outline costs far more than copying its pixels.
namespace Sprite {

// Paints what draw() paints inside bounds (the painter's coordinates) from
// the image kept for the same key, scale and position within a device pixel.
// Under a rotating transform, and on paper or in a PDF, it simply draws.
void paint(QPainter& painter, const QRectF& bounds, quint64 key,
           const std::function<void(QPainter&)>& draw);

// What is drawn, so that a ball and an arrow of the same numbers never
// share a key.
enum class Kind : int
{
    Ball,
    Arrow,
    Head,
    Legend,
    Label
};

// A key from the kind of drawing and every value that changes its look.
template <typename... Parts> quint64 key(Kind kind, const Parts&... parts)
{
    return quint64(qHashMulti(0, int(kind), parts...));
}

// A ball with a one-pixel outline, by its colours and diameter.
quint64 ballKey(const QColor& fill, const QColor& outline, qreal diameter);

} // namespace Sprite
