// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/OverlayPlacement.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace OverlayPlacement {

namespace {
// Points along a trail: enough that no two are further apart than a few
// pixels on the steepest trail the sliders allow.
constexpr int kTrailPoints = 400;
constexpr int kMarkHalf = 5; // a mark's dot with its ring

QRect around(QPoint centre, QSize size)
{
    return {centre - QPoint(size.width() / 2, size.height() / 2), size};
}
} // namespace

KeepClear ofTrails(const SceneGeometry::Frame& frame, const QList<LoggedShot>& shots,
                   int pictureWidth, QSize ballSize)
{
    using SceneGeometry::imageX;
    using SceneGeometry::imageY;
    KeepClear keep;
    const double visible = SceneGeometry::distanceAtImageX(frame, pictureWidth);
    for (const LoggedShot& shot : shots) {
        if (!shot.trailOnScreen)
            continue;
        const FlightModel launch = shot.launch();
        // To the landing, or to where the ball leaves the picture.
        double end = shot.flightTime.value_or(std::numeric_limits<double>::infinity());
        if (shot.v0 > 0.0)
            end = std::min(end, visible / shot.v0);
        if (!std::isfinite(end))
            continue;
        const auto at = [&](double time) {
            return QPoint(imageX(frame, launch.distanceAt(time)),
                          imageY(frame, launch.heightAt(time)));
        };
        for (int i = 0; i <= kTrailPoints; ++i)
            keep.trail.append(at(end * i / kTrailPoints));
        keep.marks.append(around(at(0.0), ballSize));
        if (shot.range && *shot.range <= visible)
            keep.marks.append(around(at(*shot.flightTime), ballSize));
        if (shot.marks) {
            for (int k = 1; k <= shot.marks->count; ++k)
                keep.marks.append(QRect(at(shot.marks->timeOf(k)), QSize(1, 1))
                                      .adjusted(-kMarkHalf, -kMarkHalf, kMarkHalf, kMarkHalf));
        }
    }
    return keep;
}

QRect place(const QRect& preferred, const QRect& room, const KeepClear& keep, int step)
{
    using Cost = std::pair<qsizetype, qsizetype>; // marks covered, trail points covered
    // A box's cost, counted only as far as it could still beat `bound`.
    const auto cost = [&keep](const QRect& box, Cost bound) {
        Cost c{0, 0};
        for (const QRect& mark : keep.marks)
            c.first += box.intersects(mark);
        if (c.first > bound.first)
            return c;
        for (QPoint point : keep.trail) {
            c.second += box.contains(point);
            if (c.first == bound.first && c.second >= bound.second)
                break;
        }
        return c;
    };
    constexpr Cost kUnbounded{std::numeric_limits<qsizetype>::max(),
                              std::numeric_limits<qsizetype>::max()};
    const Cost clear{0, 0};
    Cost bestCost = cost(preferred, kUnbounded);
    if (bestCost == clear)
        return preferred;

    // Every place in the room on the grid through the preferred one, the
    // nearest first.
    const QRect within = room.united(preferred);
    const QSize size = preferred.size();
    const auto firstOnGrid = [step](int from, int lowest) {
        return from - (from - lowest) / step * step;
    };
    QList<QPoint> corners;
    for (int x = firstOnGrid(preferred.left(), within.left());
         x + size.width() - 1 <= within.right(); x += step)
        for (int y = firstOnGrid(preferred.top(), within.top());
             y + size.height() - 1 <= within.bottom(); y += step)
            corners.append({x, y});
    const auto distance = [&preferred](QPoint corner) {
        const QPoint d = corner - preferred.topLeft();
        return qint64(d.x()) * d.x() + qint64(d.y()) * d.y();
    };
    std::stable_sort(corners.begin(), corners.end(),
                     [&](QPoint a, QPoint b) { return distance(a) < distance(b); });

    QRect best = preferred;
    for (QPoint corner : corners) {
        const QRect box(corner, size);
        const Cost there = cost(box, bestCost);
        if (there < bestCost) {
            best = box;
            bestCost = there;
            if (bestCost == clear)
                break;
        }
    }
    return best;
}

} // namespace OverlayPlacement
