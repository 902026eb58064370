// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Canvas.h"

#include <QPainter>
#include <QPen>

#include <utility>

Canvas::Canvas(QImage& image, ChangedFn changed) : m_image(image), m_changed(std::move(changed)) {}

QSize Canvas::size() const
{
    return m_image.deviceIndependentSize().toSize();
}

void Canvas::fillRect(const QRect& rect)
{
    QRect target = rect.intersected(QRect(QPoint(0, 0), size()));
    if (m_clip)
        target = target.intersected(*m_clip);
    if (target.isEmpty())
        return;
    QPainter painter(&m_image);
    painter.fillRect(target, m_brush);
    m_changed(target);
}

void Canvas::lineTo(QPoint point)
{
    const QPoint from = std::exchange(m_pos, point);

    // The area a wide pen can touch, caps included; a line wholly outside
    // the image or the clip costs nothing.
    const int reach = m_penWidth / 2 + 2;
    QRect touched = QRect(from, point).normalized().adjusted(-reach, -reach, reach, reach);
    touched = touched.intersected(QRect(QPoint(0, 0), size()));
    if (m_clip)
        touched = touched.intersected(*m_clip);
    if (touched.isEmpty())
        return;

    QPainter painter(&m_image);
    painter.setClipRect(touched);
    // A one-pixel pen leaves out the end point, as thin lines always have
    // here; wide pens are round at their ends and joins.
    QPen pen(m_penColor, m_penWidth, Qt::SolidLine, m_penWidth > 1 ? Qt::RoundCap : Qt::FlatCap,
             Qt::RoundJoin);
    painter.setPen(pen);
    painter.drawLine(from, point);
    m_changed(touched);
}

void Canvas::selectClipRect(int left, int top, int right, int bottom)
{
    m_clip = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}
