// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/InstalledFont.h"

#include <QFile>
#include <QFileInfo>

#include <fontconfig/fontconfig.h>

#include <memory>

namespace InstalledFont {

qsizetype directoryLength(QByteArrayView font)
{
    // The offset table: a version of 4 bytes, then the number of tables,
    // big-endian; each table's entry is 16 bytes.
    constexpr qsizetype kOffsetTable = 12;
    constexpr qsizetype kEntry = 16;
    if (font.size() < kOffsetTable)
        return 0;
    // Through unsigned char, since a plain char may be signed and a byte from 0x80 up would turn
    // negative.
    const auto byte = [&](qsizetype i) { return qsizetype(static_cast<unsigned char>(font[i])); };
    const qsizetype tables = (byte(4) << 8) | byte(5);
    // For 16 tables this is 12 + 16 * 16 = 268 bytes.
    const qsizetype length = kOffsetTable + tables * kEntry;
    return tables > 0 && length <= font.size() ? length : 0;
}

bool same(const QString& path, Face carried)
{
    const qsizetype directory = directoryLength(carried.head);
    // The length is compared first, so a file of another size is never opened. A carried head
    // without a complete directory matches nothing.
    if (directory == 0 || QFileInfo(path).size() != carried.size)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A short read gives fewer bytes and so compares unequal.
    return file.read(directory) == carried.head.first(directory);
}

bool holds(const QString& family, const QString& style, Face carried)
{
    const QByteArray familyName = family.toUtf8();
    const QByteArray styleName = style.toUtf8();
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, familyName.constData(), FC_STYLE,
                       FcTypeString, styleName.constData(), nullptr),
        &FcPatternDestroy);
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> wanted(
        FcObjectSetBuild(FC_FILE, nullptr), &FcObjectSetDestroy);
    if (!pattern || !wanted)
        return false;
    // The null configuration means fontconfig's current one, which it loads at first use if need
    // be.
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> found(
        FcFontList(nullptr, pattern.get(), wanted.get()), &FcFontSetDestroy);
    // Without this check an empty list would pass the loop below and count as a match.
    if (!found || found->nfont == 0)
        return false;
    for (int i = 0; i < found->nfont; ++i) {
        FcChar8* file = nullptr;
        // The name belongs to the pattern in `found` and must not be freed. One differing file is
        // enough for false, even if another one matches.
        if (FcPatternGetString(found->fonts[i], FC_FILE, 0, &file) != FcResultMatch ||
            !same(QFile::decodeName(reinterpret_cast<const char*>(file)), carried))
            return false;
    }
    return true;
}

} // namespace InstalledFont
