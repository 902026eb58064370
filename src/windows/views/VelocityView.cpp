// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/VelocityView.h"

#include "views/OverlayPanel.h"

#include "SceneView.h"
#include "ViewActions.h"
#include "lesson/Lesson.h"
#include "model/OverlayPlacement.h"
#include "model/VelocityArrows.h"
#include "scene/ScenePainter.h"
#include "scene/VelocityPainter.h"

#include <QAction>
#include <QFontMetrics>
#include <QPainter>
#include <QRegion>

#include <limits>

namespace {
// Draws velocity arrows and their legend over the scene picture, which calls back into two layers:
// one for the mark arrows and legend, one for the ball's arrows. Lesson signals move a single
// shared time, and the arrows are worked out anew from it and the logged shot's launch whenever
// they are drawn or their area is asked for. The area methods must select and measure what the
// paint methods draw, since ticks redraw only those areas.
constexpr int kLabelPixels = 14;
// The marks' legend stands at the bottom of the overlays' room; this one
// stands just above it.
constexpr int kAboveMarksLegend = 4;
using OverlayPanel::face;
using OverlayPanel::touchesClip;
} // namespace

VelocityView::VelocityView(QObject* parent, ViewActions& views, Lesson& lesson, const Scene& scene)
    : QObject(parent), m_lesson(lesson), m_scene(scene), m_views(views)
{
    setObjectName(QStringLiteral("velocityView"));
    m_action =
        views.add(ViewActions::Id::Velocity, QT_TRANSLATE_NOOP("ViewActions", "Rychlost (šipky)"),
                  QKeySequence(Qt::Key_R), true);
    // Placed again with what it kept clear of last; every other change of
    // the boxes and trails comes through placeLegend(keep).
    connect(m_action, &QAction::toggled, this, [this] { placeLegend(); });
    connect(&lesson, &Lesson::fired, this, [this] { m_ballTime = 0.0; });
    connect(&lesson, &Lesson::ticked, this, &VelocityView::ticked);
    connect(&lesson, &Lesson::landed, this, &VelocityView::landed);
    connect(&lesson, &Lesson::cleared, this, [this] { m_ballTime = 0.0; });
    // Both layers and the predicate capture this object, so it must live as long as the picture
    // can call them.
    m_scene.picture->addLayer([this](QPainter& painter) { paint(painter); });
    m_scene.picture->addMovingLayer([this](QPainter& painter) { paintBallArrows(painter); },
                                    [this] { return m_action->isChecked(); });
}

const LoggedShot* VelocityView::currentShot() const
{
    // Without the state test, an earlier shot still in the log would pass for the current one
    // during setup; the empty test guards last().
    if (m_lesson.shot().state() == ShotState::Setup || m_lesson.log().shots().isEmpty())
        return nullptr;
    // Points into the log's own list, so it is fetched afresh for each use and not kept.
    return &m_lesson.log().shots().last();
}

bool VelocityView::marksShown() const
{
    const QAction* marks = m_views.action(ViewActions::Id::TimeMarks);
    // A missing marks action counts as marks being off.
    return marks && marks->isChecked();
}

std::optional<VelocityArrows::Arrows> VelocityView::arrowsAt(double time) const
{
    const LoggedShot* shot = currentShot();
    if (!shot)
        return std::nullopt;
    return VelocityArrows::at(*m_scene.frame, shot->launch(), time);
}

std::optional<VelocityArrows::Arrows> VelocityView::ballArrows() const
{
    if (!m_action->isChecked())
        return std::nullopt;
    return arrowsAt(m_ballTime);
}

QString VelocityView::legend() const
{
    // The text depends on whether the marks are on, while the stored rectangle was sized for the
    // text at the last placing, so a change of the marks calls for a new placing.
    return m_action->isChecked() ? VelocityArrows::legend(marksShown()) : QString();
}

void VelocityView::ticked(const TickSample& sample)
{
    const double before = m_ballTime;
    // Kept up even while the view is off, so that turning it on in mid-flight shows the arrows at
    // the ball's present time.
    m_ballTime = sample.time;
    if (!m_action->isChecked())
        return;
    // Only the arrows' old and new places, not the whole scene a hundred
    // times a second.
    m_scene.picture->updateMoving(ballArea(before) | ballArea(m_ballTime));
    // Takes in the marks passed since the last tick. On landing the limit is infinite, because
    // paint then stops holding back the shot's remaining marks.
    if (marksShown())
        m_scene.picture->updatePicture(marksArea(
            before, sample.landed ? std::numeric_limits<double>::infinity() : m_ballTime));
}

void VelocityView::landed()
{
    // The ball lies where the model says it lands, at the landing time.
    const double before = m_ballTime;
    m_ballTime = m_lesson.launch().landingTime();
    if (m_action->isChecked())
        m_scene.picture->updateMoving(ballArea(before) | ballArea(m_ballTime));
}

