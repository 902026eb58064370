// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QColor>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QSize>

#include <variant>
#include <vector>

class QPainter;

// A drawing of shapes with straight edges, each filled with one colour, read
// from the SVG that the program's own pictures are drawn in: polygons and
// paths of absolute straight lines (M, L, Z) on a view box. It paints them
// as Qt's SVG renderer does, pixel for pixel, so a start needs no SVG
// library for one drawing. Anything else in the file makes it invalid.
class FlatDrawing
{
public:
    FlatDrawing() = default;
    explicit FlatDrawing(QByteArrayView svg);
    // A file, such as a resource; an unreadable one gives an invalid drawing.
    static FlatDrawing fromFile(const QString& path);

    bool isValid() const { return m_valid; }
    // The drawing's own size, from its width and height.
    QSize defaultSize() const { return m_size; }
    // The whole view box stretched onto bounds.
    void render(QPainter* painter, const QRectF& bounds) const;

private:
    struct Shape
    {
        std::variant<QPolygonF, QPainterPath> outline;
        QColor fill;
        QRectF bounds; // of the outline, in the view box's units
    };

    bool read(QByteArrayView svg);

    QRectF m_viewBox;
    QSize m_size;
    std::vector<Shape> m_shapes;
    bool m_valid = false;
};
