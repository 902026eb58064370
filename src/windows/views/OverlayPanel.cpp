// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/OverlayPanel.h"

#include "platform/EmbeddedFonts.h"
#include "scene/Sprite.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>

#include <map>

using SceneGeometry::imageX;
using SceneGeometry::imageY;

namespace {
constexpr int kLegendPaddingY = 4;
constexpr int kGroundTick = 7; // px, standing on the ground line
constexpr int kAxisHalf = 2;   // the axes' lines reach this far from their pixel
constexpr int kGap = 10;       // from the vertical axis and above the ground ticks
const QColor kPanelBackground(255, 255, 255, 205);
const QColor kPanelBorder(0x80, 0x80, 0x80);
const QColor kInk(0x1A, 0x1A, 0x1A);
} // namespace

namespace OverlayPanel {

QFont face(int pixels)
{
    // Asked for on every tick by the arrows and the legends, at a few sizes.
    static std::map<int, QFont> made;
    auto found = made.find(pixels);
    if (found == made.end()) {
        QFont font(QString::fromLatin1(EmbeddedFonts::kFamily));
        font.setPixelSize(pixels);
        found = made.emplace(pixels, font).first;
    }
    return found->second;
}

bool touchesClip(const QPainter& painter, const QRect& rect)
{
    return !painter.hasClipping() || painter.clipBoundingRect().intersects(QRectF(rect));
}

QRect room(const SceneGeometry::Frame& frame, QSize ballSize, int pictureWidth)
{
    const int left = imageX(frame, 0.0) + ballSize.width() / 2 + kGap;
    const int bottom = imageY(frame, 0.0) - kAxisHalf - kGroundTick - kGap;
    return QRect(QPoint(left, 0), QPoint(pictureWidth - 1, bottom - 1));
}

QSize legendSize(const QString& text)
{
    const QFontMetrics metrics(face(kLegendPixels));
    return {metrics.horizontalAdvance(text) + 2 * kPaddingX,
            metrics.height() + 2 * kLegendPaddingY};
}

void paintPanel(QPainter& painter, const QRect& box)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(kPanelBorder);
    painter.setBrush(kPanelBackground);
    painter.drawRect(box.adjusted(0, 0, -1, -1));
}

void paintLegend(QPainter& painter, const QRect& box, const QString& text)
{
    // A legend's words stay while its trail grows beside it, and laying out
    // a line of text costs many times copying its pixels.
    const quint64 key = Sprite::key(Sprite::Kind::Legend, text, box.width(), box.height());
    Sprite::paint(painter, QRectF(box), key, [&box, &text](QPainter& onto) {
        paintPanel(onto, box);
        onto.setPen(kInk);
        onto.setFont(face(kLegendPixels));
        onto.drawText(box, Qt::AlignCenter, text);
    });
}

} // namespace OverlayPanel
