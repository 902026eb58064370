// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of one animation tick in the real window: the model, the ball
// moving, the trail segment drawn into the canvas, and the repaint of what
// changed. Every tick of whole shots at each animation speed is timed.
// With --zoom K the window is zoomed K times on a 1920×1080 backdrop (a
// 3840×2160 one beyond 1,8), and the zoom switches themselves are timed too;
// the keys then begin with "zoom_" ("panel_").
#include "Application.h"
#include "Back.h"
#include "BenchStats.h"
#include "DeliverEvents.h"
#include "FormControls.h"
#include "Main.h"
#include "lesson/Lesson.h"
#include "model/DragBall.h"
#include "model/DragFlight.h"

#include <QAction>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>

#include <array>
#include <cstdio>
#include <vector>

namespace {

// Counts the paint events a widget receives, to show that each timed tick
// really repainted something.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// Fires a shot and times every tick until the landing; returns the ticks.
int timeShot(TfrmMain& window, std::vector<double>& microseconds)
{
    window.lesson().fire();
    deliverEvents();
    int ticks = 0;
    QElapsedTimer clock;
    while (controlsOf(window).tmrMain->isActive()) {
        clock.start();
        window.lesson().tick();
        deliverEvents();
        microseconds.push_back(double(clock.nsecsElapsed()) / 1000.0);
        ++ticks;
    }
    window.lesson().reset();
    deliverEvents();
    return ticks;
}

} // namespace

int main(int argc, char** argv)
{
    // Headless, so that the figure is the program's own work and not the X
    // server's.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    const double zoom = BenchStats::zoomArgument(app.arguments());
    const QByteArray prefix = BenchStats::keyPrefix(zoom);
    TfrmBack back;
    back.setWindowState(Qt::WindowNoState);
    back.resize(BenchStats::screenFor(zoom));
    auto* main = new TfrmMain(&back);
    TfrmMain& window = *main;
    back.setFrontWindow(main);
    back.show();
    deliverEvents();
    window.setZoom(zoom);
    deliverEvents();
    // The ticks are called here one by one; the window's own timer must not
    // add any in between while the repaint is delivered.
    controlsOf(window).tmrMain->blockSignals(true);

    PaintCounter counter;
    controlsOf(window).scene->installEventFilter(&counter);

    // Rounds that visit every speed in turn, so that a burst of load from
    // elsewhere on the machine falls on all of them alike. The shorter
    // shots are fired more often to collect a similar number of ticks.
    constexpr int kRounds = 7;
    constexpr std::array<int, 3> kShotsPerRound{1, 3, 20};
    std::array<std::vector<double>, 3> samples;
    std::array<int, 3> ticksPerShot{};
    std::array<int, 3> paints{};
    for (int round = 0; round < kRounds; ++round)
        for (int speed = 0; speed < 3; ++speed) {
            controlsOf(window).trbRychlost->setValue(speed);
            for (int shot = 0; shot < kShotsPerRound[std::size_t(speed)]; ++shot) {
                const int before = counter.paints;
                ticksPerShot[std::size_t(speed)] = timeShot(window, samples[std::size_t(speed)]);
                paints[std::size_t(speed)] += counter.paints - before;
            }
        }

    // The same at speed 1 with the views that exist turned on: the marks at
    // equal times, the dropped ball, the worked solution, the velocity
    // arrows, the probe, the twin with air resistance and the captions,
    // which run on the clock (the benchmark has no sound server). Further
    // views join this list as they are made.
    const QStringList views{
        QStringLiteral("Časové značky"),   QStringLiteral("Volný pád pro srovnání"),
        QStringLiteral("Výpočet"),         QStringLiteral("Rychlost (šipky)"),
        QStringLiteral("Měření na dráze"), QStringLiteral("S odporem vzduchu"),
        QStringLiteral("Titulky")};
    int viewsOn = 0;
    for (QAction* action : window.findChildren<QAction*>())
        if (views.contains(action->text()) && action->isCheckable()) {
            action->setChecked(true);
            ++viewsOn;
        }
    // F1, as a teacher plays the explanation.
    controlsOf(window).actVyklad->trigger();
    deliverEvents();
    const auto* captions = window.findChild<QLabel*>(QStringLiteral("captions"));
    std::vector<double> withViews;
    controlsOf(window).trbRychlost->setValue(1);
    for (int round = 0; round < kRounds * 3; ++round)
        timeShot(window, withViews);
    BenchStats::result(prefix + "tickviews_samples", double(withViews.size()));
    BenchStats::result(prefix + "tickviews_median_us", BenchStats::median(withViews));
    BenchStats::result(prefix + "tickviews_p99_us", BenchStats::percentile(withViews, 0.99));
    BenchStats::result(prefix + "tickviews_captions_shown",
                       captions && captions->isVisible() ? 1 : 0);
    BenchStats::result(prefix + "tickviews_on", viewsOn);

    // One twin's trajectory, worked out when its shot is fired: the
    // table-tennis ball, whose drag asks for the most steps, on the
    // default shot and on the longest flight the sliders allow.
    const auto twinCost = [](double h0, double v0, double g) {
        FlightModel launch;
        launch.h0 = h0;
        launch.v0 = v0;
        launch.g = g;
        const double k = DragBalls::kAll.back().dragFactor();
        std::vector<double> us;
        QElapsedTimer clock;
        for (int i = 0; i < 201; ++i) {
            clock.start();
            const DragFlight twin(launch, k);
            us.push_back(double(clock.nsecsElapsed()) / 1000.0);
            if (twin.landingTime() <= 0.0)
                return -1.0;
        }
        return BenchStats::median(us);
    };
    BenchStats::result(prefix + "twin_default_us", twinCost(6.0, 200.0, 9.8));
    BenchStats::result(prefix + "twin_longest_us", twinCost(10.0, 150.0, 0.1));

    for (int speed = 0; speed < 3; ++speed) {
        const std::vector<double>& us = samples[std::size_t(speed)];
        const QByteArray key = prefix + "tick" + QByteArray::number(speed);
        BenchStats::result(key + "_ticks_per_shot", ticksPerShot[std::size_t(speed)]);
        BenchStats::result(key + "_samples", double(us.size()));
        BenchStats::result(key + "_median_us", BenchStats::median(us));
        BenchStats::result(key + "_p99_us", BenchStats::percentile(us, 0.99));
        BenchStats::result(key + "_max_us", BenchStats::percentile(us, 1.0));
        BenchStats::result(key + "_picture_paints_per_tick",
                           double(paints[std::size_t(speed)]) / double(us.size()));
    }
    if (zoom == 1.0)
        return 0;

    // Five trails on the picture, then the zoom switched to and fro: each
    // switch lays the window out again and draws the canvas anew.
    controlsOf(window).trbRychlost->setValue(2);
    for (int shot = 0; shot < 5; ++shot) {
        window.lesson().fire();
        while (controlsOf(window).tmrMain->isActive())
            window.lesson().tick();
    }
    deliverEvents();
    std::vector<double> switches;
    QElapsedTimer clock;
    for (int i = 0; i < 40; ++i) {
        clock.start();
        window.setZoom(i % 2 == 0 ? 1.0 : zoom);
        deliverEvents();
        switches.push_back(double(clock.nsecsElapsed()) / 1000.0);
    }
    BenchStats::result(prefix + "factor", zoom);
    BenchStats::result(prefix + "switch_median_us", BenchStats::median(switches));
    BenchStats::result(prefix + "switch_max_us", BenchStats::percentile(switches, 1.0));
    return 0;
}
