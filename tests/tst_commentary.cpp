// The spoken explanation behind the loudspeaker, as a user hears and sees it:
// the tests listen to the sound server's output, count its streams and look
// at the loudspeaker's pixels.
#include "FormControls.h"
#include "Main.h"
#include "SinkRecorder.h"
#include "model/WaveReader.h"
#include "platform/WavePlayer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QResource>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <numeric>
#include <vector>

namespace {

constexpr int kWindow = kRate / 50; // 20 ms of samples
constexpr int kWindowsPerSecond = kRate / kWindow;
constexpr int kStartWindows = 4 * kWindowsPerSecond; // the first 4 s of speech
// The server's latency and parec's start shift what is heard by a fraction of
// a second either way; it is searched in steps of a quarter millisecond.
constexpr long kMaxShift = kRate;
constexpr long kShiftStep = kRate / 4000;
// Enough to find the first 4 s in, shifted by up to a second.
constexpr int kHeardMs = 5500;

using Loudness = std::vector<double>;

// Sums of squares from the first sample on, so that the loudness of a 20-ms
// window, wherever it starts, costs two look-ups.
class Energy
{
public:
    explicit Energy(const Samples& samples) : m_sums(samples.size() + 1, 0.0)
    {
        for (std::size_t i = 0; i < samples.size(); ++i)
            m_sums[i + 1] = m_sums[i] + double(samples[i]) * samples[i];
    }

    std::size_t samples() const { return m_sums.size() - 1; }

    // Root mean square of consecutive 20-ms windows from the given sample on:
    // how loud the speech is from moment to moment, which survives the
    // server's resampling and mixing unchanged.
    Loudness loudness(std::size_t start, std::size_t windows) const
    {
        Loudness rms(windows);
        for (std::size_t w = 0; w < windows; ++w) {
            const std::size_t from = start + w * kWindow;
            rms[w] = std::sqrt((m_sums[from + kWindow] - m_sums[from]) / kWindow);
        }
        return rms;
    }

    Loudness loudness() const { return loudness(0, samples() / kWindow); }

private:
    std::vector<double> m_sums;
};

double mean(Loudness::const_iterator begin, Loudness::const_iterator end)
{
    return begin == end ? 0.0 : std::accumulate(begin, end, 0.0) / double(end - begin);
}

double correlation(Loudness::const_iterator a, Loudness::const_iterator b, std::size_t n)
{
    const double meanA = mean(a, a + std::ptrdiff_t(n));
    const double meanB = mean(b, b + std::ptrdiff_t(n));
    double ab = 0.0, aa = 0.0, bb = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double da = a[std::ptrdiff_t(i)] - meanA;
        const double db = b[std::ptrdiff_t(i)] - meanB;
        ab += da * db;
        aa += da * da;
        bb += db * db;
    }
    return aa > 0.0 && bb > 0.0 ? ab / std::sqrt(aa * bb) : 0.0;
}

// Where the reference is found best in what was heard, and how loud it was
// there compared with the reference.
struct Match
{
    double correlation = 0.0;
    long shift = 0; // samples; positive when heard later than recorded
    double level = 0.0;
};

Match bestMatch(const Loudness& reference, const Samples& heard)
{
    const Energy energy(heard);
    const long n = long(reference.size());
    Match best;
    for (long shift = -kMaxShift; shift <= kMaxShift; shift += kShiftStep) {
        // Heard sample t + shift is compared with recorded sample t; windows
        // that would begin before the first heard sample are left out.
        const long skipped = shift < 0 ? (-shift + kWindow - 1) / kWindow : 0;
        const long compared = n - skipped;
        const long start = shift + skipped * kWindow;
        if (compared < n * 3 / 4 || start + compared * kWindow > long(energy.samples()))
            continue;
        const Loudness part = energy.loudness(std::size_t(start), std::size_t(compared));
        const auto from = reference.begin() + skipped;
        const double r = correlation(from, part.begin(), std::size_t(compared));
        if (r > best.correlation)
            best = {r, shift, mean(part.begin(), part.end()) / mean(from, reference.end())};
    }
    return best;
}

