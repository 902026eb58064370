// SPDX-License-Identifier: GPL-3.0-or-later
// Moving to the next screen (Shift+F11). The backdrop moves, and the
// simulation with everything on it goes along unchanged.
#include "Main.h"

#include "Back.h"
#include "ViewActions.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>

void TfrmMain::createScreenActions()
{
    QAction* next = m_views->add(ViewActions::Id::NextScreen, QStringLiteral("Na další obrazovku"),
                                 QKeySequence(Qt::SHIFT | Qt::Key_F11), false);
    connect(next, &QAction::triggered, this, [this] {
        if (auto* back = qobject_cast<TfrmBack*>(parentWidget()))
            back->moveToNextScreen();
    });
    // With one screen there is nowhere to go: the menu says so by a greyed
    // item, and the key does nothing.
    const auto countScreens = [next] { next->setEnabled(QGuiApplication::screens().size() > 1); };
    countScreens();
    connect(qGuiApp, &QGuiApplication::screenAdded, next, countScreens);
    connect(qGuiApp, &QGuiApplication::screenRemoved, next, countScreens);
}