QRegion VelocityView::ballArea(double time) const
{
    const std::optional<VelocityArrows::Arrows> arrows = arrowsAt(time);
    // An empty region adds nothing when the caller unites two areas.
    if (!arrows)
        return {};
    return VelocityPainter::ballArrowsArea(*arrows, face(kLabelPixels));
}

QRegion VelocityView::marksArea(double after, double upTo) const
{
    const LoggedShot* shot = currentShot();
    if (!shot || !shot->trailOnScreen || !shot->marks)
        return {};
    QRegion region;
    // Stopping at the first mark beyond the limit relies on mark times rising with k. The start is
    // excluded and the end included: with marks at 0.5 and 1.0, a step from 0.5 to 1.0 yields only
    // the second, so no mark is taken twice.
    for (int k = 1; k <= shot->marks->count && shot->marks->timeOf(k) <= upTo; ++k) {
        if (shot->marks->timeOf(k) > after)
            region += VelocityPainter::markArrowsArea(VelocityArrows::at(
                *m_scene.frame, shot->launch(), shot->marks->timeOf(k), VelocityArrows::kMarkTau));
    }
    return region;
}

void VelocityView::repaint() const
{
    m_scene.picture->updatePicture();
}

void VelocityView::paint(QPainter& painter) const
{
    if (!m_action->isChecked())
        return;
    const LoggedShot* current = currentShot();
    if (marksShown()) {
        for (const LoggedShot& shot : m_lesson.log().shots()) {
            if (!shot.trailOnScreen || !shot.marks)
                continue;
            // The current shot is recognised by its address in the log. Paused counts as flying
            // here, so marks ahead of the ball stay without arrows; earlier shots get theirs on
            // every mark.
            const bool flying = &shot == current && m_lesson.shot().state() != ShotState::Landed;
            paintMarks(painter, shot,
                       flying ? m_ballTime : std::numeric_limits<double>::infinity());
        }
    }
    paintLegend(painter);
}

void VelocityView::paintBallArrows(QPainter& painter) const
{
    const LoggedShot* current = currentShot();
    if (!m_action->isChecked() || !current)
        return;
    const VelocityArrows::Arrows arrows =
        VelocityArrows::at(*m_scene.frame, current->launch(), m_ballTime);
    const QFont font = face(kLabelPixels);
    // Measured with the same font as it is drawn with, so labels are inside the area tested
    // against the clip.
    if (touchesClip(painter, VelocityPainter::ballArrowsArea(arrows, font)))
        VelocityPainter::paintBallArrows(painter, arrows,
                                         ScenePainter::trailColour(current->colourIndex), font);
}

void VelocityView::paintMarks(QPainter& painter, const LoggedShot& shot, double upTo) const
{
    const FlightModel launch = shot.launch();
    const QColor colour = ScenePainter::trailColour(shot.colourIndex);
    for (int k = 1; k <= shot.marks->count && shot.marks->timeOf(k) <= upTo; ++k) {
        const VelocityArrows::Arrows arrows = VelocityArrows::at(
            *m_scene.frame, launch, shot.marks->timeOf(k), VelocityArrows::kMarkTau);
        if (touchesClip(painter, VelocityPainter::markArrowsArea(arrows)))
            VelocityPainter::paintMarkArrows(painter, arrows, colour);
    }
}

void VelocityView::placeLegend(const OverlayPlacement::KeepClear& keep)
{
    // Stored before placing, because the overload without arguments reads it, now and at each
    // later toggle.
    m_keepClear = keep;
    placeLegend();
}

void VelocityView::placeLegend()
{
    const QString text = legend();
    if (text.isEmpty()) {
        // A null rectangle stands for no legend. The repaint is still needed, to remove the legend
        // and mark arrows drawn before.
        m_legendPlace = QRect();
        repaint();
        return;
    }
    const QSize size = OverlayPanel::legendSize(text);
    // QRect::bottom() is the last row inside, hence the + 1 below. With the room's bottom at 399
    // and a legend 20 high, the top is 400 - 40 - 4 = 356: rows 356 to 375, a gap of 4, then 20
    // rows for the marks' legend, taken to be equally tall.
    const QRect room = OverlayPanel::room(*m_scene.frame, m_scene.ballSize,
                                          m_scene.picture->pictureArea().width());
    // Just above where the marks' legend stands when nothing is beneath it.
    const QRect preferred(
        QPoint(room.left(), room.bottom() + 1 - 2 * size.height() - kAboveMarksLegend), size);
    m_legendPlace = OverlayPlacement::place(preferred, room, m_keepClear);
    repaint();
}

std::optional<QRect> VelocityView::legendRect() const
{
    // The action is asked as well, since it is already unchecked while its toggled signal is still
    // on the way to placeLegend.
    if (m_legendPlace.isNull() || !m_action->isChecked())
        return std::nullopt;
    return m_legendPlace;
}

void VelocityView::paintLegend(QPainter& painter) const
{
    if (!legendRect() || !touchesClip(painter, m_legendPlace))
        return;
    OverlayPanel::paintLegend(painter, m_legendPlace, legend());
}
