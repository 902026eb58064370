// SPDX-License-Identifier: GPL-3.0-or-later
// The teaching views over the scene: where they may go, and what of the
// window's controls they follow.
#include "Main.h"

#include "SceneView.h"
#include "views/TeachingViews.h"

#include "ui_frmMain.h"

#include <algorithm>

namespace {
constexpr int kPanelGap = 4; // from the controls above and the picture's edge
} // namespace

void TfrmMain::createTeachingViews()
{
    // Under the speed selector, the loudspeaker and the close glyph, whichever
    // reaches lowest, and against the picture's right edge.
    int below = 0;
    for (const QWidget* control : std::initializer_list<const QWidget*>{ui->trbRychlost, ui->Label1,
                                                                        ui->imgVyklad, ui->Image2})
        below = std::max(below, control->geometry().bottom());
    const QPoint corner(ui->imgPaint->geometry().right() - kPanelGap, below + kPanelGap);
    m_teaching = new TeachingViews(this, *m_views, *m_lesson,
                                   {m_scene, &m_frame, m_scene->ballBox().size(), corner});
}
