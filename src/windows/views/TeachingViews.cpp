// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/TeachingViews.h"

#include "views/OverlayPanel.h"

#include "SceneView.h"
#include "ViewActions.h"
#include "lesson/Lesson.h"
#include "model/DragText.h"
#include "model/GraphText.h"
#include "model/NumberText.h"
#include "model/OverlayPlacement.h"
#include "model/TimeMarks.h"
#include "model/WorkedSolution.h"
#include "platform/ZoomLayout.h"
#include "scene/FormulaText.h"
#include "scene/ScenePainter.h"
#include "scene/Sprite.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include <cmath>
#include <limits>

using SceneGeometry::imageX;
using SceneGeometry::imageY;

namespace {
using OverlayPanel::face;
using OverlayPanel::kPaddingX;
using OverlayPanel::touchesClip;

constexpr int kSolutionPixels = 15;
constexpr int kPaddingY = 5;
constexpr int kLineGap = 5;
const QColor kInk(0x1A, 0x1A, 0x1A);
const QColor kDroppedBall(0x80, 0x80, 0x80);
const QColor kMarkOutline(0x1A, 0x1A, 0x1A);
constexpr qreal kMarkRadius = 3.0; // 5 px of colour inside a 1-px ring
constexpr int kMarkPad = 5;        // the dot's ring and its antialiasing around a mark
// This tick height and the axis half width below are also written out in OverlayPanel.cpp, whose
// room() ends above the ticks. Change them together, or a panel may cover the ticks.
constexpr int kGroundTick = 7;     // px, standing on the ground line
constexpr int kAxisHalf = 2;       // the axes' lines reach this far from their pixel
constexpr int kMarkGap = 9;        // px at least between marks: two dots and a pixel

// Paints nothing: the panel is drawn over the scene's picture. It gives the
// panel a place and a text for screen readers.
class SpokenPanel : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override {}
};

// The shot's mark k stands where the model puts the ball at k × interval.
QPoint markAt(const SceneGeometry::Frame& frame, const FlightModel& launch, double time)
{
    // Both values are rounded to picture pixels through the frame. Painting and the repaint region
    // take the place of a mark from here, so the two agree to the pixel.
    return {imageX(frame, launch.distanceAt(time)), imageY(frame, launch.heightAt(time))};
}

// Where one mark's parts are drawn: its dot, its tick standing on the
// ground line, and, with the dropped ball, the dashed line to the vertical
// axis and the dot there. A tick repaints these areas, and painting draws
// each part only where a repaint reaches it.
struct MarkParts
{
    QPoint at;
    QPoint onAxis;
    QRect dot;
    QRect tick;
    QRect joinLine;
    QRect onAxisDot;
};

// A line's pixels: its pen is a base pixel wide, so zoomed it reaches half
// of one past the pixels it stands on, and its square ends as far.
QRect lineReach(const QRect& line)
{
    return line.adjusted(-1, -1, 1, 1);
}

// QRect built from two points includes both corners. With groundY at 400 the tick runs from row
// 391 to row 397: seven rows that end just above the axis line, which reaches up to row 398. The
// mark and its dot on the axis share a row, so the joining line is one pixel high.
MarkParts markParts(QPoint mark, int axisX, int groundY)
{
    const auto dotArea = [](QPoint centre) {
        return QRect(centre - QPoint(kMarkPad, kMarkPad), centre + QPoint(kMarkPad, kMarkPad));
    };
    const QPoint onAxis(axisX, mark.y());
    return {mark,
            onAxis,
            dotArea(mark),
            QRect(QPoint(mark.x(), groundY - kAxisHalf - kGroundTick),
                  QPoint(mark.x(), groundY - kAxisHalf - 1)),
            QRect(onAxis, mark).normalized(),
            dotArea(onAxis)};
}

// Drawn once for each colour and copied: the trail passes every mark, and
// each tick repaints the marks it reaches.
void paintDot(QPainter& painter, QPoint pixel, const QColor& colour)
{
    // The half pixel moves the centre from the pixel's corner to its middle, so the dot lies
    // evenly around its pixel. The sprite reaches 4 px from there: 3 of radius, half of the pen's
    // width and some room for antialiasing. That stays inside the area kMarkPad gives to repaints.
    const QPointF centre = QPointF(pixel) + QPointF(0.5, 0.5);
    const qreal reach = kMarkRadius + 1.0;
    Sprite::paint(painter, QRectF(centre - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach)),
                  Sprite::ballKey(colour, kMarkOutline, 2 * kMarkRadius), [&](QPainter& onto) {
                      onto.setRenderHint(QPainter::Antialiasing, true);
                      onto.setPen(QPen(kMarkOutline, 1.0));
                      onto.setBrush(colour);
                      onto.drawEllipse(centre, kMarkRadius, kMarkRadius);
                  });
}
} // namespace