QByteArray describe(const Match& match, const Samples& heard)
{
    return QStringLiteral("correlation %1, heard %2 ms later than played, at %3 of the "
                          "recording's level; %4 s heard in all")
        .arg(match.correlation, 0, 'f', 4)
        .arg(match.shift * 1000 / kRate)
        .arg(match.level, 0, 'f', 2)
        .arg(double(heard.size()) / kRate, 0, 'f', 2)
        .toUtf8();
}

// The window as the program shows it.
std::unique_ptr<TfrmMain> openWindow()
{
    auto window = std::make_unique<TfrmMain>();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    return window;
}

void clickLoudspeaker(TfrmMain& window)
{
    QTest::mouseClick(controlsOf(window).imgVyklad, Qt::LeftButton, {},
                      controlsOf(window).imgVyklad->rect().center());
}

// The loudness of the recording's first seconds, read from the bytes embedded
// in the program.
Loudness recordingStart()
{
    const QResource recording(QStringLiteral(":/WAVE/SND_KOMENT"));
    const auto sound = readWave(reinterpret_cast<const char*>(recording.data()), recording.size());
    if (!sound || sound->channels != 1 || sound->sampleRate != kRate)
        return {};
    const Energy energy(fromLittleEndian(sound->samples, sound->sampleBytes));
    return energy.loudness(0, std::min<std::size_t>(energy.samples() / kWindow, kStartWindows));
}

// Clicks the loudspeaker while recording the sink, and checks that what is
// heard is the start of the recording at its own level.
void clickAndHearTheStart(TfrmMain& window, const Loudness& reference)
{
    SinkRecorder recorder;
    QVERIFY(recorder.start());
    clickLoudspeaker(window);
    QTRY_COMPARE_WITH_TIMEOUT(playingStreams(), 1, kPlenty);
    // The event loop runs meanwhile, which the sink needs to be fed.
    QVERIFY(recorder.waitUntilHeard(kHeardMs));
    const Samples heard = recorder.stop();

    const Match match = bestMatch(reference, heard);
    qInfo("%s", describe(match, heard).constData());
    QVERIFY2(match.correlation > 0.9, describe(match, heard));
    // The null sink passes the level through; silence or a whisper is a fault.
    QVERIFY2(match.level > 0.5 && match.level < 2.0, describe(match, heard));
}

int pixelsOf(const QImage& image, QRgb colour)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            count += (rgb.pixel(x, y) & RGB_MASK) == (colour & RGB_MASK);
    return count;
}

