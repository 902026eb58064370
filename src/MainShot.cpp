// Firing, the animation of a shot, pausing and resetting: each handler tells
// the shot what happened, then shows its new state.
#include "Main.h"

#include "ScenePainter.h"
#include "platform/AutoSizeLabel.h"
#include "ui_frmMain.h"
#include "views/TeachingViews.h"

void TfrmMain::showState()
{
    const ShotStateView& view = m_shot.view();
    const bool shotButtonFocused = ui->btnHodit->hasFocus() || ui->btnPauza->hasFocus();
    ui->trbH0->setEnabled(view.setupEnabled);
    ui->trbV0->setEnabled(view.setupEnabled);
    ui->trbG->setEnabled(view.setupEnabled);
    ui->trbRychlost->setEnabled(view.setupEnabled);
    ui->btnHodit->setEnabled(view.setupEnabled);
    ui->tmrMain->setActive(view.ticking);
    ui->btnPauza->setEnabled(view.pauseEnabled);
    ui->btnPauza->setText(view.pauseSaysContinue ? QStringLiteral("Pokračovat")
                                                 : QStringLiteral("Pauza"));
    ui->lblDolet->setVisible(view.rangeShown);
    // Disabling the focused button would hand the keyboard to "Znovu", and
    // the next Space would reset the shot: the button that takes over gets
    // it instead.
    if (shotButtonFocused)
        (view.setupEnabled ? ui->btnHodit : ui->btnPauza)->setFocus(Qt::OtherFocusReason);
}

void TfrmMain::btnHoditClick()
{
    m_shot.fire();
    showState();
    AutoSizeLabel::setText(ui->lblDolet, m_shot.flight().rangeText());
    announceRange();
    ScenePainter::startTrail(ui->imgPaint->canvas(), m_frame, m_shot.flight().h0);
    // The colours start over: the picture is cleared. The stroke the first
    // tick then draws up the vertical axis lies outside the clip.
    if (m_log.fire(m_shot.flight()))
        DrawScene();
    m_teaching->shotFired();
}

void TfrmMain::tmrMainTimer()
{
    const TickSample sample = m_shot.tick();
    ui->shpMic->move(SceneGeometry::controlPos(m_frame, sample.s, sample.h, ui->shpMic->size()));
    ScenePainter::extendTrail(ui->imgPaint->canvas(), m_frame, m_log.trailIndex(), sample.s,
                              sample.h);
    if (sample.landed) {
        showState();
        // On the exact landing point, centred on the ground line.
        ui->shpMic->move(SceneGeometry::controlPos(m_frame, m_shot.flight().landingDistance(), 0.0,
                                                   ui->shpMic->size()));
    }
    m_teaching->ticked(sample);
}

void TfrmMain::btnPauzaClick()
{
    m_shot.togglePause();
    showState();
}

void TfrmMain::btnResetClick()
{
    m_shot.reset();
    showState();
    m_log.clearTrails();
    DrawScene();
    PlaceBall(m_shot.flight().h0);
    m_teaching->reset();
}
