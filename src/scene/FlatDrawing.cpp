// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/FlatDrawing.h"

#include <QFile>
#include <QPainter>
#include <QXmlStreamReader>

#include <algorithm>
#include <optional>

namespace {

// Numbers as SVG separates them: by spaces, commas, or a sign.
class Numbers
{
public:
    explicit Numbers(QStringView text) : m_text(text) {}

    // Separators are skipped first, so trailing spaces or commas count as the end rather than as a
    // number that fails to parse.
    bool atEnd()
    {
        skipSeparators();
        return m_at >= m_text.size();
    }
    QChar peek()
    {
        skipSeparators();
        return m_at < m_text.size() ? m_text[m_at] : QChar();
    }
    void skip() { ++m_at; }
    // A sign is taken only as the first character, so "10-5" gives 10 and then -5. Where no number
    // starts, the slice is empty or a lone sign, its conversion fails and the result is empty.
    std::optional<qreal> next()
    {
        skipSeparators();
        const qsizetype start = m_at;
        if (m_at < m_text.size() && (m_text[m_at] == u'-' || m_text[m_at] == u'+'))
            ++m_at;
        while (m_at < m_text.size() && (m_text[m_at].isDigit() || m_text[m_at] == u'.'))
            ++m_at;
        bool ok = false;
        const qreal value = m_text.sliced(start, m_at - start).toDouble(&ok);
        return ok ? std::optional(value) : std::nullopt;
    }

private:
    void skipSeparators()
    {
        while (m_at < m_text.size() && (m_text[m_at].isSpace() || m_text[m_at] == u','))
            ++m_at;
    }

    QStringView m_text;
    qsizetype m_at = 0;
};

// An odd count of numbers leaves the last x without a y and rejects the whole list. An empty text
// gives a polygon without corners.
std::optional<QPolygonF> polygon(QStringView points)
{
    Numbers numbers(points);
    QPolygonF corners;
    while (!numbers.atEnd()) {
        const auto x = numbers.next();
        const auto y = numbers.next();
        if (!x || !y)
            return std::nullopt;
        corners << QPointF(*x, *y);
    }
    return corners;
}

// Absolute moves and lines and closings only; after a move, further points
// are lines, as SVG has it.
std::optional<QPainterPath> path(QStringView data)
{
    Numbers numbers(data);
    QPainterPath outline;
    // Null until the first letter, so data that begins with a number is rejected below.
    QChar command;
    while (!numbers.atEnd()) {
        const QChar next = numbers.peek();
        if (next.isLetter()) {
            command = next;
            numbers.skip();
            if (command == u'Z') {
                // The command stays Z, so a number straight after a closing is rejected: a letter
                // has to come first.
                outline.closeSubpath();
                continue;
            }
            if (command != u'M' && command != u'L')
                return std::nullopt;
        } else if (command == u'M') {
            // "M0 0 10 0 10 10Z" moves to (0, 0), draws lines to (10, 0) and (10, 10), and closes.
            command = u'L';
        } else if (command != u'L') {
            return std::nullopt;
        }
        const auto x = numbers.next();
        const auto y = numbers.next();
        if (!x || !y)
            return std::nullopt;
        if (command == u'M')
            outline.moveTo(*x, *y);
        else
            outline.lineTo(*x, *y);
    }
    // A painter path starts out with the odd-even rule; this one fills as SVG does by default and
    // as render fills polygons.
    outline.setFillRule(Qt::WindingFill);
    return outline;
}

// "120px" and "120" both give 120. Zero, negative numbers and other units give nothing, which read
// treats like a missing attribute.
std::optional<qreal> length(QStringView text)
{
    if (text.endsWith(u"px"))
        text.chop(2);
    bool ok = false;
    const qreal value = text.toDouble(&ok);
    return ok && value > 0 ? std::optional(value) : std::nullopt;
}

} // namespace

// read fills the other members while m_valid is being initialised. That works because m_valid is
// declared last: a member declared after it would be reset to its default once read had returned.
FlatDrawing::FlatDrawing(QByteArrayView svg) : m_valid(read(svg)) {}

FlatDrawing FlatDrawing::fromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return FlatDrawing(file.readAll());
}

