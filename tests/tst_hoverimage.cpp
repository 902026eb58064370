// SPDX-License-Identifier: GPL-3.0-or-later
#include "HoverImage.h"

#include <QApplication>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <vector>

namespace {

QPixmap filled(QSize size, QColor color)
{
    QPixmap pixmap(size);
    pixmap.fill(color);
    return pixmap;
}

// A picture whose top-left 30×30 pixels are blue and whose last row and
// column are red, to tell a cropped view from a whole one.
QPixmap framedPicture()
{
    QPixmap pixmap = filled({32, 32}, Qt::blue);
    QPainter painter(&pixmap);
    painter.fillRect(QRect(30, 0, 2, 32), Qt::red);
    painter.fillRect(QRect(0, 30, 32, 2), Qt::red);
    return pixmap;
}

} // namespace

class TestHoverImage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_parent.reset(); }

    void enterAndLeaveOnce();
    void leaveWithoutEnterIsIgnored();
    void click_data();
    void click();
    void releaseOutsideIsNoClick();
    void autoSize_data();
    void autoSize();
    void directLoadKeepsSize();
    void pictureIsCopied();
    void smallPictureAtTopLeft();

private:
    std::unique_ptr<QWidget> m_parent;
    THoverImage* m_image = nullptr;
};

void TestHoverImage::init()
{
    m_parent = std::make_unique<QWidget>();
    m_parent->resize(200, 200);
    m_image = new THoverImage(m_parent.get());
    m_image->setGeometry(50, 50, 32, 32);
    m_parent->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_parent.get()));
}

void TestHoverImage::enterAndLeaveOnce()
{
    QSignalSpy entered(m_image, &THoverImage::mouseEnter);
    QSignalSpy left(m_image, &THoverImage::mouseLeave);

    QTest::mouseMove(m_parent.get(), {10, 10});
    QTest::mouseMove(m_parent.get(), {55, 55});
    QTest::mouseMove(m_parent.get(), {60, 70});
    QTest::mouseMove(m_parent.get(), {75, 60});
    QCOMPARE(entered.count(), 1);
    QCOMPARE(left.count(), 0);

    QTest::mouseMove(m_parent.get(), {150, 150});
    QCOMPARE(entered.count(), 1);
    QCOMPARE(left.count(), 1);

    // And again on the next visit.
    QTest::mouseMove(m_parent.get(), {60, 60});
    QTest::mouseMove(m_parent.get(), {10, 10});
    QCOMPARE(entered.count(), 2);
    QCOMPARE(left.count(), 2);
}

void TestHoverImage::leaveWithoutEnterIsIgnored()
{
    QSignalSpy left(m_image, &THoverImage::mouseLeave);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(m_image, &leave);
    QCOMPARE(left.count(), 0);
}

void TestHoverImage::click_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("clicks");
    QTest::newRow("left") << Qt::LeftButton << 1;
    QTest::newRow("right") << Qt::RightButton << 0;
    QTest::newRow("middle") << Qt::MiddleButton << 0;
}

void TestHoverImage::click()
{
    QFETCH(Qt::MouseButton, button);
    QSignalSpy clicked(m_image, &THoverImage::click);
    QTest::mouseClick(m_image, button, {}, {10, 10});
    QTEST(int(clicked.count()), "clicks");
}

void TestHoverImage::releaseOutsideIsNoClick()
{
    QSignalSpy clicked(m_image, &THoverImage::click);
    QTest::mousePress(m_image, Qt::LeftButton, {}, {10, 10});
    QTest::mouseRelease(m_image, Qt::LeftButton, {}, {100, 100});
    QCOMPARE(clicked.count(), 0);
}

void TestHoverImage::autoSize_data()
{
    QTest::addColumn<QPixmap>("picture");
    QTest::addColumn<QSize>("size");
    QTest::newRow("empty") << QPixmap() << QSize(30, 30);
    QTest::newRow("32×32") << filled({32, 32}, Qt::black) << QSize(32, 32);
    QTest::newRow("wide") << filled({40, 8}, Qt::black) << QSize(40, 8);
}

void TestHoverImage::autoSize()
{
    QFETCH(QPixmap, picture);
    m_image->SetAutoSize(true);
    m_image->SetPicture(picture);
    QTEST(m_image->size(), "size");
}

void TestHoverImage::directLoadKeepsSize()
{
    // As a stored layout applies it: auto-size first, the picture after.
    m_image->SetAutoSize(true);
    QCOMPARE(m_image->size(), QSize(30, 30));
    m_image->SetPicture(framedPicture());
    QCOMPARE(m_image->size(), QSize(32, 32));
    QCOMPARE(m_image->grab().toImage().pixel(31, 31), QColor(Qt::red).rgb());
}

void TestHoverImage::pictureIsCopied()
{
    // A picture over pixels someone else owns, as a frame from a camera or a
    // decoder is: writing them changes every pixmap that shares the picture,
    // with no detach to protect it. Only a copy of its own keeps the control
    // showing what it was given.
    std::vector<quint32> pixels(32 * 32, 0xFF000000);
    QImage outside(reinterpret_cast<uchar*>(pixels.data()), 32, 32, QImage::Format_RGB32);
    const QPixmap source = QPixmap::fromImage(std::move(outside));
    QCOMPARE(source.toImage().pixel(5, 5), QColor(Qt::black).rgb());
    m_image->SetPicture(source);

    std::fill(pixels.begin(), pixels.end(), 0xFFFF0000);
    // The source itself shows the change, so the write did reach the picture.
    QCOMPARE(source.toImage().pixel(5, 5), QColor(Qt::red).rgb());
    QCOMPARE(m_image->Picture().toImage().pixel(5, 5), QColor(Qt::black).rgb());
    QCOMPARE(m_image->grab().toImage().pixel(5, 5), QColor(Qt::black).rgb());
}

void TestHoverImage::smallPictureAtTopLeft()
{
    m_image->resize(32, 32);
    m_parent->setStyleSheet("background: white");
    m_image->SetPicture(filled({8, 8}, Qt::black));
    const QImage shown = m_image->grab().toImage();
    QCOMPARE(shown.pixel(0, 0), QColor(Qt::black).rgb());
    QCOMPARE(shown.pixel(7, 7), QColor(Qt::black).rgb());
    // Not stretched to the control's size.
    QVERIFY(shown.pixel(8, 8) != QColor(Qt::black).rgb());
    QVERIFY(shown.pixel(31, 31) != QColor(Qt::black).rgb());
}

QTEST_MAIN(TestHoverImage)
#include "tst_hoverimage.moc"
