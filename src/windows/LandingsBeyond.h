// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/SceneGeometry.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

class SceneView;
class QPainter;

// Shots that land beyond the picture's right edge still show where: at the
// edge, just above the ground line (where a trail leaving the picture is
// not yet), an arrow pointing on and the range, in
// the trail's colour ("632,46 m"), one above the other for several. They
// go with their trails when the picture is cleared.
class LandingsBeyond : public QObject
{
    Q_OBJECT

public:
    using FrameSource = std::function<SceneGeometry::Frame()>;

    LandingsBeyond(SceneView* picture, FrameSource frame);

    // A shot has landed at this range with its trail in this colour.
    void landed(double range, int colourIndex);
    void clear();

    // The ranges marked now, as shown, lowest first.
    QStringList shownTexts() const;
    // Where the marker of the given one of them stands, picture coordinates.
    QRect markerRect(int index) const;

    // A box the markers leave free, such as a prediction's flag at the same
    // edge: the stack skips the places it takes.
    using KeepClearSource = std::function<std::optional<QRect>()>;
    void setKeepClear(KeepClearSource keepClear) { m_keepClear = std::move(keepClear); }

private:
    struct Landing
    {
        double range;
        int colourIndex;
    };
    QRect markerAt(int slot, const Landing& landing) const;
    // The markers of the landings beyond, lowest first.
    QList<QRect> markerRects(const QList<Landing>& shown) const;
    void paint(QPainter& painter) const;
    QList<Landing> beyond() const;
    int rightEdge() const;

    SceneView* m_picture;
    FrameSource m_frame;
    QList<Landing> m_landings;
    KeepClearSource m_keepClear;
};
