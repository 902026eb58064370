// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scene/Canvas.h"

#include <QColor>
#include <QRect>
#include <QSize>

// A picture of one colour at the zoom's ratio, for a scene drawn with no
// window.
inline Canvas plainPicture(QSize size, double zoom, QColor colour)
{
    Canvas picture(size, zoom, [](const QRect&) {});
    picture.setBrushColor(colour);
    picture.fillRect(QRect(QPoint(0, 0), size));
    return picture;
}
