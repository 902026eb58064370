// SPDX-License-Identifier: GPL-3.0-or-later
// The backdrop and the desktop's screens: which one it covers, moving to the
// next one, and screens that come, go or change their size while it runs.
// Every move goes through the backdrop's geometry, so the simulation is
// centred again (and anything sized to the backdrop fits again) by its
// resize event.
#include "Back.h"

#include "model/ScreenChoice.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace {
QList<QRect> geometries(const QList<QScreen*>& screens)
{
    QList<QRect> rects;
    rects.reserve(screens.size());
    for (const QScreen* screen : screens)
        rects.append(screen->geometry());
    return rects;
}

QScreen* screenAt(const QList<QScreen*>& screens, int index)
{
    return index >= 0 && index < screens.size() ? screens[index] : nullptr;
}
} // namespace

void TfrmBack::watchScreens()
{
    // A newly connected screen changes nothing: the backdrop stays where the
    // teacher put it.
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &TfrmBack::screenRemoved);
}

QScreen* TfrmBack::coveredScreen() const
{
    return m_screen;
}

void TfrmBack::showOnScreenAt(QPoint globalPos)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    moveToScreen(screenAt(screens, ScreenChoice::containing(geometries(screens), globalPos)));
    show();
}

void TfrmBack::moveToNextScreen()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    QScreen* next =
        screenAt(screens, ScreenChoice::next(geometries(screens), int(screens.indexOf(m_screen))));
    if (next && next != m_screen)
        moveToScreen(next);
}

void TfrmBack::moveToScreen(QScreen* screen)
{
    if (!screen)
        return;
    if (screen != m_screen) {
        disconnect(m_screenResized);
        m_screen = screen;
        // A projector that settles on another mode keeps the backdrop.
        m_screenResized = connect(screen, &QScreen::geometryChanged, this, &TfrmBack::coverScreen);
    }
    coverScreen();
}

void TfrmBack::coverScreen()
{
    if (!m_screen)
        return;
    m_screenGeometry = m_screen->geometry();
    // A window manager keeps a full-screen window on the screen it fills:
    // the backdrop leaves full screen, takes the new screen's place and
    // fills that one instead.
    const Qt::WindowStates state = windowState();
    setWindowState(state & ~Qt::WindowFullScreen);
    setScreen(m_screen);
    setGeometry(m_screenGeometry);
    setWindowState(state | Qt::WindowFullScreen);
}

void TfrmBack::screenRemoved(QScreen* screen)
{
    if (screen != m_screen)
        return;
    // Qt first puts the window on its primary screen; the move to the screen
    // nearest the lost one comes after that, once the list of screens no
    // longer holds it.
    const QRect lost = m_screenGeometry;
    m_screen = nullptr;
    QTimer::singleShot(0, this, [this, lost] {
        if (m_screen)
            return;
        const QList<QScreen*> screens = QGuiApplication::screens();
        moveToScreen(screenAt(screens, ScreenChoice::replacement(geometries(screens), lost)));
    });
}
