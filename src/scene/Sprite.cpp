// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/Sprite.h"

#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTransform>

#include <cmath>
#include <vector>

namespace {

struct Drawn
{
    quint64 key;
    qreal scaleX;
    qreal scaleY;
    QPointF within; // where bounds begin inside the image's first pixel
    QImage image;
};

// Balls and arrows, each at up to sixteen places within a
// pixel; a kilobyte or a few each.
constexpr std::size_t kKept = 256;
// Positions within a device pixel are kept in quarters: a sprite moves by
// at most an eighth of a pixel, and a ball crossing the screen at a zoom of
// 1,8 does not draw a new one on every tick.
constexpr qreal kSteps = 4.0;

} // namespace

namespace Sprite {

void paint(QPainter& painter, const QRectF& bounds, quint64 key,
           const std::function<void(QPainter&)>& draw)
{
    const QTransform device = painter.deviceTransform();
    // On paper and in a PDF a drawing stays a drawing, sharp at any
    // resolution.
    const bool paged = dynamic_cast<const QPagedPaintDevice*>(painter.device()) != nullptr;
    if (paged || device.type() > QTransform::TxScale || bounds.isEmpty()) {
        draw(painter);
        return;
    }
    const QRectF shown = device.mapRect(bounds);
    QPointF corner(std::floor(shown.left()), std::floor(shown.top()));
    QPointF within(std::round((shown.left() - corner.x()) * kSteps) / kSteps,
                   std::round((shown.top() - corner.y()) * kSteps) / kSteps);
    static std::vector<Drawn> kept;
    const Drawn* found = nullptr;
    for (const Drawn& drawn : kept)
        if (drawn.key == key && drawn.scaleX == device.m11() && drawn.scaleY == device.m22() &&
            drawn.within == within) {
            found = &drawn;
            break;
        }
    if (!found) {
        QImage image(int(std::ceil(within.x() + shown.width())),
                     int(std::ceil(within.y() + shown.height())),
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter onImage(&image);
        onImage.setTransform(device * QTransform::fromTranslate(within.x() - shown.left(),
                                                                within.y() - shown.top()));
        draw(onImage);
        onImage.end();
        if (kept.size() >= kKept)
            kept.erase(kept.begin(), kept.begin() + kKept / 4);
        kept.push_back({key, device.m11(), device.m22(), within, std::move(image)});
        found = &kept.back();
    }
    // Pixel onto device pixel. Under a zoom the painter's own scale would
    // send the image through the raster engine's slow scaling path, which may
    // also drop or double a pixel; without the world transform only the
    // offset into the window and the screen's density are left.
    const QTransform world = painter.worldTransform();
    const QTransform rest = world.inverted() * device;
    painter.save();
    painter.setWorldTransform(QTransform());
    painter.drawImage(rest.inverted().mapRect(QRectF(corner, found->image.size())), found->image);
    painter.restore();
}

quint64 ballKey(const QColor& fill, const QColor& outline, qreal diameter)
{
    return ((quint64(fill.rgba()) << 24) | (quint64(std::lround(diameter * 16)) << 2) | 1) ^
           (quint64(outline.rgb()) << 40);
}

} // namespace Sprite
