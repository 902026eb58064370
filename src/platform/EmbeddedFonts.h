// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// Registers the text face the program carries, so that text looks the same
// on every machine, whatever fonts are installed.
namespace EmbeddedFonts {

void install();

// The carried face's own family name. Text names it rather than "Arial":
// a family the font database lacks makes Qt sort every installed font for a
// fallback, a few milliseconds at start for each face.
inline constexpr char kFamily[] = "Liberation Sans";

// The bytes of a font file in the resources, such as
// ":/fonts/LiberationSans-Regular.ttf": the executable's own, not a copy.
QByteArray bytes(const char* file);

} // namespace EmbeddedFonts
