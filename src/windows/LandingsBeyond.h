// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/SceneGeometry.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>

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

private:
    struct Landing
    {
        double range;
        int colourIndex;
    };
    QRect markerRect(int index, const Landing& landing) const;
    void paint(QPainter& painter) const;
    QList<Landing> beyond() const;
    int rightEdge() const;

    SceneView* m_picture;
    FrameSource m_frame;
    QList<Landing> m_landings;
};
