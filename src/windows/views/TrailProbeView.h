// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/SceneGeometry.h"
#include "model/TrailProbe.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QRect>
#include <QString>

#include <memory>
#include <optional>

class FormulaText;
class Lesson;
class QAction;
class QLabel;
class QPainter;
class QWidget;
class SceneView;
class ViewActions;
struct TickSample;

// Měření na dráze, key M, off at start: the pointer over the picture snaps
// to the nearest point of the nearest trail, found in time on the model's
// trajectory, and a crosshair with a label reads t, x, h, vₓ, v_y and v
// there. A click pins a reading; Escape, Znovu and a new picture clear the
// pins. [ and ] step along the last trail by its marks' interval, and every
// pinned or stepped reading is announced to screen readers.
class TrailProbeView : public QObject
{
    Q_OBJECT

public:
    struct Scene
    {
        SceneView* picture;
        const SceneGeometry::Frame* frame;
        QWidget* pictureWidget; // takes the pointer over the picture
    };

    // A reading on one shot of the log.
    struct Point
    {
        int shot = 0; // its index in the log
        TrailProbe::Reading reading;
    };

    TrailProbeView(QWidget* window, ViewActions& views, Lesson& lesson, const Scene& scene);
    ~TrailProbeView() override;

    // The reading nearest the point in picture base pixels, if a trail in the
    // picture passes close enough.
    std::optional<Point> pointNear(QPointF picturePoint) const;
    std::optional<Point> hovered() const { return m_hover; }
    const QList<Point>& pins() const { return m_pins; }
    // The pins as the shot table copies them: a header row, then a row a pin.
    QString pinnedText() const;
    // The readings in the program's language now.
    void languageChanged();

signals:
    void pinsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void toggled(bool on);
    void step(int direction);
    void clearPins();
    void pin(const Point& point);
    void announce(const Point& point);
    void ticked(const TickSample& sample);
    // The time up to which a shot's trail is drawn in the picture.
    double trailEnd(int shot) const;
    QRect pointArea(const Point& point) const;
    QRect labelBox(const Point& point) const;
    QPointF pixelOf(const Point& point) const;
    void paint(QPainter& painter) const;
    void paintPoint(QPainter& painter, const Point& point, bool pinned) const;
    void repaint() const;
    const FormulaText& formula() const;

    Lesson& m_lesson;
    Scene m_scene;
    QAction* m_action = nullptr;
    QList<QAction*> m_keys;   // [ ] and Escape, live while the probe is on
    QLabel* m_news = nullptr; // tells screen readers each reading
    std::optional<Point> m_hover;
    QList<Point> m_pins;
    std::optional<Point> m_stepped; // where [ and ] stand on the last trail
    double m_ballTime = 0.0;
    mutable std::unique_ptr<FormulaText> m_formula; // made on first use
};
