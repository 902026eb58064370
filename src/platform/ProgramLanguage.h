// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Language.h"

#include <QLocale>

// The language the program speaks, switched while it runs: the program's own
// translations (carried in the executable), Qt's own words (the file dialog's
// "Look in", the message boxes' buttons, from the translations Debian installs
// with Qt, qt6-translations-l10n) and how numbers read. Qt tells every widget
// of a switch with a LanguageChange event. Without Qt's file Qt's words stay
// English, which is still usable, so a missing one is no error.
namespace ProgramLanguage {

// The language the desktop asks for, from its preferred languages.
Language ofDesktop();

// Installs the language's translations and number format. Czech keeps the
// format it had when it was left, the user's own at start.
void set(Language language);
Language current();

} // namespace ProgramLanguage
