// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/EmbeddedFonts.h"

#include "platform/EmbeddedFontHeads.h"
#include "platform/InstalledFont.h"

#include <QFont>
#include <QFontDatabase>
#include <QResource>
#include <QString>
#include <QStringList>

#include <system_error>

namespace EmbeddedFonts {

QByteArray bytes(const char* file)
{
    const QResource resource(QString::fromLatin1(file));
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return resource.uncompressedData();
    return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                   qsizetype(resource.size()));
}

namespace {

struct CarriedFace
{
    const char* file;
    const char* style;
    InstalledFont::Face face;
};

std::vector<const char*> missingFaces()
{
    using namespace EmbeddedFontHeads;
    const CarriedFace faces[] = {
        {":/fonts/LiberationSans-Regular.ttf",
         "Regular",
         {QByteArrayView(kRegularHead, sizeof kRegularHead), kRegularSize}},
        {":/fonts/LiberationSans-Bold.ttf",
         "Bold",
         {QByteArrayView(kBoldHead, sizeof kBoldHead), kBoldSize}}};
    const QString family = QString::fromLatin1(kFamily);
    std::vector<const char*> missing;
    for (const auto& carried : faces) {
        // Registering a face makes the font database read all of it; the
        // same face installed on the system is read only as far as text
        // needs it, and looks the same. Its head is known from the build,
        // so the carried copy's pages are not even looked at.
        if (!InstalledFont::holds(family, QString::fromLatin1(carried.style), carried.face))
            missing.push_back(carried.file);
    }
    return missing;
}

} // namespace

Missing findMissing()
{
    try {
        return std::async(std::launch::async, missingFaces);
    } catch (const std::system_error&) {
        // No thread to spare: looked for when installed.
        return std::async(std::launch::deferred, missingFaces);
    }
}

void install(Missing missing)
{
    for (const char* file : missing.get())
        QFontDatabase::addApplicationFontFromData(bytes(file));
    // Liberation Sans has the metrics of both classic faces, for any text
    // that still names one of them.
    const QString family = QString::fromLatin1(kFamily);
    for (const auto* name : {"Arial", "MS Sans Serif"})
        QFont::insertSubstitution(QString::fromLatin1(name), family);
}

} // namespace EmbeddedFonts
