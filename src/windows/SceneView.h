// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/SceneGeometry.h"
#include "scene/Canvas.h"
#include "scene/FlatDrawing.h"
#include "scene/RepaintPatches.h"
#include "scene/SceneRenderer.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class Lesson;
class ZoomLayout;

// The scene on the window: one widget beneath every control, as large as
// the window, that has the scene renderer paint what has changed. It keeps
// the retained picture (the grid, the axes and the trails as lines, drawn
// where a repaint needs them at the zoom and the screen's density), the ball, the
// cannon and the axes' numbers. Views add layers over the picture and say
// which of its parts they have changed, in the picture's base pixels.
class SceneView : public QWidget
{
    Q_OBJECT

public:
    // The picture covers pictureArea of the window, in base pixels.
    SceneView(QWidget* window, const QRect& pictureArea);

    // Where metres land; the axes' numbers follow it.
    void setFrame(const SceneGeometry::Frame& frame);
    // The trails and the ball follow the lesson's shots from here on.
    void follow(const Lesson& lesson);

    // The grid and the axes on the window's background, every trail gone.
    void clearPicture();
    // The retained picture, made on first use.
    Canvas& canvas();
    // The whole picture as an image, drawn anew at each call.
    QImage canvasImage() const { return m_canvas ? m_canvas->image() : QImage(); }
    QRect pictureArea() const { return m_pictureArea; }

    using Layer = SceneRenderer::Layer;
    // Layers paint in the order they were added.
    void addLayer(Layer layer);
    // A layer whose drawing moves on every tick, over all the others. While
    // one is shown, the picture and the still layers are kept drawn in an
    // image of their own, and a tick repaints from it only what moved.
    void addMovingLayer(Layer layer, std::function<bool()> shown);
    // What a still layer or the picture changed, in base pixels.
    void updatePicture();
    void updatePicture(const QRegion& changed);
    // What only a moving layer changed.
    void updateMoving(const QRegion& changed);

    // The ball centred on (s, h); at rest the cannon's muzzle goes with it.
    void moveBall(double s, double h);
    void placeCannon(double h);
    // Base pixels of the window.
    QRect ballBox() const { return m_scene.ball; }
    QRect cannonBox() const { return m_scene.cannon; }
    const std::vector<SceneRenderer::AxisNumber>& numbers() const { return m_scene.numbers; }
    // The scene as it is now, with every view that is on, its picture as
    // strokes rather than the window's pixels: for paper and PDF.
    SceneRenderer::Scene printedScene();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    qreal canvasRatio() const;
    double zoom() const;
    void updateBase(const QRect& base);
    QRect shownBase(const QRect& base) const;
    void updateShown(const QRect& shown);
    // Asks for a repaint of shown pixels, merged with what lies near them.
    void repaintShown(const QRect& shown);
    bool movingShown() const;
    void paintPatches(QPainter& painter, const QRegion& dirty);
    void refreshStill();
    // Where the still image may be copied as opaque.
    void findOpaqueStill();

    QRect m_pictureArea;
    mutable QPointer<ZoomLayout> m_zoomLayout;
    std::unique_ptr<Canvas> m_canvas;
    FlatDrawing m_cannon;
    std::vector<Layer> m_layers;
    std::vector<Layer> m_movingLayers;
    std::vector<std::function<bool()>> m_movingShown;
    // The picture with the still layers drawn over it, at the window's
    // density; made while a moving layer is shown.
    QImage m_still;
    // The same pixels read as opaque: every one of them is, and an opaque
    // image is copied into the window line by line, not blended.
    QImage m_stillOpaque;
    // Shown pixels of the window whose still drawing changed since, each
    // patch drawn again in the still image under a clip of its own.
    RepaintPatches m_stillChanged;
    // What the next paint event repaints.
    RepaintPatches m_repaint;
    SceneRenderer::Scene m_scene;
    // Opaque beneath the picture, shown once the picture has a background.
    QWidget* m_underPicture = nullptr;
};
