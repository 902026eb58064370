// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/EmbeddedImage.h"

#include <QFileInfo>
#include <QImageReader>

namespace EmbeddedImage {

QImage read(const QString& path)
{
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    // A file that is missing or cannot be read in that format gives a null image.
    return reader.read();
}

} // namespace EmbeddedImage
