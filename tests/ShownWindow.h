// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FormControls.h"
#include "Main.h"

#include <QTest>

#include <memory>

// The window as the program shows it, or nothing if it never appeared.
inline std::unique_ptr<TfrmMain> openWindow()
{
    auto window = std::make_unique<TfrmMain>();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    return window;
}

// A left click in the middle of the loudspeaker, as a user plays the
// explanation.
inline void clickLoudspeaker(TfrmMain& window)
{
    QTest::mouseClick(controlsOf(window).imgVyklad, Qt::LeftButton, {},
                      controlsOf(window).imgVyklad->rect().center());
}
