// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/TrailProbeView.h"

#include "views/OverlayPanel.h"

#include "SceneView.h"
#include "ViewActions.h"
#include "lesson/Lesson.h"
#include "model/TimeMarks.h"
#include "platform/AccessibleAlert.h"
#include "platform/ProgramLanguage.h"
#include "platform/ZoomLayout.h"
#include "scene/FormulaText.h"
#include "scene/ScenePainter.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace {
// A pointer farther than this from every trail reads nothing.
constexpr double kSnapPixels = 12.0;
// Length of each arm from the point, so the cross is 20 pixels across.
constexpr int kCrossArm = 10;
constexpr qreal kRingRadius = 4.0;
constexpr int kLabelPixels = 13;
constexpr int kLabelOffset = 12; // from the point to its label
constexpr int kPaddingX = 6;
constexpr int kPaddingY = 3;
constexpr int kLineGap = 2;
// Margin around a point's cross and label for what the pen and antialiasing spill past their
// outlines.
constexpr int kAreaPad = 2;
const QColor kCross(0x1A, 0x1A, 0x1A);
const QColor kLabelBackground(255, 255, 255, 215);
const QColor kLabelBorder(0x80, 0x80, 0x80);
const QString kSeparator = QStringLiteral(" · ");

QFont face()
{
    return OverlayPanel::face(kLabelPixels);
}

// The reading in two lines: where the ball is, then how fast it goes.
QStringList labelLines(const TrailProbe::Reading& reading)
{
    // Relies on the reading's text using this same separator, with t, x and h as its first three
    // parts. Whatever follows the third part goes on the second line.
    const QStringList parts = TrailProbe::text(reading).split(kSeparator);
    return {parts.mid(0, 3).join(kSeparator), parts.mid(3).join(kSeparator)};
}
} // namespace

// Defined here, where FormulaText is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
TrailProbeView::~TrailProbeView() = default;

const FormulaText& TrailProbeView::formula() const
{
    // Its face is read from the embedded font file: a start with the probe
    // off need not pay for that, and it goes with the window, before Qt.
    if (!m_formula)
        m_formula = std::make_unique<FormulaText>(face());
    return *m_formula;
}

TrailProbeView::TrailProbeView(QWidget* window, ViewActions& views, Lesson& lesson,
                               const Scene& scene)
    : QObject(window), m_lesson(lesson), m_scene(scene)
{
    setObjectName(QStringLiteral("trailProbe"));
    m_action =
        views.add(ViewActions::Id::Probe, QT_TRANSLATE_NOOP("ViewActions", "Měření na dráze"),
                  QKeySequence(Qt::Key_M), true);
    connect(m_action, &QAction::toggled, this, &TrailProbeView::toggled);

    // Makes a window shortcut that starts disabled, so these keys stay free for others until
    // toggled() enables them. The window owns the action; m_keys only refers to it.
    const auto key = [this, window](Qt::Key code, auto handler) {
        auto* action = new QAction(window);
        action->setShortcut(QKeySequence(code));
        // Not in the shot table's window, where Escape closes the table.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        action->setEnabled(false);
        window->addAction(action);
        connect(action, &QAction::triggered, this, handler);
        m_keys.append(action);
    };
    key(Qt::Key_BracketLeft, [this] { step(-1); });
    key(Qt::Key_BracketRight, [this] { step(1); });
    key(Qt::Key_Escape, &TrailProbeView::clearPins);

    m_news = new QLabel(window);
    m_news->setObjectName(QStringLiteral("lblMereni"));
    // A notification before anything asks a screen reader's question of it:
    // naming it would make it a plain label for good while one listens.
    m_news->setProperty(AccessibleAlert::kProperty, true);
    m_news->setAccessibleName(tr("Měření na dráze"));
    // The label has no size, so it stays out of sight even after announce() shows it.
    m_news->setGeometry(0, 0, 0, 0);
    m_news->hide();

    // The newest shot's trail is cut at m_ballTime while it flies. Without going back to zero, a
    // new shot could be read up to the last shot's time before its first tick.
    connect(&lesson, &Lesson::fired, this, [this](bool pictureCleared) {
        m_ballTime = 0.0;
        if (pictureCleared)
            clearPins();
    });
    connect(&lesson, &Lesson::ticked, this, &TrailProbeView::ticked);
    // Points hold indices into the log, which painting and pinnedText() look up, so they must not
    // outlive the shots they refer to.
    connect(&lesson, &Lesson::cleared, this, &TrailProbeView::clearPins);
    m_scene.pictureWidget->installEventFilter(this);
    m_scene.picture->addLayer([this](QPainter& painter) { paint(painter); });
}

