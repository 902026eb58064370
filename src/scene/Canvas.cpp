// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/Canvas.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <cmath>
#include <utility>

Canvas::Canvas(QSize logicalSize, qreal ratio, ChangedFn changed)
    : m_size(logicalSize), m_ratio(ratio), m_changed(std::move(changed))
{}

Canvas::Canvas(QImage& image, ChangedFn changed)
    : m_given(&image), m_size(image.deviceIndependentSize().toSize()),
      m_ratio(image.devicePixelRatio()), m_changed(std::move(changed))
{}

void Canvas::newImage(QImage& image)
{
    image = QImage(deviceRect(QRect(QPoint(0, 0), m_size)).size(), QImage::Format_RGB32);
    image.setDevicePixelRatio(m_ratio);
    image.fill(Qt::white);
    QPainter painter(&pixels());
    for (const Stroke& stroke : m_strokes)
        paint(painter, stroke);
}

QImage* Canvas::held()
{
    return m_given ? m_given : m_kept.isNull() ? nullptr : &m_kept;
}

const QImage* Canvas::held() const
{
    return m_given ? m_given : m_kept.isNull() ? nullptr : &m_kept;
}

void Canvas::setRatio(qreal ratio)
{
    if (ratio == m_ratio)
        return;
    m_ratio = ratio;
    if (QImage* image = held())
        newImage(*image);
    m_changed(deviceRect(QRect(QPoint(0, 0), m_size)));
}

int Canvas::device(int logical) const
{
    return int(std::lround(logical * m_ratio));
}

QRect Canvas::deviceRect(const QRect& logical) const
{
    // Edges, not sizes, are rounded, so that areas that touch still touch.
    return {QPoint(device(logical.left()), device(logical.top())),
            QPoint(device(logical.right() + 1) - 1, device(logical.bottom() + 1) - 1)};
}

void Canvas::fillRect(const QRect& rect)
{
    QRect target = rect.intersected(QRect(QPoint(0, 0), size()));
    if (m_clip)
        target = target.intersected(*m_clip);
    if (target.isEmpty())
        return;
    // What lies beneath the whole picture need not be drawn again.
    if (target == QRect(QPoint(0, 0), size())) {
        m_strokes.clear();
        m_chunks.clear();
    }
    add({target, target, m_brush, 0, {}, {}});
}

void Canvas::lineTo(QPoint point)
{
    const QPoint from = std::exchange(m_pos, point);

    // The area a wide pen can touch, caps included; a line wholly outside
    // the image or the clip costs nothing.
    const int reach = m_penWidth / 2 + 2;
    const QRect clip =
        m_clip ? m_clip->intersected(QRect(QPoint(0, 0), size())) : QRect(QPoint(0, 0), size());
    const QRect touched =
        QRect(from, point).normalized().adjusted(-reach, -reach, reach, reach).intersected(clip);
    if (touched.isEmpty())
        return;
    const Stroke stroke{touched, clip, m_penColor, m_penWidth, from, point};
    // A ball at rest draws the same dot on every tick; once is enough.
    const Stroke* last = m_strokes.empty() ? nullptr : &m_strokes.back();
    if (last && last->penWidth == stroke.penWidth && last->from == from && last->to == point &&
        last->area == touched && last->color == stroke.color)
        return;
    add(stroke);
}

void Canvas::add(const Stroke& stroke)
{
    if (m_strokes.size() % kChunk == 0)
        m_chunks.push_back(stroke.area);
    else
        m_chunks.back() |= stroke.area;
    m_strokes.push_back(stroke);
    if (held()) {
        QPainter painter(&pixels());
        paint(painter, stroke);
    }
    m_changed(deviceRect(stroke.area));
}

void Canvas::paint(QPainter& painter, const Stroke& stroke) const
{
    const QRect area = deviceRect(stroke.area);
    if (stroke.penWidth == 0) {
        painter.fillRect(area, stroke.color);
        return;
    }
    // A one-pixel pen leaves out the end point, as thin lines always have
    // here; wide pens are round at their ends and joins.
    const int width = std::max(1, device(stroke.penWidth));
    QPen pen(stroke.color, width, Qt::SolidLine, stroke.penWidth > 1 ? Qt::RoundCap : Qt::FlatCap,
             Qt::RoundJoin);
    painter.setPen(pen);
    const QPoint from(device(stroke.from.x()), device(stroke.from.y()));
    const QPoint to(device(stroke.to.x()), device(stroke.to.y()));
    // Setting a clip costs more than the line; most lines lie well inside
    // theirs, and then it would take nothing away.
    const int reach = width / 2 + 2;
    if (area.contains(QRect(from, to).normalized().adjusted(-reach, -reach, reach, reach))) {
        painter.drawLine(from, to);
        return;
    }
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.drawLine(from, to);
    painter.restore();
}