// Lesson signals drive the view: a shot or a clear starts its clock again, ticks move it on, and
// changes of the launch or of the drag ball both lead to the same slot, because either one alters
// the lines of the worked solution. Marks and panels go into a picture layer, while the dropped
// ball has a moving layer, so its movement is repainted apart from them.
TeachingViews::TeachingViews(QWidget* window, ViewActions& views, Lesson& lesson,
                             const Scene& scene)
    : QObject(window), m_window(window), m_lesson(lesson), m_scene(scene)
{
    connect(&lesson, &Lesson::fired, this, &TeachingViews::shotFired);
    connect(&lesson, &Lesson::ticked, this, &TeachingViews::ticked);
    connect(&lesson, &Lesson::cleared, this, &TeachingViews::reset);
    connect(&lesson, &Lesson::launchChanged, this, &TeachingViews::launchChanged);
    connect(&lesson, &Lesson::dragBallChanged, this, &TeachingViews::launchChanged);
    setObjectName(QStringLiteral("teachingViews"));
    m_solution =
        views.add(ViewActions::Id::WorkedSolution, QT_TRANSLATE_NOOP("ViewActions", "Výpočet"),
                  QKeySequence(Qt::Key_V), true);
    m_drop = views.add(ViewActions::Id::FreeFall,
                       QT_TRANSLATE_NOOP("ViewActions", "Volný pád pro srovnání"),
                       QKeySequence(Qt::Key_P), true);
    m_marks =
        views.add(ViewActions::Id::TimeMarks, QT_TRANSLATE_NOOP("ViewActions", "Časové značky"),
                  QKeySequence(Qt::Key_Z), true);
    connect(m_solution, &QAction::toggled, this, &TeachingViews::solutionToggled);
    connect(m_drop, &QAction::toggled, this, &TeachingViews::repaint);
    connect(m_marks, &QAction::toggled, this, &TeachingViews::marksToggled);

    m_solutionText = new SpokenPanel(window);
    m_solutionText->setObjectName(QStringLiteral("lblVypocet"));
    // The label lies over the picture though it paints nothing; without this it would take the
    // mouse events meant for what is beneath it.
    m_solutionText->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_solutionText->setAccessibleName(tr("Výpočet"));
    m_solutionText->hide();

    m_scene.picture->addLayer([this](QPainter& painter) { paint(painter); });
    m_scene.picture->addMovingLayer(
        [this](QPainter& painter) {
            if (const LoggedShot* current = currentShot(); current && m_drop->isChecked())
                paintDroppedBall(painter, *current);
        },
        [this] { return m_drop->isChecked(); });
}

// Defined here, where FormulaText is a complete type, which the unique_ptr in m_formula needs in
// order to delete it.
TeachingViews::~TeachingViews() = default;

void TeachingViews::shotFired()
{
    // The clock goes back first, since the dropped ball and the marks are drawn for this time. The
    // marks for the whole flight are then worked out at once and stored with the shot; ticks only
    // uncover them. They must be stored before the overlays are placed, because the legend reads
    // them from the log.
    m_sampleTime = 0.0;
    if (m_marks->isChecked())
        m_lesson.markLast(TimeMarks::forFlight(m_lesson.log().shots().last().launch(),
                                               visibleDistance(), markGap()));
    placeOverlays();
    repaint();
}

void TeachingViews::ticked(const TickSample& sample)
{
    // The old time is kept because the ball must be wiped from its old place as well as drawn at
    // the new one, and because the marks due since then start from it.
    const double before = m_sampleTime;
    m_sampleTime = sample.time;
    // A tick moves the dropped ball and may add a mark; only those pixels
    // are painted again, not the whole scene a hundred times a second.
    if (m_drop->isChecked())
        m_scene.picture->updateMoving(QRegion(droppedBallRect(before)) |
                                      droppedBallRect(m_sampleTime));
    // On landing the upper end is infinite, so a last mark that rounding puts slightly after the
    // sample's time is repainted too. It matches paint(), which sets no time limit once the shot
    // has landed.
    if (m_marks->isChecked())
        m_scene.picture->updatePicture(marksRegion(
            before, sample.landed ? std::numeric_limits<double>::infinity() : m_sampleTime));
}

