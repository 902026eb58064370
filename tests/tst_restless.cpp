// SPDX-License-Identifier: GPL-3.0-or-later
// A restless class at the window: long random runs of firing, pausing,
// resetting, ticking, pushing sliders (disabled ones too), the speed
// selector, the loudspeaker and the backdrop, each action checked against a
// small model of what a user should see. A failing run is cut down to the
// fewest actions that still fail, replayed on a fresh window each time, and
// printed with its seed.
//
//   ZORBALET_RESTLESS_SEEDS    how many seeds, from 1 up (default 10)
//   ZORBALET_RESTLESS_ACTIONS  actions a seed (default 5000)
//   ZORBALET_RESTLESS_SEED     run this one seed only
#include "Back.h"
#include "FormControls.h"
#include "Main.h"
#include "WindowTestMain.h"
#include "lesson/Lesson.h"
#include "scene/Canvas.h"
#include "scene/ScenePainter.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>

namespace {

using SceneGeometry::controlPos;

// The five trail colours as the user sees them, in order of use.
const std::array<QRgb, 5> kTrail{qRgb(0xFF, 0x99, 0x00), qRgb(0xCC, 0x33, 0x00),
                                 qRgb(0x00, 0x33, 0xCC), qRgb(0x00, 0x8F, 0x00),
                                 qRgb(0xCC, 0x00, 0x99)};

// A shot left to fly "until it stops" gives up after this many ticks: one
// without gravity never lands.
constexpr int kLongestFlight = 20'000;
// The whole picture is searched for stray trail pixels this often, besides
// after every landing; each tick's own stroke is searched at once.
constexpr int kFullCheckEvery = 100;
// Shrinking a failure replays the run at most this many times.
constexpr int kMostReplays = 3000;

// The window is checked against the shot's own state table: what each state
// shows, and where each event leads.
using Mode = ShotState;
using ShotStates::next;

const char* modeName(Mode mode)
{
    switch (mode) {
    case Mode::Setup:
        return "setup";
    case Mode::Flying:
        return "flying";
    case Mode::Paused:
        return "paused";
    case Mode::Landed:
        return "landed";
    }
    return "?";
}

enum class Kind
{
    Fire,
    Pause,
    Reset,
    Ticks,
    SliderKey,
    SliderClick,
    SliderWheel,
    PointerOn,
    PointerOff,
    SpeakerClick,
    Activate
};

// One thing the user does; a, b and c say how (see describe()).
struct Action
{
    Kind kind;
    int a = 0;
    int b = 0;
    int c = 0;
};

const std::array<const char*, 4> kSliderNames{"trbH0", "trbV0", "trbG", "trbRychlost"};
const std::array<Qt::Key, 8> kSliderKeys{Qt::Key_Left, Qt::Key_Right,  Qt::Key_Up,
                                         Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown,
                                         Qt::Key_Home, Qt::Key_End};
const std::array<const char*, 8> kSliderKeyNames{"Left",   "Right",    "Up",   "Down",
                                                 "PageUp", "PageDown", "Home", "End"};

QString describe(const Action& action)
{
    const auto how = [](int a) { return std::array{"mouse", "space", "Enter"}[std::size_t(a)]; };
    switch (action.kind) {
    case Kind::Fire:
        return QString("fire (%1)").arg(how(action.a));
    case Kind::Pause:
        return QString("pause (%1)").arg(how(action.a));
    case Kind::Reset:
        return QString("reset (%1)").arg(how(action.a));
    case Kind::Ticks:
        return QString("up to %1 ticks").arg(action.a);
    case Kind::SliderKey:
        return QString("key %1 on %2")
            .arg(kSliderKeyNames[std::size_t(action.b)], kSliderNames[std::size_t(action.a)]);
    case Kind::SliderClick:
        return QString("click on %1 at (%2, %3)")
            .arg(kSliderNames[std::size_t(action.a)])
            .arg(action.b)
            .arg(action.c);
    case Kind::SliderWheel:
        return QString("wheel %1 on %2")
            .arg(action.b ? "up" : "down", kSliderNames[std::size_t(action.a)]);
    case Kind::PointerOn:
        return QString("pointer onto the loudspeaker at (%1, %2)").arg(action.a).arg(action.b);
    case Kind::PointerOff:
        return QStringLiteral("pointer off the loudspeaker");
    case Kind::SpeakerClick:
        return std::array<QString, 3>{
            "left click on the loudspeaker", "right click on the loudspeaker",
            "left press on the loudspeaker, released beside it"}[std::size_t(action.a)];
    case Kind::Activate:
        return action.a == 0 ? QStringLiteral("program brought to the front")
                             : QStringLiteral("backdrop activated (event)");
    }
    return QStringLiteral("?");
}

// A seeded sequence of actions. Drawn from the generator's raw numbers, not
// from the standard distributions, so that a seed means the same run with
// every standard library.
QList<Action> randomActions(std::uint32_t seed, int count)
{
    std::mt19937 generator(seed);
    const auto below = [&](int n) { return int(generator() % std::uint32_t(n)); };
    const auto between = [&](int low, int high) { return low + below(high - low + 1); };

    QList<Action> actions;
    actions.reserve(count);
    while (actions.size() < count) {
        const int roll = below(100);
        Action action{Kind::Fire};
        if (roll < 12) {
            action = {Kind::Fire, below(3)};
        } else if (roll < 20) {
            action = {Kind::Pause, below(3)};
        } else if (roll < 25) {
            action = {Kind::Reset, below(3)};
        } else if (roll < 55) {
            const int spread = below(10);
            const int ticks = spread < 4   ? 1
                              : spread < 7 ? between(2, 20)
                              : spread < 9 ? between(21, 400)
                                           : kLongestFlight;
            action = {Kind::Ticks, ticks};
        } else if (roll < 71) {
            action = {Kind::SliderKey, below(4), below(int(kSliderKeys.size()))};
        } else if (roll < 77) {
            // Anywhere on the slider, in widget coordinates, filled in on use.
            action = {Kind::SliderClick, below(4), below(1000), below(1000)};
        } else if (roll < 82) {
            action = {Kind::SliderWheel, below(4), below(2)};
        } else if (roll < 89) {
            action = {Kind::PointerOn, below(1000), below(1000)};
        } else if (roll < 95) {
            action = {Kind::PointerOff};
        } else if (roll < 97) {
            action = {Kind::SpeakerClick, below(3)};
        } else {
            action = {Kind::Activate, below(2)};
        }
        actions.append(action);
    }
    return actions;
}

// The index of the first action after which the window differed from the
// model, and what differed; nothing for a run that passes.
using Failure = std::optional<std::pair<qsizetype, QString>>;
using Replay = std::function<Failure(const QList<Action>&)>;

// A fresh program: the backdrop with the simulation window in front of it,
// as the program starts, and the model of what the user should see.
class Run
{
public:
    Run();
    // Plays the actions until the first one after which the window differs
    // from the model.
    Failure play(const QList<Action>& actions);
    qint64 ticks() const { return m_ticks; }
    int landings() const { return m_landings; }

private:
    std::optional<QString> act(const Action& action);
    std::optional<QString> tick();
    std::optional<QString> check() const;
    std::optional<QString> checkTrails(const QRect& area) const;
    void sliderMoved(int slider);
    void placeBall();

