// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/SceneRenderer.h"

#include "model/NumberText.h"
#include "scene/Canvas.h"
#include "scene/CoveredPixels.h"
#include "scene/FlatDrawing.h"
#include "scene/Sprite.h"
#include "scene/ZoomRule.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QTransform>

#include <algorithm>

using SceneGeometry::controlPos;

namespace {
constexpr int kNumberGap = 2;  // between an axis and its numbers
constexpr int kCannonLeft = 2; // the cannon's left edge, window pixels
constexpr int kMuzzleDrop = 4; // the cannon's top above the ball's

// The size a line of text takes in the font, as a label sized to it has.
QSize textSize(const QFontMetrics& metrics, const QString& text)
{
    return metrics.size(0, text);
}

// A window's repaint has the device clipped to what is dirty already. A clip
// of the painter's own, even to the same place, is set up anew by the raster
// engine, line by line down the whole window, at the first thing drawn.
bool deviceClippedTo(QPainter& painter, const QRegion& region)
{
    const std::optional<QPoint> offset = CoveredPixels::wholePixelOffset(painter);
    const QPaintEngine* engine = painter.paintEngine();
    return !painter.hasClipping() && offset && engine &&
           engine->systemClip() == region.translated(*offset);
}

void paintLayers(QPainter& painter, const std::vector<SceneRenderer::Layer>* layers,
                 const QRect& shown, double zoom, const QRegion& dirty)
{
    if (!layers || layers->empty())
        return;
    painter.save();
    // What lies elsewhere is left out by the painter's own clip.
    const QRegion clip = dirty.intersected(shown);
    if (clip != dirty || !deviceClippedTo(painter, dirty))
        painter.setClipRegion(clip);
    painter.translate(shown.topLeft());
    painter.scale(zoom, zoom);
    // What the last layer leaves set is undone by the restore below.
    for (auto layer = layers->cbegin(); layer + 1 != layers->cend(); ++layer) {
        painter.save();
        (*layer)(painter);
        painter.restore();
    }
    layers->back()(painter);
    painter.restore();
}

// One image pixel to one device pixel, however the window is zoomed. Each
// dirty rectangle on its own: a tick's few small ones may lie far apart, and
// the box around them all would copy most of the picture.
void copyImage(QPainter& painter, const QImage& image, const QRect& shown, const QRegion& dirty)
{
    const qreal density = painter.device()->devicePixelRatioF();
    for (const QRect& part : dirty.intersected(shown)) {
        const QRect inside = part.translated(-shown.topLeft());
        painter.drawImage(part, image, QRectF(inside.topLeft() * density, inside.size() * density));
    }
}

// The picture's device pixels onto the device's, where the painter moves by
// whole device pixels at the picture's own density; through an image of the
// whole picture otherwise.
void paintPixels(QPainter& painter, const Canvas& picture, const QRect& shown, const QRegion& dirty)
{
    const QTransform device = painter.deviceTransform();
    const QPointF corner = device.map(QPointF(shown.topLeft()));
    const QPoint whole = corner.toPoint();
    const qreal density = painter.device()->devicePixelRatioF();
    if (device.type() > QTransform::TxScale || device.m11() != density || device.m22() != density ||
        QPointF(whole) != corner) {
        copyImage(painter, picture.image(), shown, dirty);
        return;
    }
    const QRegion clip = dirty.intersected(shown);
    QRegion area;
    for (const QRect& part : clip)
        area += device.mapRect(QRectF(part)).toAlignedRect().translated(-whole);
    painter.save();
    // A stroke drawn whole would cover what the layers drew over it outside
    // the dirty part; a copy from the image covers only that part.
    if (!picture.hasImage() && (clip != dirty || !deviceClippedTo(painter, dirty)))
        painter.setClipRegion(clip);
    // One unit is one device pixel, the origin the picture's corner.
    const QTransform rest = painter.worldTransform().inverted() * device;
    painter.setWorldTransform(QTransform::fromTranslate(whole.x(), whole.y()) * rest.inverted());
    picture.paintPixels(painter, area);
    painter.restore();
}

// The picture as lines and areas, for paper and PDF.
void paintStrokes(QPainter& painter, const Canvas& strokes, const QRect& shown, double zoom)
{
    painter.save();
    painter.setClipRect(shown);
    painter.translate(shown.topLeft());
    painter.scale(zoom, zoom);
    strokes.paintStrokes(painter);
    painter.restore();
}

void paintPicture(QPainter& painter, const SceneRenderer::Scene& scene, double zoom,
                  const QRegion& dirty)
{
    const QRect shown = SceneRenderer::shownPicture(scene, zoom);
    if (!dirty.intersects(shown))
        return;
    if (scene.still && scene.opaqueStill) {
        const QRegion opaque = dirty.intersected(scene.opaqueArea);
        copyImage(painter, *scene.opaqueStill, shown, opaque);
        const QRegion rest = dirty.subtracted(opaque);
        if (!rest.isEmpty())
            copyImage(painter, *scene.still, shown, rest);
    } else if (scene.still) {
        copyImage(painter, *scene.still, shown, dirty);
    } else
        SceneRenderer::paintStill(painter, scene, zoom, dirty);
    paintLayers(painter, scene.movingLayers, shown, zoom, dirty);
}

void paintBall(QPainter& painter, const SceneRenderer::Scene& scene, double zoom,
               const QRegion& dirty)
{
    const QRect shown = ZoomRule::rect(scene.ball, zoom);
    if (!dirty.intersects(shown))
        return;
    const qreal diameter = std::min(shown.width(), shown.height());
    const QRectF circle(shown.x() + (shown.width() - diameter) / 2.0,
                        shown.y() + (shown.height() - diameter) / 2.0, diameter, diameter);
    // The circle stays inside its box: no clip of its own, which the raster
    // engine would set up anew on every repaint of a flight.
    const auto fill = [&](QPainter& onto) {
        onto.save();
        onto.setRenderHint(QPainter::Antialiasing);
        onto.setPen(Qt::NoPen);
        onto.setBrush(scene.ballColour);
        onto.drawEllipse(circle);
        onto.restore();
    };
    if (scene.copyDrawings)
        Sprite::paint(painter, circle.adjusted(-1, -1, 1, 1),
                      Sprite::ballKey(scene.ballColour, Qt::transparent, diameter), fill);
    else
        fill(painter);
}

// The cannon inside its box, clipped to it only where the zoomed drawing is
// larger: the raster engine sets a clip up anew whenever a repaint reaches it.
void drawCannon(QPainter& painter, const FlatDrawing& drawing, const QRect& shown, QSizeF size)
{
    const QRectF drawn(shown.topLeft(), size);
    if (!QRectF(shown).contains(drawn))
        painter.setClipRect(shown, Qt::IntersectClip);
    drawing.render(&painter, drawn);
}

// The pixels the cannon covers, from its box's top left, for the drawing at
// one size: the dropped ball falls through the cannon's box beside the
// barrel on every tick, and the drawing is many shapes.
const QRegion& cannonPixels(const FlatDrawing& drawing, const QRect& shown, QSizeF size)
{
    struct Kept
    {
        const FlatDrawing* drawing = nullptr;
        QSize box;
        QSizeF size;
        QRegion pixels;
    };
    static Kept kept;
    if (kept.drawing != &drawing || kept.box != shown.size() || kept.size != size) {
        constexpr int kRoom = 4; // for anything drawn past the drawing's own edge
        const QRect box(QPoint(0, 0), shown.size());
        kept = {&drawing, shown.size(), size,
                CoveredPixels::of(box.size() + QSize(2 * kRoom, 2 * kRoom), [&](QPainter& onto) {
                    onto.translate(kRoom, kRoom);
                    drawCannon(onto, drawing, box, size);
                }).translated(-kRoom, -kRoom)};
    }
    return kept.pixels;
}

void paintCannon(QPainter& painter, const SceneRenderer::Scene& scene, double zoom,
                 const QRegion& dirty)
{
    const QRect shown = ZoomRule::rect(scene.cannon, zoom);
    if (!scene.cannonDrawing || !dirty.intersects(shown))
        return;
    const QSizeF size = QSizeF(scene.cannon.size()) * zoom;
    if (CoveredPixels::missed(painter, shown, cannonPixels(*scene.cannonDrawing, shown, size),
                              dirty))
        return;
    painter.save();
    drawCannon(painter, *scene.cannonDrawing, shown, size);
    painter.restore();
}

// Each number's zoomed box with that room, kept while the boxes and the
// zoom stay the same: every repaint asks for them all.
const std::vector<QRect>& numbersReach(const std::vector<SceneRenderer::AxisNumber>& numbers,
                                       double zoom)
{
    struct Kept
    {
        double zoom = 0.0;
        std::vector<QRect> boxes;
        std::vector<QRect> reach;
    };
    static Kept kept;
    const bool same = kept.zoom == zoom && kept.boxes.size() == numbers.size() &&
                      std::equal(numbers.cbegin(), numbers.cend(), kept.boxes.cbegin(),
                                 [](const SceneRenderer::AxisNumber& number, const QRect& box) {
                                     return number.box == box;
                                 });
    if (!same) {
        kept.zoom = zoom;
        kept.boxes.clear();
        kept.reach.clear();
        for (const SceneRenderer::AxisNumber& number : numbers) {
            const QRect shown = ZoomRule::rect(number.box, zoom);
            kept.boxes.push_back(number.box);
            kept.reach.push_back(shown.adjusted(0, 0, shown.width() / 2 + 2, 0));
        }
    }
    return kept.reach;
}

void paintNumbers(QPainter& painter, const SceneRenderer::Scene& scene, double zoom,
                  const QRegion& dirty)
{
    // Hinted at its own size a zoomed number may be a pixel or two wider
    // than its box: only a number whose box with that room is dirty is
    // measured, not every number on every tick.
    const std::vector<QRect>& reach = numbersReach(scene.numbers, zoom);
    const auto dirtyNumber = [&](const SceneRenderer::AxisNumber& number) {
        return dirty.intersects(reach[std::size_t(&number - scene.numbers.data())]);
    };
    if (std::none_of(reach.cbegin(), reach.cend(),
                     [&dirty](const QRect& room) { return dirty.intersects(room); }))
        return;
    const QFont font = ZoomRule::font(scene.numberFont, zoom);
    painter.setFont(font);
    painter.setPen(scene.ink);
    const QFontMetrics metrics(font, painter.device());
    for (const SceneRenderer::AxisNumber& number : scene.numbers) {
        if (!dirtyNumber(number))
            continue;
        QRect shown = ZoomRule::rect(number.box, zoom);
        shown.setWidth(std::max(shown.width(), metrics.horizontalAdvance(number.text)));
        if (!dirty.intersects(shown))
            continue;
        const auto draw = [&](QPainter& onto) {
            onto.setFont(font);
            onto.setPen(scene.ink);
            onto.drawText(shown, Qt::AlignLeft | Qt::AlignVCenter, number.text);
        };
        // The dropped ball falls past the numbers up the axis on every tick.
        if (scene.copyDrawings)
            Sprite::paint(painter, QRectF(shown).adjusted(-2, -2, 2, 2),
                          Sprite::key(Sprite::Kind::Label, number.text, font, scene.ink.rgba(),
                                      shown.width(), shown.height()),
                          draw);
        else
            draw(painter);
    }
}
} // namespace

