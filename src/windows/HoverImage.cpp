// SPDX-License-Identifier: GPL-3.0-or-later
#include "HoverImage.h"

#include "platform/ZoomLayout.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
// The size an auto-sized control takes while it has no picture.
constexpr QSize kEmptySize(30, 30);
} // namespace

THoverImage::THoverImage(QWidget* parent) : QWidget(parent)
{
    // Moves must arrive without a button held to notice the pointer entering.
    setMouseTracking(true);
}

void THoverImage::SetAutoSize(bool value)
{
    FAutoSize = value;
    if (FAutoSize)
        SizeToPicture();
}

void THoverImage::SetPicture(const QPixmap& value)
{
    // A deep copy: drawing on the source afterwards must not reach us.
    FPicture = value.copy();
    if (FAutoSize)
        SizeToPicture();
    update();
}

void THoverImage::SizeToPicture()
{
    QSize size = FPicture.deviceIndependentSize().toSize();
    if (size.isEmpty())
        size = kEmptySize;
    ZoomLayout::resize(this, size);
}

bool THoverImage::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        if (FMouseOutside) {
            emit mouseEnter();
            // From here on the leave below is awaited, once.
            FMouseOutside = false;
        }
        break;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && rect().contains(mouse->position().toPoint()))
            emit click();
        break;
    }
    case QEvent::Leave:
        if (!FMouseOutside) {
            emit mouseLeave();
            FMouseOutside = true;
        }
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void THoverImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const double zoom = ZoomLayout::factor(this);
    if (zoom == 1.0) {
        painter.drawPixmap(0, 0, FPicture);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRectF(QPointF(0, 0), FPicture.deviceIndependentSize() * zoom), FPicture,
                       FPicture.rect());
}
