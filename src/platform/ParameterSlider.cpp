// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ParameterSlider.h"

#include "model/LaunchParameters.h"

#include <QSignalBlocker>
#include <QSlider>

namespace ParameterSlider {

void setUp(QSlider* slider, const LaunchParameters::Parameter& parameter)
{
    const QSignalBlocker quiet(slider);
    // The range first: a starting position outside the old range would be cut.
    slider->setRange(parameter.minimum, parameter.maximum);
    slider->setSingleStep(parameter.singleStep);
    slider->setPageStep(parameter.pageStep);
    slider->setTickInterval(parameter.tickInterval);
    slider->setValue(parameter.start);
}

} // namespace ParameterSlider
