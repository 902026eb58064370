// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/FlightModel.h"
#include "model/OverlayPlacement.h"
#include "model/SceneGeometry.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QLabel;
class Lesson;
class CaptionOverlay;
class DragView;
class ViewActions;
class Narration;
class LandingsBeyond;
class LanguageMenu;
class PredictionView;
class SceneView;
class ShotTableDock;
class TeachingViews;
class TrailProbeView;
class VelocityView;
class ProjectorZoom;
namespace Ui {
class TfrmMain;
}

// The simulation window: the scene, the cannon and its ball, the sliders that
// set height, speed and gravity, the buttons that fire, pause and reset a
// shot, and the loudspeaker that plays the spoken explanation. Its controls
// tell the lesson what the class did; it draws what the lesson says has
// happened.
class TfrmMain : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    Lesson& lesson() { return *m_lesson; }
    const Lesson& lesson() const { return *m_lesson; }
    // Where metres land on the window and its picture.
    SceneGeometry::Frame frame() const { return m_frame; }

    // The grid and the axes; clears every trail.
    void DrawScene();

    // The window is shown at zoom × its designed size, between 1 and the
    // largest zoom at which it fits the backdrop.
    double zoom() const;
    double largestZoom() const;
    void setZoom(double factor);

private slots:
    // The form's events.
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
    void imgVykladClick();
    void imgVykladMouseEnter();
    void imgVykladMouseLeave();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The form's events to their handlers.
    void connectControls();
    // What the window shows of the lesson.
    void followLesson();
    void shotFired(bool pictureCleared);
    void shotLanded();
    void shotPausedOrResumed();
    void shotCleared();
    void prepareCommentary();
    // Where the captions stand: above the ground line, right of the axis.
    void placeCaptions();
    // The lowest edge of the controls at the picture's top right, base pixels.
    int belowTopControls() const;
    // What the boxes over the picture leave uncovered: the trails, the worked
    // solution and the legend, and the prediction's result if asked.
    OverlayPlacement::KeepClear keepClear(bool withResult) const;
    void stackControls();
    void showState();
    void quit();
    void describeParts();
    void announceRange();
    // "Dolet" and the worked solution, with the range hidden while the
    // class guesses it.
    void showRange();
    void announcePause();
    void createViewActions();
    void createScreenActions();
    void showViewMenu(QPoint globalPos);
    // The shot table and the prediction.
    void createDataViews();
    void createTeachingViews();
    void createZoom();
    // Every text the window shows, in the program's language now.
    void retranslate();
    // The sliders' values, with the exponent of m/s² after the gravity's.
    void showParameters();
    void showGravity();
    // "Dolet" of the last shot fired, or "?" while the class guesses it.
    QString rangeLabel() const;
    void placeSubscripts();

    std::unique_ptr<Ui::TfrmMain> ui;
    Lesson* m_lesson = nullptr;
    SceneGeometry::Frame m_frame;
    // The picture, the ball, the cannon and the axes' numbers.
    SceneView* m_scene = nullptr;
    QLabel* m_pauseNews = nullptr; // tells screen readers the pause button's new text

    // The spoken explanation behind the loudspeaker.
    Narration* m_narration = nullptr;
    // The teaching views' keys and the scene's context menu.
    ViewActions* m_views = nullptr;
    // The explanation's captions, off at start.
    CaptionOverlay* m_captions = nullptr;
    // The shot table, made when first opened, and the predicted range.
    ShotTableDock* m_table = nullptr;
    PredictionView* m_prediction = nullptr;
    LandingsBeyond* m_landingsBeyond = nullptr;
    std::optional<FlightModel> m_fired; // the last shot fired, for its "Dolet"
    // The worked solution, the dropped ball and the marks at equal times.
    TeachingViews* m_teaching = nullptr;
    // The probe that reads the trails.
    TrailProbeView* m_probe = nullptr;
    // Each shot's twin with air resistance.
    DragView* m_drag = nullptr;
    VelocityView* m_velocity = nullptr;
    // The projector zoom.
    ProjectorZoom* m_zoom = nullptr;
    LanguageMenu* m_languages = nullptr;
    // The form's own labels, which size themselves to their text.
    QList<QLabel*> m_formLabels;
    // A subscript, the word it follows and its place in the form.
    struct Subscript
    {
        QLabel* word;
        QLabel* index;
        QPoint designed;
    };
    std::vector<Subscript> m_subscripts;
};