// An empty rectangle, when the view is off or no shot is current, adds nothing to the region a
// tick repaints.
QRect TeachingViews::droppedBallRect(double time) const
{
    const std::optional<QPoint> centre = droppedBallCentreAt(time);
    if (!centre)
        return {};
    const QSize size = m_scene.ballSize;
    // A pixel more on every side for the antialiased outline.
    return QRect(*centre - QPoint(size.width() / 2, size.height() / 2), size)
        .adjusted(-1, -1, 1, 1);
}

QRegion TeachingViews::marksRegion(double after, double upTo) const
{
    const LoggedShot* shot = currentShot();
    if (!shot || !shot->trailOnScreen || !shot->marks)
        return {};
    const SceneGeometry::Frame& frame = *m_scene.frame;
    const FlightModel launch = shot->launch();
    const int groundY = imageY(frame, 0.0);
    const int axisX = imageX(frame, 0.0);
    QRegion region;
    for (int k = 1; k <= shot->marks->count && shot->marks->timeOf(k) <= upTo; ++k) {
        if (shot->marks->timeOf(k) <= after)
            continue;
        const MarkParts parts =
            markParts(markAt(frame, launch, shot->marks->timeOf(k)), axisX, groundY);
        region += parts.dot;
        region += lineReach(parts.tick);
        if (m_drop->isChecked()) {
            region += parts.onAxisDot;
            region += lineReach(parts.joinLine);
        }
    }
    return region;
}

void TeachingViews::reset()
{
    m_sampleTime = 0.0;
    placeOverlays();
    repaint();
}

// With the solution off nothing is worked out here; solutionToggled() builds the lines afresh when
// it is switched on.
void TeachingViews::launchChanged()
{
    if (m_solution->isChecked())
        refreshSolution();
}

void TeachingViews::marksToggled(bool on)
{
    // The shot in the picture now gets its marks at once, as if fired with
    // the view on; earlier shots keep what they were fired with.
    const LoggedShot* shot = currentShot();
    // Marks already stored are kept, so switching the view off and on again does not change them.
    // Switching off only hides them. New ones must be in the log before placeOverlays() words the
    // legend.
    if (on && shot && shot->trailOnScreen && !shot->marks)
        m_lesson.markLast(TimeMarks::forFlight(shot->launch(), visibleDistance(), markGap()));
    placeOverlays();
    repaint();
}

void TeachingViews::solutionToggled(bool on)
{
    // The refresh is needed when switching off as well: it gives up the panel's place, so the
    // legend may take the room, and repaints the picture without the panel.
    m_solutionText->setVisible(on);
    refreshSolution();
}

void TeachingViews::setAnswerHidden(bool hidden)
{
    if (hidden == m_answerHidden)
        return;
    // Remembered even while the solution is off, since the next currentSolution() reads it.
    m_answerHidden = hidden;
    if (m_solution->isChecked())
        refreshSolution();
}

// Works from the launch set now, not from the last shot fired. Each call computes the lines again,
// including the whole stepped flight when a drag ball is set, so painting uses the copy in m_lines
// instead.
QStringList TeachingViews::currentSolution() const
{
    const FlightModel& launch = m_lesson.launch();
    QStringList lines = WorkedSolution::lines(
        launch, m_answerHidden ? WorkedSolution::Answer::Hidden : WorkedSolution::Answer::Shown);
    // With air resistance on, its range for the sliders' values and the
    // chosen ball, worked out the only way there is: step by step.
    if (const std::optional<int> ball = m_lesson.dragBall())
        lines.append(DragText::solutionLine(
            launch, DragFlight(launch, DragBalls::kAll.at(*ball).dragFactor()), m_answerHidden));
    return lines;
}

void TeachingViews::refreshSolution()
{
    // The stored lines are what paintSolution() draws, while placeOverlays() measures a fresh set
    // from the same inputs. Whatever changes the solution has to come through here, or the panel's
    // size and its text drift apart.
    m_lines = currentSolution();
    const QString said = WorkedSolution::spoken(m_lines);
    m_solutionText->setText(said);
    m_solutionText->setAccessibleDescription(said);
    placeOverlays();
    repaint();
}

