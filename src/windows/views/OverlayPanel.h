// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/SceneGeometry.h"

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

// What the teaching views draw over the scene alike: the scene's face, the
// translucent panel a legend or a worked solution stands on, and the room
// such a panel may take.
namespace OverlayPanel {

inline constexpr int kLegendPixels = 13;
inline constexpr int kPaddingX = 8;

// The scene's face at a pixel size.
QFont face(int pixels);

// Whether anything drawn inside the rectangle would reach the screen: a tick
// repaints a few small areas, and what lies elsewhere need not be drawn.
bool touchesClip(const QPainter& painter, const QRect& rect);

// Right of the vertical axis and the dropped ball on it, above the marks'
// ticks on the ground line: the axes' numbers stay uncovered.
QRect room(const SceneGeometry::Frame& frame, QSize ballSize, int pictureWidth);

// A one-line legend's panel: its size, and the panel drawn with the text.
QSize legendSize(const QString& text);
void paintPanel(QPainter& painter, const QRect& box);
void paintLegend(QPainter& painter, const QRect& box, const QString& text);

} // namespace OverlayPanel
