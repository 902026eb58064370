// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>

class QColor;
class QWidget;

// A window that paints its own light background must bring every other
// colour with it too: a dark desktop theme would otherwise put its light
// texts and dark buttons on that background. These are Qt's own light
// colours, so on a light desktop nothing changes.
namespace LightPalette {

// Every role of every colour group, around the given background.
QPalette make(const QColor& background);

// Gives the window, and through it all its children, the whole light
// palette around the background it already has.
void apply(QWidget* window);

} // namespace LightPalette
