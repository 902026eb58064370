// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ThumbLengthStyle.h"

#include "platform/ZoomLayout.h"

#include <QStyleOption>
#include <QVariant>
#include <QWidget>

#include <cmath>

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

double ThumbLengthStyle::zoom(const QStyleOption* option, const QWidget* widget)
{
    if (!widget && option)
        widget = qobject_cast<const QWidget*>(option->styleObject);
    return widget ? ZoomLayout::factor(widget) : 1.0;
}

int ThumbLengthStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                  const QWidget* widget) const
{
    int length = QProxyStyle::pixelMetric(metric, option, widget);
    // The common style places the thumb, and the slider maps a drag to a
    // value, over the track less this length.
    if (metric == PM_SliderLength) {
        if (const int own = thumbLength(option, widget))
            length = own;
    }
    // Every measure of a zoomed control grows with it, so that buttons and
    // sliders are drawn at its size rather than stretched.
    const double k = zoom(option, widget);
    return k == 1.0 ? length : int(std::lround(length * k));
}

QRect ThumbLengthStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                       SubControl subControl, const QWidget* widget) const
{
    QRect rect = QProxyStyle::subControlRect(control, option, subControl, widget);
    const double k = zoom(option, widget);
    // The track's thickness is a constant of the base style: it grows about
    // its middle.
    if (control == CC_Slider && subControl == SC_SliderGroove && k != 1.0) {
        const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
        const QPoint middle = rect.center();
        if (slider && slider->orientation == Qt::Horizontal) {
            rect.setHeight(int(std::lround(rect.height() * k)));
            rect.moveCenter(QPoint(rect.center().x(), middle.y()));
        } else if (slider) {
            rect.setWidth(int(std::lround(rect.width() * k)));
            rect.moveCenter(QPoint(middle.x(), rect.center().y()));
        }
        return rect;
    }
    // Fusion sizes the thumb it has placed from a measure it asks with
    // neither option nor widget, so its own length comes back; set ours
    // again, from the place the thumb already starts at.
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_Slider || subControl != SC_SliderHandle || !slider)
        return rect;
    if (const int own = thumbLength(option, widget)) {
        const int length = k == 1.0 ? own : int(std::lround(own * k));
        if (slider->orientation == Qt::Horizontal)
            rect.setWidth(length);
        else
            rect.setHeight(length);
    }
    return rect;
}
