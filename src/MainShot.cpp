// SPDX-License-Identifier: GPL-3.0-or-later
// Firing, the animation of a shot, pausing and resetting: each handler tells
// the shot what happened, then shows its new state.
#include "Main.h"

#include "LandingsBeyond.h"
#include "PredictionView.h"
#include "ScenePainter.h"
#include "platform/AutoSizeLabel.h"
#include "platform/ZoomLayout.h"
#include "ui_frmMain.h"
#include "views/TeachingViews.h"

#include <algorithm>

void TfrmMain::showState()
{
    const ShotStateView& view = m_shot.view();
    // Disabling the focused control would hand the keyboard on along the
    // tab chain, to "Znovu" at last, and the next Space would reset the
    // shot: the shot button that stays enabled takes it first, however the
    // shot was fired.
    QWidget* focused = focusWidget();
    const std::initializer_list<QWidget*> setup{ui->trbH0, ui->trbV0, ui->trbG, ui->trbRychlost,
                                                ui->btnHodit};
    const bool setupFocused = std::find(setup.begin(), setup.end(), focused) != setup.end();
    if (view.pauseEnabled && setupFocused && !view.setupEnabled) {
        ui->btnPauza->setEnabled(true);
        ui->btnPauza->setFocus(Qt::OtherFocusReason);
    } else if (view.setupEnabled && focused == ui->btnPauza && !view.pauseEnabled) {
        ui->btnHodit->setEnabled(true);
        ui->btnHodit->setFocus(Qt::OtherFocusReason);
    }
    for (QWidget* control : setup)
        control->setEnabled(view.setupEnabled);
    ui->tmrMain->setActive(view.ticking);
    ui->btnPauza->setEnabled(view.pauseEnabled);
    ui->btnPauza->setText(view.pauseSaysContinue ? QStringLiteral("Pokračovat")
                                                 : QStringLiteral("Pauza"));
    ui->lblDolet->setVisible(view.rangeShown);
}

void TfrmMain::btnHoditClick()
{
    m_shot.fire();
    // The range is read out as soon as it shows, so its text comes first;
    // while the class guesses it, it shows "?" until the landing and is
    // read out then.
    m_rangeText = m_shot.flight().rangeText();
    showRange();
    if (!m_prediction->answerPending())
        announceRange();
    showState();
    ScenePainter::startTrail(ui->imgPaint->canvas(), m_frame, m_shot.flight().h0);
    // The colours start over: the picture is cleared. The stroke the first
    // tick then draws up the vertical axis lies outside the clip.
    if (m_log.fire(m_shot.flight())) {
        DrawScene();
        m_landingsBeyond->clear();
    }
    logShotFired();
    m_teaching->shotFired();
}

void TfrmMain::tmrMainTimer()
{
    const TickSample sample = m_shot.tick();
    const QSize ball = ZoomLayout::geometry(ui->shpMic).size();
    ZoomLayout::move(ui->shpMic, SceneGeometry::controlPos(m_frame, sample.s, sample.h, ball));
    ScenePainter::extendTrail(ui->imgPaint->canvas(), m_frame, m_log.trailIndex(), sample.s,
                              sample.h);
    if (sample.landed) {
        showState();
        // On the exact landing point, centred on the ground line.
        ZoomLayout::move(ui->shpMic, SceneGeometry::controlPos(
                                         m_frame, m_shot.flight().landingDistance(), 0.0, ball));
        logShotLanded();
    }
    m_teaching->ticked(sample);
}

void TfrmMain::btnPauzaClick()
{
    m_shot.togglePause();
    showState();
    announcePause();
}

void TfrmMain::btnResetClick()
{
    m_shot.reset();
    showState();
    m_log.clearTrails();
    DrawScene();
    PlaceBall(m_shot.flight().h0);
    logTrailsCleared();
    m_teaching->reset();
}
