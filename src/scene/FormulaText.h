// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QPointF>
#include <QRawFont>
#include <QStringView>

class QPainter;

// A line of school notation in one face: "√(…)" is set as a radical sign
// whose bar spans its argument, and the signs the face lacks (≐, the
// subscript digits, √ itself elsewhere) are drawn from shapes of its own, so
// that no line ever shows a missing-glyph box or a glyph from another face.
class FormulaText
{
public:
    explicit FormulaText(const QFont& font);

    // The embedded Liberation Sans has a glyph for the character.
    bool inFace(QChar c) const;
    // Every character either has its glyph or is drawn here.
    bool canShow(QStringView text) const;

    qreal width(QStringView text) const { return layOut(nullptr, {}, text); }
    // Draws with the painter's pen, the baseline starting at the given point.
    void draw(QPainter& painter, QPointF baseline, QStringView text) const
    {
        layOut(&painter, baseline, text);
    }

private:
    static bool drawnHere(QChar c);
    // Lays out (and with a painter draws) the text; returns its advance.
    qreal layOut(QPainter* painter, QPointF at, QStringView text) const;
    qreal radical(QPainter* painter, QPointF at, QStringView argument) const;
    qreal drawnSign(QPainter* painter, QPointF at, QChar c) const;
    qreal stroke() const;

    QFont m_font;
    QFont m_small;
    QRawFont m_raw;
};