QRect TeachingViews::overlayRoom() const
{
    return OverlayPanel::room(*m_scene.frame, m_scene.ballSize,
                              m_scene.picture->pictureArea().width());
}

void TeachingViews::languageChanged()
{
    m_solutionText->setAccessibleName(tr("Výpočet"));
    // Words the lines anew and places everything again, as text in another language has another
    // width. The legend needs no step of its own, because marksLegend() translates it at each
    // call.
    refreshSolution();
}

void TeachingViews::keepClearChanged()
{
    placeOverlays();
    repaint();
}

// The order here is the order of precedence: trails and extra areas come first, then the solution,
// then the legend. Each box placed joins the list, so the next one avoids it, and the finished
// list is passed on with the signal. Nothing is repainted here; that is left to the callers.
void TeachingViews::placeOverlays()
{
    OverlayPlacement::KeepClear keep =
        OverlayPlacement::ofTrails(*m_scene.frame, m_lesson.log().shots(),
                                   m_scene.picture->pictureArea().width(), m_scene.ballSize);
    // The callback is optional, and calling an empty std::function would throw.
    if (m_extraKeepClear)
        keep.marks += m_extraKeepClear();
    m_solutionPlace =
        m_solution->isChecked()
            ? OverlayPlacement::place(solutionBox(currentSolution()), overlayRoom(), keep)
            : QRect();
    if (m_solution->isChecked()) {
        // The place counts from the picture's corner, but the label is a child of the window, so
        // the picture's offset is added.
        ZoomLayout::setGeometry(m_solutionText,
                                m_solutionPlace.translated(m_scene.frame->paintPos));
        keep.marks.append(m_solutionPlace);
    }
    const QString legend = marksLegend();
    m_legendPlace = legend.isEmpty()
                        ? QRect()
                        : OverlayPlacement::place(legendBox(legend), overlayRoom(), keep);
    if (!m_legendPlace.isNull())
        keep.marks.append(m_legendPlace);
    emit placesChanged(keep);
}

// Measuring in solutionBox() and drawing in paintSolution() share this one object, so a line is
// drawn with the widths its panel was sized for.
const FormulaText& TeachingViews::formula() const
{
    // Its face is read from the embedded font file: a start with the view
    // off need not pay for that.
    if (!m_formula)
        m_formula = std::make_unique<FormulaText>(face(kSolutionPixels));
    return *m_formula;
}

void TeachingViews::repaint() const
{
    m_scene.picture->updatePicture();
}

// In the setup state there is no current shot, even if the log still holds earlier ones. The
// pointer leads into the log's own list: use it at once and do not keep it, since a change of the
// log may leave it dangling. paint() compares it by address to recognise the current shot.
const LoggedShot* TeachingViews::currentShot() const
{
    if (m_lesson.shot().state() == ShotState::Setup || m_lesson.log().shots().isEmpty())
        return nullptr;
    return &m_lesson.log().shots().last();
}

double TeachingViews::markGap() const
{
    // Turns the least gap in pixels into a distance on the ground. Taking the difference of two
    // positions cancels the offset of the axis: at 2 px per metre, 9 px give 4.5 m.
    const int axisX = imageX(*m_scene.frame, 0.0);
    return SceneGeometry::distanceAtImageX(*m_scene.frame, axisX + kMarkGap) -
           SceneGeometry::distanceAtImageX(*m_scene.frame, axisX);
}

double TeachingViews::visibleDistance() const
{
    return SceneGeometry::distanceAtImageX(*m_scene.frame, m_scene.picture->pictureArea().width());
}

QStringList TeachingViews::solutionLines() const
{
    return m_solution->isChecked() ? currentSolution() : QStringList();
}

std::optional<QRect> TeachingViews::solutionRect() const
{
    if (!m_solution->isChecked())
        return std::nullopt;
    return m_solutionPlace;
}

std::optional<QRect> TeachingViews::legendRect() const
{
    if (m_legendPlace.isNull())
        return std::nullopt;
    return m_legendPlace;
}

QRect TeachingViews::legendBox(const QString& legend) const
{
    const QSize size = OverlayPanel::legendSize(legend);
    const QRect room = overlayRoom();
    // QRect::bottom() is the last row inside, hence the added one. With the room's bottom at 379
    // and a height of 25, the box starts at 355 and its last row is 379.
    return {QPoint(room.left(), room.bottom() + 1 - size.height()), size};
}

