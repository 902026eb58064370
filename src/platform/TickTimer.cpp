/*
 * Runs a QTimer inside a hidden widget and keeps the interval asked for apart from the one in
 * force: after setInterval(1), interval() returns 1 while the timer runs at 10 ms.
 */
#include "platform/TickTimer.h"

#include <algorithm>

TickTimer::TickTimer(QWidget* parent) : QWidget(parent)
{
    hide();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(std::max(m_interval, kShortestInterval));
    connect(&m_timer, &QTimer::timeout, this, &TickTimer::timeout);
}

void TickTimer::setInterval(int ms)
{
    m_interval = ms;
    m_timer.setInterval(std::max(ms, kShortestInterval));
}

void TickTimer::setActive(bool active)
{
    // Starting a running QTimer would begin its interval anew and delay the next tick.
    if (active == m_timer.isActive())
        return;
    if (active)
        m_timer.start();
    else
        m_timer.stop();
}
