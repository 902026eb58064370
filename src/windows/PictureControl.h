// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scene/Canvas.h"

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QSvgRenderer;

// A picture shown at its natural size at the top-left corner, scaled only
// with the window's zoom.
// It shows either a picture from the resources (a bitmap, a JPEG or an SVG
// drawing, which stays sharp on dense screens) or a canvas: a retained image
// of the control's size, made on first use and kept until drawn over.
class PictureControl : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString source READ source WRITE setSource)
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)

public:
    explicit PictureControl(QWidget* parent = nullptr);
    ~PictureControl() override;

    QString source() const { return m_source; }
    void setSource(const QString& path);
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    // A picture of one line of text, drawn as that text whenever the window
    // is zoomed, so that it stays sharp at any size; at 1× the bitmap shows.
    void setZoomedText(const QString& text, const QFont& font, QColor ink);

    // The picture at its natural size, or the canvas's image.
    QPixmap picture() const;
    QSize naturalSize() const;

    Canvas& canvas();

    // Something drawn over the picture at every repaint, in the control's
    // logical coordinates and at the screen's full density: the teaching
    // views' panels and marks, which come and go without touching the
    // retained image beneath. Overlays paint in the order they were added.
    using Overlay = std::function<void(QPainter&)>;
    void addOverlay(Overlay overlay);
    // What the canvas holds, at the screen's density.
    const QImage& canvasImage() const { return m_image; }

signals:
    void clicked();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void sizeToPicture();
    qreal canvasRatio() const;
    QPixmap zoomedPixmap(double zoom);
    void paintZoomedText(QPainter& painter);

    QString m_source;
    bool m_autoSize = false;
    QPixmap m_pixmap;
    QPixmap m_zoomed; // the bitmap at the window's zoom, made when first shown
    QString m_zoomedText;
    QFont m_zoomedFont;
    QColor m_zoomedInk;
    std::unique_ptr<QSvgRenderer> m_svg;
    QImage m_image;
    std::unique_ptr<Canvas> m_canvas;
    std::vector<Overlay> m_overlays;
};
