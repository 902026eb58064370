// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the window holds on to memory shot after shot: resident memory after
// a thousand shots, each flown to its landing and reset, against that after
// ten.
#include "Application.h"
#include "BenchStats.h"
#include "DeliverEvents.h"
#include "FormControls.h"
#include "Main.h"
#include "lesson/Lesson.h"

#include <QElapsedTimer>

#include <malloc.h>

#include <cstdio>

namespace {

void flyAndReset(TfrmMain& window)
{
    window.lesson().fire();
    deliverEvents();
    while (controlsOf(window).tmrMain->isActive()) {
        window.lesson().tick();
        deliverEvents();
    }
    window.lesson().reset();
    deliverEvents();
}

// Freed memory that the allocator merely keeps for later is not growth.
long residentKiB()
{
    malloc_trim(0);
    return BenchStats::statusKiB("VmRSS");
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    TfrmMain window;
    window.show();
    deliverEvents();
    // The shots are ticked here as fast as they go; the window's own timer
    // must not tick them as well.
    controlsOf(window).tmrMain->blockSignals(true);

    // Every shot the same, at the default speed, so that the readings differ
    // only in the number of shots before them.
    QElapsedTimer clock;
    clock.start();
    int shots = 0;
    long after10 = 0;
    long kib = 0;
    for (const int checkpoint : {10, 100, 1000}) {
        while (shots < checkpoint) {
            flyAndReset(window);
            ++shots;
        }
        kib = residentKiB();
        if (checkpoint == 10)
            after10 = kib;
        std::fprintf(stderr, "after %4d shots: %ld KiB resident (%.1f s)\n", shots, kib,
                     double(clock.elapsed()) / 1000.0);
        BenchStats::result("growth_rss_after_" + QByteArray::number(checkpoint) + "_kib",
                           double(kib));
    }
    BenchStats::result("growth_delta_kib", double(kib - after10));
    return 0;
}
