// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Whether the system already has a font the program carries, byte for byte
// as far as a font file tells: the same length and the same table directory,
// whose checksums cover every table.
namespace InstalledFont {

// A font is told by its length and its head: its first bytes, at least as
// far as its table directory reaches.
struct Face
{
    QByteArrayView head;
    qsizetype size = 0;
};

// Every file fontconfig lists for the family and style is that face, and
// there is at least one.
bool holds(const QString& family, const QString& style, Face carried);

// The file at path is the face. Reads only the file's head.
bool same(const QString& path, Face carried);

// The length of a font's offset table and table directory, or 0 when the
// bytes are no font.
qsizetype directoryLength(QByteArrayView font);

} // namespace InstalledFont