    QSlider* slider(int index) const;
    QPoint ballAt(double s, double h) const;

    TfrmBack m_back;
    TfrmMain* m_window;
    SceneGeometry::Frame m_frame; // where the picture and its axes lie
    QImage m_blank;               // the picture of a fresh scene
    QImage m_speaker;             // the loudspeaker's picture, and with the pointer on it
    QImage m_speakerOn;
    QRect m_clip; // where trails may be drawn, image coordinates

    // The model.
    Mode m_mode = Mode::Setup;
    std::array<int, 4> m_sliders{};
    FlightModel m_flight;
    int m_trailIndex = 4;
    int m_newestColour = -1; // the picture holds no trail colour past this
    QPoint m_ball;
    QString m_range;
    bool m_pointerOn = false;
    bool m_shown = false;

    qint64 m_ticks = 0;
    int m_landings = 0;
};

Run::Run() : m_window(new TfrmMain(&m_back))
{
    m_back.setFrontWindow(m_window);
    m_frame = m_window->frame();
    m_blank = controlsOf(*m_window).scene->canvasImage().copy();
    m_speaker = controlsOf(*m_window).imgVykladOff->picture().toImage();
    m_speakerOn = controlsOf(*m_window).imgVykladOn->picture().toImage();
    // Trails stay 2 px clear of both axes and 400 px above the ground line.
    m_clip = QRect(QPoint(m_window->frame().origin.x() + 2, m_window->frame().origin.y() - 402),
                   QPoint(m_blank.width() - 1, m_window->frame().origin.y() - 2));

    for (int i = 0; i < 4; ++i)
        m_sliders[std::size_t(i)] = slider(i)->value();
    m_flight.h0 = LaunchParameters::height.value(m_sliders[0]);
    m_flight.v0 = LaunchParameters::speed.value(m_sliders[1]);
    m_flight.g = LaunchParameters::gravity.value(m_sliders[2]);
    m_flight.dt = LaunchParameters::timeStep(m_sliders[3]);
    placeBall();
}

QSlider* Run::slider(int index) const
{
    const std::array<QSlider*, 4> sliders{controlsOf(*m_window).trbH0, controlsOf(*m_window).trbV0,
                                          controlsOf(*m_window).trbG,
                                          controlsOf(*m_window).trbRychlost};
    return sliders[std::size_t(index)];
}

QPoint Run::ballAt(double s, double h) const
{
    return controlPos(m_frame, s, h, controlsOf(*m_window).scene->ballBox().size());
}

void Run::placeBall()
{
    m_ball = ballAt(0.0, m_flight.h0);
}

void Run::sliderMoved(int index)
{
    const int value = m_sliders[std::size_t(index)];
    switch (index) {
    case 0:
        m_flight.h0 = LaunchParameters::height.value(value);
        placeBall();
        break;
    case 1:
        m_flight.v0 = LaunchParameters::speed.value(value);
        break;
    case 2:
        m_flight.g = LaunchParameters::gravity.value(value);
        break;
    default:
        m_flight.dt = LaunchParameters::timeStep(value);
        break;
    }
}

Failure Run::play(const QList<Action>& actions)
{
    if (auto failure = check())
        return std::pair{qsizetype(-1), *failure};
    for (qsizetype i = 0; i < actions.size(); ++i) {
        auto failure = act(actions[i]);
        if (!failure)
            failure = check();
        if (!failure && (i + 1) % kFullCheckEvery == 0)
            failure = checkTrails(m_blank.rect());
        if (failure)
            return std::pair{i, *failure};
    }
    if (auto failure = checkTrails(m_blank.rect()))
        return std::pair{actions.size() - 1, *failure};
    return std::nullopt;
}

std::optional<QString> Run::act(const Action& action)
{
    TfrmMain& w = *m_window;
    const auto press = [](QAbstractButton* button, int how) {
        if (how == 0)
            QTest::mouseClick(button, Qt::LeftButton);
        else
            QTest::keyClick(button, how == 1 ? Qt::Key_Space : Qt::Key_Return);
    };
    const bool inputsEnabled = ShotStates::view(m_mode).setupEnabled;

    switch (action.kind) {
    case Kind::Fire:
        press(controlsOf(w).btnHodit, action.a);
        if (inputsEnabled) {
            m_mode = next(m_mode, ShotEvent::Fire);
            m_flight.t = 0.0;
            m_range = m_flight.rangeText();
            m_trailIndex = (m_trailIndex + 1) % 5;
            m_newestColour = m_trailIndex;
            // The colours start over on a clean picture.
            if (m_trailIndex == 0 && controlsOf(w).scene->canvasImage() != m_blank)
                return QStringLiteral("the first colour did not start on a clean picture");
        }
        return std::nullopt;
    case Kind::Pause:
        press(controlsOf(w).btnPauza, action.a);
        if (ShotStates::view(m_mode).pauseEnabled)
            m_mode = next(m_mode, ShotEvent::Pause);
        return std::nullopt;
    case Kind::Reset:
        press(controlsOf(w).btnReset, action.a);
        m_mode = next(m_mode, ShotEvent::Reset);
        m_trailIndex = 4;
        m_newestColour = -1;
        placeBall();
        if (controlsOf(w).scene->canvasImage() != m_blank)
            return QStringLiteral("the trails did not disappear");
        return std::nullopt;
    case Kind::Ticks: {
        // Only a running timer ticks.
        bool landed = false;
        for (int i = 0; i < action.a && controlsOf(w).tmrMain->isActive(); ++i) {
            if (auto failure = tick())
                return QString("tick %1: %2").arg(i + 1).arg(*failure);
            landed = m_mode == Mode::Landed;
        }
        return landed ? checkTrails(m_blank.rect()) : std::nullopt;
    }
    case Kind::SliderKey: {
        QSlider* target = slider(action.a);
        QTest::keyClick(target, kSliderKeys[std::size_t(action.b)]);
        if (inputsEnabled) {
            int& value = m_sliders[std::size_t(action.a)];
            const int before = value;
            const int steps[] = {-target->singleStep(), target->singleStep(), target->singleStep(),
                                 -target->singleStep(), target->pageStep(),   -target->pageStep()};
            if (action.b < 6)
                value = std::clamp(value + steps[action.b], target->minimum(), target->maximum());
            else
                value = action.b == 6 ? target->minimum() : target->maximum();
            if (value != before)
                sliderMoved(action.a);
        }
        return std::nullopt;
    }
    case Kind::SliderClick:
    case Kind::SliderWheel: {
        QSlider* target = slider(action.a);
        const int before = target->value();
        if (action.kind == Kind::SliderClick) {
            const QPoint at(action.b % target->width(), action.c % target->height());
            QTest::mouseClick(target, Qt::LeftButton, {}, at);
        } else {
            const QPointF at = QRectF(target->rect()).center();
            QWheelEvent wheel(at, target->mapToGlobal(at), {}, {0, action.b ? 120 : -120},
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(target, &wheel);
        }
        // Where a click lands on the groove is the style's business; the
        // user only sees the slider go at most one page either way.
        const int after = target->value();
        if (!inputsEnabled)
            return std::nullopt; // check() finds any change
        if (std::abs(after - before) > target->pageStep())
            return QString("%1 jumped from %2 to %3")
                .arg(kSliderNames[std::size_t(action.a)])
                .arg(before)
                .arg(after);
        m_sliders[std::size_t(action.a)] = after;
        if (after != before)
            sliderMoved(action.a);
        return std::nullopt;
    }
    case Kind::PointerOn: {
        const QPointF at(action.a % controlsOf(w).imgVyklad->width(),
                         action.b % controlsOf(w).imgVyklad->height());
        QMouseEvent move(QEvent::MouseMove, at, controlsOf(w).imgVyklad->mapToGlobal(at),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(controlsOf(w).imgVyklad, &move);
        m_pointerOn = true;
        return std::nullopt;
    }
    case Kind::PointerOff: {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(controlsOf(w).imgVyklad, &leave);
        m_pointerOn = false;
        return std::nullopt;
    }
    case Kind::SpeakerClick:
        if (action.a == 1) {
            QTest::mouseClick(controlsOf(w).imgVyklad, Qt::RightButton);
        } else if (action.a == 0) {
            QTest::mouseClick(controlsOf(w).imgVyklad, Qt::LeftButton);
        } else {
            QTest::mousePress(controlsOf(w).imgVyklad, Qt::LeftButton);
            QTest::mouseRelease(controlsOf(w).imgVyklad, Qt::LeftButton, {}, {-5, -5});
        }
        return std::nullopt;
    case Kind::Activate:
        // The simulation is shown with the backdrop, whatever activates it.
        if (action.a == 0) {
            m_back.bringToFront();
            m_shown = true;
        } else {
            QEvent activate(QEvent::WindowActivate);
            QCoreApplication::sendEvent(&m_back, &activate);
        }
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<QString> Run::tick()
{
    TfrmMain& w = *m_window;
    if (!ShotStates::view(m_mode).ticking)
        return QString("the timer ticks while %1").arg(modeName(m_mode));

    ++m_ticks;
    const double s = m_flight.flightDistance();
    const double y = m_flight.flightHeight();
    m_ball = ballAt(s, y);
    if (FlightModel::hasLanded(y)) {
        m_mode = next(m_mode, ShotEvent::Land);
        ++m_landings;
        m_ball = ballAt(m_flight.landingDistance(), 0.0);
    }
    m_flight.advance();

    const QPoint from = controlsOf(w).scene->canvas().penPos();
    emit controlsOf(w).tmrMain->timeout();
    const QPoint to = controlsOf(w).scene->canvas().penPos();

    if (controlsOf(w).scene->ballBox().topLeft() != m_ball)
        return QString("ball at (%1, %2), the flight model has it at (%3, %4)")
            .arg(controlsOf(w).scene->ballBox().x())
            .arg(controlsOf(w).scene->ballBox().y())
            .arg(m_ball.x())
            .arg(m_ball.y());
    if (controlsOf(w).tmrMain->isActive() != ShotStates::view(m_mode).ticking)
        return QString("the timer %1 at height %2 m")
            .arg(controlsOf(w).tmrMain->isActive() ? "runs on" : "stopped")
            .arg(y);
    // A stroke reaches no further than half its pen and a pixel of rounding.
    const int reach = controlsOf(w).scene->canvas().penWidth() / 2 + 2;
    return checkTrails(QRect(from, to).normalized().adjusted(-reach, -reach, reach, reach));
}

std::optional<QString> Run::check() const
{
    const TfrmMain& w = *m_window;
    const ShotStateView& view = ShotStates::view(m_mode);
    const bool setup = view.setupEnabled;
    QStringList wrong;
    const auto expect = [&](bool ok, const QString& what) {
        if (!ok)
            wrong << what;
    };

    for (int i = 0; i < 4; ++i) {
        const QSlider* s = slider(i);
        expect(s->isEnabled() == setup, QString("%1 enabled %2").arg(kSliderNames[i]).arg(!setup));
        expect(s->value() == m_sliders[std::size_t(i)], QString("%1 at %2, not %3")
                                                            .arg(kSliderNames[i])
                                                            .arg(s->value())
                                                            .arg(m_sliders[std::size_t(i)]));
    }
    expect(controlsOf(w).btnHodit->isEnabled() == setup, QString("fire enabled %1").arg(!setup));
    expect(controlsOf(w).tmrMain->isActive() == view.ticking,
           QString("timer running %1").arg(controlsOf(w).tmrMain->isActive()));
    expect(controlsOf(w).btnPauza->isEnabled() == view.pauseEnabled,
           QString("pause enabled %1").arg(!view.pauseEnabled));
    const QString caption = view.pauseSaysContinue ? "Pokračovat" : "Pauza";
    expect(controlsOf(w).btnPauza->text() == caption,
           QString("pause reads \"%1\", not \"%2\"").arg(controlsOf(w).btnPauza->text(), caption));
    const bool range = view.rangeShown;
    expect(controlsOf(w).lblDolet->isHidden() == !range, QString("range shown %1").arg(!range));
    if (range)
        expect(
            controlsOf(w).lblDolet->text() == m_range,
            QString("range reads \"%1\", not \"%2\"").arg(controlsOf(w).lblDolet->text(), m_range));

    expect(controlsOf(w).lblH0->text() == m_flight.heightText(),
           "height reads " + controlsOf(w).lblH0->text());
    expect(controlsOf(w).lblV0->text() == m_flight.speedText(),
           "speed reads " + controlsOf(w).lblV0->text());
    expect(controlsOf(w).lblG->text() == m_flight.gravityText(),
           "gravity reads " + controlsOf(w).lblG->text());
    expect(w.lesson().shot().flight().dt == m_flight.dt,
           QString("time step %1").arg(w.lesson().shot().flight().dt));

    expect(w.lesson().log().trailIndex() >= 0 && w.lesson().log().trailIndex() <= 4 &&
               w.lesson().log().trailIndex() == m_trailIndex,
           QString("trail colour %1, not %2").arg(w.lesson().log().trailIndex()).arg(m_trailIndex));
    expect(controlsOf(w).scene->ballBox().topLeft() == m_ball,
           QString("ball at (%1, %2), not (%3, %4)")
               .arg(controlsOf(w).scene->ballBox().x())
               .arg(controlsOf(w).scene->ballBox().y())
               .arg(m_ball.x())
               .arg(m_ball.y()));
    // The cannon's muzzle stays at the launch height, wherever the ball is.
    const int muzzle = ballAt(0.0, m_flight.h0).y();
    expect(controlsOf(w).scene->cannonBox().y() == muzzle - 4,
           QString("cannon at %1 for a launch at %2")
               .arg(controlsOf(w).scene->cannonBox().y())
               .arg(muzzle));
    // The exponent of m/s² stays right after the gravity's number.
    expect(controlsOf(w).lblGindex->x() == controlsOf(w).lblG->x() + controlsOf(w).lblG->width(),
           QString("exponent at %1, the number ends at %2")
               .arg(controlsOf(w).lblGindex->x())
               .arg(controlsOf(w).lblG->x() + controlsOf(w).lblG->width()));
    expect(controlsOf(w).imgVyklad->Picture().toImage() == (m_pointerOn ? m_speakerOn : m_speaker),
           QString("loudspeaker %1 lit").arg(m_pointerOn ? "not" : "wrongly"));
    expect(w.isVisible() == m_shown, QString("window visible %1").arg(w.isVisible()));

    if (wrong.isEmpty())
        return std::nullopt;
    return QString("while %1: %2").arg(modeName(m_mode), wrong.join(", "));
}

std::optional<QString> Run::checkTrails(const QRect& area) const
{
    const Canvas& canvas = controlsOf(*m_window).scene->canvas();
    const QRect inside = area.intersected(QRect(QPoint(0, 0), canvas.size()));
    if (inside.isEmpty())
        return std::nullopt;
    // Only the part to check, drawn from the picture's own lines on every
    // tick; at 1× one logical pixel is one pixel.
    QImage image(inside.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.translate(-inside.topLeft());
        canvas.paintPixels(painter, QRegion(inside));
    }
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y - inside.top()));
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = line[x - inside.left()] | 0xFF000000u;
            const auto colour = std::find(kTrail.begin(), kTrail.end(), pixel);
            if (colour == kTrail.end())
                continue;
            const int index = int(colour - kTrail.begin());
            if (!m_clip.contains(x, y))
                return QString("trail colour %1 at (%2, %3), outside the clip")
                    .arg(index)
                    .arg(x)
                    .arg(y);
            if (index > m_newestColour)
                return QString("trail colour %1 at (%2, %3), but the newest trail is %4")
                    .arg(index)
                    .arg(x)
                    .arg(y)
                    .arg(m_newestColour);
        }
    }
    return std::nullopt;
}

// The failure of a run, or nothing if it passes; on a fresh window each time.
Failure replay(const QList<Action>& actions)
{
    Run run;
    return run.play(actions);
}

// Deletes ever smaller chunks of the actions, then single ones, for as long
// as the run still fails; returns what is left and sets the last failure.
QList<Action> shrink(QList<Action> actions, qsizetype failedAt, const Replay& replay,
                     QString& failure, int& replays)
{
    // Whatever follows the failing action cannot matter.
    actions.resize(failedAt + 1);
    qsizetype parts = 2;
    while (actions.size() > 1 && replays < kMostReplays) {
        const qsizetype chunk = (actions.size() + parts - 1) / parts;
        bool smaller = false;
        for (qsizetype start = 0; start < actions.size() && replays < kMostReplays;
             start += chunk) {
            QList<Action> candidate = actions;
            candidate.remove(start, std::min(chunk, candidate.size() - start));
            ++replays;
            if (const Failure result = replay(candidate)) {
                actions = candidate.first(result->first + 1);
                failure = result->second;
                parts = std::max<qsizetype>(parts - 1, 2);
                smaller = true;
                break;
            }
        }
        if (!smaller) {
            if (parts >= actions.size())
                break;
            parts = std::min(parts * 2, actions.size());
        }
    }
    return actions;
}

QtMessageHandler g_nextHandler = nullptr;

// The offscreen platform cannot raise a window and says so at every
// activation of the backdrop.
void quietAboutRaise(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message != QLatin1String("This plugin does not support raise()"))
        g_nextHandler(type, context, message);
}