void TrailProbeView::toggled(bool on)
{
    for (QAction* key : std::as_const(m_keys))
        key->setEnabled(on);
    // Without tracking, Qt sends mouse moves only while a button is held, and hovering would read
    // nothing.
    m_scene.pictureWidget->setMouseTracking(on);
    if (!on) {
        m_hover.reset();
        m_stepped.reset();
        m_pins.clear();
        emit pinsChanged();
    }
    repaint();
}

void TrailProbeView::ticked(const TickSample& sample)
{
    m_ballTime = sample.time;
}

// The earliest of up to three limits: landing, the picture's right edge and, in flight, the ball's
// own time. The horizontal speed is constant, so the edge's time is its distance over v0. Landing
// at 2 s, with 15 m visible at 10 m/s, gives 1.5 s; with the ball still at 0.8 s, it gives 0.8 s.
double TrailProbeView::trailEnd(int shot) const
{
    const LoggedShot& logged = m_lesson.log().shots().at(shot);
    const FlightModel launch = logged.launch();
    // Infinity stands for a ball that never lands, so that the minimums below can still bring in
    // the other limits.
    double end = std::numeric_limits<double>::infinity();
    if (!launch.neverLands())
        end = launch.landingTime();
    // Beyond the picture's right edge there is no trail to point at.
    if (launch.v0 > 0.0)
        end = std::min(end, SceneGeometry::distanceAtImageX(
                                *m_scene.frame, m_scene.picture->pictureArea().width()) /
                                launch.v0);
    // Only the newest shot can be in the air; m_ballTime says nothing about the earlier ones.
    const bool flying = shot == m_lesson.log().shots().size() - 1 &&
                        (m_lesson.shot().state() == ShotState::Flying ||
                         m_lesson.shot().state() == ShotState::Paused);
    return flying ? std::min(end, m_ballTime) : end;
}

std::optional<TrailProbeView::Point> TrailProbeView::pointNear(QPointF picturePoint) const
{
    std::optional<Point> nearest;
    // Starts as the snapping limit and then holds the best distance so far, so one comparison
    // serves both purposes.
    double nearestDistance = kSnapPixels;
    const QList<LoggedShot>& shots = m_lesson.log().shots();
    for (int i = 0; i < shots.size(); ++i) {
        // In Setup the newest shot in the log is passed over, as step() does too.
        if (!shots.at(i).trailOnScreen ||
            (i == shots.size() - 1 && m_lesson.shot().state() == ShotState::Setup))
            continue;
        const FlightModel launch = shots.at(i).launch();
        const double t = TrailProbe::nearestTime(*m_scene.frame, launch, trailEnd(i), picturePoint);
        const double d = TrailProbe::pixelDistance(*m_scene.frame, launch, t, picturePoint);
        // A trail exactly 12 pixels away still counts, and of two equally near trails the later
        // shot wins.
        if (d <= nearestDistance) {
            nearestDistance = d;
            nearest = Point{i, TrailProbe::readingAt(launch, t)};
        }
    }
    return nearest;
}

