// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/DragView.h"

#include "views/OverlayPanel.h"

#include "SceneView.h"
#include "ViewActions.h"
#include "lesson/Lesson.h"
#include "model/DragBall.h"
#include "model/DragText.h"
#include "model/GraphText.h"
#include "model/OverlayPlacement.h"
#include "platform/AccessibleAlert.h"
#include "scene/BarOutline.h"
#include "scene/SceneLabel.h"
#include "scene/ScenePainter.h"
#include "scene/Sprite.h"

#include <QAction>
#include <QActionGroup>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QWidget>

#include <algorithm>

using SceneGeometry::imagePoint;
using SceneGeometry::imageX;
using SceneGeometry::imageY;

namespace {
constexpr int kGroundReach = 2 + 7; // the axis' half width and a ground tick
constexpr int kBelowLegends = 4;    // above the arrows' legend, which stands above the marks'
constexpr int kTrailPen = 3;        // under the fired trail's 4 px, dashed
constexpr qreal kDash = 6.0;        // px along the trail
constexpr qreal kDashGap = 4.5;
constexpr int kClipGap = 2; // trails stay this far clear of both axes
constexpr int kAboveBall = 3;

bool touchesClip(const QPainter& painter, const QRectF& rect)
{
    return OverlayPanel::touchesClip(painter, rect.toAlignedRect());
}

// "Litinová dělová koule (4,12 kg, Ø 10 cm)"
QString menuText(const DragBall& ball)
{
    QString name = ball.displayName();
    name[0] = name[0].toUpper();
    return QStringLiteral("%1 (%2, Ø %3)").arg(name, ball.massText(), ball.diameterText());
}
} // namespace

DragView::DragView(QWidget* window, ViewActions& views, Lesson& lesson, const Scene& scene)
    : QObject(window), m_lesson(lesson), m_scene(scene), m_ball(DragBalls::kDefault)
{
    setObjectName(QStringLiteral("dragView"));
    m_action = views.add(ViewActions::Id::AirResistance,
                         QT_TRANSLATE_NOOP("ViewActions", "S odporem vzduchu"),
                         QKeySequence(Qt::Key_S), true);
    connect(m_action, &QAction::toggled, this, &DragView::toggled);

    auto* menu = new QMenu(window);
    menu->setObjectName(QStringLiteral("mnuOdporTeleso"));
    m_balls = new QActionGroup(menu);
    m_balls->setExclusive(true);
    for (int i = 0; i < int(DragBalls::kAll.size()); ++i) {
        QAction* ball = menu->addAction(menuText(DragBalls::kAll.at(i)));
        ball->setCheckable(true);
        ball->setChecked(i == m_ball);
        m_balls->addAction(ball);
        connect(ball, &QAction::triggered, this, [this, i] { ballChosen(i); });
    }
    QAction* balls = views.add(ViewActions::Id::AirBall,
                               QT_TRANSLATE_NOOP("ViewActions", "Těleso s odporem vzduchu"),
                               QKeySequence(), false);
    balls->setMenu(menu);

    // The twin's range, which screen readers are told as it shows.
    m_news = new QLabel(window);
    m_news->setObjectName(QStringLiteral("lblOdpor"));
    m_news->setProperty(AccessibleAlert::kProperty, true);
    m_news->setGeometry(0, 0, 0, 0);
    m_news->hide();

    connect(&lesson, &Lesson::fired, this, &DragView::fired);
    connect(&lesson, &Lesson::twinTicked, this, &DragView::ticked);
    connect(&lesson, &Lesson::twinLanded, this, &DragView::landed);
    connect(&lesson, &Lesson::cleared, this, &DragView::cleared);
    m_scene.picture->addLayer([this](QPainter& painter) { paint(painter); });
    m_scene.picture->addMovingLayer(
        [this](QPainter& painter) {
            if (const Twin* twin = current(); twin && m_action->isChecked())
                paintBall(painter, *twin);
        },
        [this] { return m_action->isChecked(); });
}

void DragView::toggled(bool on)
{
    m_lesson.setDragBall(on ? std::optional(m_ball) : std::nullopt);
    placeBoxes();
}

void DragView::ballChosen(int ball)
{
    m_ball = ball;
    if (m_action->isChecked()) {
        m_lesson.setDragBall(ball);
        placeBoxes();
    }
}

void DragView::forgetTrailsOffScreen()
{
    const QList<LoggedShot>& shots = m_lesson.log().shots();
    const qsizetype gone = m_twins.removeIf([&shots](const Twin& twin) {
        return std::none_of(shots.cbegin(), shots.cend(), [&twin](const LoggedShot& shot) {
            return shot.number == twin.shotNumber && shot.trailOnScreen;
        });
    });
    if (gone > 0)
        repaint();
}

