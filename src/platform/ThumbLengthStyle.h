// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// Slider thumbs as long as the layout asks: a slider with the property
// thumbLength gets a thumb of that many pixels along its track, and with it
// the track's travel and the mapping of a drag to a value; any other slider
// keeps the base style's length. In a zoomed window (ZoomLayout) every
// measure of a control grows by the window's factor.
class ThumbLengthStyle : public QProxyStyle
{
    Q_OBJECT

public:
    static constexpr const char* kProperty = "thumbLength";

    explicit ThumbLengthStyle(QStyle* base);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl subControl, const QWidget* widget = nullptr) const override;

private:
    // The slider's own thumb length, or 0 where it has none.
    static int thumbLength(const QStyleOption* option, const QWidget* widget);
    // The zoom of the window the control is in.
    static double zoom(const QStyleOption* option, const QWidget* widget);
};
