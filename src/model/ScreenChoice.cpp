// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ScreenChoice.h"

#include <algorithm>
#include <numeric>

namespace ScreenChoice {

namespace {
// Squared distance from the point to the nearest pixel of the rectangle.
qint64 distanceSquared(const QRect& rect, QPoint point)
{
    const qint64 dx = std::max({rect.left() - point.x(), 0, point.x() - rect.right()});
    const qint64 dy = std::max({rect.top() - point.y(), 0, point.y() - rect.bottom()});
    return dx * dx + dy * dy;
}

// Left to right, then top to bottom, as a teacher reads the desktop's layout.
bool readsBefore(const QRect& a, const QRect& b)
{
    if (a.left() != b.left())
        return a.left() < b.left();
    return a.top() < b.top();
}
} // namespace

int containing(const QList<QRect>& screens, QPoint point)
{
    int best = -1;
    qint64 bestDistance = 0;
    for (int i = 0; i < screens.size(); ++i) {
        const qint64 distance = distanceSquared(screens[i], point);
        // The first of equals wins, so that the answer does not depend on
        // rounding between touching screens.
        if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

int next(const QList<QRect>& screens, int current)
{
    if (current < 0 || current >= screens.size())
        return screens.isEmpty() ? -1 : 0;
    QList<int> order(screens.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return readsBefore(screens[a], screens[b]); });
    const auto at = std::find(order.cbegin(), order.cend(), current) - order.cbegin();
    for (qsizetype step = 1; step < order.size(); ++step) {
        const int candidate = order[(at + step) % order.size()];
        if (screens[candidate] != screens[current])
            return candidate;
    }
    return current;
}

int replacement(const QList<QRect>& remaining, const QRect& lost)
{
    return containing(remaining, lost.center());
}

} // namespace ScreenChoice
