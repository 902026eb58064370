// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/CoveredPixels.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QTransform>

#include <cmath>
#include <vector>

namespace CoveredPixels {

// Finds the pixels a drawing touches by running it once on a transparent image and collecting the
// pixels left with any alpha. The region from of is what missed takes as covered, and
// wholePixelOffset tells it whether that region still fits the painter's pixels.
QRegion of(QSize size, const std::function<void(QPainter&)>& draw)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // pixels are read.
        QPainter painter(&image);
        draw(painter);
    }
    // Each row's runs of covered pixels; QRegion merges the rows into bands.
    std::vector<QRect> runs;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width();) {
            if (qAlpha(row[x]) == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < image.width() && qAlpha(row[x]) != 0)
                ++x;
            runs.emplace_back(start, y, x - start, 1);
        }
    }
    QRegion covered;
    covered.setRects(runs.data(), int(runs.size()));
    return covered;
}

std::optional<QPoint> wholePixelOffset(const QPainter& painter)
{
    const QTransform device = painter.deviceTransform();
    if (device.type() > QTransform::TxTranslate || device.dx() != std::round(device.dx()) ||
        device.dy() != std::round(device.dy()))
        return std::nullopt;
    return QPoint(int(device.dx()), int(device.dy()));
}

bool missed(const QPainter& painter, const QRect& box, const QRegion& covered, const QRegion& dirty)
{
    // A painter that scales, or moves by a fraction of a pixel, has no offset, so the answer is
    // false and the drawing counts as needed.
    return wholePixelOffset(painter) && !dirty.intersects(covered.translated(box.topLeft()));
}

} // namespace CoveredPixels
