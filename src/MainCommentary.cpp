// The spoken explanation behind the loudspeaker, and its captions.
#include "CaptionOverlay.h"
#include "Main.h"
#include "platform/PlaybackClock.h"
#include "platform/WaveReader.h"

#include <QResource>
#include <QShortcut>

#include <cstring>

namespace {
constexpr int kCaptionGap = 4; // between the captions and the axes' lines
} // namespace

void TfrmMain::prepareCommentary()
{
    const QResource recording(QStringLiteral(":/WAVE/SND_KOMENT"));
    soundData = reinterpret_cast<const char*>(recording.data());
    soundSize = recording.isValid() ? recording.size() : 0;
    // Zero-filled and not touched until the first click, so the pages cost
    // no memory until then.
    soundCopy.reset(static_cast<char*>(std::calloc(std::size_t(soundSize) + 1, 1)));
    if (const auto sound = readWave(soundData, soundSize))
        m_soundMs = sound->sampleBytes / (2 * sound->channels) * 1000 / sound->sampleRate;

    const QResource cueFile(QStringLiteral(":/WAVE/commentary.vtt"));
    const QByteArray cueBytes = cueFile.uncompressedData();
    m_clock = new PlaybackClock(m_player, this);
    m_captions = new CaptionOverlay(this);
    m_captions->setObjectName(QStringLiteral("captions"));
    m_captions->setCues(readCues(cueBytes.constData(), cueBytes.size()).cues);
    m_captions->setPositionSource([this] { return m_clock->positionMs(); });
    connect(m_clock, &PlaybackClock::stopped, m_captions, &CaptionOverlay::stop);
    // C turns the captions on and off.
    connect(new QShortcut(QKeySequence(Qt::Key_C), this), &QShortcut::activated, m_captions,
            [this] { m_captions->setCaptionsOn(!m_captions->captionsOn()); });
}

void TfrmMain::imgVykladClick()
{
    m_player.stop();
    if (!soundCopy || !soundData)
        return;
    std::memcpy(soundCopy.get(), soundData, std::size_t(soundSize));
    m_player.play(soundCopy.get(), soundSize);
    // Right of the vertical axis and its numbers, standing just above the
    // ground line so that the distance numbers under it stay clear.
    const int axisLeft = imgPaint->x() + originX;
    m_captions->setArea(QRect(
        QPoint(axisLeft + kCaptionGap, imgPaint->y()),
        QPoint(imgPaint->geometry().right() - kCaptionGap, imgPaint->y() + originY - kCaptionGap)));
    m_clock->start(m_soundMs);
    m_captions->start();
}

void TfrmMain::imgVykladMouseEnter()
{
    imgVyklad->SetPicture(imgVykladOn->picture());
}

void TfrmMain::imgVykladMouseLeave()
{
    imgVyklad->SetPicture(imgVykladOff->picture());
}
