// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/SaveProblem.h"

#include <QFileInfo>

namespace SaveProblem {

QString reason(const QString& path)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (file.isDir())
        return QStringLiteral("Tento název už patří složce.");
    if (!folder.exists())
        return QStringLiteral("Složka neexistuje.");
    if (!folder.isDir())
        return QStringLiteral("Cesta vede přes soubor, ne přes složku.");
    if (!folder.isWritable())
        return QStringLiteral("Do složky nelze zapisovat: chybí oprávnění.");
    if (file.exists() && !file.isWritable())
        return QStringLiteral("Soubor je jen pro čtení.");
    return QStringLiteral("Zápis se nezdařil: disk je možná plný nebo jen pro čtení.");
}

} // namespace SaveProblem
