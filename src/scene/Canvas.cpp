// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/Canvas.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <cmath>
#include <utility>

Canvas::Canvas(QImage& image, QSize logicalSize, qreal ratio, ChangedFn changed)
    : m_image(image), m_size(logicalSize), m_ratio(ratio), m_changed(std::move(changed))
{
    newImage();
}

Canvas::Canvas(QImage& image, ChangedFn changed)
    : m_image(image), m_size(image.deviceIndependentSize().toSize()),
      m_ratio(image.devicePixelRatio()), m_changed(std::move(changed))
{}

void Canvas::newImage()
{
    m_image = QImage(deviceRect(QRect(QPoint(0, 0), m_size)).size(), QImage::Format_RGB32);
    m_image.setDevicePixelRatio(m_ratio);
    m_image.fill(Qt::white);
}

void Canvas::setRatio(qreal ratio)
{
    if (ratio == m_ratio)
        return;
    m_ratio = ratio;
    newImage();
    for (const Stroke& stroke : m_strokes)
        draw(stroke);
    m_changed(m_image.rect());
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
    if (target == QRect(QPoint(0, 0), size()))
        m_strokes.clear();
    m_strokes.push_back({target, target, m_brush, 0, {}, {}});
    draw(m_strokes.back());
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
    m_strokes.push_back(stroke);
    draw(stroke);
}

void Canvas::draw(const Stroke& stroke)
{
    const QRect area = deviceRect(stroke.area);
    QPainter painter(&pixels());
    if (stroke.penWidth == 0) {
        painter.fillRect(area, stroke.color);
    } else {
        painter.setClipRect(area);
        // A one-pixel pen leaves out the end point, as thin lines always have
        // here; wide pens are round at their ends and joins.
        const int width = std::max(1, device(stroke.penWidth));
        QPen pen(stroke.color, width, Qt::SolidLine,
                 stroke.penWidth > 1 ? Qt::RoundCap : Qt::FlatCap, Qt::RoundJoin);
        painter.setPen(pen);
        painter.drawLine(QPoint(device(stroke.from.x()), device(stroke.from.y())),
                         QPoint(device(stroke.to.x()), device(stroke.to.y())));
    }
    painter.end();
    m_changed(area);
}

QImage& Canvas::pixels()
{
    // The image's own ratio would scale the painter by a fraction; drawing on
    // its pixels directly keeps every rounding here. The view onto them is
    // kept, and with it the paint engine a painter on it needs: a tick draws
    // a stroke a hundred times a second.
    if (m_pixels.constBits() != m_image.constBits() || m_pixels.size() != m_image.size() ||
        m_pixels.bytesPerLine() != m_image.bytesPerLine() || m_pixels.format() != m_image.format())
        m_pixels = QImage(m_image.bits(), m_image.width(), m_image.height(), m_image.bytesPerLine(),
                          m_image.format());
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
