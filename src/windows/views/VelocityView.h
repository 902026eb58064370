// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/OverlayPlacement.h"
#include "model/SceneGeometry.h"
#include "model/ShotLog.h"
#include "model/VelocityArrows.h"

#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

class Lesson;
class QAction;
class QPainter;
class QRegion;
class SceneView;
class ViewActions;
struct TickSample;

// Rychlost (šipky), key R, off at start: arrows for v, vₓ, v_y and g on the
// ball while it flies, waits paused or lies landed, and, with the time marks
// on, small vₓ and v_y arrows on every mark. A legend states the arrows'
// scale. The model gives every velocity, the frame every pixel.
class VelocityView : public QObject
{
    Q_OBJECT

public:
    struct Scene
    {
        SceneView* picture;
        const SceneGeometry::Frame* frame;
        QSize ballSize;
    };

    VelocityView(QObject* parent, ViewActions& views, Lesson& lesson, const Scene& scene);

    // What the view shows now, picture coordinates; nothing while off.
    std::optional<VelocityArrows::Arrows> ballArrows() const;
    QString legend() const;
    std::optional<QRect> legendRect() const;

    // Places the legend clear of what is given: the trails and the boxes
    // placed before it, picture coordinates. It is placed last, and again
    // with the same when the view is turned on.
    void placeLegend(const OverlayPlacement::KeepClear& keep);

private:
    void ticked(const TickSample& sample);
    void landed();
    void placeLegend();
    void repaint() const;
    void paint(QPainter& painter) const;
    void paintBallArrows(QPainter& painter) const;
    void paintMarks(QPainter& painter, const LoggedShot& shot, double upTo) const;
    void paintLegend(QPainter& painter) const;
    std::optional<VelocityArrows::Arrows> arrowsAt(double time) const;
    QRegion ballArea(double time) const;
    QRegion marksArea(double after, double upTo) const;
    const LoggedShot* currentShot() const;
    bool marksShown() const;

    Lesson& m_lesson;
    Scene m_scene;
    ViewActions& m_views;
    QAction* m_action = nullptr;
    double m_ballTime = 0.0; // the time of the ball's position in the current shot
    QRect m_legendPlace;
    OverlayPlacement::KeepClear m_keepClear;
};
