// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureControl.h"

#include "platform/EmbeddedImage.h"
#include "platform/ZoomLayout.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

// Keeps a loaded bitmap and draws it in one of three ways, picked at each paint by the zoom that
// ZoomLayout reports. At 1 the bitmap goes out untouched; at another zoom the text given to
// setZoomedText() replaces it, or, without one, a scaled copy that is kept between paints. Loading
// a new source drops that copy, and with auto-size on it also resizes the control.
PictureControl::PictureControl(QWidget* parent) : QWidget(parent) {}

void PictureControl::setSource(const QString& path)
{
    m_source = path;
    m_pixmap = QPixmap();
    // The zoomed copy is checked by size alone, so a new picture of the same size would otherwise
    // still show the old one.
    m_zoomed = QPixmap();
    m_pixmap = QPixmap::fromImage(EmbeddedImage::read(path));
    if (m_autoSize)
        sizeToPicture();
    update();
}

void PictureControl::setAutoSize(bool on)
{
    m_autoSize = on;
    if (m_autoSize)
        sizeToPicture();
}

QSize PictureControl::naturalSize() const
{
    return m_pixmap.deviceIndependentSize().toSize();
}

void PictureControl::sizeToPicture()
{
    const QSize size = naturalSize();
    // An empty picture leaves the control at the size it had.
    if (!size.isEmpty())
        ZoomLayout::resize(this, size);
}

QPixmap PictureControl::picture() const
{
    return m_pixmap;
}

void PictureControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const double zoom = ZoomLayout::factor(this);
    if (zoom == 1.0) {
        painter.drawPixmap(0, 0, m_pixmap);
    } else if (!m_zoomedText.isEmpty()) {
        paintZoomedText(painter);
    } else {
        painter.drawPixmap(QPointF(0, 0), zoomedPixmap(zoom));
    }
}

void PictureControl::setZoomedText(const QString& text, const QFont& font, QColor ink)
{
    m_zoomedText = text;
    m_zoomedFont = font;
    m_zoomedInk = ink;
    update();
}

void PictureControl::paintZoomedText(QPainter& painter)
{
    // Placed as in the bitmap: the ink 5 px from the left, centred from top
    // to bottom, straight on the window's background.
    const double zoom = ZoomLayout::factor(this);
    QPainterPath path;
    path.addText(0, 0, m_zoomedFont, m_zoomedText);
    const QRectF ink = path.boundingRect();
    const QSizeF base = m_pixmap.deviceIndependentSize();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(zoom, zoom);
    // The path starts on its baseline, so ink.top() is negative. With a base 40 high and ink 24
    // high from -23, the shift is 8 + 23 = 31, and the ink fills 8 to 32.
    painter.translate(5.0 - ink.left(), (base.height() - ink.height()) / 2.0 - ink.top());
    painter.fillPath(path, m_zoomedInk);
    painter.resetTransform();
}

QPixmap PictureControl::zoomedPixmap(double zoom)
{
    // Each pixel doubled, tripled … to the next whole factor first, then
    // smoothed down: edges stay crisper than a smooth scale all the way.
    const qreal density = devicePixelRatioF();
    const QSize target = (QSizeF(m_pixmap.deviceIndependentSize()) * zoom * density).toSize();
    if (m_zoomed.size() != target) {
        // At zoom 1.5 with both ratios 1, a 100 px wide bitmap is doubled to 200, then smoothed
        // down to 150.
        const int whole = int(std::ceil(zoom * density / m_pixmap.devicePixelRatio()));
        const QPixmap blocky =
            m_pixmap.scaled(m_pixmap.size() * whole, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        m_zoomed = blocky.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_zoomed.setDevicePixelRatio(density);
    }
    return m_zoomed;
}

void PictureControl::mouseReleaseEvent(QMouseEvent* event)
{
    // The release comes here even when the pointer has left the control, so dragging off before
    // letting go cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}
