// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <future>
#include <vector>

// Registers the text face the program carries, so that text looks the same
// on every machine, whatever fonts are installed.
namespace EmbeddedFonts {

// The carried faces that the system lacks, by their resource names.
using Missing = std::future<std::vector<const char*>>;

// Starts looking for the carried faces among the system's fonts, on a
// thread of its own: reading the font configuration takes about as long as
// connecting to the display, and a start does both at once. Needs no
// application object.
Missing findMissing();

// Registers the faces found missing, waiting for the search if need be.
// Needs the application object.
void install(Missing missing);

// The carried face's own family name. Text names it rather than "Arial":
// a family the font database lacks makes Qt sort every installed font for a
// fallback, a few milliseconds at start for each face.
inline constexpr char kFamily[] = "Liberation Sans";

// The bytes of a font file in the resources, such as
// ":/fonts/LiberationSans-Regular.ttf": the executable's own, not a copy.
QByteArray bytes(const char* file);

} // namespace EmbeddedFonts
