// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TouchHold.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>

TouchHold::TouchHold(QWidget* target) : QObject(target), m_target(target)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &TouchHold::open);
    target->installEventFilter(this);
}

bool TouchHold::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // A finger that taps and then holds is a second press soon after.
    case QEvent::MouseButtonDblClick: {
        // Widgets that take no touch get a finger as a mouse Qt makes up.
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton && press->source() != Qt::MouseEventNotSynthesized) {
            m_pressed = press->position().toPoint();
            m_pressedGlobal = press->globalPosition().toPoint();
            m_timer.start(QGuiApplication::styleHints()->mousePressAndHoldInterval());
        }
        break;
    }
    case QEvent::MouseMove:
        // A finger that wanders is dragging, not holding.
        if (m_timer.isActive() &&
            (static_cast<QMouseEvent*>(event)->position().toPoint() - m_pressed).manhattanLength() >
                QApplication::startDragDistance())
            m_timer.stop();
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::Hide:
        m_timer.stop();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void TouchHold::open()
{
    // Passed on to the parents as any context menu event is, so the window
    // shows the menu a right click shows.
    QContextMenuEvent menu(QContextMenuEvent::Other, m_pressed, m_pressedGlobal);
    QApplication::sendEvent(m_target, &menu);
}