int fromEnvironment(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

} // namespace

class TestRestless : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { qInstallMessageHandler(g_nextHandler); }
    void randomActionsFollowTheModel_data();
    void randomActionsFollowTheModel();
    void shrinkingFindsTheFewestActions();
};

void TestRestless::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Czech));
    g_nextHandler = qInstallMessageHandler(quietAboutRaise);
    // The test keeps its own copy of the colours; they are the painter's.
    for (std::size_t i = 0; i < kTrail.size(); ++i)
        QCOMPARE(ScenePainter::trailColour(int(i)).rgb(), kTrail[i]);
}

void TestRestless::randomActionsFollowTheModel_data()
{
    QTest::addColumn<std::uint32_t>("seed");
    QTest::addColumn<int>("count");
    const int count = fromEnvironment("ZORBALET_RESTLESS_ACTIONS", 5000);
    if (const int seed = fromEnvironment("ZORBALET_RESTLESS_SEED", 0)) {
        QTest::addRow("seed %d", seed) << std::uint32_t(seed) << count;
        return;
    }
    const int seeds = fromEnvironment("ZORBALET_RESTLESS_SEEDS", 10);
    for (int seed = 1; seed <= seeds; ++seed)
        QTest::addRow("seed %d", seed) << std::uint32_t(seed) << count;
}

