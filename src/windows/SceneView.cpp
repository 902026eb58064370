// SPDX-License-Identifier: GPL-3.0-or-later
#include "SceneView.h"

#include "lesson/Lesson.h"
#include "platform/EmbeddedFonts.h"
#include "platform/ZoomLayout.h"
#include "scene/FlatDrawing.h"
#include "scene/ScenePainter.h"
#include "scene/ZoomRule.h"

#include <QBackingStore>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
constexpr QSize kBallSize(15, 15);
constexpr int kNumberPixels = 19; // 14 points at 96 dots an inch
} // namespace

SceneView::SceneView(QWidget* window, const QRect& pictureArea)
    : QWidget(window), m_pictureArea(pictureArea),
      m_cannon(FlatDrawing::fromFile(QStringLiteral(":/images/cannon.svg")))
{
    setObjectName(QStringLiteral("scene"));
    // Clicks, the pointer's shape and screen readers belong to the parts
    // above, the picture's among them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(QRect(QPoint(0, 0), window->size()));
    lower();
    // Beneath the picture, which covers it with opaque pixels, the window's
    // background is not painted, on every tick under the moving drawings:
    // an opaque widget there that paints nothing tells Qt so. A pixel in
    // from each edge, which a fractional zoom may leave partly uncovered.
    m_underPicture = new QWidget(window);
    m_underPicture->setObjectName(QStringLiteral("underPicture"));
    m_underPicture->setAttribute(Qt::WA_OpaquePaintEvent);
    m_underPicture->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_underPicture->setGeometry(pictureArea.adjusted(1, 1, -2, -2));
    m_underPicture->lower();
    // Until the picture has its background, the window's shows.
    m_underPicture->hide();
    m_scene.layers = &m_layers;
    m_scene.movingLayers = &m_movingLayers;
    m_scene.pictureSize = pictureArea.size();
    m_scene.cannonDrawing = &m_cannon;
    m_scene.ball = QRect(QPoint(), kBallSize);
    m_scene.cannon = QRect(QPoint(), m_cannon.defaultSize());
}

double SceneView::zoom() const
{
    // Asked several times on every tick; the window's layout stays the same.
    if (!m_zoomLayout)
        m_zoomLayout = ZoomLayout::of(this);
    return m_zoomLayout ? m_zoomLayout->factor() : 1.0;
}

qreal SceneView::canvasRatio() const
{
    // Drawn at the screen's full density and the window's zoom; at a ratio
    // of 1 every logical pixel is one image pixel.
    return devicePixelRatioF() * zoom();
}

Canvas& SceneView::canvas()
{
    if (!m_canvas) {
        m_canvas =
            std::make_unique<Canvas>(m_pictureArea.size(), canvasRatio(), [this](const QRect& r) {
                const qreal density = devicePixelRatioF();
                const QPoint corner = ZoomRule::rect(m_pictureArea, zoom()).topLeft();
                updateShown(QRectF(r.topLeft() / density, r.size() / density)
                                .toAlignedRect()
                                .translated(corner));
            });
        m_scene.picture = m_canvas.get();
    }
    return *m_canvas;
}

void SceneView::clearPicture()
{
    m_underPicture->show();
    ScenePainter::drawBackground(canvas(), m_scene.frame, SceneGeometry::kExtent.tickDistance,
                                 palette().color(QPalette::Window));
}

void SceneView::setFrame(const SceneGeometry::Frame& frame)
{
    m_scene.frame = frame;
    // The numbers' face, as the window has it at 1×.
    QFont numbers(QString::fromLatin1(EmbeddedFonts::kFamily));
    numbers.setPixelSize(kNumberPixels);
    m_scene.numberFont = numbers.resolve(ZoomLayout::font(this));
    m_scene.numbers = SceneRenderer::axisNumbers(frame, m_scene.numberFont);
    update();
}

