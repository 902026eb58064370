// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/SceneGeometry.h"
#include "scene/Canvas.h"
#include "scene/SceneRenderer.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class Lesson;
class QSvgRenderer;

// The scene on the window: one widget beneath every control, as large as
// the window, that has the scene renderer paint what has changed. It keeps
// the retained picture (the grid, the axes and the trails, redrawn at full
// resolution on a zoom or a screen of another density), the ball, the
// cannon and the axes' numbers. Views add layers over the picture and say
// which of its parts they have changed, in the picture's base pixels.
class SceneView : public QWidget
{
    Q_OBJECT

public:
    // The picture covers pictureArea of the window, in base pixels.
    SceneView(QWidget* window, const QRect& pictureArea);
    ~SceneView() override;

    // Where metres land; the axes' numbers follow it.
    void setFrame(const SceneGeometry::Frame& frame);
    // The trails and the ball follow the lesson's shots from here on.
    void follow(const Lesson& lesson);

    // The grid and the axes on the window's background, every trail gone.
    void clearPicture();
    // The retained picture, made on first use.
    Canvas& canvas();
    const QImage& canvasImage() const { return m_image; }
    QRect pictureArea() const { return m_pictureArea; }

    using Layer = SceneRenderer::Layer;
    // Layers paint in the order they were added.
    void addLayer(Layer layer);
    void updatePicture();
    void updatePicture(const QRegion& changed);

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

    QRect m_pictureArea;
    QImage m_image;
    std::unique_ptr<Canvas> m_canvas;
    std::unique_ptr<QSvgRenderer> m_cannon;
    std::vector<Layer> m_layers;
    SceneRenderer::Scene m_scene;
};
