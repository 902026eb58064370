// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>

#include <functional>
#include <optional>
#include <vector>

class QPainter;

// Drawing on a retained image the way the window's drawing code expects:
// a current position that persists between calls (lineTo draws from it and
// moves it to the end point), a pen and a brush that stay set, and a clip
// rectangle given by its left, top, right and bottom edges of which the right
// and bottom ones lie outside. Nothing is antialiased, so every colour lands
// exactly as asked.
//
// Callers draw in logical pixels; the image may hold any number of device
// pixels per logical one. Every edge and pen width is rounded to whole device
// pixels, so a 1-px line is equally thick wherever it lies. The canvas keeps
// what it has drawn since it was last cleared, so that a new ratio draws the
// same picture again at full resolution.
//
// A canvas without an image holds only that list and draws from it, pixel
// for pixel as the image would hold them, wherever a painter asks: the window
// repaints a few small parts at a time, and an image of the whole picture
// would cost its size in memory, 3,6² times as much on a 4K panel.
class Canvas
{
public:
    // Told the image rectangle (in device pixels) that a call has changed,
    // so that the owner repaints just that.
    using ChangedFn = std::function<void(const QRect&)>;

    // Keeps what is drawn, for paintPixels, at ratio device pixels to one
    // logical pixel.
    Canvas(QSize logicalSize, qreal ratio, ChangedFn changed);
    // Draws on the image as it is, at its own device pixel ratio.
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

    // In logical pixels.
    QSize size() const { return m_size; }
    qreal ratio() const { return m_ratio; }
    // Everything drawn so far at this ratio: a new image, or from now on in
    // paintPixels.
    void setRatio(qreal ratio);
    // What has been drawn inside area (device pixels of the picture), as the
    // image would hold it. The painter's unit is one device pixel, its
    // origin the picture's top left corner.
    void paintPixels(QPainter& painter, const QRegion& area) const;
    // The whole picture as an image, at the canvas's ratio.
    QImage image() const;
    // While kept, a canvas without an image of its own holds one all the
    // same and paintPixels copies from it: for while the window repaints
    // under moving drawings on every tick.
    void keepImage(bool keep);
    bool hasImage() const { return held() != nullptr; }
    // Everything drawn since the picture was last cleared, as lines and
    // areas in logical pixels rather than the image's pixels: for paper and
    // PDF, sharp at any resolution. A trail is one line with round joins.
    void paintStrokes(QPainter& painter) const;

private:
    struct Stroke
    {
        QRect area; // logical: filled, or the reach of the line
        QRect clip; // logical: what the line may touch
        QColor color;
        int penWidth = 0; // 0 fills the area
        QPoint from;
        QPoint to;
    };

    void add(const Stroke& stroke);
    void paint(QPainter& painter, const Stroke& stroke) const;
    int device(int logical) const;
    QRect deviceRect(const QRect& logical) const;
    // Makes image anew at the canvas's ratio, with every stroke drawn.
    void newImage(QImage& image);
    // The image drawn on: the caller's, or the one kept while asked to.
    QImage* held();
    const QImage* held() const;

    QImage& pixels();

    QImage* m_given = nullptr;
    QImage m_kept;
    QImage m_pixels;
    QSize m_size;
    qreal m_ratio;
    ChangedFn m_changed;
    QColor m_brush = Qt::white;
    QColor m_penColor = Qt::black;
    int m_penWidth = 1;
    QPoint m_pos;
    std::optional<QRect> m_clip;
    std::vector<Stroke> m_strokes; // since the image was last filled whole
    // What each run of kChunk strokes reaches, in logical pixels: a repaint
    // looks only into the runs it touches.
    static constexpr std::size_t kChunk = 32;
    std::vector<QRect> m_chunks;
};
