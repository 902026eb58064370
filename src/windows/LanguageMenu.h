// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Language.h"

#include <QObject>

class QActionGroup;
class QWidget;
class ViewActions;

// "Jazyk" in the scene's context menu: Čeština, Slovenčina, English, each
// named in its own language so that whoever cannot read the current one
// still finds theirs. A choice switches the whole program at once.
class LanguageMenu : public QObject
{
    Q_OBJECT

public:
    LanguageMenu(QWidget* window, ViewActions& views);

    // Marks the language the program speaks, however it was chosen.
    void showCurrent();

private:
    QActionGroup* m_languages;
};