void DragView::fired()
{
    // A twin still in the air when the next shot is fired is drawn whole.
    for (Twin& twin : m_twins)
        if (!twin.flight.neverLands())
            twin.shownUntil = twin.flight.landingTime();
    forgetTrailsOffScreen();
    m_landed = false;
    if (const DragTwin* flying = m_lesson.twin()) {
        const LoggedShot& shot = m_lesson.log().shots().constLast();
        Twin twin{shot.number, shot.colourIndex, flying->ball(), flying->flight(), {}, {}, 0.0};
        twin.steps.reserve(qsizetype(twin.flight.steps().size()));
        twin.lengths.reserve(qsizetype(twin.flight.steps().size()));
        for (const DragFlight::State& step : twin.flight.steps()) {
            const QPointF point = imagePoint(*m_scene.frame, step.x, step.h);
            twin.lengths.append(twin.steps.isEmpty()
                                    ? 0.0
                                    : twin.lengths.constLast() +
                                          QLineF(twin.steps.constLast(), point).length());
            twin.steps.append(point);
        }
        m_twins.append(std::move(twin));
    }
    placeBoxes();
    // One that never lands says so at once, as the shot's own range does.
    announceRange();
}

void DragView::ticked(const TickSample& sample)
{
    if (m_twins.isEmpty())
        return;
    Twin& twin = m_twins.last();
    const double before = twin.shownUntil;
    twin.shownUntil = sample.time;
    if (!m_action->isChecked())
        return;
    // Only the ball's old and new places and the trail between them.
    const QRectF reach = QRectF(pointAt(twin, before), pointAt(twin, sample.time)).normalized();
    m_scene.picture->updateMoving(QRegion(ballRect(twin, before)) | ballRect(twin, sample.time));
    m_scene.picture->updatePicture(
        reach.toAlignedRect().adjusted(-kTrailPen, -kTrailPen, kTrailPen, kTrailPen));
}

void DragView::landed()
{
    if (m_twins.isEmpty())
        return;
    m_twins.last().shownUntil = m_twins.last().flight.landingTime();
    m_landed = true;
    placeBoxes();
    announceRange();
}

void DragView::announceRange()
{
    const QString range = rangeText();
    if (range.isEmpty())
        return;
    m_news->setText(range);
    if (m_news->isHidden())
        m_news->show(); // showing it announces it
    else
        AccessibleAlert::announce(m_news);
}

void DragView::cleared()
{
    forgetTrailsOffScreen();
    m_landed = false;
    placeBoxes();
}

const DragView::Twin* DragView::current() const
{
    if (m_twins.isEmpty() || m_lesson.shot().state() == ShotState::Setup ||
        m_lesson.log().shots().isEmpty() ||
        m_twins.last().shotNumber != m_lesson.log().shots().constLast().number)
        return nullptr;
    return &m_twins.last();
}

QPointF DragView::pointAt(const Twin& twin, double time) const
{
    const DragFlight::State state = twin.flight.at(time);
    return imagePoint(*m_scene.frame, state.x, state.h);
}

QRect DragView::ballRect(const Twin& twin, double time) const
{
    const DragFlight::State state = twin.flight.at(time);
    const QPoint topLeft =
        SceneGeometry::controlPos(*m_scene.frame, state.x, state.h, m_scene.ballSize) -
        m_scene.frame->paintPos;
    // A pixel more on every side for the antialiased outline.
    return QRect(topLeft, m_scene.ballSize).adjusted(-1, -1, 1, 1);
}

std::optional<QPoint> DragView::ballCentre() const
{
    const Twin* twin = current();
    if (!m_action->isChecked() || !twin)
        return std::nullopt;
    return ballRect(*twin, twin->shownUntil).center();
}

QString DragView::legend() const
{
    if (!m_action->isChecked())
        return {};
    // The balls the twins in the picture flew with, or the one the next
    // shot's will; several are told apart by their trails' colours.
    QList<int> balls;
    QList<QStringList> colours;
    for (const Twin& twin : m_twins) {
        if (!balls.contains(twin.ball)) {
            balls.append(twin.ball);
            colours.append(QStringList());
        }
        colours[balls.indexOf(twin.ball)].append(GraphText::colourName(twin.colourIndex));
    }
    if (balls.isEmpty())
        return DragBalls::legend(DragBalls::kAll.at(m_ball));
    QStringList described;
    for (qsizetype i = 0; i < balls.size(); ++i)
        described.append(DragBalls::kAll.at(balls[i]).description() +
                         (balls.size() > 1
                              ? QStringLiteral(" (%1)").arg(colours[i].join(QStringLiteral(", ")))
                              : QString()));
    return DragBalls::legend(described);
}