// A mono 16-bit WAVE file at the recording's rate around the given samples.
QByteArray monoWave(const QByteArray& samples)
{
    const auto le = [](auto value) {
        QByteArray bytes(sizeof value, '\0');
        qToLittleEndian(value, bytes.data());
        return bytes;
    };
    const QByteArray fmt = le(quint16(1)) + le(quint16(1)) + le(quint32(kRate)) +
                           le(quint32(2 * kRate)) + le(quint16(2)) + le(quint16(16));
    const QByteArray chunks =
        "fmt " + le(quint32(fmt.size())) + fmt + "data" + le(quint32(samples.size())) + samples;
    return "RIFF" + le(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kBlack = 0x000000;

} // namespace

class TestCommentary : public QObject
{
    Q_OBJECT

private slots:
    void clickPlaysTheRecording();
    void clickAgainStartsFromTheBeginning();
    void neverTwoStreamsAtOnce();
    void closingTheWindowSilencesIt();
    void shortSoundIsHeardToTheEnd();
    void hoverShowsTheRedLoudspeaker_data();
    void hoverShowsTheRedLoudspeaker();
    void staysSilentWithoutSoundServer();
};

void TestCommentary::clickPlaysTheRecording()
{
    QVERIFY2(soundServerReachable(), "the null sink's server is not reachable");
    const auto window = openWindow();
    QVERIFY(window);
    const Loudness reference = recordingStart();
    QCOMPARE(reference.size(), std::size_t(kStartWindows));

    clickAndHearTheStart(*window, reference);
}

void TestCommentary::clickAgainStartsFromTheBeginning()
{
    QVERIFY2(soundServerReachable(), "the null sink's server is not reachable");
    const auto window = openWindow();
    QVERIFY(window);
    const Loudness reference = recordingStart();

    clickLoudspeaker(*window);
    QTRY_COMPARE_WITH_TIMEOUT(playingStreams(), 1, kPlenty);
    QTest::qWait(2500);

    // Had the first click's sound gone on, the speech from 2.5 s on would be
    // heard, whose loudness correlates with the start by 0.3 at best.
    clickAndHearTheStart(*window, reference);
}

void TestCommentary::neverTwoStreamsAtOnce()
{
    QVERIFY2(soundServerReachable(), "the null sink's server is not reachable");
    const auto window = openWindow();
    QVERIFY(window);

    // Clicks in quick succession and slow ones; the server is asked again
    // and again in between.
    int most = 0;
    int samples = 0;
    for (const int pause : {0, 10, 40, 100, 0, 250, 500, 0, 1000}) {
        clickLoudspeaker(*window);
        QElapsedTimer since;
        since.start();
        do {
            const int streams = playingStreams();
            QVERIFY(streams >= 0);
            most = std::max(most, streams);
            ++samples;
            QTest::qWait(5);
        } while (since.elapsed() < pause);
    }
    qInfo("%d samples of the server's streams, at most %d at once", samples, most);
    QCOMPARE(most, 1);
    QTRY_COMPARE_WITH_TIMEOUT(playingStreams(), 1, kPlenty);
}

void TestCommentary::closingTheWindowSilencesIt()
{
    QVERIFY2(soundServerReachable(), "the null sink's server is not reachable");
    auto window = openWindow();
    QVERIFY(window);
    clickLoudspeaker(*window);
    QTRY_COMPARE_WITH_TIMEOUT(playingStreams(), 1, kPlenty);
    QTest::qWait(1000);

    QElapsedTimer closing;
    closing.start();
    window.reset();
    qInfo("the window was destroyed in %lld ms", closing.elapsed());
    QTRY_COMPARE_WITH_TIMEOUT(playingStreams(), 0, kPlenty);

    SinkRecorder recorder;
    QVERIFY(recorder.start());
    QTest::qWait(1500);
    const Loudness heard = Energy(recorder.stop()).loudness();
    const double loudest = heard.empty() ? 0.0 : *std::max_element(heard.begin(), heard.end());
    QVERIFY2(loudest < 30.0, qPrintable(QStringLiteral("still heard at RMS %1").arg(loudest)));
}

void TestCommentary::shortSoundIsHeardToTheEnd()
{
    QVERIFY2(soundServerReachable(), "the null sink's server is not reachable");
    // Half a second of a loud 440-Hz tone, the last thing in the file: the
    // player has read it all long before the server has played it out, which
    // is what happens at the end of every recording. The monitor misses the
    // first tenth of a second or so of a new stream, so silence comes first.
    constexpr int kSilenceSamples = kRate * 3 / 10;
    constexpr int kToneMs = 500;
    constexpr int kToneSamples = kRate * kToneMs / 1000;
    QByteArray sound(2 * (kSilenceSamples + kToneSamples), '\0');
    for (int i = 0; i < kToneSamples; ++i)
        qToLittleEndian(qint16(16000 * std::sin(2 * std::numbers::pi * 440 * i / kRate)),
                        sound.data() + 2 * (kSilenceSamples + i));
    const QByteArray wave = monoWave(sound);
    QVERIFY(readWave(wave.constData(), wave.size()));

    SinkRecorder recorder;
    QVERIFY(recorder.start());
    WavePlayer player;
    player.play(wave.constData(), wave.size());
    QVERIFY(player.isPlaying());
    QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), kPlenty);
    // The stream is closed once the tone is over.
    QTRY_COMPARE_WITH_TIMEOUT(playingStreams(), 0, kPlenty);
    const Loudness heard = Energy(recorder.stop()).loudness();

    // The tone's windows have an RMS of about 11,300; a window the tone's
    // edge falls into may count or not.
    const auto loud =
        std::count_if(heard.begin(), heard.end(), [](double rms) { return rms > 5000.0; });
    const int heardMs = int(loud * 1000 / kWindowsPerSecond);
    qInfo("a %d-ms tone was heard for %d ms", kToneMs, heardMs);
    QVERIFY2(std::abs(heardMs - kToneMs) <= 60,
             qPrintable(QStringLiteral("heard for %1 ms").arg(heardMs)));
}

