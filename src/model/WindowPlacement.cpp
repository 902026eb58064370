// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/WindowPlacement.h"

#include <QRect>

#include <algorithm>

namespace WindowPlacement {

QPoint centred(QSize window, QSize area)
{
    // QRect's centre, as the window was always placed: an odd margin puts
    // the extra pixel left and above.
    QRect placed(QPoint(0, 0), window);
    placed.moveCenter(QRect(QPoint(0, 0), area).center());
    return {std::max(placed.left(), 0), std::max(placed.top(), 0)};
}

} // namespace WindowPlacement
