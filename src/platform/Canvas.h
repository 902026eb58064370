// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <functional>
#include <optional>

// Drawing on a retained image the way the window's drawing code expects:
// a current position that persists between calls (lineTo draws from it and
// moves it to the end point), a pen and a brush that stay set, and a clip
// rectangle given by its left, top, right and bottom edges of which the right
// and bottom ones lie outside. Nothing is antialiased, so every colour lands
// exactly as asked.
class Canvas
{
public:
    // Told the image rectangle (in the image's logical coordinates) that a
    // call has changed, so that the owner repaints just that.
    using ChangedFn = std::function<void(const QRect&)>;

    Canvas(QImage& image, ChangedFn changed);

    void setBrushColor(QColor color) { m_brush = color; }
    void fillRect(const QRect& rect);

    void setPenWidth(int width) { m_penWidth = width; }
    void setPenColor(QColor color) { m_penColor = color; }
    int penWidth() const { return m_penWidth; }

    void moveTo(QPoint point) { m_pos = point; }
    void lineTo(QPoint point);
    QPoint penPos() const { return m_pos; }

    // Left and top are inside, right and bottom outside.
    void selectClipRect(int left, int top, int right, int bottom);
    void removeClip() { m_clip.reset(); }

    QSize size() const;

private:
    QImage& m_image;
    ChangedFn m_changed;
    QColor m_brush = Qt::white;
    QColor m_penColor = Qt::black;
    int m_penWidth = 1;
    QPoint m_pos;
    std::optional<QRect> m_clip;
};
