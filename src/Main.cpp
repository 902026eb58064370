// SPDX-License-Identifier: GPL-3.0-or-later
#include "Main.h"

#include "Back.h"
#include "ViewActions.h"
#include "narration/Narration.h"
#include "platform/AutoSizeLabel.h"
#include "platform/LightPalette.h"
#include "platform/PixelFonts.h"
#include "platform/ZoomLayout.h"
#include "ui_frmMain.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>

// A child widget of the backdrop, which places it; alone, as tests make it,
// a borderless window.
TfrmMain::TfrmMain(QWidget* parent)
    : QWidget(parent, parent ? Qt::Widget : Qt::FramelessWindowHint),
      ui(std::make_unique<Ui::TfrmMain>())
{
    ui->setupUi(this);
    LightPalette::apply(this);
    PixelFonts::apply(this);
    // Every label of the layout sizes itself to its text in our face.
    for (QLabel* label : findChildren<QLabel*>())
        AutoSizeLabel::setText(label, label->text());
    setFixedSize(size());
    createScaleLabels();
    stackControls();
    describeParts();
    createViewActions();
    createScreenActions();
    createDataViews();
    prepareCommentary();
    createTeachingViews();
    createZoom();
    FormCreate();
}

TfrmMain::~TfrmMain()
{
    // Stopping the sound can run pending events (the sound service does),
    // so it comes first, while every part of the window is still whole. The
    // narration, a child, goes later, silent, and only then releases the
    // copy the sound was played from.
    ui->tmrMain->setActive(false);
    m_narration->stop();
    for (QLabel*& label : m_scaleLabels) {
        delete label;
        label = nullptr;
    }
}

void TfrmMain::createScaleLabels()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(19); // 14 points at 96 dots an inch
    int number = 0;
    for (QLabel*& label : m_scaleLabels) {
        label = new QLabel(this);
        label->setObjectName(QStringLiteral("lblScale%1").arg(number++));
        label->setFont(font);
        label->show();
    }
}

void TfrmMain::stackControls()
{
    // Labels and pictures are painted in the order they were made, the scale
    // numbers over them all; the inputs lie above every one of those.
    for (QWidget* input :
         std::initializer_list<QWidget*>{ui->trbH0, ui->btnHodit, ui->trbV0, ui->trbG, ui->btnPauza,
                                         ui->btnReset, ui->imgVyklad, ui->trbRychlost})
        input->raise();
}

void TfrmMain::FormCreate()
{
    // Qt paints every window through an off-screen buffer already.
    m_frame.paintPos = ui->imgPaint->pos();
    m_frame.origin = SceneGeometry::originFromMarker(ui->shpCenter->geometry(), m_frame.paintPos);
    m_sTick = 50.0;
    trbH0Change();
    trbV0Change();
    trbGChange();
    m_shot.flight().t = 0.0;
    m_shot.flight().dt = FlightModel::timeStep(1);
    m_frame.xScale = SceneGeometry::defaultXScale();
    DrawScene();
}

void TfrmMain::trbH0Change()
{
    FlightModel& flight = m_shot.flight();
    flight.h0 = FlightModel::sliderValue(ui->trbH0->value());
    PlaceBall(flight.h0);
    AutoSizeLabel::setText(ui->lblH0, flight.heightText());
}

void TfrmMain::trbV0Change()
{
    FlightModel& flight = m_shot.flight();
    flight.v0 = FlightModel::sliderValue(ui->trbV0->value());
    AutoSizeLabel::setText(ui->lblV0, flight.speedText());
}

void TfrmMain::trbGChange()
{
    FlightModel& flight = m_shot.flight();
    flight.g = FlightModel::sliderValue(ui->trbG->value());
    AutoSizeLabel::setText(ui->lblG, flight.gravityText());
    // The exponent of m/s² follows the number, however wide it is.
    const QRect number = ZoomLayout::geometry(ui->lblG);
    ZoomLayout::move(ui->lblGindex,
                     {number.x() + number.width(), ZoomLayout::geometry(ui->lblGindex).y()});
    keepIndicesAfterWords();
}

void TfrmMain::trbRychlostChange()
{
    m_shot.flight().dt = FlightModel::timeStep(ui->trbRychlost->value());
}

void TfrmMain::FormClose()
{
    quit();
}

void TfrmMain::Image2Click()
{
    quit();
}

void TfrmMain::quit()
{
    // From here on a later start no longer brings the backdrop back.
    if (auto* back = qobject_cast<TfrmBack*>(parentWidget()))
        back->setClosing();
    QCoreApplication::exit(0);
}

void TfrmMain::createViewActions()
{
    m_views = new ViewActions(this);
    // Shift+F10 opens the context menu, as the Menu key does, over the scene.
    auto* menuKey = new QAction(this);
    menuKey->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
    menuKey->setShortcutContext(Qt::WindowShortcut);
    addAction(menuKey);
    connect(menuKey, &QAction::triggered, this,
            [this] { showViewMenu(ui->imgPaint->mapToGlobal(ui->imgPaint->rect().center())); });
}

void TfrmMain::contextMenuEvent(QContextMenuEvent* event)
{
    showViewMenu(event->globalPos());
    event->accept();
}

void TfrmMain::showViewMenu(QPoint globalPos)
{
    QMenu* menu = m_views->menu(this);
    ZoomLayout::zoomPopup(menu, ZoomLayout::factor(this));
    menu->popup(globalPos);
}

void TfrmMain::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
}
