// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

class QPainter;

// A picture shown at its natural size at the top-left corner, scaled only
// with the window's zoom.
// It shows a picture from the resources: a bitmap, a PNG or a JPEG.
class PictureControl : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString source READ source WRITE setSource)
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)

public:
    explicit PictureControl(QWidget* parent = nullptr);

    QString source() const { return m_source; }
    void setSource(const QString& path);
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    // A picture of one line of text, drawn as that text whenever the window
    // is zoomed, so that it stays sharp at any size; at 1× the bitmap shows.
    void setZoomedText(const QString& text, const QFont& font, QColor ink);

    // The picture at its natural size.
    QPixmap picture() const;
    QSize naturalSize() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void sizeToPicture();
    QPixmap zoomedPixmap(double zoom);
    void paintZoomedText(QPainter& painter);

    QString m_source;
    bool m_autoSize = false;
    QPixmap m_pixmap;
    QPixmap m_zoomed; // the bitmap at the window's zoom, made when first shown
    QString m_zoomedText;
    QFont m_zoomedFont;
    QColor m_zoomedInk;
};
