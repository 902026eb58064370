// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/TickTimer.h"

#include <QSignalSpy>
#include <QTest>

class TestTickTimer : public QObject
{
    Q_OBJECT

private slots:
    void keepsStoredInterval();
    void ticksOnlyWhileActive();
    void neverFasterThanTenMilliseconds();
};

void TestTickTimer::keepsStoredInterval()
{
    TickTimer timer;
    timer.setInterval(1);
    QCOMPARE(timer.interval(), 1);
    QVERIFY(!timer.isActive());
}

void TestTickTimer::ticksOnlyWhileActive()
{
    TickTimer timer;
    timer.setInterval(1);
    QSignalSpy ticks(&timer, &TickTimer::timeout);
    timer.setActive(true);
    QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 3, 5000);
    timer.setActive(false);
    QTest::qWait(20); // a tick already on its way is dropped, not delivered
    const int stoppedAt = int(ticks.count());
    QTest::qWait(100);
    QCOMPARE(int(ticks.count()), stoppedAt);

    timer.setActive(true);
    QTRY_VERIFY_WITH_TIMEOUT(ticks.count() > stoppedAt, 5000);
}

void TestTickTimer::neverFasterThanTenMilliseconds()
{
    // However fast the machine, a 1-ms interval never gives more than one
    // tick per 10 ms: 30 ticks take at least 290 ms.
    TickTimer timer;
    timer.setInterval(1);
    QSignalSpy ticks(&timer, &TickTimer::timeout);
    QElapsedTimer clock;
    clock.start();
    timer.setActive(true);
    QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 30, 10000);
    QVERIFY2(clock.elapsed() >= 290, qPrintable(QString::number(clock.elapsed())));
}

QTEST_GUILESS_MAIN(TestTickTimer)
#include "tst_ticktimer.moc"
