// SPDX-License-Identifier: GPL-3.0-or-later
// The spoken explanation behind the loudspeaker, and its captions.
#include "CaptionOverlay.h"
#include "Main.h"
#include "ViewActions.h"
#include "model/WaveReader.h"
#include "platform/PlaybackClock.h"
#include "platform/ZoomLayout.h"

#include "ui_frmMain.h"

#include <QAction>
#include <QResource>
#include <QTimer>

#include <cstring>

namespace {
constexpr int kCaptionGap = 4; // between the captions and the axes' lines
} // namespace

void TfrmMain::prepareCommentary()
{
    const QResource recording(QStringLiteral(":/WAVE/SND_KOMENT"));
    m_soundData = reinterpret_cast<const char*>(recording.data());
    m_soundSize = recording.isValid() ? recording.size() : 0;
    // Zero-filled and not touched until the first click, so the pages cost
    // no memory until then.
    m_soundCopy.reset(static_cast<char*>(std::calloc(std::size_t(m_soundSize) + 1, 1)));
    if (const auto sound = readWave(m_soundData, m_soundSize))
        m_soundMs = sound->sampleBytes / (2 * sound->channels) * 1000 / sound->sampleRate;

    const QResource cueFile(QStringLiteral(":/WAVE/commentary.vtt"));
    const QByteArray cueBytes = cueFile.uncompressedData();
    m_clock = new PlaybackClock(m_player, this);
    m_captions = new CaptionOverlay(this);
    m_captions->setObjectName(QStringLiteral("captions"));
    m_captions->setCues(readCues(cueBytes.constData(), cueBytes.size()).cues);
    m_captions->setPositionSource([this] { return m_clock->positionMs(); });
    connect(m_clock, &PlaybackClock::stopped, m_captions, &CaptionOverlay::stop);
    QAction* captions = m_views->add(ViewActions::Id::Captions, QStringLiteral("Titulky"),
                                     QKeySequence(Qt::Key_C), true);
    connect(captions, &QAction::toggled, m_captions, &CaptionOverlay::setCaptionsOn);
}

void TfrmMain::imgVykladClick()
{
    m_player.stop();
    if (!m_soundCopy || !m_soundData)
        return;
    std::memcpy(m_soundCopy.get(), m_soundData, std::size_t(m_soundSize));
    m_player.play(m_soundCopy.get(), m_soundSize);
    // Right of the vertical axis and its numbers, standing just above the
    // ground line so that the distance numbers under it stay clear.
    const QPoint origin = SceneGeometry::windowOrigin(m_frame);
    m_captions->setArea(QRect(QPoint(origin.x() + kCaptionGap, m_frame.paintPos.y()),
                              QPoint(ZoomLayout::geometry(ui->imgPaint).right() - kCaptionGap,
                                     origin.y() - kCaptionGap)));
    m_clock->start(m_soundMs);
    m_captions->start();
}

void TfrmMain::imgVykladMouseEnter()
{
    ui->imgVyklad->SetPicture(ui->imgVykladOn->picture());
    // A click is likely to follow: Qt Multimedia is loaded now, not then,
    // once the red loudspeaker has been painted.
    QTimer::singleShot(0, &m_player, &WavePlayer::prepare);
}

void TfrmMain::imgVykladMouseLeave()
{
    ui->imgVyklad->SetPicture(ui->imgVykladOff->picture());
}