QRect TeachingViews::solutionBox(const QStringList& lines) const
{
    const QFontMetrics metrics(face(kSolutionPixels));
    qreal widest = 0.0;
    for (const QString& line : lines)
        widest = std::max(widest, formula().width(line));
    // The width is rounded up so that a fraction of a pixel is not cut off: a widest line of 200.3
    // px gives 201 + 16 = 217.
    const int width = int(std::ceil(widest)) + 2 * kPaddingX;
    const int height = int(lines.size()) * (metrics.height() + kLineGap) - kLineGap + 2 * kPaddingY;
    const QPoint corner = m_scene.panelCorner - m_scene.frame->paintPos;
    // The given corner is the panel's top right pixel, and the box grows to the left from it. With
    // the corner at x = 700 and a width of 217, the left edge is 484 and the last column is 700.
    return {corner.x() - width + 1, corner.y(), width, height};
}

std::optional<QPoint> TeachingViews::droppedBallCentre() const
{
    return droppedBallCentreAt(m_sampleTime);
}

std::optional<QPoint> TeachingViews::droppedBallCentreAt(double time) const
{
    const LoggedShot* shot = currentShot();
    if (!m_drop->isChecked() || !shot)
        return std::nullopt;
    // The ball falls along the vertical axis, so its distance stays 0 and only the height depends
    // on the time. Taking off paintPos turns the control's position into picture coordinates.
    const double h = shot->launch().droppedHeightAt(time);
    const QPoint topLeft = SceneGeometry::controlPos(*m_scene.frame, 0.0, h, m_scene.ballSize) -
                           m_scene.frame->paintPos;
    // Halves are whole numbers here, and the callers take off the same halves to get the corner
    // back. With a width of 15, 7 is added and 7 removed, so an odd size does not shift the ball.
    return topLeft + QPoint(m_scene.ballSize.width() / 2, m_scene.ballSize.height() / 2);
}

