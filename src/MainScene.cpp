// The scene behind the shots: grid, axes and their numbers, and the ball and
// the cannon at the launch height.
#include "Main.h"

#include "platform/AutoSizeLabel.h"
#include "platform/NumberText.h"

#include <QLabel>

using SceneGeometry::toPixel;
using SceneGeometry::verticalPixels;

namespace {
const QColor kGridColor(0x80, 0x80, 0x80);
constexpr int kGridPen = 1;
constexpr int kAxisPen = 3;
constexpr int kHeightNumbers = 6;    // 0, 2, … 10 m
constexpr int kGridLines = 10;       // one a metre, 1 m … 10 m
constexpr int kDistanceNumbers = 10; // 50, 100, … 500 m
constexpr int kVerticalLines = 15;   // those past the picture's edge leave no mark
constexpr int kNumberGap = 2;        // between an axis and its numbers
} // namespace

void TfrmMain::DrawScene()
{
    Canvas& canvas = imgPaint->canvas();
    const int width = imgPaint->width();
    const int height = imgPaint->height();
    const int paintLeft = imgPaint->x();
    const int paintTop = imgPaint->y();

    // Erases every trail as well.
    canvas.setBrushColor(palette().color(QPalette::Window));
    canvas.fillRect(QRect(0, 0, width, height));
    canvas.setPenWidth(kGridPen);
    canvas.setPenColor(kGridColor);

    for (int i = 0; i < kHeightNumbers; ++i) {
        QLabel* label = scaleLabels[std::size_t(i)];
        AutoSizeLabel::setText(label, NumberText::integer(2 * i));
        // Right-aligned beside the vertical axis, centred on its height.
        label->move(paintLeft + originX - kNumberGap - label->width(),
                    toPixel(paintTop + originY - verticalPixels(2 * i) - label->height() / 2));
    }

    for (int k = 1; k <= kGridLines; ++k) {
        const int y = toPixel(originY - verticalPixels(k));
        canvas.moveTo({width, y});
        canvas.lineTo({originX, y});
    }

    for (int n = 1; n <= kDistanceNumbers; ++n) {
        QLabel* label = scaleLabels[std::size_t(kHeightNumbers + n - 1)];
        AutoSizeLabel::setText(label, NumberText::general(n * sTick));
        // Centred under its tick, just below the ground line.
        label->move(toPixel(paintLeft + originX + n * sTick * xScale * 0.1 - label->width() / 2),
                    paintTop + originY + kNumberGap);
    }

    for (int k = 0; k < kVerticalLines; ++k) {
        const int x = toPixel(originX + k * sTick * xScale * 0.1);
        canvas.moveTo({x, originY});
        canvas.lineTo({x, 0});
    }

    canvas.setPenWidth(kAxisPen);
    canvas.setPenColor(Qt::black);
    canvas.moveTo({originX, originY});
    canvas.lineTo({originX, 0});
    canvas.moveTo({width, originY});
    canvas.lineTo({originX, originY});
}

void TfrmMain::PlaceBall(double h)
{
    const int left = imgPaint->x() + originX - shpMic->width() / 2;
    const int top = toPixel(imgPaint->y() + originY - verticalPixels(h) - shpMic->height() / 2);
    shpMic->move(left, top);
    // The cannon's muzzle stays at the ball's height; it only ever moves up
    // and down.
    imgPanacek->move(imgPanacek->x(), top - 4);
}
