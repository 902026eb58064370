// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/WindowPlacement.h"

#include <algorithm>

namespace WindowPlacement {

QPoint centred(QSize window, QSize area)
{
    // QRect's centre, as the window was always placed: an odd margin puts
    // the extra pixel left and above.
    QRect placed(QPoint(0, 0), window);
    placed.moveCenter(QRect(QPoint(0, 0), area).center());
    return {std::max(placed.left(), 0), std::max(placed.top(), 0)};
}

namespace {

// A free part of the screen and the point the window would like its top
// left corner at; the window is then pulled into the part.
struct Spot
{
    QRect area;
    QPoint wish;
};

QSize fitted(const QRect& area, QSize wanted)
{
    return wanted.boundedTo(area.size());
}

qint64 surface(QSize size)
{
    return size.isEmpty() ? 0 : qint64(size.width()) * size.height();
}

// The area without any of the rectangles: of the pieces beside each one,
// the piece that holds the most of the wanted window.
QRect clearOf(QRect area, const QList<QRect>& keepFree, QSize wanted)
{
    for (const QRect& kept : keepFree) {
        const QRect blocked = kept.adjusted(-kGap, -kGap, kGap, kGap);
        if (!area.intersects(blocked))
            continue;
        QRect left = area, right = area, above = area, below = area;
        left.setRight(blocked.left() - 1);
        right.setLeft(blocked.right() + 1);
        above.setBottom(blocked.top() - 1);
        below.setTop(blocked.bottom() + 1);
        QRect best;
        for (const QRect& piece : {left, right, above, below})
            if (surface(fitted(piece, wanted)) > surface(fitted(best, wanted)))
                best = piece;
        area = best;
        if (area.isEmpty())
            break;
    }
    return area;
}

QRect pulledInto(const QRect& area, QPoint wish, QSize size)
{
    const int x =
        std::clamp(wish.x(), area.left(), std::max(area.left(), area.right() - size.width() + 1));
    const int y =
        std::clamp(wish.y(), area.top(), std::max(area.top(), area.bottom() - size.height() + 1));
    return {QPoint(x, y), size};
}

QList<Spot> spots(const Room& room, QSize wanted)
{
    const QRect& screen = room.available;
    const QRect& sim = room.simulation;
    QRect right = screen, left = screen, below = screen, above = screen;
    right.setLeft(sim.right() + 1 + kGap);
    left.setRight(sim.left() - 1 - kGap);
    below.setTop(sim.bottom() + 1 + kGap);
    above.setBottom(sim.top() - 1 - kGap);
    const QRect scene = room.scene.adjusted(kGap, kGap, -kGap, -kGap).intersected(screen);
    // Level with the simulation's top beside it, level with its left edge
    // below or above it.
    return {{clearOf(right, room.keepFree, wanted), {right.left(), sim.top()}},
            {clearOf(left, room.keepFree, wanted), {left.right(), sim.top()}},
            {clearOf(below, room.keepFree, wanted), {sim.left(), below.top()}},
            {clearOf(above, room.keepFree, wanted), {sim.left(), above.bottom()}},
            {clearOf(scene, room.keepFree, wanted), scene.topLeft()}};
}

} // namespace

QRect besideSimulation(const Room& room, QSize wanted, QSize minimum)
{
    const QList<Spot> candidates = spots(room, wanted);
    for (const Spot& spot : candidates)
        if (!spot.area.isEmpty() && fitted(spot.area, wanted) == wanted)
            return pulledInto(spot.area, spot.wish, wanted);
    // Smaller, where the most of it is left, as long as its minimum fits.
    const Spot* roomiest = nullptr;
    for (const Spot& spot : candidates) {
        const QSize size = fitted(spot.area, wanted);
        if (size.width() >= minimum.width() && size.height() >= minimum.height() &&
            (!roomiest || surface(size) > surface(fitted(roomiest->area, wanted))))
            roomiest = &spot;
    }
    if (roomiest)
        return pulledInto(roomiest->area, roomiest->wish, fitted(roomiest->area, wanted));
    // A screen too small for anything: the minimum on it, over the picture.
    const QSize least = minimum.boundedTo(room.available.size());
    return pulledInto(room.available, room.scene.topLeft(), least);
}

QRect keptOn(const QRect& available, QPoint topLeft, QSize wanted)
{
    return pulledInto(available, topLeft, wanted.boundedTo(available.size()));
}

} // namespace WindowPlacement
