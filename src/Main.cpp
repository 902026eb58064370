#include "Main.h"

#include "Back.h"
#include "platform/AutoSizeLabel.h"
#include "platform/LightPalette.h"
#include "platform/PixelFonts.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <algorithm>

TfrmMain::TfrmMain(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setupUi(this);
    LightPalette::apply(this);
    PixelFonts::apply(this);
    // Every label of the layout sizes itself to its text in our face.
    for (QLabel* label : findChildren<QLabel*>())
        AutoSizeLabel::setText(label, label->text());
    setFixedSize(size());
    createScaleLabels();
    stackControls();
    fillTrailColors();
    prepareCommentary();
    centreOnScreen();
    FormCreate();
}

TfrmMain::~TfrmMain()
{
    // Stopping the sound can run pending events (the sound service does),
    // so it comes first, while every part of the window is still whole; the
    // sound must be silent before the copy it reads is released.
    tmrMain->setActive(false);
    m_player.stop();
    soundCopy.reset();
    for (QLabel*& label : scaleLabels) {
        delete label;
        label = nullptr;
    }
}

void TfrmMain::createScaleLabels()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(19); // 14 points at 96 dots an inch
    for (QLabel*& label : scaleLabels) {
        label = new QLabel(this);
        label->setFont(font);
        label->show();
    }
}

void TfrmMain::stackControls()
{
    // Labels and pictures are painted in the order they were made, the scale
    // numbers over them all; the inputs lie above every one of those.
    for (QWidget* input : std::initializer_list<QWidget*>{trbH0, btnHodit, trbV0, trbG, btnPauza,
                                                          btnReset, imgVyklad, trbRychlost})
        input->raise();
}

void TfrmMain::fillTrailColors()
{
    trailColors = {QColor(0xFF, 0x99, 0x00), QColor(0xCC, 0x33, 0x00), QColor(0x00, 0x33, 0xCC),
                   QColor(0x00, 0x8F, 0x00), QColor(0xCC, 0x00, 0x99)};
    trailIndex = 4;
}

void TfrmMain::FormCreate()
{
    // Qt paints every window through an off-screen buffer already.
    const QPoint origin = SceneGeometry::originFromMarker(shpCenter->geometry(), imgPaint->pos());
    originX = origin.x();
    originY = origin.y();
    sTick = 50.0;
    trbH0Change();
    trbV0Change();
    trbGChange();
    dblT = 0.0;
    dblDt = FlightModel::timeStep(1);
    xScale = SceneGeometry::defaultXScale();
    DrawScene();
}

void TfrmMain::centreOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // On a screen smaller than the window the top-left corner stays on it,
    // where the title and the controls begin.
    const QRect available = screen->geometry();
    QRect placed(QPoint(0, 0), size());
    placed.moveCenter(available.center());
    move(std::max(placed.left(), available.left()), std::max(placed.top(), available.top()));
}

SceneGeometry::Frame TfrmMain::frame() const
{
    return {imgPaint->pos(), QPoint(originX, originY), xScale};
}

void TfrmMain::trbH0Change()
{
    dblH0 = FlightModel::sliderValue(trbH0->value());
    PlaceBall(dblH0);
    AutoSizeLabel::setText(lblH0, heightText());
    describeSliders();
}

void TfrmMain::trbV0Change()
{
    dblV0 = FlightModel::sliderValue(trbV0->value());
    AutoSizeLabel::setText(lblV0, speedText());
    describeSliders();
}

void TfrmMain::trbGChange()
{
    dblG = FlightModel::sliderValue(trbG->value());
    AutoSizeLabel::setText(lblG, gravityText());
    // The exponent of m/s² follows the number, however wide it is.
    lblGindex->move(lblG->x() + lblG->width(), lblGindex->y());
    describeSliders();
}

void TfrmMain::trbRychlostChange()
{
    dblDt = FlightModel::timeStep(trbRychlost->value());
    describeSliders();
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
    appClosing = true;
    QCoreApplication::exit(0);
}

void TfrmMain::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
}
