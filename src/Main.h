#pragma once

#include "FlightModel.h"
#include "SceneGeometry.h"
#include "platform/WavePlayer.h"
#include "ui_frmMain.h"

#include <QColor>
#include <QWidget>

#include <array>
#include <cstdlib>
#include <memory>

class QLabel;
class CaptionOverlay;
class PlaybackClock;

// The simulation window: the scene, the cannon and its ball, the sliders that
// set height, speed and gravity, the buttons that fire, pause and reset a
// shot, and the loudspeaker that plays the spoken explanation.
class TfrmMain : public QWidget, public Ui::TfrmMain, public FlightModel
{
    Q_OBJECT

public:
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    // Axes' origin in image coordinates, fixed by the hidden marker.
    int originX = 0;
    int originY = 0;
    double sTick = 0.0;  // distance between numbered ticks, m
    double xScale = 0.0; // ten times the horizontal pixels a metre
    std::array<QLabel*, 16> scaleLabels{};

    // Trail colours in order of use, and the one of the current or last trail.
    std::array<QColor, 5> trailColors;
    int trailIndex = 4;

    // The recording inside the executable, and the private copy it is always
    // played from.
    const char* soundData = nullptr;
    qsizetype soundSize = 0;
    std::unique_ptr<char, decltype(&std::free)> soundCopy{nullptr, &std::free};

    void DrawScene();
    void PlaceBall(double h);
    void SetSetupMode(bool setup);
    SceneGeometry::Frame frame() const;

public slots:
    void FormCreate();
    void FormClose();
    void Image2Click();
    void trbH0Change();
    void trbV0Change();
    void trbGChange();
    void trbRychlostChange();
    void btnHoditClick();
    void btnPauzaClick();
    void btnResetClick();
    void tmrMainTimer();
    void imgVykladClick();
    void imgVykladMouseEnter();
    void imgVykladMouseLeave();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createScaleLabels();
    void fillTrailColors();
    void prepareCommentary();
    void stackControls();
    void centreOnScreen();
    void quit();
    void describeSliders();
    void announceRange();

    WavePlayer m_player;
    // The explanation's captions, off at start, and the time they follow.
    CaptionOverlay* m_captions = nullptr;
    PlaybackClock* m_clock = nullptr;
    qint64 m_soundMs = 0;
};
