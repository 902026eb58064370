// SPDX-License-Identifier: GPL-3.0-or-later
// Firing, the animation of a shot, pausing and resetting: the buttons tell
// the lesson, and the window shows what the lesson says has happened, the
// range among it.
#include "Main.h"

#include "LandingsBeyond.h"
#include "PredictionView.h"
#include "lesson/Lesson.h"
#include "platform/AutoSizeLabel.h"
#include "views/TeachingViews.h"

#include "ui_frmMain.h"

#include <algorithm>

void TfrmMain::followLesson()
{
    connect(m_lesson, &Lesson::fired, this, &TfrmMain::shotFired);
    connect(m_lesson, &Lesson::landed, this, &TfrmMain::shotLanded);
    connect(m_lesson, &Lesson::paused, this, &TfrmMain::shotPausedOrResumed);
    connect(m_lesson, &Lesson::resumed, this, &TfrmMain::shotPausedOrResumed);
    connect(m_lesson, &Lesson::cleared, this, &TfrmMain::shotCleared);
}

void TfrmMain::showState()
{
    const ShotStateView& view = m_lesson->shot().view();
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
    ui->btnPauza->setEnabled(view.pauseEnabled);
    ui->btnPauza->setText(view.pauseSaysContinue ? QStringLiteral("Pokračovat")
                                                 : QStringLiteral("Pauza"));
    ui->lblDolet->setVisible(view.rangeShown);
}

void TfrmMain::btnHoditClick()
{
    m_lesson->fire();
}

void TfrmMain::btnPauzaClick()
{
    m_lesson->togglePause();
}

void TfrmMain::btnResetClick()
{
    m_lesson->reset();
}

void TfrmMain::shotFired(bool pictureCleared)
{
    const FlightModel& flight = m_lesson->launch();
    // The range is read out as soon as it shows, so its text comes first;
    // while the class guesses it, it shows "?" until the landing and is
    // read out then.
    m_rangeText = flight.rangeText();
    showRange();
    if (!m_prediction->answerPending())
        announceRange();
    showState();
    // The colours start over on a cleared picture.
    if (pictureCleared)
        m_landingsBeyond->clear();
    m_prediction->shotFired(m_lesson->log().shots().constLast());
}

void TfrmMain::shotLanded()
{
    showState();
    const LoggedShot& shot = m_lesson->log().shots().constLast();
    if (shot.range)
        m_landingsBeyond->landed(*shot.range, shot.colourIndex);
    m_prediction->shotLanded();
}

void TfrmMain::shotPausedOrResumed()
{
    showState();
    announcePause();
}

void TfrmMain::shotCleared()
{
    showState();
    m_landingsBeyond->clear();
    m_prediction->reset();
}

void TfrmMain::showRange()
{
    const bool hidden = m_prediction->answerPending();
    if (m_teaching)
        m_teaching->setAnswerHidden(hidden);
    if (m_rangeText.isEmpty()) // nothing fired yet
        return;
    const QString unknown = QStringLiteral("Dolet: s = ? m");
    const QString text = hidden ? unknown : m_rangeText;
    const bool revealed = !hidden && ui->lblDolet->text() == unknown;
    AutoSizeLabel::setText(ui->lblDolet, text);
    // The range the class was waiting for is read out when it shows.
    if (revealed && !ui->lblDolet->isHidden())
        announceRange();
}
