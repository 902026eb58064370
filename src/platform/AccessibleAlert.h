#pragma once

class QLabel;

// A label that screen readers announce as soon as it shows or changes, like
// a message: labels whose dynamic property "accessibleAlert" is true get the
// alert role, and announce() tells assistive technology to read one now.
namespace AccessibleAlert {

inline constexpr char kProperty[] = "accessibleAlert";

// Once, before any window is made.
void install();

void announce(QLabel* label);

} // namespace AccessibleAlert
