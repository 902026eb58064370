// SPDX-License-Identifier: GPL-3.0-or-later
#include "LandingsBeyond.h"

#include "SceneView.h"
#include "model/NumberText.h"
#include "platform/ZoomLayout.h"
#include "scene/SceneLabel.h"
#include "scene/ScenePainter.h"

#include <QPainter>
#include <QPainterPath>

namespace {
// Records each landing's range and colour, and marks those whose horizontal position lies past the
// right edge. Which ones qualify is worked out anew from the current frame at every call, so a
// landing inside the picture stays recorded and gains a marker if the frame changes enough. The
// painted layer and the queried rectangles share one placement routine, so they agree for the same
// frame and keep-clear box.
constexpr int kEdge = 4;         // kept free at the picture's right edge
constexpr int kArrow = 12;       // the arrow head's length
constexpr int kShaft = 10;       // and the shaft's behind it
constexpr int kAboveGround = 11; // the lowest marker's middle, just above the ground line
constexpr int kStep = 18;        // between markers
constexpr int kPadding = 3;
constexpr int kFontPixels = 12;

QString rangeText(double range)
{
    return NumberText::fixed2(range) + QStringLiteral(" m");
}
} // namespace

LandingsBeyond::LandingsBeyond(SceneView* picture, FrameSource frame)
    : QObject(picture), m_picture(picture), m_frame(std::move(frame))
{
    m_picture->addLayer([this](QPainter& painter) { paint(painter); });
}

void LandingsBeyond::landed(double range, int colourIndex)
{
    m_landings.append({range, colourIndex});
    // A landing within the picture adds no marker, so it needs no redraw.
    if (SceneGeometry::imageX(m_frame(), range) > rightEdge())
        m_picture->updatePicture();
}

void LandingsBeyond::clear()
{
    // Asked before the list is emptied, since afterwards nothing would be beyond the edge and the
    // old markers would stay on screen.
    const bool shown = !beyond().isEmpty();
    m_landings.clear();
    if (shown)
        m_picture->updatePicture();
}

int LandingsBeyond::rightEdge() const
{
    return m_picture->pictureArea().width() - kEdge;
}

QList<LandingsBeyond::Landing> LandingsBeyond::beyond() const
{
    const SceneGeometry::Frame frame = m_frame();
    QList<Landing> found;
    for (const Landing& landing : m_landings)
        if (SceneGeometry::imageX(frame, landing.range) > rightEdge())
            found.append(landing);
    return found;
}

QStringList LandingsBeyond::shownTexts() const
{
    QStringList texts;
    for (const Landing& landing : beyond())
        texts.append(rangeText(landing.range));
    return texts;
}

QRect LandingsBeyond::markerRect(int index) const
{
    // An index outside the list gives an empty rectangle.
    return markerRects(beyond()).value(index);
}

QRect LandingsBeyond::markerAt(int slot, const Landing& landing) const
{
    // The same font as in paint(), or the measured width would not fit the drawn text.
    const QFontMetrics metrics(SceneLabel::font(m_picture->font(), kFontPixels, true), m_picture);
    const QString text = rangeText(landing.range);
    // Slots count upwards from the ground: with the ground line at y = 300, slot 0 is centred on
    // 289 and slot 1 on 271.
    const int middle = SceneGeometry::imageY(m_frame(), 0.0) - kAboveGround - slot * kStep;
    const int width = metrics.horizontalAdvance(text) + 2 * kPadding + kShaft + kArrow;
    const int height = metrics.height() + kPadding;
    return {rightEdge() - width, middle - height / 2, width, height};
}

QList<QRect> LandingsBeyond::markerRects(const QList<Landing>& shown) const
{
    const std::optional<QRect> taken = m_keepClear ? m_keepClear() : std::nullopt;
    QList<QRect> rects;
    int slot = 0;
    for (const Landing& landing : shown) {
        // The slot counter runs on across landings, which keeps their order: if slot 0 is taken,
        // the first marker gets slot 1 and the next starts at slot 2. Once a box reaches the top
        // it is accepted even if it still overlaps, so the loop ends.
        QRect box = markerAt(slot++, landing);
        // Up the edge past what is to stay free; the picture's top ends it.
        while (taken && box.intersects(*taken) && box.top() > 0)
            box = markerAt(slot++, landing);
        rects.append(box);
    }
    return rects;
}

void LandingsBeyond::paint(QPainter& painter) const
{
    const QList<Landing> shown = beyond();
    if (shown.isEmpty())
        return;
    painter.setFont(SceneLabel::font(m_picture->font(), kFontPixels, true));
    painter.setRenderHint(QPainter::Antialiasing);
    const QList<QRect> boxes = markerRects(shown);
    for (int i = 0; i < shown.size(); ++i) {
        const QColor colour = ScenePainter::trailColour(shown[i].colourIndex);
        const QRect& box = boxes[i];
        const int y = box.center().y();
        // QRect's right() is left + width - 1, so in a picture 600 wide, with the edge at 596, the
        // arrow's tip is at 595.
        const int right = box.right();
        QPainterPath arrow;
        arrow.moveTo(right, y);
        arrow.lineTo(right - kArrow, y - 6);
        arrow.lineTo(right - kArrow, y + 6);
        arrow.closeSubpath();
        // One pixel longer than the shaft's length, so that it runs under the arrow head and no
        // seam shows between them.
        painter.fillRect(QRectF(right - kArrow - kShaft, y - 1.5, kShaft + 1, 3), colour);
        painter.fillPath(arrow, colour);
        const QRect label(box.left(), box.top(), box.width() - kShaft - kArrow - 1, box.height());
        SceneLabel::draw(painter, label, rangeText(shown[i].range), SceneLabel::kBackground,
                         colour.darker(130));
    }
}
