// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/WindowPlacement.h"

#include <QTest>

// Where the simulation goes on the backdrop, for the screens teachers have.
class TestWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void centred_data();
    void centred();
};

void TestWindowPlacement::centred_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QPoint>("topLeft");
    QTest::newRow("1280x1024, centred") << QSize(800, 600) << QSize(1280, 1024) << QPoint(240, 212);
    QTest::newRow("1920x1080, centred") << QSize(800, 600) << QSize(1920, 1080) << QPoint(560, 240);
    QTest::newRow("1281x769, odd margins: the extra pixel left and above")
        << QSize(800, 600) << QSize(1281, 769) << QPoint(241, 85);
    QTest::newRow("800x600, the whole area") << QSize(800, 600) << QSize(800, 600) << QPoint(0, 0);
    QTest::newRow("640x480, smaller: top-left on the area")
        << QSize(800, 600) << QSize(640, 480) << QPoint(0, 0);
    QTest::newRow("1024x576, lower only: centred across, top on the area")
        << QSize(800, 600) << QSize(1024, 576) << QPoint(112, 0);
    QTest::newRow("1440x1080 zoomed window on 1920x1080")
        << QSize(1440, 1080) << QSize(1920, 1080) << QPoint(240, 0);
}

void TestWindowPlacement::centred()
{
    QFETCH(QSize, window);
    QFETCH(QSize, area);
    QTEST(WindowPlacement::centred(window, area), "topLeft");
}

QTEST_GUILESS_MAIN(TestWindowPlacement)

#include "tst_windowplacement.moc"