// Stops at the first thing it doesn't know. Shapes stored before that stay in the list, but render
// draws nothing while m_valid is false.
bool FlatDrawing::read(QByteArrayView svg)
{
    // The bytes are not copied; they only have to last for this call, as the shapes keep values of
    // their own.
    QXmlStreamReader xml(QByteArray::fromRawData(svg.data(), svg.size()));
    if (!xml.readNextStartElement() || xml.name() != u"svg")
        return false;
    const QXmlStreamAttributes root = xml.attributes();
    const auto width = length(root.value(QLatin1String("width")));
    const auto height = length(root.value(QLatin1String("height")));
    Numbers box(root.value(QLatin1String("viewBox")));
    // The four declarations are evaluated from left to right, so each call takes the next number.
    // Without a viewBox all four are empty.
    const auto x = box.next(), y = box.next(), w = box.next(), h = box.next();
    if (x && y && w && h && *w > 0 && *h > 0)
        m_viewBox = QRectF(*x, *y, *w, *h);
    else if (width && height)
        m_viewBox = QRectF(0, 0, *width, *height);
    else
        return false;
    // A missing width or height is taken from the view box: "0 0 24 12" alone gives a size of 24
    // by 12.
    m_size =
        QSizeF(width.value_or(m_viewBox.width()), height.value_or(m_viewBox.height())).toSize();
    while (xml.readNextStartElement()) {
        if (xml.name() == u"title" || xml.name() == u"desc") {
            xml.skipCurrentElement();
            continue;
        }
        Shape shape;
        // SVG fills with black where no fill is given.
        shape.fill = Qt::black;
        bool filled = true;
        for (const QXmlStreamAttribute& attribute : xml.attributes()) {
            const QStringView name = attribute.name();
            const QStringView value = attribute.value();
            if (name == u"fill") {
                filled = value != u"none";
                shape.fill = QColor::fromString(value);
                if (filled && !shape.fill.isValid())
                    return false;
            } else if (name == u"points" && xml.name() == u"polygon") {
                const auto corners = polygon(value);
                if (!corners)
                    return false;
                shape.outline = *corners;
            } else if (name == u"d" && xml.name() == u"path") {
                const auto outline = path(value);
                if (!outline)
                    return false;
                shape.outline = *outline;
            } else if (name != u"id") {
                // An attribute that would be ignored, such as a stroke or a transform, would
                // change the picture unnoticed, so it makes the drawing invalid.
                return false;
            }
        }
        if (xml.name() != u"polygon" && xml.name() != u"path")
            return false;
        // An unfilled shape has still been checked above, but leaves nothing to paint.
        if (filled) {
            shape.bounds = std::visit([](const auto& outline) { return outline.boundingRect(); },
                                      shape.outline);
            m_shapes.push_back(std::move(shape));
        }
        // Moves to the shape's end tag, so that the next round finds its sibling.
        xml.skipCurrentElement();
    }
    // The loop ends at the root's end tag and at malformed XML alike; only the reader's error
    // tells them apart.
    return !xml.hasError();
}

void FlatDrawing::render(QPainter* painter, const QRectF& bounds) const
{
    if (!m_valid || bounds.isEmpty())
        return;
    painter->save();
    // Placed as Qt's SVG renderer places a drawing: moved by where the
    // scaled view box would start, then scaled.
    if (bounds != m_viewBox) {
        // A view box at (10, 0), 20 by 20, drawn onto (100, 50), 40 by 40, scales by 2 and starts
        // at (20, 0) once scaled. Moving by (80, 50) then puts its corner on (100, 50).
        const qreal sx = bounds.width() / m_viewBox.width();
        const qreal sy = bounds.height() / m_viewBox.height();
        const QRectF scaled = QTransform::fromScale(sx, sy).mapRect(m_viewBox);
        painter->translate(bounds.x() - scaled.x(), bounds.y() - scaled.y());
        painter->scale(sx, sy);
    }
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    // A repaint of a part of the drawing, as a ball falls past it, leaves
    // out the shapes that reach none of its pixels: a shape's antialiased
    // edge stays within a device pixel of its outline.
    const qreal devicePixel = 1.0 / std::max(1e-6, painter->deviceTransform().m11());
    // The clip comes back in the painter's current units, which after the scaling are those of the
    // shapes' bounds. A null rectangle stands for no clipping, and every shape is drawn.
    const QRectF clip = painter->hasClipping() ? painter->clipBoundingRect() : QRectF();
    for (const Shape& shape : m_shapes) {
        if (!clip.isNull() &&
            !shape.bounds.adjusted(-devicePixel, -devicePixel, devicePixel, devicePixel)
                 .intersects(clip))
            continue;
        painter->setBrush(shape.fill);
        if (const auto* corners = std::get_if<QPolygonF>(&shape.outline))
            painter->drawPolygon(*corners, Qt::WindingFill);
        else
            painter->drawPath(std::get<QPainterPath>(shape.outline));
    }
    painter->restore();
}