bool TrailProbeView::eventFilter(QObject* watched, QEvent* event)
{
    // Events are watched, not consumed: every path ends in the base filter, which returns false,
    // so the picture's widget still receives them.
    if (!m_action->isChecked() || watched != m_scene.pictureWidget)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPointF at = ZoomLayout::toBase(m_scene.pictureWidget, mouse->position());
        // The old reading is kept so that its area can be repainted too; otherwise its cross and
        // label would stay in the picture.
        const std::optional<Point> before = m_hover;
        m_hover = pointNear(at);
        if (before)
            m_scene.picture->updatePicture(pointArea(*before));
        if (m_hover)
            m_scene.picture->updatePicture(pointArea(*m_hover));
        break;
    }
    case QEvent::Leave:
        // The area is worked out from m_hover, so this comes before the reset. m_stepped is left
        // alone, and the bracket keys go on from where they stood.
        if (m_hover)
            m_scene.picture->updatePicture(pointArea(*m_hover));
        m_hover.reset();
        break;
    case QEvent::MouseButtonRelease: {
        // Where the click is, whether or not the pointer moved there first.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        if (const std::optional<Point> point =
                pointNear(ZoomLayout::toBase(m_scene.pictureWidget, mouse->position())))
            pin(*point);
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void TrailProbeView::pin(const Point& point)
{
    // Clicking the same place twice pins it twice; pins keep the order of the clicks.
    m_pins.append(point);
    m_scene.picture->updatePicture(pointArea(point));
    announce(point);
    emit pinsChanged();
}

void TrailProbeView::step(int direction)
{
    const QList<LoggedShot>& shots = m_lesson.log().shots();
    int last = int(shots.size()) - 1;
    // An empty log gives last = -1, which has to be ruled out before at(last).
    if (last < 0 || !shots.at(last).trailOnScreen || m_lesson.shot().state() == ShotState::Setup)
        return;
    const FlightModel launch = shots.at(last).launch();
    const double end = trailEnd(last);
    const double visible =
        SceneGeometry::distanceAtImageX(*m_scene.frame, m_scene.picture->pictureArea().width());
    // Only the interval is used: the one of the shot's own marks if it has them, otherwise the one
    // worked out for this flight and the visible distance.
    const TimeMarks marks = shots.at(last).marks.value_or(TimeMarks::forFlight(launch, visible));
    // The first ] starts at the muzzle and the first [ at the trail's end. Later steps go on from
    // m_stepped, but only on the same shot; after a new shot, stepping starts afresh.
    double time = direction > 0 ? 0.0 : end;
    if (m_stepped && m_stepped->shot == last)
        time = TrailProbe::steppedTime(m_stepped->reading.t, marks.interval, end, direction);
    const std::optional<Point> before = m_hover;
    m_stepped = Point{last, TrailProbe::readingAt(launch, time)};
    // A stepped reading is drawn as the hovered one, so the next mouse move replaces it on screen
    // while m_stepped keeps its place.
    m_hover = m_stepped;
    if (before)
        m_scene.picture->updatePicture(pointArea(*before));
    m_scene.picture->updatePicture(pointArea(*m_hover));
    announce(*m_hover);
}

void TrailProbeView::clearPins()
{
    m_hover.reset();
    m_stepped.reset();
    // Listeners hear of a change only if there were pins, but the hovered and stepped readings go
    // in any case.
    if (!m_pins.isEmpty()) {
        m_pins.clear();
        emit pinsChanged();
    }
    repaint();
}

void TrailProbeView::announce(const Point& point)
{
    // The text is set first, so that what gets announced is the new reading. The label is hidden
    // only until the first one; after that it stays shown and is announced explicitly.
    m_news->setText(TrailProbe::text(point.reading));
    if (m_news->isHidden())
        m_news->show(); // showing it announces it
    else
        AccessibleAlert::announce(m_news);
}

void TrailProbeView::languageChanged()
{
    m_news->setAccessibleName(tr("Měření na dráze"));
}

QString TrailProbeView::pinnedText() const
{
    QList<std::pair<int, TrailProbe::Reading>> rows;
    // The row carries the shot's number from the log, not its index.
    for (const Point& point : m_pins)
        rows.append({m_lesson.log().shots().at(point.shot).number, point.reading});
    return TrailProbe::tabSeparated(rows, ProgramLanguage::current());
}

QPointF TrailProbeView::pixelOf(const Point& point) const
{
    return SceneGeometry::imagePoint(*m_scene.frame, point.reading.x, point.reading.h);
}

