// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

// A picture of the program's own, read as the format its name ends in. Given
// a name alone, or even a format, Qt first asks every image plugin on the
// machine whether it reads the file, and so loads each of them at start-up;
// our pictures are PNG and BMP, which Qt reads itself.
namespace EmbeddedImage {

QImage read(const QString& path);

} // namespace EmbeddedImage
