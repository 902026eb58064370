// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PixelFonts.h"

#include <QFont>
#include <QVariant>
#include <QWidget>

namespace PixelFonts {

namespace {

void applyOne(QWidget* widget)
{
    const QVariant size = widget->property(kProperty);
    if (!size.isValid())
        return;
    // Changing a copy of the widget's present font keeps its family and weight; only the size is
    // replaced.
    QFont font = widget->font();
    font.setPixelSize(size.toInt());
    widget->setFont(font);
}

} // namespace

void apply(QWidget* root)
{
    // findChildren() searches every level below the root but leaves out the root itself.
    applyOne(root);
    for (QWidget* child : root->findChildren<QWidget*>())
        applyOne(child);
}

} // namespace PixelFonts
