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
constexpr int kHeightNumbers = 6;    // 0, 2, … 10 m
constexpr int kDistanceNumbers = 10; // 50, 100, … 500 m
constexpr int kNumberGap = 2;        // between an axis and its numbers
} // namespace

void TfrmMain::DrawScene()
{
    ScenePainter::drawBackground(ui->imgPaint->canvas(), m_frame, m_sTick,
                                 palette().color(QPalette::Window));
    const QPoint origin = SceneGeometry::windowOrigin(m_frame);
    for (int i = 0; i < kHeightNumbers; ++i) {
        QLabel* label = m_scaleLabels[std::size_t(i)];
        AutoSizeLabel::setText(label, NumberText::integer(2 * i));
        // Right-aligned beside the vertical axis, centred on its height.
        const QSize size = ZoomLayout::geometry(label).size();
        ZoomLayout::move(label, {origin.x() - kNumberGap - size.width(),
                                 controlPos(m_frame, 0.0, 2 * i, size).y()});
    }
    for (int n = 1; n <= kDistanceNumbers; ++n) {
        QLabel* label = m_scaleLabels[std::size_t(kHeightNumbers + n - 1)];
        AutoSizeLabel::setText(label, NumberText::general(n * m_sTick));
        // Centred under its tick, just below the ground line.
        ZoomLayout::move(
            label, {controlPos(m_frame, n * m_sTick, 0.0, ZoomLayout::geometry(label).size()).x(),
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
