// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/VelocityPainter.h"

#include <QFontMetrics>
#include <QHash>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {
constexpr qreal kVelocityPen = 2.5;
constexpr qreal kComponentPen = 1.5;
constexpr qreal kGravityPen = 3.0;
constexpr qreal kMarkPen = 1.0;
constexpr qreal kHeadLength = 7.0;
constexpr qreal kHeadHalfWidth = 3.5;
constexpr qreal kMarkHeadLength = 4.0;
constexpr qreal kMarkHeadHalfWidth = 2.0;
constexpr qreal kLabelGap = 3.0; // between a tip and its label
constexpr int kAreaPad = 6;      // a head's width and the antialiasing around it
const QColor kDashes(0x60, 0x60, 0x60);
const QColor kInk(0x1A, 0x1A, 0x1A);

// Lines are filled as outlines, never stroked: the raster engine strokes a
// thin line differently under a clip of many rectangles, and a tick repaints
// only a few small ones.
void strokeAsFill(QPainter& painter, const QPainterPath& line, const QPen& pen)
{
    QPainterPathStroker stroker(pen);
    painter.fillPath(stroker.createStroke(line), pen.color());
}

// A shaft and a filled head whose point is the tip itself. An arrow shorter
// than its head is drawn as a head that short.
void arrow(QPainter& painter, QPointF from, QPointF to, const QColor& colour, qreal pen,
           qreal headLength, qreal headHalfWidth)
{
    const QLineF line(from, to);
    const qreal length = line.length();
    if (length < 0.5)
        return;
    const QPointF along = (to - from) / length;
    const QPointF across(-along.y(), along.x());
    const qreal head = std::min(headLength, length);
    const qreal half = headHalfWidth * head / headLength;
    const QPointF base = to - along * head;
    if (length > head) {
        QPainterPath shaft(from);
        shaft.lineTo(base);
        strokeAsFill(painter, shaft, QPen(colour, pen, Qt::SolidLine, Qt::FlatCap));
    }
    QPainterPath point;
    point.addPolygon(QPolygonF({to, base + across * half, base - across * half}));
    point.closeSubpath();
    painter.fillPath(point, colour);
    // A round-joined outline keeps the point visible once antialiased: it
    // reaches half a device pixel past the tip, at any zoom.
    const qreal devicePixel = 1.0 / std::max(1e-6, painter.worldTransform().m11());
    strokeAsFill(painter, point,
                 QPen(colour, devicePixel, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void dashed(QPainter& painter, QPointF from, QPointF to)
{
    QPen pen(kDashes, 1.0, Qt::CustomDashLine, Qt::FlatCap);
    pen.setDashPattern({3, 3});
    QPainterPath line(from);
    line.lineTo(to);
    strokeAsFill(painter, line, pen);
}

// "v", "vₓ", "v_y" or "g": a letter with its subscript set smaller and lower.
struct Symbol
{
    QString base;
    QString subscript;
};

QFont subscriptFont(const QFont& font)
{
    QFont small = font;
    small.setPixelSize(std::max(1, font.pixelSize() * 3 / 4));
    return small;
}

QSizeF symbolSize(const Symbol& symbol, const QFont& font)
{
    // Measured once for each face and size: every tick asks where the
    // labels are, and shaping the same few letters again costs more than
    // drawing the arrows.
    static QHash<QString, QSizeF> measured;
    const QString key = font.key() + QLatin1Char('|') + symbol.base + symbol.subscript;
    if (const auto found = measured.constFind(key); found != measured.cend())
        return *found;
    const QFontMetricsF metrics(font);
    const QFontMetricsF small(subscriptFont(font));
    const QSizeF size(metrics.horizontalAdvance(symbol.base) +
                          small.horizontalAdvance(symbol.subscript),
                      metrics.height() + (symbol.subscript.isEmpty() ? 0.0 : small.descent()));
    measured.insert(key, size);
    return size;
}

// The label's box just past the tip: ahead of a sideways arrow, on the side
// it turns to (v below once it dips, vₓ above); under or over an upright one,
// centred on it. Beside each other the labels stay apart.
QRectF labelBox(QPointF from, QPointF to, const Symbol& symbol, const QFont& font)
{
    const QSizeF size = symbolSize(symbol, font);
    const QPointF d = to - from;
    QPointF corner = to;
    if (std::abs(d.x()) >= std::abs(d.y())) {
        corner += QPointF(d.x() >= 0 ? kLabelGap : -kLabelGap - size.width(),
                          d.y() > 0 ? kLabelGap : -kLabelGap - size.height());
    } else {
        corner += QPointF(-size.width() / 2, d.y() >= 0 ? kLabelGap : -kLabelGap - size.height());
    }
    return {corner, size};
}

void label(QPainter& painter, QPointF from, QPointF to, const Symbol& symbol, const QFont& font,
           const QColor& colour)
{
    if (QLineF(from, to).length() < 0.5)
        return;
    const QRectF box = labelBox(from, to, symbol, font);
    const QFontMetricsF metrics(font);
    // On whole pixels, as every repaint of a part of it then sets the glyphs
    // alike.
    const QPointF baseline(std::round(box.left()), std::round(box.top() + metrics.ascent()));
    painter.setPen(colour);
    painter.setFont(font);
    painter.drawText(baseline, symbol.base);
    if (!symbol.subscript.isEmpty()) {
        const QFont small = subscriptFont(font);
        painter.setFont(small);
        painter.drawText(baseline + QPointF(std::round(metrics.horizontalAdvance(symbol.base)),
                                            std::round(QFontMetricsF(small).descent() + 1.0)),
                         symbol.subscript);
    }
}

const Symbol kV{QStringLiteral("v"), {}};
const Symbol kVx{QStringLiteral("v"), QStringLiteral("x")};
const Symbol kVy{QStringLiteral("v"), QStringLiteral("y")};
const Symbol kG{QStringLiteral("g"), {}};

QPointF beside(QPointF point)
{
    return point - QPointF(VelocityPainter::kGravityBeside, 0.0);
}

QRectF span(QPointF a, QPointF b)
{
    return QRectF(a, b).normalized();
}
} // namespace

namespace VelocityPainter {

QColor velocityColour(const QColor& trail)
{
    return trail.darker(150);
}

void paintBallArrows(QPainter& painter, const VelocityArrows::Arrows& arrows, const QColor& trail,
                     const QFont& font)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (arrows.g)
        arrow(painter, beside(arrows.start), beside(*arrows.g), kGravity, kGravityPen, kHeadLength,
              kHeadHalfWidth);
    dashed(painter, arrows.vx, arrows.v);
    dashed(painter, arrows.vy, arrows.v);
    arrow(painter, arrows.start, arrows.vx, trail, kComponentPen, kHeadLength, kHeadHalfWidth);
    arrow(painter, arrows.start, arrows.vy, trail, kComponentPen, kHeadLength, kHeadHalfWidth);
    const QColor v = velocityColour(trail);
    arrow(painter, arrows.start, arrows.v, v, kVelocityPen, kHeadLength, kHeadHalfWidth);
    // The labels in the scene's ink, apart from every arrow's colour.
    label(painter, arrows.start, arrows.v, kV, font, kInk);
    label(painter, arrows.start, arrows.vx, kVx, font, kInk);
    label(painter, arrows.start, arrows.vy, kVy, font, kInk);
    if (arrows.g)
        label(painter, beside(arrows.start), beside(*arrows.g), kG, font, kInk);
}

void paintMarkArrows(QPainter& painter, const VelocityArrows::Arrows& arrows, const QColor& trail)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QColor colour = velocityColour(trail);
    arrow(painter, arrows.start, arrows.vx, colour, kMarkPen, kMarkHeadLength, kMarkHeadHalfWidth);
    arrow(painter, arrows.start, arrows.vy, colour, kMarkPen, kMarkHeadLength, kMarkHeadHalfWidth);
}

QRect ballArrowsArea(const VelocityArrows::Arrows& arrows, const QFont& font)
{
    QRectF area = span(arrows.start, arrows.v) | span(arrows.start, arrows.vx) |
                  span(arrows.start, arrows.vy);
    area |= labelBox(arrows.start, arrows.v, kV, font);
    area |= labelBox(arrows.start, arrows.vx, kVx, font);
    area |= labelBox(arrows.start, arrows.vy, kVy, font);
    if (arrows.g) {
        area |= span(beside(arrows.start), beside(*arrows.g));
        area |= labelBox(beside(arrows.start), beside(*arrows.g), kG, font);
    }
    return area.toAlignedRect().adjusted(-kAreaPad, -kAreaPad, kAreaPad, kAreaPad);
}

QRect markArrowsArea(const VelocityArrows::Arrows& arrows)
{
    return (span(arrows.start, arrows.vx) | span(arrows.start, arrows.vy))
        .toAlignedRect()
        .adjusted(-kAreaPad, -kAreaPad, kAreaPad, kAreaPad);
}

} // namespace VelocityPainter
