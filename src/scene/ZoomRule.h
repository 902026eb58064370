// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QRect>

// How a window laid out for one size is shown k times as large: the one rule
// for the widgets that lay themselves out and the picture drawn by hand, so
// that both land on the same pixels.
namespace ZoomRule {

// Edges, not sizes, are rounded: neighbours that touch at 1× still touch,
// and no gap or overlap of a pixel opens between them.
QRect rect(const QRect& base, double factor);
// A font at k times its size, in whichever unit it was given.
QFont font(QFont font, double factor);

} // namespace ZoomRule
