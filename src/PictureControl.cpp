// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureControl.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

#include <utility>

PictureControl::PictureControl(QWidget* parent) : QWidget(parent) {}

PictureControl::~PictureControl() = default;

// Both holders are emptied first, so at most one of m_svg and m_pixmap has a picture and the other
// methods can choose by testing m_svg alone.
void PictureControl::setSource(const QString& path)
{
    m_source = path;
    m_svg.reset();
    m_pixmap = QPixmap();
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        m_svg = std::make_unique<QSvgRenderer>(path);
    else
        m_pixmap = QPixmap(path);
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
    if (m_svg)
        return m_svg->defaultSize();
    // Pixels divided by the pixmap's own ratio: 200 × 100 pixels at ratio 2 give 100 × 50.
    return m_pixmap.deviceIndependentSize().toSize();
}

void PictureControl::sizeToPicture()
{
    const QSize size = naturalSize();
    // A null pixmap has an empty size; the widget then keeps the size it had.
    if (!size.isEmpty())
        resize(size);
}

QPixmap PictureControl::picture() const
{
    if (m_canvas)
        return QPixmap::fromImage(m_image);
    if (!m_svg)
        return m_pixmap;
    QPixmap pixmap(naturalSize());
    // A new pixmap's pixels are undefined, and the drawing may not cover them all.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    m_svg->render(&painter, QRectF(QPointF(0, 0), naturalSize()));
    return pixmap;
}

Canvas& PictureControl::canvas()
{
    if (!m_canvas) {
        // Drawn at the screen's full density; at a ratio of 1 every logical
        // pixel is one image pixel.
        const qreal ratio = devicePixelRatioF();
        // The image takes the widget's size at the first call and keeps it, so the size has to be
        // settled before. At ratio 1.5, 400 × 300 becomes 600 × 450 pixels.
        m_image = QImage(size() * ratio, QImage::Format_RGB32);
        m_image.setDevicePixelRatio(ratio);
        m_image.fill(Qt::white);
        m_canvas = std::make_unique<Canvas>(m_image, [this](const QRect& r) { update(r); });
    }
    return *m_canvas;
}

void PictureControl::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (m_canvas) {
        const QRect dirty = event->rect();
        // The target is in widget coordinates, the source in image pixels: at ratio 2, a 30 × 40
        // area at (10, 20) is read from (20, 40), 60 × 80 large.
        painter.drawImage(dirty, m_image,
                          QRectF(dirty.topLeft() * m_image.devicePixelRatio(),
                                 dirty.size() * m_image.devicePixelRatio()));
    } else if (m_svg) {
        m_svg->render(&painter, QRectF(QPointF(0, 0), naturalSize()));
    } else {
        painter.drawPixmap(0, 0, m_pixmap);
    }
    // The region being repainted, as the painter's own clip, so that an
    // overlay can leave out what lies elsewhere; it draws the same pixels.
    if (!m_overlays.empty())
        painter.setClipRegion(event->region());
    for (const Overlay& overlay : m_overlays) {
        // Keeps one overlay's pen, transform or narrower clip from reaching the next.
        painter.save();
        overlay(painter);
        painter.restore();
    }
}

void PictureControl::addOverlay(Overlay overlay)
{
    m_overlays.push_back(std::move(overlay));
    update();
}

void PictureControl::mouseReleaseEvent(QMouseEvent* event)
{
    // The widget pressed also gets the release, wherever the pointer is by then, so dragging off
    // the picture cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}
