// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/SaveProblem.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace SaveProblem {

// The checks run from the broadest obstacle to the narrowest and the first match is returned, so
// each one may rely on those above it having passed.
QString reason(const QString& path)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (file.isDir())
        return QCoreApplication::translate("SaveProblem", "Tento název už patří složce.");
    // Tested before isDir(), which is false for a missing path too and would report it as a file
    // in the way.
    if (!folder.exists())
        return QCoreApplication::translate("SaveProblem", "Složka neexistuje.");
    if (!folder.isDir())
        return QCoreApplication::translate("SaveProblem",
                                           "Cesta vede přes soubor, ne přes složku.");
    if (!folder.isWritable())
        return QCoreApplication::translate("SaveProblem",
                                           "Do složky nelze zapisovat: chybí oprávnění.");
    // A file that does not exist yet is not writable either, so exists() keeps a new name from
    // being called read-only.
    if (file.exists() && !file.isWritable())
        return QCoreApplication::translate("SaveProblem", "Soubor je jen pro čtení.");
    return QCoreApplication::translate("SaveProblem",
                                       "Zápis se nezdařil: disk je možná plný nebo jen pro čtení.");
}

} // namespace SaveProblem
