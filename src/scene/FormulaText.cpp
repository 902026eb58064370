// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/FormulaText.h"

#include "platform/EmbeddedFonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {
// Sets a line of text from left to right, collecting characters the face has into runs and drawing
// the other signs from shapes. Measuring and drawing share one path: layOut, radical and drawnSign
// take a painter that may be null and return the same advance either way. layOut hands a root's
// argument to radical, which calls layOut again for it, so roots may be nested.
constexpr char16_t kRoot = u'√';
constexpr char16_t kApproximately = u'≐';
constexpr char16_t kSubscriptZero = u'₀';
constexpr char16_t kSubscriptNine = u'₉';

bool isSubscriptDigit(QChar c)
{
    return c.unicode() >= kSubscriptZero && c.unicode() <= kSubscriptNine;
}

// The bracket closing the one at `open`, or -1.
qsizetype closingBracket(QStringView text, qsizetype open)
{
    // Text at open has to be the opening bracket itself, which takes the depth to 1. In "(a(b)c)"
    // the first closing bracket only returns it to 1, and the last one ends the search.
    int depth = 0;
    for (qsizetype i = open; i < text.size(); ++i) {
        if (text[i] == u'(')
            ++depth;
        else if (text[i] == u')' && --depth == 0)
            return i;
    }
    return -1;
}
} // namespace

// The font needs its size in pixels, as pixelSize() is -1 for one set in points and every measure
// here derives from it.
FormulaText::FormulaText(const QFont& font) : m_font(font), m_small(font)
{
    // The face the program carries, not whichever the machine substitutes:
    // a sign it lacks is drawn here on every machine alike.
    m_raw.loadFromData(EmbeddedFonts::bytes(":/fonts/LiberationSans-Regular.ttf"), font.pixelSize(),
                       QFont::PreferDefaultHinting);
    // Subscripts at seven tenths of the size, as the labels h₀ and v₀ show them.
    m_small.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * 0.7))));
}

bool FormulaText::inFace(QChar c) const
{
    // If the embedded face failed to load, no character counts as in it, and canShow then refuses
    // ordinary letters.
    return m_raw.isValid() && m_raw.supportsCharacter(c);
}

bool FormulaText::drawnHere(QChar c)
{
    return c == kRoot || c == kApproximately || isSubscriptDigit(c);
}

bool FormulaText::canShow(QStringView text) const
{
    return std::all_of(text.begin(), text.end(),
                       [this](QChar c) { return inFace(c) || drawnHere(c); });
}

qreal FormulaText::stroke() const
{
    // About the weight of the face's own strokes, never thinner than a pixel.
    return std::max(1.0, m_font.pixelSize() / 14.0);
}

qreal FormulaText::layOut(QPainter* painter, QPointF at, QStringView text) const
{
    const QFontMetricsF metrics(m_font);
    qreal x = at.x();
    QString run;
    // Draws the collected run and moves x past it. It has to run before any sign is placed, since
    // x doesn't yet include the pending characters.
    const auto flush = [&] {
        if (run.isEmpty())
            return;
        if (painter) {
            painter->setFont(m_font);
            painter->drawText(QPointF(x, at.y()), run);
        }
        x += metrics.horizontalAdvance(run);
        run.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == kRoot && i + 1 < text.size() && text[i + 1] == u'(') {
            const qsizetype close = closingBracket(text, i + 1);
            // For "√(2)" the bracket closes at 3, so the argument is the one character at 2, and i
            // resumes after the bracket. Without a closing bracket the root is handled like any
            // other character.
            if (close > 0) {
                flush();
                x += radical(painter, QPointF(x, at.y()), text.mid(i + 2, close - i - 2));
                i = close;
                continue;
            }
        }
        if (inFace(c)) {
            run += c;
            continue;
        }
        flush();
        x += drawnSign(painter, QPointF(x, at.y()), c);
    }
    flush();
    return x - at.x();
}

