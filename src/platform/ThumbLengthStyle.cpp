// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ThumbLengthStyle.h"

#include <QStyleOption>
#include <QVariant>
#include <QWidget>

ThumbLengthStyle::ThumbLengthStyle(QStyle* base) : QProxyStyle(base) {}

int ThumbLengthStyle::thumbLength(const QStyleOption* option, const QWidget* widget)
{
    // Fusion asks for some measures with the option alone; the option still
    // names the slider it describes.
    const QObject* slider = widget;
    if (!slider && option)
        slider = option->styleObject;
    if (!slider)
        return 0;
    bool ok = false;
    const int length = slider->property(kProperty).toInt(&ok);
    return ok && length > 0 ? length : 0;
}

int ThumbLengthStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                  const QWidget* widget) const
{
    // The common style places the thumb, and the slider maps a drag to a
    // value, over the track less this length.
    if (metric == PM_SliderLength) {
        if (const int length = thumbLength(option, widget))
            return length;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QRect ThumbLengthStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                       SubControl subControl, const QWidget* widget) const
{
    QRect rect = QProxyStyle::subControlRect(control, option, subControl, widget);
    // Fusion sizes the thumb it has placed from a measure it asks with
    // neither option nor widget, so its own length comes back; set ours
    // again, from the place the thumb already starts at.
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_Slider || subControl != SC_SliderHandle || !slider)
        return rect;
    if (const int length = thumbLength(option, widget)) {
        if (slider->orientation == Qt::Horizontal)
            rect.setWidth(length);
        else
            rect.setHeight(length);
    }
    return rect;
}
