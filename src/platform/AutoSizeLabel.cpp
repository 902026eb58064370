// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AutoSizeLabel.h"

#include "platform/ZoomLayout.h"

#include <QFontMetrics>
#include <QLabel>

namespace AutoSizeLabel {

void setText(QLabel* label, const QString& text)
{
    label->setText(text);
    if (ZoomLayout::factor(label) == 1.0) {
        label->resize(label->sizeHint());
        return;
    }
    // Zoomed: the size the text has in the label's base font is its place
    // in the layout; the zoomed text, hinted at its own size, may need a
    // pixel more, which it gets without moving anything else.
    const QSize shown = QFontMetrics(ZoomLayout::font(label)).size(0, label->text());
    const QMargins margins = label->contentsMargins();
    ZoomLayout::resize(label,
                       shown + QSize(margins.left() + margins.right() + 2 * label->margin(),
                                     margins.top() + margins.bottom() + 2 * label->margin()));
    label->resize(label->size().expandedTo(label->sizeHint()));
}

} // namespace AutoSizeLabel