qreal FormulaText::radical(QPainter* painter, QPointF at, QStringView argument) const
{
    const QFontMetricsF metrics(m_font);
    const qreal em = m_font.pixelSize();
    const qreal gap = 0.08 * em;
    // The bar stands clear of the argument's tallest glyphs, the exponent too.
    const qreal top = at.y() - metrics.ascent() + 0.5 * stroke();
    qreal signWidth = 0.0;
    qreal barStart = 0.0;
    if (inFace(QChar(kRoot))) {
        const QRectF glyph = metrics.tightBoundingRect(QString(QChar(kRoot)));
        // The bar starts half a stroke inside the glyph's right edge, so that the two join without
        // a gap.
        signWidth = glyph.right();
        barStart = glyph.right() - 0.5 * stroke();
        if (painter) {
            // The face's sign, stretched up to the bar.
            painter->save();
            painter->setFont(m_font);
            // The glyph's top is negative, being above the baseline. With the bar 25 px up and a
            // glyph 20 px high the scale is 1.25; moving the origin to the baseline first keeps
            // the sign's foot in place.
            const qreal scale = (at.y() - top) / -glyph.top();
            painter->translate(at.x(), at.y());
            painter->scale(1.0, scale);
            painter->drawText(QPointF(0, 0), QString(QChar(kRoot)));
            painter->restore();
        }
    } else {
        signWidth = 0.55 * em;
        barStart = signWidth;
        if (painter) {
            QPainterPath sign;
            sign.moveTo(at.x() + 0.02 * em, at.y() - 0.3 * em);
            sign.lineTo(at.x() + 0.14 * em, at.y() - 0.36 * em);
            sign.lineTo(at.x() + 0.28 * em, at.y());
            sign.lineTo(at.x() + signWidth, top);
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setBrush(Qt::NoBrush);
            painter->setPen(
                QPen(painter->pen().color(), stroke(), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
            painter->drawPath(sign);
            painter->restore();
        }
    }
    const qreal argumentX = at.x() + signWidth + gap;
    // The argument's width doesn't depend on where it stands, so measuring needs no position.
    const qreal argumentWidth = painter ? layOut(painter, QPointF(argumentX, at.y()), argument)
                                        : layOut(nullptr, {}, argument);
    const qreal end = argumentX + argumentWidth + gap;
    if (painter) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(painter->pen().color(), stroke(), Qt::SolidLine, Qt::FlatCap));
        painter->drawLine(QPointF(at.x() + barStart, top), QPointF(end, top));
        painter->restore();
    }
    // The bar reaches one gap past the argument and the advance a further one, so that the next
    // character stands clear of the bar. At 20 px a gap is 1.6 px, and a root drawn from lines
    // takes 11 + 3 × 1.6 = 15.8 px plus its argument.
    return end - at.x() + gap;
}

qreal FormulaText::drawnSign(QPainter* painter, QPointF at, QChar c) const
{
    const QFontMetricsF metrics(m_font);
    if (isSubscriptDigit(c)) {
        // The subscript digits are consecutive in Unicode, so the distance from ₀ is the digit's
        // value: ₃ becomes an ordinary 3, set in the small font and lowered by a fifth of the
        // size.
        const QString digit(QChar(u'0' + (c.unicode() - kSubscriptZero)));
        if (painter) {
            painter->setFont(m_small);
            painter->drawText(QPointF(at.x(), at.y() + 0.2 * m_font.pixelSize()), digit);
            painter->setFont(m_font);
        }
        return QFontMetricsF(m_small).horizontalAdvance(digit);
    }
    if (c == kApproximately) {
        // An equals sign with a dot above it.
        const QString equals(QStringLiteral("="));
        const QRectF bars = metrics.tightBoundingRect(equals);
        if (painter) {
            painter->setFont(m_font);
            painter->drawText(at, equals);
            const QColor ink = painter->pen().color();
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(Qt::NoPen);
            painter->setBrush(ink);
            const qreal radius = std::max(0.9, 0.08 * m_font.pixelSize());
            // The dot's centre is 2.2 radii above the bars, which leaves 1.2 radii between them:
            // at 20 px the radius is 1.6 px and the space 1.92 px.
            const QPointF centre(at.x() + bars.center().x(), at.y() + bars.top() - 2.2 * radius);
            painter->drawEllipse(centre, radius, radius);
            painter->restore();
        }
        return metrics.horizontalAdvance(equals);
    }
    // Reached only when the face has no root of its own and no bracketed argument follows; the
    // sign then gets a short, empty bar.
    if (c == kRoot)
        return radical(painter, at, {});
    // Nothing this program writes; a space rather than a box.
    return metrics.horizontalAdvance(QLatin1Char(' '));
}
