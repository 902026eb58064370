// SPDX-License-Identifier: GPL-3.0-or-later
// The scene behind the shots: the picture's grid and axes, the numbers on
// the axes, and the ball and the cannon at the launch height.
#include "Main.h"

#include "model/NumberText.h"
#include "platform/AutoSizeLabel.h"
#include "platform/ZoomLayout.h"
#include "scene/ScenePainter.h"
#include "ui_frmMain.h"

#include <QLabel>

using SceneGeometry::controlPos;

namespace {
constexpr int kNumberGap = 2; // between an axis and its numbers
} // namespace

void TfrmMain::DrawScene()
{
    const SceneGeometry::Extent& extent = SceneGeometry::kExtent;
    ScenePainter::drawBackground(ui->imgPaint->canvas(), m_frame, extent.tickDistance,
                                 palette().color(QPalette::Window));
    const QPoint origin = SceneGeometry::windowOrigin(m_frame);
    for (int i = 0; i < extent.heightNumbers(); ++i) {
        QLabel* label = m_scaleLabels[std::size_t(i)];
        const int metres = i * extent.heightNumberStep;
        AutoSizeLabel::setText(label, NumberText::integer(metres));
        // Right-aligned beside the vertical axis, centred on its height.
        const QSize size = ZoomLayout::geometry(label).size();
        ZoomLayout::move(label, {origin.x() - kNumberGap - size.width(),
                                 controlPos(m_frame, 0.0, metres, size).y()});
    }
    for (int n = 1; n <= extent.distanceNumbers; ++n) {
        QLabel* label = m_scaleLabels[std::size_t(extent.heightNumbers() + n - 1)];
        AutoSizeLabel::setText(label, NumberText::general(n * extent.tickDistance));
        // Centred under its tick, just below the ground line.
        ZoomLayout::move(label, {controlPos(m_frame, n * extent.tickDistance, 0.0,
                                            ZoomLayout::geometry(label).size())
                                     .x(),
                                 origin.y() + kNumberGap});
    }
}

void TfrmMain::PlaceBall(double h)
{
    const QPoint ball = controlPos(m_frame, 0.0, h, ZoomLayout::geometry(ui->shpMic).size());
    ZoomLayout::move(ui->shpMic, ball);
    // The cannon's muzzle stays at the ball's height; it only ever moves up
    // and down.
    ZoomLayout::move(ui->imgPanacek, {ZoomLayout::geometry(ui->imgPanacek).x(), ball.y() - 4});
}