namespace SceneRenderer {

std::vector<AxisNumber> axisNumbers(const SceneGeometry::Frame& frame, const QFont& font)
{
    const SceneGeometry::Extent& extent = SceneGeometry::kExtent;
    const QFontMetrics metrics(font);
    const QPoint origin = SceneGeometry::windowOrigin(frame);
    std::vector<AxisNumber> numbers;
    for (int i = 0; i < extent.heightNumbers(); ++i) {
        const int metres = i * extent.heightNumberStep;
        const QString text = NumberText::integer(metres);
        const QSize size = textSize(metrics, text);
        numbers.push_back({QRect(QPoint(origin.x() - kNumberGap - size.width(),
                                        controlPos(frame, 0.0, metres, size).y()),
                                 size),
                           text});
    }
    for (int n = 1; n <= extent.distanceNumbers; ++n) {
        const double metres = n * extent.tickDistance;
        const QString text = NumberText::general(metres);
        const QSize size = textSize(metrics, text);
        numbers.push_back(
            {QRect(QPoint(controlPos(frame, metres, 0.0, size).x(), origin.y() + kNumberGap), size),
             text});
    }
    return numbers;
}

QRect ballBox(const SceneGeometry::Frame& frame, QSize size, double s, double h)
{
    return {controlPos(frame, s, h, size), size};
}

QRect cannonBox(const QRect& ballAtRest, QSize size)
{
    return {QPoint(kCannonLeft, ballAtRest.y() - kMuzzleDrop), size};
}

QRect extent(const Scene& scene)
{
    QRect covered(scene.frame.paintPos, scene.pictureSize);
    if (scene.cannonDrawing)
        covered |= scene.cannon;
    for (const AxisNumber& number : scene.numbers)
        covered |= number.box;
    return covered;
}

void paintInto(QPainter& painter, const Scene& scene, const QRectF& target)
{
    const QRect covered = extent(scene);
    painter.save();
    painter.setClipRect(target);
    painter.translate(target.topLeft());
    painter.scale(target.width() / covered.width(), target.height() / covered.height());
    painter.translate(-covered.topLeft());
    paint(painter, scene, 1.0, QRegion(covered));
    painter.restore();
}

QRect shownPicture(const Scene& scene, double zoom)
{
    return ZoomRule::rect(QRect(scene.frame.paintPos, scene.pictureSize), zoom);
}

void paintStill(QPainter& painter, const Scene& scene, double zoom, const QRegion& dirty)
{
    const QRect shown = shownPicture(scene, zoom);
    if (!dirty.intersects(shown))
        return;
    if (scene.picture)
        paintPixels(painter, *scene.picture, shown, dirty);
    else if (scene.strokes)
        paintStrokes(painter, *scene.strokes, shown, zoom);
    paintLayers(painter, scene.layers, shown, zoom, dirty);
}

void paint(QPainter& painter, const Scene& scene, double zoom, const QRegion& dirty)
{
    paintPicture(painter, scene, zoom, dirty);
    paintBall(painter, scene, zoom, dirty);
    paintCannon(painter, scene, zoom, dirty);
    paintNumbers(painter, scene, zoom, dirty);
}

} // namespace SceneRenderer
