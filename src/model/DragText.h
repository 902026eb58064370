// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/DragFlight.h"
#include "model/FlightModel.h"

#include <QString>

// What the class reads of a twin with air resistance, beside the shot
// without it: its range on the ground line and its line in the worked
// solution, with the difference from the textbook's range.
namespace DragText {

// "s odporem: 212,9 m (-4 %)"; "s odporem: Nikdy nedopadne" without gravity.
QString rangeLabel(const FlightModel& launch, const DragFlight& air);

// The worked solution's line: no formula, the range found step by step and
// how much shorter it is; "?" for the numbers while the class guesses.
QString solutionLine(const FlightModel& launch, const DragFlight& air, bool hidden = false);

} // namespace DragText
