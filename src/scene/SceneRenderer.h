// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/SceneGeometry.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <functional>
#include <vector>

class Canvas;
class QImage;
class QPainter;
class QRegion;
class FlatDrawing;

// The whole scene in one pass, onto any paint device: the retained picture
// of the grid, the axes and the trails; the view layers over it; the ball;
// the cannon, whose muzzle covers the ball at rest; and the axes' numbers
// over everything. Places are given in the window's base pixels and shown at
// the window's zoom by the same rule as its widgets.
namespace SceneRenderer {

// A number beside an axis, and where its text box stands.
struct AxisNumber
{
    QRect box;
    QString text;
};

// Something drawn over the picture, in the picture's base pixels, clipped
// to the picture.
using Layer = std::function<void(QPainter&)>;

struct Scene
{
    SceneGeometry::Frame frame;
    // Grid, axes and trails at frame.paintPos, drawn pixel for pixel at its
    // ratio: the window's zoom times the screen's density.
    const Canvas* picture = nullptr;
    // Without the image, the same picture drawn again as lines and areas,
    // for paper and PDF.
    const Canvas* strokes = nullptr;
    QSize pictureSize;
    const std::vector<Layer>* layers = nullptr;
    // What moves on every tick, drawn over the layers and under the ball.
    const std::vector<Layer>* movingLayers = nullptr;
    // The picture with its layers already drawn, at the window's density,
    // its top left at the picture's; when set, it stands for both.
    const QImage* still = nullptr;
    // The same pixels read as opaque, and where in the window every one of
    // them is: an opaque image is copied line by line, not blended.
    const QImage* opaqueStill = nullptr;
    QRect opaqueArea;
    QRect ball;
    QColor ballColour = Qt::black;
    // While a view moves over the picture, the ball and the axes' numbers
    // are copied from drawings of them, as the views' own balls and labels
    // are; drawn anew otherwise.
    bool copyDrawings = false;
    QRect cannon;
    const FlatDrawing* cannonDrawing = nullptr;
    std::vector<AxisNumber> numbers;
    QFont numberFont;
    QColor ink = Qt::black;
};

// The numbers every 2 m up the vertical axis, right-aligned beside it, and
// every 50 m along the ground line, centred under their ticks.
std::vector<AxisNumber> axisNumbers(const SceneGeometry::Frame& frame, const QFont& font);
// The ball of this size centred on (s, h).
QRect ballBox(const SceneGeometry::Frame& frame, QSize size, double s, double h);
// The cannon stands at a fixed distance from the axis; its muzzle follows the
// ball at rest up and down.
QRect cannonBox(const QRect& ballAtRest, QSize size);

// The part of the scene inside dirty (shown pixels) at the given zoom.
void paint(QPainter& painter, const Scene& scene, double zoom, const QRegion& dirty);
// Only the picture and the layers that stay still, as the still image holds
// them; the painter's origin is the window's.
void paintStill(QPainter& painter, const Scene& scene, double zoom, const QRegion& dirty);
// Where the picture stands in the window at this zoom, in shown pixels.
QRect shownPicture(const Scene& scene, double zoom);

// What the scene covers of the window, in base pixels: the picture, the
// cannon beside it and the axes' numbers.
QRect extent(const Scene& scene);
// The whole scene with extent(scene) filling target, on a page or an image
// of any resolution.
void paintInto(QPainter& painter, const Scene& scene, const QRectF& target);

} // namespace SceneRenderer