std::optional<QRect> DragView::legendRect() const
{
    if (m_legendPlace.isNull())
        return std::nullopt;
    return m_legendPlace;
}

QString DragView::rangeText() const
{
    const Twin* twin = current();
    if (!m_action->isChecked() || !twin || (!m_landed && !twin->flight.neverLands()))
        return {};
    const LoggedShot& shot = m_lesson.log().shots().constLast();
    return DragText::rangeLabel(shot.launch(), twin->flight);
}

std::optional<QRect> DragView::rangeRect() const
{
    if (m_rangePlace.isNull())
        return std::nullopt;
    return m_rangePlace;
}

QRect DragView::room() const
{
    // The legends' room, reaching down to the ground ticks: the range stands
    // just above where the twin landed.
    QRect room = OverlayPanel::room(*m_scene.frame, m_scene.ballSize,
                                    m_scene.picture->pictureArea().width());
    room.setBottom(imageY(*m_scene.frame, 0.0) - kGroundReach - 1);
    return room;
}

QRect DragView::legendBox(const QString& text) const
{
    const QSize size = OverlayPanel::legendSize(text);
    const QRect room = OverlayPanel::room(*m_scene.frame, m_scene.ballSize,
                                          m_scene.picture->pictureArea().width());
    // Above where the arrows' legend stands, which stands above the marks'.
    const int bottom = room.bottom() + 1 - 2 * (size.height() + kBelowLegends);
    return {QPoint(room.left(), bottom - size.height()), size};
}

QRect DragView::rangeBox(const QString& text) const
{
    const QSize size = OverlayPanel::legendSize(text);
    const Twin* twin = current();
    // Centred over where the twin landed, just above its ball; one that
    // never lands has its words over the muzzle's end of the ground line.
    const bool lands = twin && !twin->flight.neverLands();
    const int x = lands ? imageX(*m_scene.frame, twin->flight.landingDistance()) : room().left();
    const int top =
        imageY(*m_scene.frame, 0.0) - m_scene.ballSize.height() / 2 - kAboveBall - size.height();
    QRect box(QPoint(lands ? x - size.width() / 2 : x, top), size);
    box.moveRight(std::min(box.right(), room().right()));
    box.moveLeft(std::max(box.left(), room().left()));
    return box;
}

void DragView::placeBoxes(const OverlayPlacement::KeepClear& keep)
{
    m_keepClear = keep;
    placeBoxes();
}

void DragView::languageChanged()
{
    const QList<QAction*> balls = m_balls->actions();
    for (int i = 0; i < int(balls.size()); ++i)
        balls.at(i)->setText(menuText(DragBalls::kAll.at(i)));
}

void DragView::placeBoxes()
{
    OverlayPlacement::KeepClear keep = m_keepClear;
    if (const Twin* twin = current())
        keep.marks.append(ballRect(*twin, twin->shownUntil));
    const QString range = rangeText();
    const QRect rangePlace =
        range.isEmpty() ? QRect() : OverlayPlacement::place(rangeBox(range), room(), keep);
    if (!rangePlace.isNull())
        keep.marks.append(rangePlace);
    const QString text = legend();
    const QRect legendPlace =
        text.isEmpty() ? QRect() : OverlayPlacement::place(legendBox(text), room(), keep);
    if (!legendPlace.isNull())
        keep.marks.append(legendPlace);
    const bool moved = rangePlace != m_rangePlace || legendPlace != m_legendPlace;
    m_rangePlace = rangePlace;
    m_legendPlace = legendPlace;
    // Off and with no twins in the picture, a shot leaves the scene as it was.
    if (!m_twins.isEmpty() || moved)
        repaint();
    emit placesChanged(keep);
}

void DragView::repaint() const
{
    m_scene.picture->updatePicture();
}

void DragView::paint(QPainter& painter) const
{
    // Off, the twins stay in the lesson's log, out of the picture.
    if (!m_action->isChecked())
        return;
    for (const Twin& twin : m_twins)
        paintTrail(painter, twin);
    // The texts are worded only where a box is repainted.
    if (!m_rangePlace.isNull() && touchesClip(painter, m_rangePlace))
        OverlayPanel::paintLegend(painter, m_rangePlace, rangeText());
    if (!m_legendPlace.isNull() && touchesClip(painter, m_legendPlace))
        OverlayPanel::paintLegend(painter, m_legendPlace, legend());
}

