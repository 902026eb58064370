// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/SceneLabel.h"

#include <QPainter>

namespace SceneLabel {

// Makes a label's font and paints the label. draw uses the font already set on the painter, so
// that comes first, and it leaves pen and brush changed.
QFont font(const QFont& face, int pixels, bool bold)
{
    QFont font = face;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void draw(QPainter& painter, const QRect& box, const QString& text, QColor background,
          QColor foreground)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    painter.drawRoundedRect(QRectF(box), 3, 3);
    painter.setPen(foreground);
    painter.drawText(box, Qt::AlignCenter, text);
}

} // namespace SceneLabel
