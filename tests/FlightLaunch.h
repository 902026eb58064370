// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/FlightModel.h"

// A launch from its three values, the rest as the model sets them.
inline FlightModel launch(double h0, double v0, double g)
{
    FlightModel flight;
    flight.h0 = h0;
    flight.v0 = v0;
    flight.g = g;
    return flight;
}
