// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLabel;
class QString;

// A label that sizes itself to its text: its width and height follow the
// text at once, so a width read right after setting a text is the new one.
namespace AutoSizeLabel {

void setText(QLabel* label, const QString& text);

} // namespace AutoSizeLabel
