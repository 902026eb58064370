// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QHash>
#include <QObject>
#include <QRect>
#include <QRegion>

class QWidget;

// Shows a window laid out for one fixed size at k times that size, sharp:
// every widget inside keeps its designed geometry and font (its base), and
// is laid out again at base × k, edges rounded to whole pixels, fonts at
// their pixel size × k. Widgets then draw themselves at full resolution, and
// clicks, drags, hover and focus stay Qt's own.
//
// The window's code works in base pixels only. It moves and sizes widgets,
// and reads where they are, through the static functions below, which act
// directly on a widget at 1× or outside any zoomed window. Widgets that paint
// by hand scale their painter by factor(this).
//
// At 1× every widget has exactly its base geometry and font again, so the
// window is the same, pixel for pixel, as one that was never zoomed.
class ZoomLayout : public QObject
{
    Q_OBJECT

public:
    // Zooms root and every widget inside it, other windows excepted.
    explicit ZoomLayout(QWidget* root);

    double factor() const { return m_factor; }
    void setFactor(double factor);

    // The layout of the zoomed window a widget is in, or none.
    static ZoomLayout* of(const QWidget* widget);
    // The factor of the zoomed window a widget is in, 1 outside any.
    static double factor(const QWidget* widget);
    // A base length at the widget's factor, rounded.
    static int scaled(const QWidget* widget, int base);

    // Geometry in base pixels of the widget's parent.
    static QRect geometry(const QWidget* widget);
    static void setGeometry(QWidget* widget, const QRect& base);
    static void move(QWidget* widget, QPoint base);
    static void resize(QWidget* widget, QSize base);
    // The font the widget has at 1×.
    static QFont font(const QWidget* widget);
    // A point on the widget, in its base pixels, and back.
    static QPoint toBase(const QWidget* widget, QPointF shown);
    static QPoint fromBase(const QWidget* widget, QPoint base);
    // Every shown pixel a base area of the widget touches, for a repaint.
    static QRegion shownArea(const QWidget* widget, const QRegion& base);
    // A window of its own opened from a zoomed one (a menu, a message box)
    // reads as large: its font, which everything in it inherits, at the
    // factor. Call before it is shown.
    static void zoomPopup(QWidget* popup, double factor);
    // A font at k times its size, in whichever unit it was given.
    static QFont scaledFont(QFont font, double factor);

signals:
    void factorChanged(double factor);

private:
    struct Base
    {
        QRect geometry;
        QFont font;
        bool ownFont = false; // set on the widget, not inherited
    };

    Base& baseOf(QWidget* widget);
    void apply(QWidget* widget, const Base& base) const;
    QRect scaledRect(const QRect& base) const;

    QWidget* m_root;
    double m_factor = 1.0;
    // Filled on the way from 1× and emptied on the way back: at 1× the
    // widgets themselves are the base.
    QHash<QWidget*, Base> m_bases;
};