void Canvas::keepImage(bool keep)
{
    if (m_given || keep == !m_kept.isNull())
        return;
    if (!keep) {
        m_kept = QImage();
        m_pixels = QImage();
        return;
    }
    newImage(m_kept);
}

void Canvas::paintPixels(QPainter& painter, const QRegion& area) const
{
    if (area.isEmpty())
        return;
    if (const QImage* image = held()) {
        // Its pixels without its ratio: one image pixel to one device pixel.
        const QImage pixels(image->constBits(), image->width(), image->height(),
                            image->bytesPerLine(), image->format());
        for (const QRect& part : area)
            painter.drawImage(part.topLeft(), pixels, part);
        return;
    }
    // The chunks are in logical pixels; a logical rectangle a pixel larger
    // than the area's bounds holds every stroke that may reach into it.
    const QRect bounds = area.boundingRect();
    const QRect logical(QPoint(int(std::floor(bounds.left() / m_ratio)) - 1,
                               int(std::floor(bounds.top() / m_ratio)) - 1),
                        QPoint(int(std::ceil((bounds.right() + 1) / m_ratio)) + 1,
                               int(std::ceil((bounds.bottom() + 1) / m_ratio)) + 1));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    for (std::size_t chunk = 0; chunk < m_chunks.size(); ++chunk) {
        if (!m_chunks[chunk].intersects(logical))
            continue;
        const std::size_t end = std::min(m_strokes.size(), (chunk + 1) * kChunk);
        for (std::size_t i = chunk * kChunk; i < end; ++i) {
            if (area.intersects(deviceRect(m_strokes[i].area)))
                paint(painter, m_strokes[i]);
        }
    }
    painter.restore();
}

QImage Canvas::image() const
{
    QImage image(deviceRect(QRect(QPoint(0, 0), m_size)).size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        paintPixels(painter, QRegion(image.rect()));
    }
    image.setDevicePixelRatio(m_ratio);
    return image;
}

QImage& Canvas::pixels()
{
    // The image's own ratio would scale the painter by a fraction; drawing on
    // its pixels directly keeps every rounding here. The view onto them is
    // kept, and with it the paint engine a painter on it needs: a tick draws
    // a stroke a hundred times a second.
    QImage& image = *held();
    if (m_pixels.constBits() != image.constBits() || m_pixels.size() != image.size() ||
        m_pixels.bytesPerLine() != image.bytesPerLine() || m_pixels.format() != image.format())
        m_pixels = QImage(image.bits(), image.width(), image.height(), image.bytesPerLine(),
                          image.format());
    return m_pixels;
}

void Canvas::paintStrokes(QPainter& painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (std::size_t i = 0; i < m_strokes.size(); ++i) {
        const Stroke& stroke = m_strokes[i];
        if (stroke.penWidth == 0) {
            painter.setClipping(false);
            painter.fillRect(stroke.area, stroke.color);
            continue;
        }
        // A trail's segments follow on from each other in one colour and
        // clip: one path, so that no seam shows between them.
        QPainterPath path(stroke.from);
        path.lineTo(stroke.to);
        while (i + 1 < m_strokes.size()) {
            const Stroke& next = m_strokes[i + 1];
            if (next.penWidth != stroke.penWidth || next.color != stroke.color ||
                next.clip != stroke.clip || next.from != m_strokes[i].to)
                break;
            path.lineTo(next.to);
            ++i;
        }
        // The image's pixels cover [x, x + 1); a line through x runs along
        // their middle.
        path.translate(0.5, 0.5);
        painter.setClipRect(stroke.clip);
        painter.setPen(QPen(stroke.color, stroke.penWidth, Qt::SolidLine,
                            stroke.penWidth > 1 ? Qt::RoundCap : Qt::FlatCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
    painter.restore();
}

void Canvas::selectClipRect(int left, int top, int right, int bottom)
{
    m_clip = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}
