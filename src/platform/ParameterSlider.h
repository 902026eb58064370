// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QSlider;
namespace LaunchParameters {
struct Parameter;
}

// A slider takes its range, steps, tick marks and starting position from the
// launch's parameter table, so the form only places it.
namespace ParameterSlider {

// Before the window shows; the slider's handlers are not told, since the
// window reads the starting values itself once it is whole.
void setUp(QSlider* slider, const LaunchParameters::Parameter& parameter);

} // namespace ParameterSlider
