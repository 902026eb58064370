// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QString>

#include <QRect>

#include <functional>

class QSlider;
class QWidget;

// What screen readers learn of a window's parts beyond Qt's defaults. Each
// call applies to one widget and may come after Qt has already described it:
// the old description is dropped and the next question gets the new one.
// What the parts report is read when a screen reader asks, so it is always
// the widget's present state.
namespace AccessibleParts {

// Once, before any window is made.
void install();

// A slider's position as the user thinks of it: the value in its unit, and
// the text to read ("6,10 m").
struct Reading
{
    double value = 0.0;
    QString text;
};
using SliderReading = std::function<Reading(int position)>;

// The slider reports the value and text of its position, under its name.
// It is a spin button to screen readers: Orca 43 reads a slider's value
// only as a bare number, but a spin button's value as its text.
void describeSlider(QSlider* slider, std::function<QString()> name, SliderReading reading);

// A picture that acts when clicked offers a press action as a button does,
// without becoming a tab stop.
void offerPress(QWidget* widget, std::function<void()> press);

// Parts that only repeat what another part says (the numbers on the axes,
// an exponent beside its number): left out of the window's children.
void hide(QWidget* widget);

// A part drawn on the owner rather than a widget of its own (the ball, the
// cannon): screen readers find it among the owner's children right after
// `after`, with the role and name given, where `place` (in the owner's
// coordinates) puts it at the moment they ask.
void addDrawnPart(QWidget* owner, const QWidget* after, QAccessible::Role role,
                  std::function<QString()> name, std::function<QRect()> place);

// A role of the widget's own, and optionally a name and a description
// read when asked.
void setRole(QWidget* widget, QAccessible::Role role);
void setName(QWidget* widget, std::function<QString()> name);
void setDescription(QWidget* widget, std::function<QString()> description);

// A window that never reports itself active: a backdrop that only hands the
// keyboard on to the window in front of it, which screen readers should
// not announce on the way.
void neverActive(QWidget* window);

} // namespace AccessibleParts
