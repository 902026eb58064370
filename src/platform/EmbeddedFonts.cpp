// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/EmbeddedFonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace EmbeddedFonts {

void install()
{
    QString family;
    for (const auto* file :
         {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf"}) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty())
            family = families.first();
    }
    if (family.isEmpty())
        return;
    // Liberation Sans has the metrics of both faces the layouts name.
    for (const auto* name : {"Arial", "MS Sans Serif"})
        QFont::insertSubstitution(QString::fromLatin1(name), family);
}

} // namespace EmbeddedFonts
