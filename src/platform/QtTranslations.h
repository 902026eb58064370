// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QCoreApplication;

// Qt's own words (the file dialog's "Look in", "Save", "Cancel", the message
// boxes' buttons, the line edits' context menu) in the program's language,
// from the translations that Debian installs with Qt (qt6-translations-l10n).
// Without them Qt speaks English, which is still usable, so a missing file
// is no error.
namespace QtTranslations {

// Installs Qt's translations for the language ("cs"); true when found.
bool install(QCoreApplication& app, const QString& language);

} // namespace QtTranslations
