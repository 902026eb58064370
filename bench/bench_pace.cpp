// SPDX-License-Identifier: GPL-3.0-or-later
// The pace of the animation on a real display: the intervals between the
// ticks of the window's own timer while a shot flies and the event loop runs
// as it does for a user. Needs DISPLAY. With --zoom K the window is zoomed K
// times inside the full-screen backdrop, and the keys begin with "zoom_".
//
// Beside it, in the same process and in alternating blocks, a bare 10-ms
// precise QTimer that does nothing: how well this machine keeps a 10-ms pace
// at all at the moment of measuring. The shot is paused for each of its
// blocks and then resumed.
#include "Application.h"
#include "Back.h"
#include "BenchStats.h"
#include "FormControls.h"
#include "Main.h"
#include "lesson/Lesson.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr int kBlockTicks = 100;

// Time stamps of ticks, in blocks; an interval is only taken between two
// ticks of one block, never across a pause.
struct Ticks
{
    std::vector<double> intervalsMs;
    qint64 last = -1;
    int inBlock = 0;

    void tick(qint64 ns)
    {
        if (last >= 0)
            intervalsMs.push_back(double(ns - last) / 1e6);
        last = ns;
        ++inBlock;
    }
    void endBlock()
    {
        last = -1;
        inBlock = 0;
    }
};

void report(const QByteArray& key, const std::vector<double>& ms)
{
    int late = 0;
    int onTime = 0;
    for (double interval : ms) {
        late += interval > 12.0;
        onTime += interval >= 9.8 && interval <= 10.2;
    }
    BenchStats::result(key + "_intervals", double(ms.size()));
    BenchStats::result(key + "_median_ms", BenchStats::median(ms));
    BenchStats::result(key + "_p01_ms", BenchStats::percentile(ms, 0.01));
    BenchStats::result(key + "_p99_ms", BenchStats::percentile(ms, 0.99));
    BenchStats::result(key + "_max_ms", BenchStats::percentile(ms, 1.0));
    BenchStats::result(key + "_late", late);
    BenchStats::result(key + "_on_time_percent", 100.0 * onTime / double(ms.size()));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    Application app(argc, argv);
    const double zoom = BenchStats::zoomArgument(app.arguments());
    const QByteArray prefix = BenchStats::keyPrefix(zoom);
    // Zoomed, as the program runs on a projector: inside its full-screen
    // backdrop, zoomed after the first frame.
    std::optional<TfrmBack> back;
    std::optional<TfrmMain> alone;
    TfrmMain* shown = nullptr;
    QWidget* topLevel = nullptr;
    if (zoom == 1.0) {
        topLevel = shown = &alone.emplace();
    } else {
        topLevel = &back.emplace();
        shown = new TfrmMain(&*back);
        back->setFrontWindow(shown);
    }
    TfrmMain& window = *shown;
    topLevel->show();
    QElapsedTimer clock;
    clock.start();
    while (!(topLevel->windowHandle() && topLevel->windowHandle()->isExposed()) &&
           clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!topLevel->windowHandle()->isExposed()) {
        std::fprintf(stderr, "bench_pace: the window was never shown\n");
        return 1;
    }
    window.setZoom(zoom);

    Ticks shot;
    Ticks bare;
    QTimer bareTimer;
    bareTimer.setTimerType(Qt::PreciseTimer);
    bareTimer.setInterval(10);

    // How long each tick keeps the event loop busy: from the tick to the
    // last time the loop goes to sleep before the next one, the repaint and
    // the X server's answers included. That last sleep is the one whose
    // length the loop computes, in whole milliseconds, towards the next tick.
    std::vector<double> busyMs;
    qint64 tickAt = -1;
    qint64 lastSleep = -1;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     &app, [&] { lastSleep = clock.nsecsElapsed(); });

    // Connected after the form's own handler, so each stamp follows the
    // tick's work; the intervals are the same either way.
    QObject::connect(controlsOf(window).tmrMain, &TickTimer::timeout, &app, [&] {
        if (tickAt >= 0 && shot.inBlock > 0 && lastSleep > tickAt)
            busyMs.push_back(double(lastSleep - tickAt) / 1e6);
        tickAt = clock.nsecsElapsed();
        shot.tick(tickAt);
        if (!controlsOf(window).tmrMain->isActive()) {
            QCoreApplication::quit();
        } else if (shot.inBlock == kBlockTicks) {
            shot.endBlock();
            window.lesson().togglePause();
            bareTimer.start();
        }
    });
    QObject::connect(&bareTimer, &QTimer::timeout, &app, [&] {
        bare.tick(clock.nsecsElapsed());
        if (bare.inBlock == kBlockTicks) {
            bare.endBlock();
            bareTimer.stop();
            window.lesson().togglePause();
        }
    });
    QTimer::singleShot(60000, &app, [] {
        std::fprintf(stderr, "bench_pace: the shot did not land within a minute\n");
        QCoreApplication::exit(1);
    });

    // The slowest animation speed gives the longest shot, some 1100 ticks.
    controlsOf(window).trbRychlost->setValue(0);
    window.lesson().fire();
    if (app.exec() != 0)
        return 1;

    report(prefix + "pace", shot.intervalsMs);
    report(prefix + "pace_bare", bare.intervalsMs);
    BenchStats::result(prefix + "pace_busy_median_ms", BenchStats::median(busyMs));
    BenchStats::result(prefix + "pace_busy_p99_ms", BenchStats::percentile(busyMs, 0.99));
    BenchStats::result(prefix + "pace_window_width", window.width());
    return 0;
}
