// What screen readers hear of the window: each slider speaks its quantity
// and value, and the range is announced when a shot shows it.
#include "Main.h"

#include "platform/AccessibleAlert.h"

#include <algorithm>
#include <array>

void TfrmMain::describeSliders()
{
    trbH0->setAccessibleName(QStringLiteral("Výška h₀: ") + heightText());
    trbV0->setAccessibleName(QStringLiteral("Rychlost v₀: ") + speedText());
    trbG->setAccessibleName(QStringLiteral("Tíhové zrychlení g: ") + gravityText() +
                            QStringLiteral("²"));
    static const std::array<QString, 3> speeds{QStringLiteral("desetina skutečné rychlosti"),
                                               QStringLiteral("skutečná rychlost"),
                                               QStringLiteral("desetkrát rychleji")};
    const auto speed = std::size_t(std::clamp(trbRychlost->value(), 0, 2));
    trbRychlost->setAccessibleName(QStringLiteral("Rychlost animace: ") + speeds[speed]);
}

void TfrmMain::announceRange()
{
    AccessibleAlert::announce(lblDolet);
}
