// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

// How large the simulation window may be shown: 1× is its designed size, the
// largest factor is the one at which the whole window just fits the area it
// is shown on, and the keys step between them by a quarter.
namespace ZoomSteps {

inline constexpr double kStep = 0.25;

// The largest factor at which window × factor fits the area, never below 1:
// an area smaller than the window shows it at its designed size.
double fitFactor(QSize window, QSize area);

// The next quarter up from factor, or the largest factor when that is nearer.
double zoomIn(double factor, double largest);
// The next quarter down from factor, never below 1.
double zoomOut(double factor);
// Factor held within 1 … largest.
double bounded(double factor, double largest);

} // namespace ZoomSteps