void SceneView::follow(const Lesson& lesson)
{
    connect(&lesson, &Lesson::fired, this, [this, &lesson](bool pictureCleared) {
        ScenePainter::startTrail(canvas(), m_scene.frame, lesson.launch().h0);
        // The colours start over: the picture is cleared. The stroke the
        // first tick then draws up the vertical axis lies outside the clip.
        if (pictureCleared)
            clearPicture();
    });
    connect(&lesson, &Lesson::ticked, this, [this, &lesson](const TickSample& sample) {
        moveBall(sample.s, sample.h);
        ScenePainter::extendTrail(canvas(), m_scene.frame, lesson.log().trailIndex(), sample.s,
                                  sample.h);
    });
    // On the exact landing point, centred on the ground line.
    connect(&lesson, &Lesson::landed, this,
            [this, &lesson] { moveBall(lesson.launch().landingDistance(), 0.0); });
    connect(&lesson, &Lesson::cleared, this, [this, &lesson] {
        clearPicture();
        placeCannon(lesson.launch().h0);
    });
}

void SceneView::addLayer(Layer layer)
{
    m_layers.push_back(std::move(layer));
    updatePicture();
}

void SceneView::addMovingLayer(Layer layer, std::function<bool()> shown)
{
    m_movingLayers.push_back(std::move(layer));
    m_movingShown.push_back(std::move(shown));
    updatePicture();
}

void SceneView::updatePicture()
{
    updateBase(m_pictureArea);
}

void SceneView::updatePicture(const QRegion& changed)
{
    for (const QRect& part : changed)
        updateBase(part.translated(m_pictureArea.topLeft()).intersected(m_pictureArea));
}

void SceneView::updateMoving(const QRegion& changed)
{
    for (const QRect& part : changed) {
        const QRect shown =
            shownBase(part.translated(m_pictureArea.topLeft()).intersected(m_pictureArea));
        repaintShown(shown);
    }
}

QRect SceneView::shownBase(const QRect& base) const
{
    if (base.isEmpty())
        return {};
    // A pixel more around the zoomed area: what an edge rounds to may lie
    // just beside it.
    const QRect shown = ZoomRule::rect(base, zoom());
    return zoom() == 1.0 ? shown : shown.adjusted(-1, -1, 1, 1);
}

void SceneView::updateBase(const QRect& base)
{
    updateShown(shownBase(base));
}

void SceneView::updateShown(const QRect& shown)
{
    if (shown.isEmpty())
        return;
    if (!m_still.isNull())
        m_stillChanged.add(shown);
    repaintShown(shown);
}

void SceneView::repaintShown(const QRect& shown)
{
    // A patch that already holds it was asked for already.
    const QRect patch = m_repaint.add(shown);
    if (!patch.isEmpty())
        update(patch);
}

bool SceneView::movingShown() const
{
    return std::any_of(m_movingShown.cbegin(), m_movingShown.cend(),
                       [](const std::function<bool()>& shown) { return shown(); });
}

void SceneView::refreshStill()
{
    const QRect shown = SceneRenderer::shownPicture(m_scene, zoom());
    const qreal density = devicePixelRatioF();
    const QSize size = (QSizeF(shown.size()) * density).toSize();
    if (m_still.size() != size || m_still.devicePixelRatio() != density) {
        m_still = QImage(size, QImage::Format_ARGB32_Premultiplied);
        m_still.setDevicePixelRatio(density);
        m_stillChanged.clear();
        m_stillChanged.add(shown);
    }
    if (m_stillChanged.patches().empty())
        return;
    QPainter painter(&m_still);
    painter.translate(-shown.topLeft());
    // Patch by patch, each clipped to its one rectangle.
    for (const QRect& patch : m_stillChanged.patches()) {
        painter.save();
        painter.setClipRect(patch);
        SceneRenderer::paintStill(painter, m_scene, zoom(), patch);
        painter.restore();
    }
    m_stillChanged.clear();
}

void SceneView::findOpaqueStill()
{
    m_scene.opaqueStill = nullptr;
    m_scene.opaqueArea = QRect();
    if (!m_canvas)
        return;
    // The picture's pixels reach all of the still image but an edge that
    // rounding may leave out, which is blended as before.
    const qreal ratio = m_canvas->ratio();
    const QSize covered(
        std::min(m_still.width(), int(std::lround(m_canvas->size().width() * ratio))),
        std::min(m_still.height(), int(std::lround(m_canvas->size().height() * ratio))));
    const QRect shown = SceneRenderer::shownPicture(m_scene, zoom());
    const qreal density = m_still.devicePixelRatio();
    if (covered == m_still.size()) {
        m_scene.opaqueArea = shown;
    } else if (density == std::floor(density)) {
        // Whole window pixels only, each of them whole device pixels.
        const int step = int(density);
        m_scene.opaqueArea =
            QRect(shown.topLeft(), QSize(covered.width() / step, covered.height() / step));
    } else {
        return;
    }
    if (m_stillOpaque.constBits() != m_still.constBits() ||
        m_stillOpaque.size() != m_still.size() || m_stillOpaque.devicePixelRatio() != density) {
        m_stillOpaque = QImage(m_still.constBits(), m_still.width(), m_still.height(),
                               m_still.bytesPerLine(), QImage::Format_RGB32);
        m_stillOpaque.setDevicePixelRatio(density);
    }
    m_scene.opaqueStill = &m_stillOpaque;
}

