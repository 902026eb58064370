// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The languages the program speaks. Czech is its own: the texts in the code
// are Czech, and every language it does not know falls back to it.
enum class Language
{
    Czech,
    Slovak,
    English
};

namespace Languages {

inline constexpr Language all[] = {Language::Czech, Language::Slovak, Language::English};

// "cs", "sk", "en": the translations' and the recordings' suffix.
QString code(Language language);

// The desktop's choice, from its preferred languages in order ("sk-SK",
// "en-GB"): the first one decides, and one the program does not speak gives
// Czech.
Language fromUiLanguages(const QStringList& uiLanguages);

// How numbers read in the language. Czech keeps the user's own regional
// format, as the program always has; Slovak and English take the regional
// format when it is of their language, their own otherwise, so that English
// writes a decimal point on a Czech desktop.
QLocale numberLocale(Language language, const QLocale& regional);

} // namespace Languages
