/*
 * Every activation of the backdrop, by the window system or through bringToFront(), ends in
 * FormActivate(), which raises the front window over it until closing is set.
 */
#include "Back.h"

#include "platform/PixelFonts.h"

#include <QEvent>

TfrmBack::TfrmBack(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setupUi(this);
    PixelFonts::apply(this);
    // Full screen covers the task bar too, as a borderless maximised window
    // always did.
    setWindowState(Qt::WindowFullScreen);
}

bool TfrmBack::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return handled;
}

void TfrmBack::FormActivate()
{
    // m_front is a QPointer, so it reads as null after the window is destroyed, not only before
    // one is set.
    if (m_closing || !m_front)
        return;
    m_front->show();
    m_front->raise();
    m_front->activateWindow();
}

void TfrmBack::bringToFront()
{
    if (m_closing)
        return;
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    FormActivate();
}
