// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/Sprite.h"

#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTransform>

#include <cmath>
#include <unordered_map>

namespace {

struct Drawn
{
    quint64 key;
    qreal scaleX;
    qreal scaleY;
    QPointF within; // where bounds begin inside the image's first pixel
    QImage image;
};

// Balls, arrows and labels, each at up to sixteen places within a pixel; a
// kilobyte or a few each. A tick with every view on copies some twenty of
// them, and a flight's marks and heads bring a few hundred more.
constexpr std::size_t kKept = 1024;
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
    // A window or an image is asked first: the cast costs more than a copy's
    // setting up, many times a tick.
    const int type = painter.device()->devType();
    const bool paged = type != QInternal::Image && type != QInternal::Widget &&
                       type != QInternal::Pixmap &&
                       dynamic_cast<const QPagedPaintDevice*>(painter.device()) != nullptr;
    if (paged || device.type() > QTransform::TxScale || bounds.isEmpty()) {
        draw(painter);
        return;
    }
    const QRectF shown = device.mapRect(bounds);
    QPointF corner(std::floor(shown.left()), std::floor(shown.top()));
    QPointF within(std::round((shown.left() - corner.x()) * kSteps) / kSteps,
                   std::round((shown.top() - corner.y()) * kSteps) / kSteps);
    static std::unordered_multimap<quint64, Drawn> kept;
    const quint64 place = qHashMulti(key, device.m11(), device.m22(), within.x(), within.y());
    const Drawn* found = nullptr;
    for (auto [at, end] = kept.equal_range(place); at != end; ++at) {
        const Drawn& drawn = at->second;
        if (drawn.key == key && drawn.scaleX == device.m11() && drawn.scaleY == device.m22() &&
            drawn.within == within) {
            found = &drawn;
            break;
        }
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
        // Begun again when full: what is drawn now comes back soon after.
        if (kept.size() >= kKept)
            kept.clear();
        found =
            &kept.emplace(place, Drawn{key, device.m11(), device.m22(), within, std::move(image)})
                 ->second;
    }
    // Pixel onto device pixel. Under a zoom the painter's own scale would
    // send the image through the raster engine's slow scaling path, which may
    // also drop or double a pixel; without the world transform only the
    // offset into the window and the screen's density are left.
    const QTransform world = painter.worldTransform();
    const QTransform rest = world.inverted() * device;
    painter.setWorldTransform(QTransform());
    painter.drawImage(rest.inverted().mapRect(QRectF(corner, found->image.size())), found->image);
    painter.setWorldTransform(world);
}

quint64 ballKey(const QColor& fill, const QColor& outline, qreal diameter)
{
    return key(Kind::Ball, fill.rgba(), outline.rgba(), std::lround(diameter * 16));
}

} // namespace Sprite
