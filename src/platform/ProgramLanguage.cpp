// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProgramLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

Language s_current = Language::Czech;
// The number format Czech uses: the one in force when Czech was left.
QLocale s_regional;
// Owned by the application, replaced at each switch.
QTranslator* s_own = nullptr;
QTranslator* s_qt = nullptr;

void replace(QTranslator*& slot, QTranslator* next)
{
    if (slot) {
        QCoreApplication::removeTranslator(slot);
        delete slot;
    }
    slot = next;
    if (slot)
        QCoreApplication::installTranslator(slot);
}

QTranslator* loaded(const QString& file, const QString& directory)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file, directory))
        return translator;
    delete translator;
    return nullptr;
}

} // namespace

namespace ProgramLanguage {

Language ofDesktop()
{
    return Languages::fromUiLanguages(QLocale::system().uiLanguages());
}

void set(Language language)
{
    if (s_current == Language::Czech)
        s_regional = QLocale();
    s_current = language;
    QLocale::setDefault(Languages::numberLocale(language, s_regional));
    const QString code = Languages::code(language);
    // Czech is the language of the texts themselves and needs no file of
    // ours; English needs none of Qt's. The numbers are set first: the
    // LanguageChange that installing sends makes every window write its
    // texts again, numbers among them.
    replace(s_qt, language == Language::English
                      ? nullptr
                      : loaded(QStringLiteral("qt_") + code,
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    replace(s_own, language == Language::Czech
                       ? nullptr
                       : loaded(QStringLiteral("zorbalet_") + code, QStringLiteral(":/i18n")));
}

Language current()
{
    return s_current;
}

} // namespace ProgramLanguage