void DragView::paintTrail(QPainter& painter, const Twin& twin) const
{
    const SceneGeometry::Frame& frame = *m_scene.frame;
    // Where the fired trails may go: clear of both axes, under the top line.
    const QRect area(QPoint(frame.origin.x() + kClipGap,
                            imageY(frame, SceneGeometry::kExtent.heightMetres) - kClipGap),
                     QPoint(m_scene.picture->pictureArea().width() - 1, frame.origin.y() - 1));
    const QPointF end = pointAt(twin, twin.shownUntil);
    const QRectF reach = QRectF(twin.steps.value(0, end), end)
                             .normalized()
                             .adjusted(-kTrailPen, -kTrailPen, kTrailPen, kTrailPen);
    if (!touchesClip(painter, reach))
        return;
    // The trail is the steps up to the time shown, then the point between
    // two steps. Each dash is drawn on its own, cut out of it by its length
    // along the trail: a tick repaints the one or two dashes it reaches, not
    // the whole dashed trail, and they come out the same either way.
    const auto& states = twin.flight.steps();
    const qsizetype shown =
        qsizetype(std::upper_bound(states.cbegin(), states.cend(), twin.shownUntil,
                                   [](double t, const DragFlight::State& s) { return t < s.t; }) -
                  states.cbegin());
    const auto vertex = [&](qsizetype i) { return i < shown ? twin.steps[i] : end; };
    const auto along = [&](qsizetype i) {
        return i < shown ? twin.lengths[i]
                         : twin.lengths[shown - 1] + QLineF(twin.steps[shown - 1], end).length();
    };
    const auto pointAlong = [&](qsizetype i, qreal length) {
        const qreal span = along(i + 1) - along(i);
        return span > 0 ? QLineF(vertex(i), vertex(i + 1)).pointAt((length - along(i)) / span)
                        : vertex(i);
    };
    const qreal total = along(shown);
    const QRectF clip = painter.hasClipping() ? painter.clipBoundingRect() : QRectF(area);
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The dashes apart from each other, each as the outlines of its pieces:
    // the few a tick reaches are filled at once.
    QPainterPath dashes;
    dashes.setFillRule(Qt::WindingFill);
    qsizetype i = 0; // the segment the dash starts on
    for (qreal start = 0; start < total; start += kDash + kDashGap) {
        const qreal stop = std::min(start + kDash, total);
        while (i + 1 < shown && along(i + 1) <= start)
            ++i;
        m_scratch.resize(0);
        m_scratch.append(pointAlong(i, start));
        // Past the picture's right edge nothing more is seen.
        if (m_scratch.constFirst().x() > area.right() + kTrailPen)
            break;
        qsizetype j = i;
        while (j + 1 <= shown && along(j + 1) < stop)
            m_scratch.append(vertex(++j));
        m_scratch.append(pointAlong(std::min(j, shown - 1), stop));
        if (m_scratch.boundingRect()
                .adjusted(-kTrailPen, -kTrailPen, kTrailPen, kTrailPen)
                .intersects(clip)) {
            for (qsizetype k = 1; k < m_scratch.size(); ++k)
                BarOutline::add(dashes, m_scratch[k - 1], m_scratch[k], kTrailPen);
        }
    }
    painter.fillPath(dashes, ScenePainter::trailColour(twin.colourIndex));
    painter.restore();
}

void DragView::paintBall(QPainter& painter, const Twin& twin) const
{
    const QRect box = ballRect(twin, twin.shownUntil);
    if (!touchesClip(painter, box))
        return;
    // As the dropped ball is drawn, in the trail's colour.
    const QSize size = m_scene.ballSize;
    const QRect inner = box.adjusted(1, 1, -1, -1);
    const qreal diameter = std::min(size.width(), size.height()) - 1;
    const QRectF ball(inner.x() + (size.width() - diameter) / 2.0,
                      inner.y() + (size.height() - diameter) / 2.0, diameter, diameter);
    const QColor colour = ScenePainter::trailColour(twin.colourIndex);
    Sprite::paint(painter, ball.adjusted(-1, -1, 1, 1),
                  Sprite::ballKey(colour, Qt::black, diameter), [&ball, &colour](QPainter& onto) {
                      onto.setRenderHint(QPainter::Antialiasing, true);
                      onto.setPen(QPen(Qt::black, 1));
                      onto.setBrush(colour);
                      onto.drawEllipse(ball);
                  });
}
