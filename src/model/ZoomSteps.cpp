// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ZoomSteps.h"

#include <algorithm>
#include <cmath>

namespace ZoomSteps {

namespace {
// A factor a hair off a quarter (1,8 − 0,05 computed in binary) is on it.
constexpr double kSlack = 1e-9;
} // namespace

double fitFactor(QSize window, QSize area)
{
    if (window.isEmpty() || area.isEmpty())
        return 1.0;
    const double across = double(area.width()) / window.width();
    const double down = double(area.height()) / window.height();
    return std::max(1.0, std::min(across, down));
}

double zoomIn(double factor, double largest)
{
    const double next = (std::floor(factor / kStep + kSlack) + 1) * kStep;
    return bounded(next, largest);
}

double zoomOut(double factor)
{
    const double next = (std::ceil(factor / kStep - kSlack) - 1) * kStep;
    return std::max(1.0, next);
}

double bounded(double factor, double largest)
{
    return std::clamp(factor, 1.0, std::max(1.0, largest));
}

} // namespace ZoomSteps
