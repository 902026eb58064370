// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/VelocityPainter.h"

#include "scene/BarOutline.h"
#include "scene/Sprite.h"

#include <QFontMetrics>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QStaticText>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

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

// Upright or level, a bar is a rectangle, which the raster engine fills by a
// far quicker rule than any other outline; the rest are outlined.
void fillBar(QPainter& painter, QPointF from, QPointF to, qreal width, const QColor& colour)
{
    if (from.x() == to.x() || from.y() == to.y()) {
        const QPointF half(from.y() == to.y() ? 0.0 : width / 2,
                           from.x() == to.x() ? 0.0 : width / 2);
        painter.fillRect(QRectF(from - half, to + half).normalized(), colour);
        return;
    }
    // A slanting bar is a line with flat ends: the raster engine has a rule
    // of its own for a wide straight line, several times quicker than for
    // the same outline filled, the more so the longer it is.
    painter.save();
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from, to);
    painter.restore();
}

// A head's point grown by 0.6 of a device pixel all round, its corners
// rounded, pointing along +x with the tip at the origin: filled once, it
// keeps the point's colour up to the tip once antialiased, at any zoom. A
// head only turns and moves from arrow to arrow, so each shape is made once.
struct HeadShape
{
    qreal length;
    qreal halfWidth;
    qreal devicePixel;
    QPainterPath area;
};

// A convex outline grown by radius: each edge moved out along its normal,
// each corner an arc between the two, cut into lines of a few degrees.
QPolygonF grown(const QPolygonF& corners, qreal radius)
{
    // A few degrees' arcs on a radius under a pixel: no step is seen.
    constexpr int kArcSteps = 3;
    QPolygonF outline;
    const qsizetype n = corners.size();
    const auto outward = [&](qsizetype i) { // the normal of the edge from corner i
        const QPointF d = corners[(i + 1) % n] - corners[i];
        return std::atan2(d.x(), -d.y());
    };
    for (qsizetype i = 0; i < n; ++i) {
        const qreal from = outward((i + n - 1) % n);
        // The short way round, less than half a turn at a convex corner.
        const qreal turn = std::remainder(outward(i) - from, 2 * M_PI);
        for (int step = 0; step <= kArcSteps; ++step) {
            const qreal angle = from + turn * step / kArcSteps;
            outline.append(corners[i] + radius * QPointF(std::cos(angle), std::sin(angle)));
        }
    }
    return outline;
}

const HeadShape& headShape(qreal length, qreal halfWidth, qreal devicePixel)
{
    static std::vector<HeadShape> made;
    for (const HeadShape& head : made)
        if (head.length == length && head.halfWidth == halfWidth && head.devicePixel == devicePixel)
            return head;
    // Counter-clockwise on the screen, so that every normal points out.
    const QPolygonF point(
        {QPointF(0, 0), QPointF(-length, -halfWidth), QPointF(-length, halfWidth)});
    QPainterPath area;
    area.addPolygon(grown(point, devicePixel * 0.6));
    area.closeSubpath();
    // Short arrows near the top of a flight make heads of many lengths;
    // only the usual few are worth keeping.
    if (made.size() >= 16)
        made.erase(made.begin() + 4, made.end());
    made.push_back({length, halfWidth, devicePixel, area});
    return made.back();
}

// A head's outline with its point at the tip, along the arrow.
QPainterPath headArea(const QPainter& painter, QPointF tip, QPointF along, qreal length,
                      qreal halfWidth)
{
    const qreal devicePixel = 1.0 / std::max(1e-6, painter.worldTransform().m11());
    const QTransform turn(along.x(), along.y(), -along.y(), along.x(), tip.x(), tip.y());
    return turn.map(headShape(length, halfWidth, devicePixel).area);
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
    const qreal shortHead = std::min(headLength, length);
    const qreal shortHalf = headHalfWidth * shortHead / headLength;
    const QPointF base = to - along * shortHead;
    const QPainterPath head = headArea(painter, to, along, shortHead, shortHalf);
    if (length > shortHead)
        fillBar(painter, from, base, pen, colour);
    // A slanting arrow turns on every tick: its head is filled anew.
    if (along.x() != 0.0 && along.y() != 0.0) {
        painter.fillPath(head, colour);
        return;
    }
    // An upright or level one (vₓ, v_y and g) keeps its head from tick to
    // tick: it is copied from a drawing of it, as its outline costs several
    // times the copy.
    Sprite::paint(
        painter, head.boundingRect().adjusted(-1, -1, 1, 1),
        Sprite::key(Sprite::Kind::Head, colour.rgba(), along.x(), along.y(), shortHead, shortHalf),
        [&](QPainter& onto) {
            onto.setRenderHint(QPainter::Antialiasing, true);
            onto.fillPath(head, colour);
        });
}

// An arrow whose shape comes back tick after tick (g, and vₓ without air)
// is drawn once and then copied; it only moves with the ball.
void repeatedArrow(QPainter& painter, QPointF from, QPointF to, const QColor& colour, qreal pen,
                   qreal headLength, qreal headHalfWidth)
{
    const QPointF d = to - from;
    const quint64 key = Sprite::key(Sprite::Kind::Arrow, colour.rgba(), std::llround(d.x() * 64),
                                    std::llround(d.y() * 64), pen, headLength, headHalfWidth);
    const QRectF bounds =
        QRectF(from, to).normalized().adjusted(-kAreaPad, -kAreaPad, kAreaPad, kAreaPad);
    Sprite::paint(painter, bounds, key, [&](QPainter& onto) {
        onto.setRenderHint(QPainter::Antialiasing, true);
        arrow(onto, from, to, colour, pen, headLength, headHalfWidth);
    });
}

