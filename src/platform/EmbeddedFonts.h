// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// Registers the text face the program carries and lets it stand in for the
// family names the window layouts ask for, so that text looks the same on
// every machine, whatever fonts are installed.
namespace EmbeddedFonts {

void install();

// The bytes of a font file in the resources, such as
// ":/fonts/LiberationSans-Regular.ttf": the executable's own, not a copy.
QByteArray bytes(const char* file);

} // namespace EmbeddedFonts
