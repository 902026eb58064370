// SPDX-License-Identifier: GPL-3.0-or-later
#include "CircleShape.h"

#include <QPainter>

#include <algorithm>

// Draws an antialiased circle centred in the widget; each setter stores its value and schedules a
// repaint, and mouse events pass through to what lies beneath.
CircleShape::CircleShape(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CircleShape::setBrushColor(QColor color)
{
    m_brushColor = color;
    update();
}

void CircleShape::setOutline(bool outline)
{
    m_outline = outline;
    update();
}

void CircleShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(m_outline ? QPen(Qt::black, 1) : QPen(Qt::NoPen));
    painter.setBrush(m_brushColor);
    // The 1-pixel pen straddles the path, so an outlined circle gives up one pixel: in 20 by 30
    // its diameter is 19, from (0.5, 5.5).
    const qreal diameter = std::min(width(), height()) - (m_outline ? 1 : 0);
    const QRectF circle((width() - diameter) / 2.0, (height() - diameter) / 2.0, diameter,
                        diameter);
    painter.drawEllipse(circle);
}
