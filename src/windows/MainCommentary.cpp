// SPDX-License-Identifier: GPL-3.0-or-later
// The loudspeaker that plays the spoken explanation, and its captions.
#include "CaptionOverlay.h"
#include "Main.h"
#include "ViewActions.h"
#include "narration/Narration.h"
#include "platform/ZoomLayout.h"

#include "ui_frmMain.h"

#include <QAction>
#include <QTimer>

namespace {
constexpr int kCaptionGap = 4; // between the captions and the axes' lines
} // namespace

void TfrmMain::prepareCommentary()
{
    m_narration = new Narration(this);
    m_captions = new CaptionOverlay(this);
    m_captions->setObjectName(QStringLiteral("captions"));
    m_captions->setCues(m_narration->cues());
    m_captions->setPositionSource([this] { return m_narration->positionMs(); });
    connect(m_narration, &Narration::started, m_captions, &CaptionOverlay::start);
    connect(m_narration, &Narration::stopped, m_captions, &CaptionOverlay::stop);
    QAction* captions = m_views->add(ViewActions::Id::Captions, QStringLiteral("Titulky"),
                                     QKeySequence(Qt::Key_C), true);
    connect(captions, &QAction::toggled, m_captions, &CaptionOverlay::setCaptionsOn);
}

void TfrmMain::placeCaptions()
{
    // Right of the vertical axis and its numbers, standing just above the
    // ground line so that the distance numbers under it stay clear.
    const QPoint origin = SceneGeometry::windowOrigin(m_frame);
    m_captions->setArea(QRect(QPoint(origin.x() + kCaptionGap, m_frame.paintPos.y()),
                              QPoint(ZoomLayout::geometry(ui->imgPaint).right() - kCaptionGap,
                                     origin.y() - kCaptionGap)));
}

void TfrmMain::imgVykladClick()
{
    // Placed before the narration starts them, so that the first caption
    // shows, and is announced, once and in its place.
    placeCaptions();
    m_narration->play();
}

void TfrmMain::imgVykladMouseEnter()
{
    ui->imgVyklad->SetPicture(ui->imgVykladOn->picture());
    // A click is likely to follow: Qt Multimedia is loaded now, not then,
    // once the red loudspeaker has been painted.
    QTimer::singleShot(0, m_narration, &Narration::prepare);
}

void TfrmMain::imgVykladMouseLeave()
{
    ui->imgVyklad->SetPicture(ui->imgVykladOff->picture());
}
