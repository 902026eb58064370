// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QSize>

namespace WindowPlacement {

// Where a window of the given size goes on an area: centred, except that on
// an area smaller than the window its top-left corner stays on the area,
// where the title and the controls begin.
QPoint centred(QSize window, QSize area);

} // namespace WindowPlacement
