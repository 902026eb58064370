// SPDX-License-Identifier: GPL-3.0-or-later
#include "Back.h"

#include "model/WindowPlacement.h"
#include "platform/PixelFonts.h"

#include <QCloseEvent>

TfrmBack::TfrmBack(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setupUi(this);
    PixelFonts::apply(this);
    // Full screen covers the task bar too, as a borderless maximised window
    // always did.
    setWindowState(Qt::WindowFullScreen);
    watchScreens();
}

void TfrmBack::setFrontWindow(QWidget* window)
{
    m_front = window;
    // A zoomed simulation changes its size: it is centred again.
    m_front->installEventFilter(this);
    placeFront();
}

// The simulation used to be a window of its own, shown, raised and activated
// whenever the backdrop became active. As a child widget it is in front of
// the backdrop and shown with it by construction, and the keyboard is in the
// one window there is: those rules hold without code, on every desktop,
// whether or not the compositor activates, raises or places windows.
void TfrmBack::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeFront();
}

bool TfrmBack::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_front && event->type() == QEvent::Resize)
        placeFront();
    return QWidget::eventFilter(watched, event);
}

void TfrmBack::placeFront()
{
    if (m_front)
        m_front->move(WindowPlacement::centred(m_front->size(), size()));
}

void TfrmBack::closeEvent(QCloseEvent* event)
{
    // Alt+F4 and the desktop close the one window there is: the simulation
    // decides, as its close glyph does.
    if (m_front && !m_front->close()) {
        event->ignore();
        return;
    }
    event->accept();
}

void TfrmBack::bringToFront()
{
    if (m_closing)
        return;
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}
