// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/TickTimer.h"

#include <QSocketNotifier>

#include <algorithm>
#include <cstdint>

#ifdef Q_OS_LINUX
#include <sys/timerfd.h>
#include <unistd.h>
#endif

// Emits timeout() from a Linux timerfd when one can be created, and from a QTimer otherwise.
// setInterval() and setActive() only store what was asked and leave it to arm() to program
// whichever clock is in use. A negative descriptor is what selects the QTimer.
TickTimer::TickTimer(QObject* parent) : QObject(parent)
{
#ifdef Q_OS_LINUX
    m_kernelTimer = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_kernelTimer >= 0) {
        m_notifier = new QSocketNotifier(m_kernelTimer, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, [this] {
            // Ticks the loop was too busy to take are not made up for: each
            // tick is one step of simulated time, whenever it comes.
            std::uint64_t expirations = 0;
            // The read empties the descriptor; left unread, it would stay readable and wake the
            // notifier again at once.
            if (::read(m_kernelTimer, &expirations, sizeof expirations) > 0 && m_active)
                emit timeout();
        });
    }
#endif
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &TickTimer::timeout);
}

TickTimer::~TickTimer()
{
#ifdef Q_OS_LINUX
    // The notifier watches the descriptor, so it has to go before the descriptor is closed.
    delete m_notifier;
    if (m_kernelTimer >= 0)
        ::close(m_kernelTimer);
#endif
}

int TickTimer::pace() const
{
    return std::max(m_interval, kShortestInterval);
}

void TickTimer::setInterval(int ms)
{
    m_interval = ms;
    arm();
}

void TickTimer::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    arm();
}

void TickTimer::arm()
{
#ifdef Q_OS_LINUX
    if (m_kernelTimer >= 0) {
        const long nanoseconds = m_active ? long(pace()) * 1'000'000L : 0L;
        // A pace of 1000 ms splits into 1 s and 0 ns, one of 10 ms into 0 s and 10,000,000 ns.
        const timespec period{nanoseconds / 1'000'000'000L, nanoseconds % 1'000'000'000L};
        const itimerspec setting{period, period}; // zero stops it
        timerfd_settime(m_kernelTimer, 0, &setting, nullptr);
        return;
    }
#endif
    m_timer.setInterval(pace());
    if (m_active)
        m_timer.start();
    else
        m_timer.stop();
}
