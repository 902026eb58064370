// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/DragFlight.h"
#include "model/OverlayPlacement.h"
#include "model/SceneGeometry.h"

#include <QList>
#include <QObject>
#include <QPolygonF>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

class Lesson;
class QAction;
class QActionGroup;
class QLabel;
class QPainter;
class QRegion;
class QWidget;
class SceneView;
class ViewActions;
struct TickSample;

// S odporem vzduchu, key S, off at start: every shot fired while it is on
// also flies a twin with air resistance, on the same ticks, as a dashed
// trail in the shot's colour with a ball of its own; where it lands, its
// range and how much shorter it is stand on the ground line. A submenu
// chooses the ball for the shots fired from then on; a legend names the
// balls of the twins in the picture. The lesson computes the twin, the
// frame gives every pixel.
class DragView : public QObject
{
    Q_OBJECT

public:
    struct Scene
    {
        SceneView* picture;
        const SceneGeometry::Frame* frame;
        QSize ballSize; // of the fired ball, which the twin's matches
    };

    DragView(QWidget* window, ViewActions& views, Lesson& lesson, const Scene& scene);

    // What the view shows now, picture coordinates; nothing while off.
    QString legend() const;
    std::optional<QRect> legendRect() const;
    QString rangeText() const;
    std::optional<QRect> rangeRect() const;
    std::optional<QPoint> ballCentre() const;

    // Places the legend and the range clear of what is given: the trails
    // and the boxes placed before them, picture coordinates. They are placed
    // again with the same when the twin moves on.
    void placeBoxes(const OverlayPlacement::KeepClear& keep);
    // The balls' names in the program's language now.
    void languageChanged();

signals:
    // The legend and the range have been placed again: what the boxes
    // placed after them keep clear of, these two included.
    void placesChanged(const OverlayPlacement::KeepClear& keep);

private:
    // A twin whose shot's trail is in the picture.
    struct Twin
    {
        int shotNumber = 0;
        int colourIndex = 0;
        int ball = 0; // of DragBalls::kAll
        DragFlight flight;
        QPolygonF steps;      // the integrator's steps, picture coordinates
        QList<qreal> lengths; // along the trail to each step, px
        double shownUntil = 0.0;
    };

    void fired();
    void ticked(const TickSample& sample);
    void landed();
    void cleared();
    void toggled(bool on);
    void ballChosen(int ball);
    void placeBoxes();
    void forgetTrailsOffScreen();
    const Twin* current() const;
    QPointF pointAt(const Twin& twin, double time) const;
    QRect ballRect(const Twin& twin, double time) const;
    QRect legendBox(const QString& text) const;
    QRect rangeBox(const QString& text) const;
    QRect room() const;
    void repaint() const;
    void announceRange();

    void paint(QPainter& painter) const;
    void paintTrail(QPainter& painter, const Twin& twin) const;
    void paintBall(QPainter& painter, const Twin& twin) const;

    Lesson& m_lesson;
    Scene m_scene;
    QAction* m_action = nullptr;
    QActionGroup* m_balls = nullptr;
    QLabel* m_news = nullptr; // tells screen readers the twin's range
    int m_ball = 0;
    QList<Twin> m_twins;
    bool m_landed = false; // the current twin has landed
    QRect m_legendPlace;
    QRect m_rangePlace;
    mutable QPolygonF m_scratch; // the trail painted, kept to save its allocation
    OverlayPlacement::KeepClear m_keepClear;
};
