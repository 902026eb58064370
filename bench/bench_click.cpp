// What a user feels of a click: from the click on Vystřelit to the end of
// the first repaint that shows the ball away from the cannon, on the real
// display with the real event loop. Each shot is reset and the next fired
// after a pause, as a user would.
#include "Application.h"
#include "BenchStats.h"
#include "FormControls.h"
#include "Main.h"
#include "lesson/Lesson.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <vector>

namespace {

constexpr int kClicks = 40;
constexpr int kPauseMs = 150;
constexpr int kPatienceMs = 2000;

// Ends the wait once the ball has painted itself away from where it stood,
// after the paint's event, so that the window's flush to the display is
// included.
class MovedBallWatch : public QObject
{
public:
    MovedBallWatch(SceneView* scene, QEventLoop& loop) : m_scene(scene), m_loop(loop)
    {
        scene->installEventFilter(this);
    }
    void arm() { m_start = m_scene->ballBox().topLeft(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_scene && event->type() == QEvent::Paint &&
            m_scene->ballBox().topLeft() != m_start)
            QTimer::singleShot(0, &m_loop, [this] { m_loop.quit(); });
        return QObject::eventFilter(watched, event);
    }

private:
    SceneView* m_scene;
    QEventLoop& m_loop;
    QPoint m_start;
};

} // namespace

int main(int argc, char** argv)
{
    Application app(argc, argv);
    TfrmMain window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    QTest::qWait(500);

    const FormControls& controls = controlsOf(window);
    QEventLoop loop;
    MovedBallWatch watch(controls.scene, loop);
    QTimer patience;
    patience.setSingleShot(true);
    QObject::connect(&patience, &QTimer::timeout, &loop, [&loop] { loop.exit(1); });

    std::vector<double> ms;
    for (int i = 0; i < kClicks; ++i) {
        window.lesson().reset();
        QTest::qWait(kPauseMs);
        watch.arm();
        QElapsedTimer since;
        since.start();
        QTest::mouseClick(controls.btnHodit, Qt::LeftButton, {},
                          controls.btnHodit->rect().center());
        patience.start(kPatienceMs);
        if (loop.exec() != 0) {
            std::fprintf(stderr, "bench_click: the ball did not move\n");
            return 1;
        }
        ms.push_back(double(since.nsecsElapsed()) / 1e6);
        patience.stop();
    }
    BenchStats::result("fire_first_ms", ms.front());
    BenchStats::result("fire_clicks", double(ms.size()));
    BenchStats::result("fire_median_ms", BenchStats::median(ms));
    BenchStats::result("fire_p95_ms", BenchStats::percentile(ms, 0.95));
    BenchStats::result("fire_max_ms", BenchStats::percentile(ms, 1.0));
    return 0;
}