void TestCommentary::hoverShowsTheRedLoudspeaker_data()
{
    QTest::addColumn<bool>("playing");
    QTest::newRow("silent") << false;
    QTest::newRow("while playing") << true;
}

void TestCommentary::hoverShowsTheRedLoudspeaker()
{
    QFETCH(bool, playing);
    const auto window = openWindow();
    QVERIFY(window);
    THoverImage* loudspeaker = controlsOf(*window).imgVyklad;
    const int shapePixels = pixelsOf(controlsOf(*window).imgVykladOff->picture().toImage(), kBlack);
    QVERIFY(shapePixels > 0);
    QCOMPARE(pixelsOf(controlsOf(*window).imgVykladOn->picture().toImage(), kRed), shapePixels);

    if (playing) {
        QVERIFY2(soundServerReachable(), "the null sink's server is not reachable");
        clickLoudspeaker(*window);
        QTRY_COMPARE_WITH_TIMEOUT(playingStreams(), 1, kPlenty);
        // The click left the pointer on the loudspeaker; it goes away first.
        QTest::mouseMove(window.get(), QPoint(4, 4));
        QTRY_COMPARE(pixelsOf(loudspeaker->grab().toImage(), kBlack), shapePixels);
    }
    QCOMPARE(pixelsOf(loudspeaker->grab().toImage(), kBlack), shapePixels);
    QCOMPARE(pixelsOf(loudspeaker->grab().toImage(), kRed), 0);

    QTest::mouseMove(loudspeaker, loudspeaker->rect().center());
    QTRY_COMPARE(pixelsOf(loudspeaker->grab().toImage(), kRed), shapePixels);
    QCOMPARE(pixelsOf(loudspeaker->grab().toImage(), kBlack), 0);

    // Off the loudspeaker, onto the window beside it.
    QTest::mouseMove(window.get(),
                     loudspeaker->geometry().center() - QPoint(loudspeaker->width(), 0));
    QTRY_COMPARE(pixelsOf(loudspeaker->grab().toImage(), kBlack), shapePixels);
    QCOMPARE(pixelsOf(loudspeaker->grab().toImage(), kRed), 0);

    if (playing)
        QCOMPARE(playingStreams(), 1);
}

void TestCommentary::staysSilentWithoutSoundServer()
{
    if (soundServerReachable())
        QSKIP("a sound server is reachable; tst_commentary_silent runs this without one");

    auto window = openWindow();
    QVERIFY(window);
    for (int i = 0; i < 3; ++i) {
        clickLoudspeaker(*window);
        QTest::qWait(200);
    }
    QTest::mouseMove(controlsOf(*window).imgVyklad, controlsOf(*window).imgVyklad->rect().center());
    QTRY_COMPARE(pixelsOf(controlsOf(*window).imgVyklad->grab().toImage(), kRed),
                 pixelsOf(controlsOf(*window).imgVykladOn->picture().toImage(), kRed));
    window.reset();
}

QTEST_MAIN(TestCommentary)
#include "tst_commentary.moc"
