// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/OverlayPlacement.h"
#include "model/SceneGeometry.h"
#include "model/Shot.h"
#include "model/ShotLog.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class SceneView;
class QAction;
class QLabel;
class QPainter;
class QRegion;
class QWidget;
class ViewActions;
class FormulaText;
class Lesson;

// The three views that show why the ball lands where it does, each on its
// own key and menu item, all off at start:
// - Výpočet (V): the worked solution for the sliders' values, in the upper
//   right of the scene;
// - Volný pád pro srovnání (P): a grey ball dropped from the muzzle at the
//   moment of firing, falling on the fired ball's ticks;
// - Časové značky (Z): dots at equal times on the trails of the shots fired
//   while it is on, with their ground projections and, beside the dropped
//   ball, dashed lines joining the marks of equal time.
// All of it is drawn over the scene's picture; the model gives every time and
// height, the frame every pixel. Off, it draws nothing at all.
class TeachingViews : public QObject
{
    Q_OBJECT

public:
    struct Scene
    {
        SceneView* picture;
        const SceneGeometry::Frame* frame;
        QSize ballSize;     // of the fired ball
        QPoint panelCorner; // the worked solution's top-right, window coordinates
    };

    TeachingViews(QWidget* window, ViewActions& views, Lesson& lesson, const Scene& scene);
    ~TeachingViews() override;

    // Boxes the panel and the legend keep clear of besides the trails, such
    // as a prediction's flag; picture coordinates.
    using ExtraKeepClear = std::function<QList<QRect>()>;
    void setKeepClear(ExtraKeepClear extra) { m_extraKeepClear = std::move(extra); }
    // What they keep clear of has moved: they move aside again.
    void keepClearChanged();
    // The solution and the legend in the program's language now, placed
    // again for their widths.
    void languageChanged();

    // While the class guesses the range, the solution shows "?" for it.
    void setAnswerHidden(bool hidden);

    // What the views show now, picture coordinates; nothing while off.
    QStringList solutionLines() const;
    std::optional<QRect> solutionRect() const;
    std::optional<QPoint> droppedBallCentre() const;
    QString marksLegend() const;
    std::optional<QRect> legendRect() const;

signals:
    // The worked solution and the legend have been placed again: what the
    // boxes placed after them keep clear of, these two boxes included.
    void placesChanged(const OverlayPlacement::KeepClear& keep);

private:
    // What the lesson says has happened.
    void shotFired();
    void ticked(const TickSample& sample);
    void reset();
    void launchChanged();

    void paint(QPainter& painter) const;
    void paintMarks(QPainter& painter, const LoggedShot& shot, double upTo, bool joinDropped) const;
    void paintDroppedBall(QPainter& painter, const LoggedShot& shot) const;
    void paintLegend(QPainter& painter) const;
    void paintSolution(QPainter& painter) const;
    void marksToggled(bool on);
    void solutionToggled(bool on);
    void refreshSolution();
    void repaint() const;
    std::optional<QPoint> droppedBallCentreAt(double time) const;
    QRect droppedBallRect(double time) const;
    // Where the current shot's marks after one time and up to another are drawn.
    QRegion marksRegion(double after, double upTo) const;
    // The shot whose ball is in the picture now, fired and not reset.
    const LoggedShot* currentShot() const;
    double visibleDistance() const;
    // The metres across between two marks' dots that keep them apart.
    double markGap() const;
    // Where the panel and the legend would stand with nothing beneath them,
    // and where they stand: moved aside from the trails, the legend from the
    // panel too.
    QRect solutionBox(const QStringList& lines) const;
    QRect legendBox(const QString& legend) const;
    QRect overlayRoom() const;
    void placeOverlays();
    QStringList currentSolution() const;
    const FormulaText& formula() const;

    QWidget* m_window;
    Lesson& m_lesson;
    Scene m_scene;
    QAction* m_solution = nullptr;
    QAction* m_drop = nullptr;
    QAction* m_marks = nullptr;
    QLabel* m_solutionText = nullptr;               // what screen readers read of the panel
    mutable std::unique_ptr<FormulaText> m_formula; // made on first use
    double m_sampleTime = 0.0;                      // the time of the fired ball's position
    bool m_answerHidden = false;
    QStringList m_lines; // the solution as last worked out, which painting reads
    QRect m_solutionPlace;
    QRect m_legendPlace;
    ExtraKeepClear m_extraKeepClear;
};
