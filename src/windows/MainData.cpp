// SPDX-License-Identifier: GPL-3.0-or-later
// The class's data: the shot table window (T) and the prediction of the
// next shot's range (O, or a click on the scene).
#include "LandingsBeyond.h"
#include "Main.h"
#include "PredictionView.h"
#include "SceneView.h"
#include "ShotTableWindow.h"
#include "ViewActions.h"
#include "lesson/Lesson.h"
#include "platform/AutoSizeLabel.h"
#include "views/TeachingViews.h"

#include "ui_frmMain.h"

#include <QAction>
#include <QScreen>

namespace {
QRect onScreen(const QWidget* widget)
{
    return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}
} // namespace

void TfrmMain::createDataViews()
{
    QAction* table = m_views->add(ViewActions::Id::ShotTable, QStringLiteral("Tabulka výstřelů"),
                                  QKeySequence(Qt::Key_T), true);
    connect(table, &QAction::toggled, this, &TfrmMain::showShotTable);

    // Beneath the prediction's flag and result, which are drawn after it.
    m_landingsBeyond = new LandingsBeyond(m_scene, [this] { return m_frame; });
    m_prediction = new PredictionView(m_scene, ui->imgPaint, this, [this] { return m_frame; });
    QAction* predict = m_views->add(ViewActions::Id::Prediction, QStringLiteral("Odhad dopadu…"),
                                    QKeySequence(Qt::Key_O), false);
    connect(predict, &QAction::triggered, m_prediction, &PredictionView::openDialog);
    QAction* byMouse = m_views->add(ViewActions::Id::PredictionByMouse,
                                    QStringLiteral("Odhad dopadu myší"), QKeySequence(), false);
    connect(byMouse, &QAction::triggered, m_prediction, &PredictionView::armMouse);
    connect(m_lesson, &Lesson::logChanged, this, [this] {
        if (m_table)
            m_table->setShots(m_lesson->log().shots());
    });
    connect(m_prediction, &PredictionView::pendingChanged, this, &TfrmMain::showRange);
    connect(m_prediction, &PredictionView::predicted, this, [this](double metres) {
        m_lesson->predictNext(metres);
        m_prediction->showPending(metres);
    });
}

void TfrmMain::showShotTable(bool on)
{
    if (!on) {
        if (m_table)
            m_table->hide();
        return;
    }
    // Made on first use, so that a start without it costs nothing.
    if (!m_table) {
        m_table = new ShotTableWindow(this);
        m_table->setShots(m_lesson->log().shots());
        m_table->setZoom(zoom());
        connect(m_table, &ShotTableWindow::closed, this,
                [this] { m_views->action(ViewActions::Id::ShotTable)->setChecked(false); });
        connect(m_table, &ShotTableWindow::clearConfirmed, m_lesson, &Lesson::clearLog);
    }
    placeShotTable();
    m_table->show();
    m_table->raise();
    m_table->activateWindow();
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

void TfrmMain::placeShotTable()
{
    if (m_table)
        m_table->placeBeside(roomForTable());
}

WindowPlacement::Room TfrmMain::roomForTable() const
{
    WindowPlacement::Room room;
    room.available = screen()->availableGeometry();
    room.simulation = onScreen(this);
    room.scene = onScreen(ui->imgPaint);
    // What is pressed, dragged or read during a shot, with the captions
    // that say what it is.
    for (const QWidget* control : std::initializer_list<const QWidget*>{
             ui->btnHodit,  ui->btnPauza,    ui->btnReset, ui->lblDolet,  ui->trbH0,
             ui->trbV0,     ui->trbG,        ui->lblH0,    ui->lblV0,     ui->lblG,
             ui->lblGindex, ui->Label4,      ui->Label5,   ui->Label6,    ui->Label7,
             ui->Label8,    ui->trbRychlost, ui->Label1,   ui->imgVyklad, ui->Image2})
        room.keepFree.append(onScreen(control));
    return room;
}
