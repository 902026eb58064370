// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ShotLog.h"

#include <QString>

// The graph of shots in words, for screen readers: its two axes and the
// trails on it, each with its launch values and range.
namespace GraphText {

// The Czech name of a trail colour, of the five ScenePainter draws with.
QString colourName(int colourIndex);

// "Vodorovná osa s: vzdálenost od 0 do 500 m. …" The axes reach
// distanceMax and heightMax metres; only shots whose trail is on screen are
// told, and their twins with air resistance when those are drawn (withAir).
QString describe(double distanceMax, double heightMax, const QList<LoggedShot>& shots,
                 bool withAir = false);

} // namespace GraphText
