// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AutoSizeLabel.h"

#include <QLabel>

namespace AutoSizeLabel {

void setText(QLabel* label, const QString& text)
{
    label->setText(text);
    label->resize(label->sizeHint());
}

} // namespace AutoSizeLabel
