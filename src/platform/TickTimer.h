#pragma once

#include <QTimer>
#include <QWidget>

// The animation timer as the window layout stores it: an invisible part of
// the form with an interval and a running flag, whose ticks arrive on the
// event loop. It never ticks more often than every 10 ms, the shortest
// interval the program has ever had, and keeps that pace precisely, so that
// a 1-ms interval gives a steady 100 ticks a second on every machine.
class TickTimer : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int interval READ interval WRITE setInterval)
    Q_PROPERTY(bool active READ isActive WRITE setActive)

public:
    static constexpr int kShortestInterval = 10;

    explicit TickTimer(QWidget* parent = nullptr);

    int interval() const { return m_interval; }
    void setInterval(int ms);
    bool isActive() const { return m_timer.isActive(); }
    void setActive(bool active);

signals:
    void timeout();

private:
    QTimer m_timer;
    int m_interval = 1000;
};
