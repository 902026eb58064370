// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up to the first frame: starts programs in turn and times each from
// the fork until a pixel of its window shows the colour that only its drawn
// first frame has. The screen is read as any other X client would read it,
// so the time includes the window manager and the X server.
//
// Usage: firstframe RUNS NAME PROGRAM X Y RRGGBB [NAME PROGRAM X Y RRGGBB…]
// X and Y are screen coordinates. The programs are run alternately, RUNS
// times each, and killed once seen.
#include "BenchStats.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

namespace {

struct Program
{
    QByteArray name;
    QByteArray path;
    int x = 0;
    int y = 0;
    QRgb colour = 0;
    std::vector<double> ms;
};

QRgb pixelAt(QScreen* screen, int x, int y)
{
    return screen->grabWindow(0, x, y, 1, 1).toImage().pixel(0, 0) | 0xFF000000u;
}

// Often enough to resolve a few milliseconds, seldom enough not to keep the
// X server from serving the program being timed.
constexpr unsigned long kPollMicroseconds = 2000;
constexpr qint64 kTimeoutMs = 20000;

// Returns the milliseconds to the first frame, or a negative number.
double timeOnce(QScreen* screen, const Program& program)
{
    // The previous window must be gone first, or it would be seen at once.
    QElapsedTimer clock;
    clock.start();
    while (pixelAt(screen, program.x, program.y) == program.colour) {
        if (clock.elapsed() > kTimeoutMs)
            return -1;
        QThread::usleep(kPollMicroseconds);
    }

    clock.start();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program.path.constData(), program.path.constData(), nullptr);
        _exit(127);
    }
    if (pid < 0)
        return -1;
    double ms = -1;
    int status = 0;
    while (clock.elapsed() < kTimeoutMs) {
        if (pixelAt(screen, program.x, program.y) == program.colour) {
            ms = double(clock.nsecsElapsed()) / 1e6;
            break;
        }
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "firstframe: %s ended before its first frame\n",
                         program.path.constData());
            return -1;
        }
        QThread::usleep(kPollMicroseconds);
    }
    kill(pid, SIGTERM);
    waitpid(pid, &status, 0);
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    // The watcher itself only ever reads the screen.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 7 || (args.size() - 2) % 5 != 0) {
        std::fprintf(stderr,
                     "usage: firstframe RUNS NAME PROGRAM X Y RRGGBB [NAME PROGRAM X Y RRGGBB…]\n");
        return 2;
    }
    const int runs = args[1].toInt();
    std::vector<Program> programs;
    for (qsizetype i = 2; i + 4 < args.size(); i += 5)
        programs.push_back({args[i].toLocal8Bit(),
                            args[i + 1].toLocal8Bit(),
                            args[i + 2].toInt(),
                            args[i + 3].toInt(),
                            args[i + 4].toUInt(nullptr, 16) | 0xFF000000u,
                            {}});

    QScreen* screen = QGuiApplication::primaryScreen();
    for (int run = 0; run < runs; ++run)
        for (Program& program : programs) {
            const double ms = timeOnce(screen, program);
            if (ms < 0) {
                std::fprintf(stderr, "firstframe: no first frame of %s\n",
                             program.path.constData());
                return 1;
            }
            std::fprintf(stderr, "first frame of %s: %.1f ms\n", program.name.constData(), ms);
            program.ms.push_back(ms);
        }
    for (const Program& program : programs) {
        BenchStats::result("startup_" + program.name + "_median_ms",
                           BenchStats::median(program.ms));
        BenchStats::result("startup_" + program.name + "_min_ms",
                           BenchStats::percentile(program.ms, 0));
        BenchStats::result("startup_" + program.name + "_max_ms",
                           BenchStats::percentile(program.ms, 1));
    }
    return 0;
}
