// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Registers the text face the program carries and lets it stand in for the
// family names the window layouts ask for, so that text looks the same on
// every machine, whatever fonts are installed.
namespace EmbeddedFonts {

void install();

} // namespace EmbeddedFonts
