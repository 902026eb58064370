// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Language.h"

namespace Languages {

QString code(Language language)
{
    // There is no default label, so a compiler can warn when a new language is missing here. Czech
    // leaves the switch and shares the final return.
    switch (language) {
    case Language::Slovak:
        return QStringLiteral("sk");
    case Language::English:
        return QStringLiteral("en");
    case Language::Czech:
        break;
    }
    return QStringLiteral("cs");
}

Language fromUiLanguages(const QStringList& uiLanguages)
{
    if (uiLanguages.isEmpty())
        return Language::Czech;
    // Cuts at either separator, so "sk-SK" and "sk_SK" both give "sk".
    const QString primary =
        uiLanguages.first().section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
    for (const Language language : all) {
        if (primary.compare(code(language), Qt::CaseInsensitive) == 0)
            return language;
    }
    return Language::Czech;
}

QLocale numberLocale(Language language, const QLocale& regional)
{
    // For English, a regional en-GB is kept as it is, while cs-CZ is replaced by the United States
    // format. Only the language is compared, not the country.
    switch (language) {
    case Language::Slovak:
        return regional.language() == QLocale::Slovak ? regional
                                                      : QLocale(QLocale::Slovak, QLocale::Slovakia);
    case Language::English:
        return regional.language() == QLocale::English
                   ? regional
                   : QLocale(QLocale::English, QLocale::UnitedStates);
    case Language::Czech:
        break;
    }
    return regional;
}

} // namespace Languages
