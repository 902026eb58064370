// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

// A short text over the scene (a guess's flag, its result, a landing beyond
// the picture) on a rounded, translucent box, so that it reads over the
// grid and the trails alike.
namespace SceneLabel {

// The scene's own background, translucent.
inline const QColor kBackground(0xF7, 0xF7, 0xEF, 215);

// The scene's face at a pixel size.
QFont font(const QFont& face, int pixels, bool bold);
// Draws the text centred on its box with the painter's font.
void draw(QPainter& painter, const QRect& box, const QString& text, QColor background,
          QColor foreground);

} // namespace SceneLabel
