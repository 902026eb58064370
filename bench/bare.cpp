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
//
// Built a third time with BARE_FULL_SCREEN as well, it is the floor for this
// very program: a black frameless window that fills the screen, as the
// program's backdrop does, with the 800×600 area in the light grey of the
// simulation centred in it and the line of text in that area. What a
// full-screen window costs (its backing store of the screen's size, painted
// and sent to the X server whole) is then the toolkit's, not the program's.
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
    // The area and the label leave the click to their window.
    void mouseReleaseEvent(QMouseEvent*) override { close(); }
};

QRect centred(QSize size, const QRect& within)
{
    QRect placed(QPoint(0, 0), size);
    placed.moveCenter(within.center());
    return placed;
}

#ifdef BARE_FULL_SCREEN
void fill(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}
#endif

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    BareWindow window;
#ifdef BARE_FULL_SCREEN
    fill(&window, Qt::black);
    window.setGeometry(screen);
    auto* area = new QWidget(&window);
    fill(area, QColor(0xf7, 0xf7, 0xef));
    area->setGeometry(centred(QSize(800, 600), QRect(QPoint(0, 0), screen.size())));
    QWidget* front = area;
#else
    window.resize(800, 600);
    window.move(centred(window.size(), screen).topLeft());
    QWidget* front = &window;
#endif
#ifdef BARE_WITH_TEXT
    auto* label = new QLabel(QStringLiteral("Rychlost animace"), front);
    label->move(24, 8);
#else
    Q_UNUSED(front);
#endif
#ifdef BARE_FULL_SCREEN
    window.showFullScreen();
#else
    window.show();
#endif
    return app.exec();
}