QString TeachingViews::marksLegend() const
{
    if (!m_marks->isChecked())
        return {};
    // Each interval with the trails marked at it, by their colours' names.
    QStringList intervals;
    QList<QStringList> colours;
    // The two lists run in parallel: colours[i] belongs to intervals[i]. Intervals are grouped by
    // their text, so those that read alike share an entry. Shots marked at 0.5, 0.5 and 1 s give
    // two entries, with two colour names and one.
    for (const LoggedShot& shot : m_lesson.log().shots()) {
        if (!shot.trailOnScreen || !shot.marks || shot.marks->count == 0)
            continue;
        const QString interval = NumberText::general(shot.marks->interval) + QStringLiteral(" s");
        if (!intervals.contains(interval)) {
            intervals.append(interval);
            colours.append(QStringList());
        }
        colours[intervals.indexOf(interval)].append(GraphText::colourName(shot.colourIndex));
    }
    if (intervals.isEmpty())
        return {};
    // One interval for every trail needs no names.
    if (intervals.size() > 1) {
        // Names are added only after the grouping is finished, because the lookup above compares
        // the bare interval texts.
        for (qsizetype i = 0; i < intervals.size(); ++i)
            intervals[i] +=
                QStringLiteral(" (") + colours[i].join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    return tr("Značky po ") + intervals.join(QStringLiteral(", "));
}

void TeachingViews::paint(QPainter& painter) const
{
    const LoggedShot* current = currentShot();
    if (m_marks->isChecked()) {
        for (const LoggedShot& shot : m_lesson.log().shots()) {
            if (!shot.trailOnScreen || !shot.marks)
                continue;
            // Only a current shot that has not landed is limited to the marks it has passed; the
            // other shots show all of theirs. In the setup state there is no current shot, so
            // every trail has its full set. The dropped ball belongs to the current shot, so only
            // its marks are joined to the axis.
            const bool flying = &shot == current && m_lesson.shot().state() != ShotState::Landed;
            const double upTo = flying ? m_sampleTime : std::numeric_limits<double>::infinity();
            paintMarks(painter, shot, upTo, &shot == current && m_drop->isChecked());
        }
    }
    // Panels come after the marks, so they lie on top wherever the two meet.
    paintLegend(painter);
    paintSolution(painter);
}

void TeachingViews::paintMarks(QPainter& painter, const LoggedShot& shot, double upTo,
                               bool joinDropped) const
{
    const SceneGeometry::Frame& frame = *m_scene.frame;
    const FlightModel launch = shot.launch();
    const QColor colour = ScenePainter::trailColour(shot.colourIndex);
    const int groundY = imageY(frame, 0.0);
    const int axisX = imageX(frame, 0.0);
    QList<MarkParts> marks;
    for (int k = 1; k <= shot.marks->count && shot.marks->timeOf(k) <= upTo; ++k) {
        const QPoint mark = markAt(frame, launch, shot.marks->timeOf(k));
        // Everything of one mark lies between the vertical axis, the mark and
        // the ground line.
        const QRect reach = QRect(QPoint(std::min(axisX, mark.x()), mark.y()),
                                  QPoint(std::max(axisX, mark.x()), groundY))
                                .adjusted(-kMarkPad, -kMarkPad, kMarkPad, kMarkPad);
        if (touchesClip(painter, reach))
            marks.append(markParts(mark, axisX, groundY));
    }
    // Lines and ticks crisp, one pixel wide; the dots round.
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen dashed(colour, 1);
    dashed.setDashPattern({3, 3});
    QPen tick(colour, 1);
    for (const MarkParts& parts : marks) {
        if (joinDropped && touchesClip(painter, lineReach(parts.joinLine))) {
            painter.setPen(dashed);
            painter.drawLine(parts.onAxis, parts.at);
        }
        // Stands on the ground line, clear of the distance numbers under it.
        if (touchesClip(painter, lineReach(parts.tick))) {
            painter.setPen(tick);
            painter.drawLine(parts.tick.topLeft(), parts.tick.bottomLeft());
        }
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const MarkParts& parts : marks) {
        if (touchesClip(painter, parts.dot))
            paintDot(painter, parts.at, colour);
        if (joinDropped && touchesClip(painter, parts.onAxisDot))
            paintDot(painter, parts.onAxis, colour);
    }
}

void TeachingViews::paintDroppedBall(QPainter& painter, const LoggedShot& shot) const
{
    Q_UNUSED(shot);
    const std::optional<QPoint> centre = droppedBallCentre();
    if (!centre)
        return;
    // Drawn as the fired ball is, in grey.
    const QSize size = m_scene.ballSize;
    const QPoint topLeft = *centre - QPoint(size.width() / 2, size.height() / 2);
    // One pixel less than the shorter side leaves room for the outline, half of which falls
    // outside the ellipse. For a 16 px ball the diameter is 15 and the offset 0.5, so the outline
    // runs from 0 to 16.
    const qreal diameter = std::min(size.width(), size.height()) - 1;
    const QRectF ball(topLeft.x() + (size.width() - diameter) / 2.0,
                      topLeft.y() + (size.height() - diameter) / 2.0, diameter, diameter);
    Sprite::paint(painter, ball.adjusted(-1, -1, 1, 1),
                  Sprite::ballKey(kDroppedBall, Qt::black, diameter), [&ball](QPainter& onto) {
                      onto.setRenderHint(QPainter::Antialiasing, true);
                      onto.setPen(QPen(Qt::black, 1));
                      onto.setBrush(kDroppedBall);
                      onto.drawEllipse(ball);
                  });
}

void TeachingViews::paintLegend(QPainter& painter) const
{
    if (m_legendPlace.isNull() || !touchesClip(painter, m_legendPlace))
        return;
    // Worded again from the log rather than stored, so a change to the marks must be followed by
    // placeOverlays(), which fits the box to the words.
    OverlayPanel::paintLegend(painter, m_legendPlace, marksLegend());
}

void TeachingViews::paintSolution(QPainter& painter) const
{
    if (!m_solution->isChecked())
        return;
    // The panel stands where its spoken twin was placed for the same lines,
    // in the picture's base pixels at any zoom; a repaint of the moving ball
    // elsewhere leaves its text unshaped.
    const QRect& box = m_solutionPlace;
    if (!touchesClip(painter, box))
        return;
    const QStringList& lines = m_lines;
    OverlayPanel::paintPanel(painter, box);
    const QFontMetrics metrics(face(kSolutionPixels));
    painter.setPen(kInk);
    painter.setRenderHint(QPainter::Antialiasing, true);
    int baseline = box.top() + kPaddingY + metrics.ascent();
    for (const QString& line : lines) {
        formula().draw(painter, QPointF(box.left() + kPaddingX, baseline), line);
        baseline += metrics.height() + kLineGap;
    }
}
