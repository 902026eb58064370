// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/ScenePainter.h"

#include "scene/Canvas.h"

#include <array>

using SceneGeometry::imageX;
using SceneGeometry::imageY;

namespace {
// Draws the scene on a canvas: the background with grid and axes, then trails that grow piece by
// piece. The frame turns metres into the canvas's logical pixels. A trail relies on the canvas's
// current position, so startTrail comes before the first extendTrail, and nothing else may move
// the position between two pieces.
const QColor kGridColor(0x80, 0x80, 0x80);
constexpr int kGridPen = 1;
constexpr int kAxisPen = 3;
constexpr int kVerticalLines = 15; // those past the picture's edge leave no mark
constexpr int kTrailPen = 4;
// Trails stay 2 px clear of both axes and below the top grid line.
constexpr int kClipGap = 2;
} // namespace

namespace ScenePainter {

QColor trailColour(int index)
{
    static const std::array<QColor, 5> colours{QColor(0xFF, 0x99, 0x00), QColor(0xCC, 0x33, 0x00),
                                               QColor(0x00, 0x33, 0xCC), QColor(0x00, 0x8F, 0x00),
                                               QColor(0xCC, 0x00, 0x99)};
    // The colours repeat: index 5 gives the first one again and 7 the third.
    return colours[std::size_t(index) % colours.size()];
}

void drawBackground(Canvas& canvas, const SceneGeometry::Frame& frame, double tickDistance,
                    QColor background)
{
    const int width = canvas.size().width();
    const int height = canvas.size().height();
    const int originX = frame.origin.x();
    const int originY = frame.origin.y();

    canvas.setBrushColor(background);
    // Covers the whole picture first, so nothing drawn earlier shows through.
    canvas.fillRect(QRect(0, 0, width, height));
    canvas.setPenWidth(kGridPen);
    canvas.setPenColor(kGridColor);
    // Starts at 1, as height 0 is the horizontal axis drawn below.
    for (int k = 1; k <= SceneGeometry::kExtent.heightMetres; ++k) {
        const int y = imageY(frame, k);
        canvas.moveTo({width, y});
        canvas.lineTo({originX, y});
    }
    for (int k = 0; k < kVerticalLines; ++k) {
        const int x = imageX(frame, k * tickDistance);
        canvas.moveTo({x, originY});
        canvas.lineTo({x, 0});
    }

    // The axes come after the grid, so that they lie on top where the lines cross.
    canvas.setPenWidth(kAxisPen);
    canvas.setPenColor(Qt::black);
    canvas.moveTo({originX, originY});
    canvas.lineTo({originX, 0});
    canvas.moveTo({width, originY});
    canvas.lineTo({originX, originY});
}

void startTrail(Canvas& canvas, const SceneGeometry::Frame& frame, double h0)
{
    canvas.moveTo({frame.origin.x(), imageY(frame, h0)});
}

void extendTrail(Canvas& canvas, const SceneGeometry::Frame& frame, int colourIndex, double s,
                 double h)
{
    const int originX = frame.origin.x();
    const int originY = frame.origin.y();
    // The bottom edge lies outside the clip: with the origin at y = 400 the lowest row a trail can
    // touch is 398.
    canvas.selectClipRect(originX + kClipGap,
                          originY -
                              SceneGeometry::toPixel(SceneGeometry::verticalPixels(
                                  SceneGeometry::kExtent.heightMetres)) -
                              kClipGap,
                          canvas.size().width(), originY - 1);
    canvas.setPenColor(trailColour(colourIndex));
    canvas.setPenWidth(kTrailPen);
    canvas.lineTo({imageX(frame, s), imageY(frame, h)});
    // The clip is only for the trail; left in place it would also cut the next background.
    canvas.removeClip();
}

} // namespace ScenePainter
