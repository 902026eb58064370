// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Font sizes in the window layouts are pixel heights, fixed whatever the
// screen's density: a layout stores them in the dynamic property
// "fontPixelSize" of a widget, since Designer keeps only point sizes. This
// applies them to a widget and all its children.
namespace PixelFonts {

inline constexpr char kProperty[] = "fontPixelSize";

void apply(QWidget* root);

} // namespace PixelFonts
