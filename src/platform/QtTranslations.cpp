// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace QtTranslations {

bool install(QCoreApplication& app, const QString& language)
{
    // "qt" names the catalogue that loads every module's file we use
    // (qtbase, qtmultimedia) for the language.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qt_") + language,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace QtTranslations
