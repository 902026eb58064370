// SPDX-License-Identifier: GPL-3.0-or-later
#include "LanguageMenu.h"

#include "ViewActions.h"
#include "platform/ProgramLanguage.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace {

// Builds an exclusive menu of languages and hangs it on an action of the view menu. Each item
// carries its language as an integer, which showCurrent() reads back to move the check mark; a
// choice goes to ProgramLanguage.
QString ownName(Language language)
{
    switch (language) {
    case Language::Slovak:
        return QStringLiteral("Slovenčina");
    case Language::English:
        return QStringLiteral("English");
    case Language::Czech:
        break;
    }
    return QStringLiteral("Čeština");
}

} // namespace

LanguageMenu::LanguageMenu(QWidget* window, ViewActions& views) : QObject(window)
{
    auto* menu = new QMenu(window);
    menu->setObjectName(QStringLiteral("mnuJazyk"));
    m_languages = new QActionGroup(menu);
    m_languages->setExclusive(true);
    for (const Language language : Languages::all) {
        QAction* item = menu->addAction(ownName(language));
        item->setObjectName(QStringLiteral("actJazyk_") + Languages::code(language));
        item->setCheckable(true);
        item->setData(int(language));
        m_languages->addAction(item);
        // Choosing the item already checked still emits triggered, hence the comparison before
        // switching.
        connect(item, &QAction::triggered, this, [language] {
            if (language != ProgramLanguage::current())
                ProgramLanguage::set(language);
        });
    }
    QAction* languages =
        views.add(ViewActions::Id::Language, QT_TRANSLATE_NOOP("ViewActions", "Jazyk"),
                  QKeySequence(), false);
    languages->setMenu(menu);
    showCurrent();
}

void LanguageMenu::showCurrent()
{
    // setChecked() emits toggled but not triggered, so marking an item here cannot start another
    // language switch.
    for (QAction* item : m_languages->actions())
        item->setChecked(Language(item->data().toInt()) == ProgramLanguage::current());
}