void SceneView::moveBall(double s, double h)
{
    const QRect before = m_scene.ball;
    m_scene.ball = SceneRenderer::ballBox(m_scene.frame, m_scene.ball.size(), s, h);
    if (m_scene.ball == before)
        return;
    // The ball and the cannon are drawn over the still picture, never into it.
    repaintShown(shownBase(before));
    repaintShown(shownBase(m_scene.ball));
}

void SceneView::placeCannon(double h)
{
    moveBall(0.0, h);
    const QRect before = m_scene.cannon;
    m_scene.cannon = SceneRenderer::cannonBox(m_scene.ball, m_scene.cannon.size());
    if (m_scene.cannon == before)
        return;
    repaintShown(shownBase(before));
    repaintShown(shownBase(m_scene.cannon));
}

SceneRenderer::Scene SceneView::printedScene()
{
    SceneRenderer::Scene scene = m_scene;
    scene.picture = nullptr;
    scene.strokes = &canvas();
    // Every part drawn as it is, none copied from an image.
    scene.still = nullptr;
    scene.opaqueStill = nullptr;
    scene.ink = palette().color(QPalette::WindowText);
    return scene;
}

bool SceneView::event(QEvent* event)
{
    // On a screen of another density the picture is drawn again at the new
    // one, as it is on a zoom.
    if (event->type() == QEvent::ScreenChangeInternal && m_canvas)
        m_canvas->setRatio(canvasRatio());
    return QWidget::event(event);
}

void SceneView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_canvas)
        m_canvas->setRatio(canvasRatio());
}

void SceneView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The palette as it is now: a light or a dark desktop may change it.
    m_scene.ink = palette().color(QPalette::WindowText);
    m_scene.still = nullptr;
    m_scene.opaqueStill = nullptr;
    m_scene.copyDrawings = movingShown();
    // Onto another device (a grab, a print) everything is drawn afresh.
    QPoint offset;
    QBackingStore* store = backingStore();
    if (!store || redirected(&offset) != store->paintDevice()) {
        SceneRenderer::paint(painter, m_scene, zoom(), event->region());
        return;
    }
    if (movingShown()) {
        // A repaint of the whole window comes from a change the layers did
        // not report (a new frame, a resize, an expose): all is drawn anew.
        if (event->region().boundingRect().contains(rect()) && !m_still.isNull())
            m_stillChanged.add(rect());
        if (m_canvas)
            m_canvas->keepImage(true);
        refreshStill();
        m_scene.still = &m_still;
        findOpaqueStill();
    } else if (!m_still.isNull()) {
        m_stillOpaque = QImage();
        m_still = QImage();
        m_stillChanged.clear();
        if (m_canvas)
            m_canvas->keepImage(false);
    }
    paintPatches(painter, event->region());
}

void SceneView::paintPatches(QPainter& painter, const QRegion& dirty)
{
    // Each patch under a clip of its one rectangle, which the raster engine
    // applies to a drawing at once; the rest of the region, if an expose or
    // a resize asked for more, under its own.
    QRegion rest = dirty;
    for (const QRect& patch : m_repaint.patches()) {
        const QRegion piece = dirty.intersected(patch);
        if (piece.isEmpty())
            continue;
        rest -= piece;
        painter.save();
        painter.setClipRegion(piece);
        SceneRenderer::paint(painter, m_scene, zoom(), piece);
        painter.restore();
    }
    m_repaint.clear();
    if (rest.isEmpty())
        return;
    painter.save();
    if (rest != dirty)
        painter.setClipRegion(rest);
    SceneRenderer::paint(painter, m_scene, zoom(), rest);
    painter.restore();
}
