#pragma once

class QLabel;

// A label that screen readers announce as soon as it shows or its text is
// news, like a message: labels whose dynamic property "accessibleAlert" is
// true get the notification role, which Orca reads aloud ("oznámení …")
// whenever one becomes showing. It ignores the alert role and Qt's alert
// event.
namespace AccessibleAlert {

inline constexpr char kProperty[] = "accessibleAlert";

// Once, before any window is made.
void install();

// Call after setting the label's new text. A hidden label is announced when
// it shows; one already showing is announced again now.
void announce(QLabel* label);

} // namespace AccessibleAlert