void TestRestless::randomActionsFollowTheModel()
{
    QFETCH(std::uint32_t, seed);
    QFETCH(int, count);
    const QList<Action> actions = randomActions(seed, count);
    Run run;
    const Failure result = run.play(actions);
    qInfo("%d actions, %lld ticks, %d landings", count, run.ticks(), run.landings());
    if (!result)
        return;

    QString failure = result->second;
    int replays = 0;
    const QList<Action> shortest = shrink(actions, result->first, replay, failure, replays);
    QStringList steps;
    for (const Action& action : shortest)
        steps << "  " + describe(action);
    QFAIL(qPrintable(QString("seed %1 failed at action %2 of %3; after %4 replays the fewest "
                             "actions that still fail are:\n%5\nand then: %6")
                         .arg(seed)
                         .arg(result->first + 1)
                         .arg(count)
                         .arg(replays)
                         .arg(steps.join('\n'), failure)));
}

void TestRestless::shrinkingFindsTheFewestActions()
{
    // A stand-in for a fault that needs a shot, a tick and a pause in this
    // order, hidden among a thousand harmless actions.
    const Replay faulty = [](const QList<Action>& actions) -> Failure {
        int step = 0;
        const std::array<Kind, 3> needed{Kind::Fire, Kind::Ticks, Kind::Pause};
        for (qsizetype i = 0; i < actions.size(); ++i)
            if (actions[i].kind == needed[std::size_t(step)] && ++step == 3)
                return std::pair{i, QStringLiteral("paused in flight")};
        return std::nullopt;
    };
    const QList<Action> actions = randomActions(7, 1000);
    const Failure result = faulty(actions);
    QVERIFY(result);

    QString failure;
    int replays = 0;
    const QList<Action> shortest = shrink(actions, result->first, faulty, failure, replays);
    QCOMPARE(shortest.size(), 3);
    QCOMPARE(shortest[0].kind, Kind::Fire);
    QCOMPARE(shortest[1].kind, Kind::Ticks);
    QCOMPARE(shortest[2].kind, Kind::Pause);
    QCOMPARE(failure, QStringLiteral("paused in flight"));
    QVERIFY(replays < kMostReplays);
}

ZORBALET_WINDOW_TEST_MAIN(TestRestless)

#include "tst_restless.moc"
