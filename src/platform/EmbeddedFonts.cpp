// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/EmbeddedFonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QResource>
#include <QString>
#include <QStringList>

namespace EmbeddedFonts {

QByteArray bytes(const char* file)
{
    const QResource resource(QString::fromLatin1(file));
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return resource.uncompressedData();
    return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                   qsizetype(resource.size()));
}

void install()
{
    QString family;
    for (const auto* file :
         {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf"}) {
        // Given by name, a font in the resources is read into memory and kept
        // there; its bytes in the executable serve as well.
        const int id = QFontDatabase::addApplicationFontFromData(bytes(file));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty())
            family = families.first();
    }
    if (family.isEmpty())
        return;
    // Liberation Sans has the metrics of both classic faces, for any text
    // that still names one of them.
    for (const auto* name : {"Arial", "MS Sans Serif"})
        QFont::insertSubstitution(QString::fromLatin1(name), family);
}

} // namespace EmbeddedFonts