QRect TrailProbeView::labelBox(const Point& point) const
{
    const QPointF at = pixelOf(point);
    const QFontMetrics metrics(face());
    qreal widest = 0.0;
    const QStringList lines = labelLines(point.reading);
    // Measured with the same FormulaText that draws the lines, so that the box fits them.
    for (const QString& line : lines)
        widest = std::max(widest, formula().width(line));
    // The gap lies between lines only, hence one is taken off. With a font height of 16, two lines
    // give 2 * 18 - 2 + 6 = 40 pixels. For a point at y = 200 the box's top is then 148; at y = 30
    // it would be -22, so the box moves down to 42.
    const QSize size(int(std::ceil(widest)) + 2 * kPaddingX,
                     int(lines.size()) * (metrics.height() + kLineGap) - kLineGap + 2 * kPaddingY);
    // Above and right of the point; left of it near the picture's right
    // edge, below it near the top.
    QRect box(QPoint(int(at.x()) + kLabelOffset, int(at.y()) - kLabelOffset - size.height()), size);
    if (box.right() >= m_scene.picture->pictureArea().width())
        box.moveRight(int(at.x()) - kLabelOffset);
    if (box.top() < 0)
        box.moveTop(int(at.y()) + kLabelOffset);
    return box;
}

// Everything paintPoint() draws must lie within this area, since it is both what gets repainted
// when a reading moves and what is tested against the clip. The ring is smaller than the cross and
// needs no part of its own.
QRect TrailProbeView::pointArea(const Point& point) const
{
    const QPointF at = pixelOf(point);
    const QRect cross =
        QRectF(at - QPointF(kCrossArm, kCrossArm), QSizeF(2 * kCrossArm, 2 * kCrossArm))
            .toAlignedRect();
    return (labelBox(point) | cross).adjusted(-kAreaPad, -kAreaPad, kAreaPad, kAreaPad);
}

void TrailProbeView::repaint() const
{
    m_scene.picture->updatePicture();
}

void TrailProbeView::paint(QPainter& painter) const
{
    if (!m_action->isChecked())
        return;
    // Pins come first, so the hovered reading lies on top of them.
    for (const Point& point : m_pins)
        paintPoint(painter, point, true);
    if (m_hover)
        paintPoint(painter, *m_hover, false);
}

void TrailProbeView::paintPoint(QPainter& painter, const Point& point, bool pinned) const
{
    const QRect area = pointArea(point);
    // A painter without clipping draws everything; otherwise points outside the part being
    // repainted are skipped.
    if (painter.hasClipping() && !painter.clipBoundingRect().intersects(QRectF(area)))
        return;
    const QPointF at = pixelOf(point);
    const QColor trail =
        ScenePainter::trailColour(m_lesson.log().shots().at(point.shot).colourIndex);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(kCross, 1.0));
    painter.drawLine(at - QPointF(kCrossArm, 0), at + QPointF(kCrossArm, 0));
    painter.drawLine(at - QPointF(0, kCrossArm), at + QPointF(0, kCrossArm));
    // A pinned point is filled with its trail's colour, a hovered or stepped one is left hollow.
    painter.setBrush(pinned ? QBrush(trail) : QBrush(Qt::NoBrush));
    painter.drawEllipse(at, kRingRadius, kRingRadius);

    const QRect box = labelBox(point);
    // Off for the frame, so that its one-pixel border stays sharp; on again for the text.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(kLabelBorder);
    painter.setBrush(kLabelBackground);
    // A one-pixel outline reaches one pixel past the rectangle on the right and at the bottom, so
    // the rectangle is drawn that much smaller to stay within the box.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(kCross);
    const QFontMetrics metrics(face());
    // Text is placed by its baseline, so the ascent is added to the padding. The step between
    // lines must match the height counted in labelBox().
    int baseline = box.top() + kPaddingY + metrics.ascent();
    for (const QString& line : labelLines(point.reading)) {
        formula().draw(painter, QPointF(box.left() + kPaddingX, baseline), line);
        baseline += metrics.height() + kLineGap;
    }
}
