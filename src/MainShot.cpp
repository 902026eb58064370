// Firing, the animation of a shot, pausing and resetting.
#include "Main.h"

#include "platform/AutoSizeLabel.h"

using SceneGeometry::toPixel;
using SceneGeometry::verticalPixels;

namespace {
constexpr int kTrailPen = 4;
// Trails stay 2 px clear of both axes and below the 10-m line.
constexpr int kClipGap = 2;
constexpr int kClipTopPixels = 400;
} // namespace

void TfrmMain::SetSetupMode(bool setup)
{
    const bool shotButtonFocused = btnHodit->hasFocus() || btnPauza->hasFocus();
    trbH0->setEnabled(setup);
    trbV0->setEnabled(setup);
    trbG->setEnabled(setup);
    trbRychlost->setEnabled(setup);
    btnHodit->setEnabled(setup);
    tmrMain->setActive(!setup);
    btnPauza->setEnabled(!setup);
    lblDolet->setVisible(!setup);
    // Disabling the focused button would hand the keyboard to "Znovu", and
    // the next Space would reset the shot: the button that takes over gets
    // it instead.
    if (shotButtonFocused)
        (setup ? btnHodit : btnPauza)->setFocus(Qt::OtherFocusReason);
}

void TfrmMain::btnHoditClick()
{
    SetSetupMode(false);
    dblT = 0.0;
    AutoSizeLabel::setText(lblDolet, rangeText());
    announceRange();
    Canvas& canvas = imgPaint->canvas();
    canvas.moveTo({originX, toPixel(originY - verticalPixels(dblH0))});
    trailIndex = (trailIndex + 1) % int(trailColors.size());
    // The colours start over: the picture is cleared. The stroke the first
    // tick then draws up the vertical axis lies outside the clip.
    if (trailIndex == 0)
        DrawScene();
}

void TfrmMain::tmrMainTimer()
{
    const double s = flightDistance();
    const double y = flightHeight();
    const SceneGeometry::Frame frame = this->frame();
    shpMic->move(SceneGeometry::controlPos(frame, s, y, shpMic->size()));

    Canvas& canvas = imgPaint->canvas();
    canvas.selectClipRect(originX + kClipGap, originY - kClipTopPixels - kClipGap,
                          imgPaint->width(), originY - 1);
    canvas.setPenColor(trailColors[std::size_t(trailIndex)]);
    canvas.setPenWidth(kTrailPen);
    canvas.lineTo({SceneGeometry::imageX(frame, s), SceneGeometry::imageY(frame, y)});
    canvas.removeClip();

    if (FlightModel::hasLanded(y)) {
        SetSetupMode(true);
        // The range stays on screen after the landing.
        lblDolet->setVisible(true);
        // On the exact landing point, centred on the ground line.
        shpMic->move(SceneGeometry::controlPos(frame, landingDistance(), 0.0, shpMic->size()));
    }
    advance();
}

void TfrmMain::btnPauzaClick()
{
    if (tmrMain->isActive()) {
        btnPauza->setText(QStringLiteral("Pokračovat"));
        tmrMain->setActive(false);
    } else {
        btnPauza->setText(QStringLiteral("Pauza"));
        tmrMain->setActive(true);
    }
}

void TfrmMain::btnResetClick()
{
    SetSetupMode(true);
    btnPauza->setText(QStringLiteral("Pauza"));
    trailIndex = 4;
    DrawScene();
    PlaceBall(dblH0);
}