// Dashes 3 px long with 3-px gaps from the first point, as a dashed pen of
// width 1 draws them.
void dashed(QPainter& painter, QPointF from, QPointF to)
{
    constexpr qreal kDash = 3.0;
    const QLineF line(from, to);
    const qreal length = line.length();
    if (length <= 0.0)
        return;
    const QPointF along = (to - from) / length;
    if (from.x() == to.x() || from.y() == to.y()) {
        for (qreal start = 0.0; start < length; start += 2 * kDash)
            fillBar(painter, from + along * start, from + along * std::min(length, start + kDash),
                    1.0, kDashes);
        return;
    }
    QPainterPath dashes;
    for (qreal start = 0.0; start < length; start += 2 * kDash)
        BarOutline::add(dashes, from + along * start,
                        from + along * std::min(length, start + kDash), 1.0);
    painter.fillPath(dashes, kDashes);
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

// A symbol set in a face: measured and laid out once for each face and
// size, as every tick asks where the labels are and draws them, and shaping
// the same few letters again costs more than drawing the arrows.
struct SetSymbol
{
    QFont font;
    const Symbol* symbol;
    QSizeF size;
    qreal ascent;
    // The subscript's top left from the base's baseline, its baseline on
    // whole pixels.
    QPointF subscriptOffset;
    QFont small;
    QStaticText base;
    QStaticText subscript;
};

const SetSymbol& setSymbol(const Symbol& symbol, const QFont& font)
{
    static std::vector<SetSymbol> set;
    for (const SetSymbol& entry : set)
        if (entry.symbol == &symbol && entry.font == font)
            return entry;
    const QFontMetricsF metrics(font);
    const QFont small = subscriptFont(font);
    const QFontMetricsF smallMetrics(small);
    SetSymbol entry{
        font,
        &symbol,
        QSizeF(metrics.horizontalAdvance(symbol.base) +
                   smallMetrics.horizontalAdvance(symbol.subscript),
               metrics.height() + (symbol.subscript.isEmpty() ? 0.0 : smallMetrics.descent())),
        metrics.ascent(),
        QPointF(std::round(metrics.horizontalAdvance(symbol.base)),
                std::round(smallMetrics.descent() + 1.0) - smallMetrics.ascent()),
        small,
        QStaticText(symbol.base),
        QStaticText(symbol.subscript)};
    entry.base.prepare(QTransform(), font);
    entry.subscript.prepare(QTransform(), small);
    // A handful of faces at most: the scene's, at the sizes a zoom asks for.
    if (set.size() >= 32)
        set.clear();
    set.push_back(std::move(entry));
    return set.back();
}

// The label's box just past the tip: ahead of a sideways arrow, on the side
// it turns to (v below once it dips, vₓ above); under or over an upright one,
// centred on it. Beside each other the labels stay apart.
QRectF labelBox(QPointF from, QPointF to, const Symbol& symbol, const QFont& font)
{
    const QSizeF size = setSymbol(symbol, font).size;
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

// Shaping and blending a label's few glyphs costs several times copying
// them, and a label looks the same on every tick.
void label(QPainter& painter, QPointF from, QPointF to, const Symbol& symbol, const QFont& font,
           const QColor& colour)
{
    if (QLineF(from, to).length() < 0.5)
        return;
    const QRectF box = labelBox(from, to, symbol, font);
    const SetSymbol& set = setSymbol(symbol, font);
    // On whole pixels, as every repaint of a part of it then sets the glyphs
    // alike.
    const QPointF baseline(std::round(box.left()), std::round(box.top() + set.ascent));
    const QPointF top = baseline - QPointF(0, set.ascent);
    // A subscript's tail may reach a little below the box.
    const QRectF inked = QRectF(top, set.size).adjusted(-2, -2, 2, 2);
    Sprite::paint(
        painter, inked,
        Sprite::key(Sprite::Kind::Label, symbol.base, symbol.subscript, font, colour.rgba()),
        [&](QPainter& onto) {
            onto.setPen(colour);
            onto.setFont(font);
            onto.drawStaticText(top, set.base);
            if (!symbol.subscript.isEmpty()) {
                onto.setFont(set.small);
                onto.drawStaticText(baseline + set.subscriptOffset, set.subscript);
            }
        });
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
        repeatedArrow(painter, beside(arrows.start), beside(*arrows.g), kGravity, kGravityPen,
                      kHeadLength, kHeadHalfWidth);
    dashed(painter, arrows.vx, arrows.v);
    dashed(painter, arrows.vy, arrows.v);
    repeatedArrow(painter, arrows.start, arrows.vx, trail, kComponentPen, kHeadLength,
                  kHeadHalfWidth);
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
    // A mark's arrows never move: each is drawn once.
    repeatedArrow(painter, arrows.start, arrows.vx, colour, kMarkPen, kMarkHeadLength,
                  kMarkHeadHalfWidth);
    repeatedArrow(painter, arrows.start, arrows.vy, colour, kMarkPen, kMarkHeadLength,
                  kMarkHeadHalfWidth);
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
