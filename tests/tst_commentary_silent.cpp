// SPDX-License-Identifier: GPL-3.0-or-later
// The loudspeaker on a machine without a sound server: it still turns red
// under the pointer, and clicking it, or F1, plays nothing anywhere. The test
// is run with PULSE_SERVER naming a socket that does not exist, while the
// null sink's server runs where a sound server is looked for by default; it
// listens there (ZORBALET_TEST_SINK), so that a sound that found its way out
// after all would be heard.
#include "FormControls.h"
#include "HeardSound.h"
#include "Main.h"
#include "PixelCount.h"
#include "SinkRecorder.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

constexpr QRgb kRed = 0xFF0000;

int redPixels(const QImage& image)
{
    return pixelsOf(image, kRed);
}

} // namespace

class TestCommentarySilent : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void staysSilentWithoutSoundServer();
};

void TestCommentarySilent::initTestCase()
{
    // Run with a server within reach, this test would prove nothing; it
    // fails rather than pass unseen.
    QVERIFY2(!programReachesSoundServer(),
             "a sound server is reachable: run this test as tst_commentary_silent, without one");
    QVERIFY2(playingStreams() == 0,
             "the null sink to listen to is not reachable, or something plays there already "
             "(ZORBALET_TEST_SINK)");
}

void TestCommentarySilent::staysSilentWithoutSoundServer()
{
    auto window = std::make_unique<TfrmMain>();
    window->show();
    // Active, so that F1 reaches the window.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    THoverImage* loudspeaker = controlsOf(*window).imgVyklad;

    SinkRecorder recorder;
    QVERIFY(recorder.start());
    // Three clicks and the key, with the server's streams counted meanwhile.
    int most = 0;
    for (int i = 0; i < 4; ++i) {
        if (i < 3)
            QTest::mouseClick(loudspeaker, Qt::LeftButton, {}, loudspeaker->rect().center());
        else
            QTest::keyClick(window.get(), Qt::Key_F1);
        QElapsedTimer since;
        since.start();
        while (since.elapsed() < 400) {
            const int streams = playingStreams();
            QVERIFY(streams >= 0);
            most = std::max(most, streams);
            QTest::qWait(20);
        }
    }
    const Samples heard = recorder.stop();
    QCOMPARE(most, 0);
    const double rms = loudest(heard);
    QVERIFY2(rms < 30.0, qPrintable(QStringLiteral("heard at RMS %1").arg(rms)));

    QTest::mouseMove(loudspeaker, loudspeaker->rect().center());
    QTRY_COMPARE(redPixels(loudspeaker->grab().toImage()),
                 redPixels(controlsOf(*window).imgVykladOn->picture().toImage()));
    QVERIFY(redPixels(loudspeaker->grab().toImage()) > 0);
    window.reset();
}

QTEST_MAIN(TestCommentarySilent)
#include "tst_commentary_silent.moc"
