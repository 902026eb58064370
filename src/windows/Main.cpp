// SPDX-License-Identifier: GPL-3.0-or-later
#include "Main.h"

#include "Back.h"
#include "SceneView.h"
#include "ViewActions.h"
#include "lesson/Lesson.h"
#include "model/LaunchParameters.h"
#include "narration/Narration.h"
#include "platform/AutoSizeLabel.h"
#include "platform/LightPalette.h"
#include "platform/ParameterSlider.h"
#include "platform/PixelFonts.h"
#include "platform/ZoomLayout.h"
#include "ui_frmMain.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>

// A child widget of the backdrop, which places it; alone, as tests make it,
// a borderless window.
TfrmMain::TfrmMain(QWidget* parent)
    : QWidget(parent, parent ? Qt::Widget : Qt::FramelessWindowHint),
      ui(std::make_unique<Ui::TfrmMain>()), m_lesson(new Lesson(this))
{
    ui->setupUi(this);
    ParameterSlider::setUp(ui->trbH0, LaunchParameters::height);
    ParameterSlider::setUp(ui->trbV0, LaunchParameters::speed);
    ParameterSlider::setUp(ui->trbG, LaunchParameters::gravity);
    ParameterSlider::setUp(ui->trbRychlost, LaunchParameters::animationSpeed);
    connectControls();
    LightPalette::apply(this);
    PixelFonts::apply(this);
    // Every label of the layout sizes itself to its text in our face.
    for (QLabel* label : findChildren<QLabel*>())
        AutoSizeLabel::setText(label, label->text());
    setFixedSize(size());
    m_scene = new SceneView(this, ui->imgPaint->geometry());
    followLesson();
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

void TfrmMain::connectControls()
{
    connect(ui->trbH0, &QSlider::valueChanged, this, &TfrmMain::trbH0Change);
    connect(ui->trbV0, &QSlider::valueChanged, this, &TfrmMain::trbV0Change);
    connect(ui->trbG, &QSlider::valueChanged, this, &TfrmMain::trbGChange);
    connect(ui->trbRychlost, &QSlider::valueChanged, this, &TfrmMain::trbRychlostChange);
    connect(ui->btnHodit, &QPushButton::clicked, this, &TfrmMain::btnHoditClick);
    connect(ui->btnPauza, &QPushButton::clicked, this, &TfrmMain::btnPauzaClick);
    connect(ui->btnReset, &QPushButton::clicked, this, &TfrmMain::btnResetClick);
    connect(ui->imgVyklad, &THoverImage::click, this, &TfrmMain::imgVykladClick);
    connect(ui->imgVyklad, &THoverImage::mouseEnter, this, &TfrmMain::imgVykladMouseEnter);
    connect(ui->imgVyklad, &THoverImage::mouseLeave, this, &TfrmMain::imgVykladMouseLeave);
    connect(ui->actVyklad, &QAction::triggered, this, &TfrmMain::imgVykladClick);
    connect(ui->Image2, &PictureControl::clicked, this, &TfrmMain::Image2Click);
}

TfrmMain::~TfrmMain()
{
    // Stopping the sound can run pending events (the sound service does),
    // so it comes first, while every part of the window is still whole, and
    // no tick that such an event brings reaches those parts any more. The
    // narration, a child, goes later, silent, and only then releases the
    // copy the sound was played from.
    m_lesson->blockSignals(true);
    m_narration->stop();
}

void TfrmMain::stackControls()
{
    // The scene lies beneath everything but the height's caption, which the
    // cannon at its lowest reaches into and has always covered; labels and
    // pictures are painted in the order they were made, and the inputs lie
    // above every one of those.
    for (QWidget* caption : std::initializer_list<QWidget*>{ui->Label4, ui->Label7})
        caption->stackUnder(m_scene);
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
    m_frame.xScale = SceneGeometry::defaultXScale();
    m_scene->setFrame(m_frame);
    trbH0Change();
    trbV0Change();
    trbGChange();
    trbRychlostChange();
    DrawScene();
}

void TfrmMain::trbH0Change()
{
    m_lesson->setHeight(LaunchParameters::height.value(ui->trbH0->value()));
    PlaceBall(m_lesson->launch().h0);
    AutoSizeLabel::setText(ui->lblH0, m_lesson->launch().heightText());
}

void TfrmMain::trbV0Change()
{
    m_lesson->setSpeed(LaunchParameters::speed.value(ui->trbV0->value()));
    AutoSizeLabel::setText(ui->lblV0, m_lesson->launch().speedText());
}

void TfrmMain::trbGChange()
{
    m_lesson->setGravity(LaunchParameters::gravity.value(ui->trbG->value()));
    AutoSizeLabel::setText(ui->lblG, m_lesson->launch().gravityText());
    // The exponent of m/s² follows the number, however wide it is.
    const QRect number = ZoomLayout::geometry(ui->lblG);
    ZoomLayout::move(ui->lblGindex,
                     {number.x() + number.width(), ZoomLayout::geometry(ui->lblGindex).y()});
    keepIndicesAfterWords();
}

void TfrmMain::trbRychlostChange()
{
    m_lesson->setAnimationSpeed(ui->trbRychlost->value());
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
