// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/VelocityArrows.h"

#include <QColor>
#include <QFont>
#include <QRect>

class QPainter;

// Draws the velocity arrows the model places: v in the trail's colour,
// darker; vₓ and v_y thinner, with dashed lines that close the
// parallelogram; g in grey. Each tip lies exactly where the model puts it.
namespace VelocityPainter {

inline const QColor kGravity(0x80, 0x80, 0x80);
// g points the way v_y does: it stands this far left of the ball's centre,
// so that neither hides the other.
inline constexpr qreal kGravityBeside = 12.0;

// The v arrow's colour for a trail's colour.
QColor velocityColour(const QColor& trail);

// The ball's arrows with their labels, in the font given.
void paintBallArrows(QPainter& painter, const VelocityArrows::Arrows& arrows, const QColor& trail,
                     const QFont& font);
// The small vₓ and v_y arrows on a time mark, without labels.
void paintMarkArrows(QPainter& painter, const VelocityArrows::Arrows& arrows, const QColor& trail);

// What either draws reaches no further than this, labels included.
QRect ballArrowsArea(const VelocityArrows::Arrows& arrows, const QFont& font);
QRect markArrowsArea(const VelocityArrows::Arrows& arrows);

} // namespace VelocityPainter
