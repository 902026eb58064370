// SPDX-License-Identifier: GPL-3.0-or-later
// The scene behind the shots: the picture's grid and axes, and the ball and
// the cannon at the launch height.
#include "Main.h"

#include "SceneView.h"
#include "scene/ScenePainter.h"

void TfrmMain::DrawScene()
{
    ScenePainter::drawBackground(m_scene->canvas(), m_frame, SceneGeometry::kExtent.tickDistance,
                                 palette().color(QPalette::Window));
}

void TfrmMain::PlaceBall(double h)
{
    m_scene->placeCannon(h);
}
