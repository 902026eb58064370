// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>

class QSocketNotifier;

// The animation's clock: an interval and a running flag, whose ticks arrive
// on the event loop. It never ticks more often than every 10 ms, the shortest
// interval the program has ever had, and keeps that pace precisely, so that
// a 1-ms interval gives a steady 100 ticks a second on every machine.
class TickTimer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int interval READ interval WRITE setInterval)
    Q_PROPERTY(bool active READ isActive WRITE setActive)

public:
    static constexpr int kShortestInterval = 10;

    explicit TickTimer(QObject* parent = nullptr);
    ~TickTimer() override;

    int interval() const { return m_interval; }
    void setInterval(int ms);
    bool isActive() const { return m_active; }
    void setActive(bool active);

signals:
    void timeout();

private:
    int pace() const;
    void arm();

    int m_interval = 1000;
    bool m_active = false;
    // Qt's own timers wake the event loop in whole milliseconds, which
    // spreads a 10-ms pace over 9.7 and 10.7 ms; where the kernel offers a
    // timer that wakes on the microsecond, ticks come from it instead.
    int m_kernelTimer = -1;
    QSocketNotifier* m_notifier = nullptr;
    QTimer m_timer;
};
