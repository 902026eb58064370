// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/BarOutline.h"

#include <QLineF>
#include <QPainterPath>
#include <QPolygonF>

namespace BarOutline {

// Builds a line's rectangle by offsetting both ends half the width to either side; a line without
// length adds nothing.
void add(QPainterPath& path, QPointF from, QPointF to, qreal width)
{
    const qreal length = QLineF(from, to).length();
    if (length <= 0.0)
        return;
    // From (0, 0) to (10, 0), width 4, side is (0, 2).
    const QPointF side = QPointF(-(to.y() - from.y()), to.x() - from.x()) * (width / 2 / length);
    path.addPolygon(QPolygonF({from + side, to + side, to - side, from - side, from + side}));
}

} // namespace BarOutline
