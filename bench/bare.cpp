// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the toolkit: a Qt program that shows one empty 800×600 window
// and does nothing else. Start-up time and memory of the real program are
// read against it. It sits where the simulation window sits, in the middle
// of the screen without a frame, and a click closes it, so that the
// benchmark can drive both programs alike.
//
// Built a second time with BARE_WITH_TEXT, it also shows one line of text:
// what the first text costs (the font configuration, the font engine and
// the text shaping libraries) is then visible on its own.
#include <QApplication>
#include <QScreen>
#include <QWidget>
#ifdef BARE_WITH_TEXT
#include <QLabel>
#endif

namespace {

class BareWindow : public QWidget
{
public:
    BareWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {}

protected:
    void mouseReleaseEvent(QMouseEvent*) override { close(); }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    BareWindow window;
    window.resize(800, 600);
#ifdef BARE_WITH_TEXT
    auto* label = new QLabel(QStringLiteral("Rychlost animace"), &window);
    label->move(24, 8);
#endif
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect placed(QPoint(0, 0), window.size());
        placed.moveCenter(screen->geometry().center());
        window.move(placed.topLeft());
    }
    window.show();
    return app.exec();
}
