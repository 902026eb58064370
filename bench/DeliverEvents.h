// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

// Delivers what a tick or a click asked for (the repaint above all) at once,
// as the event loop would between two ticks.
inline void deliverEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}
