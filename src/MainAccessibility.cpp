// What screen readers hear of the window: each slider speaks its quantity
// and value, and the range is announced when a shot shows it.
#include "Main.h"

#include "platform/AccessibleAlert.h"
#include "ui_frmMain.h"

#include <algorithm>
#include <array>

void TfrmMain::describeSliders()
{
    const FlightModel& flight = m_shot.flight();
    ui->trbH0->setAccessibleName(QStringLiteral("Výška h₀: ") + flight.heightText());
    ui->trbV0->setAccessibleName(QStringLiteral("Rychlost v₀: ") + flight.speedText());
    ui->trbG->setAccessibleName(QStringLiteral("Tíhové zrychlení g: ") + flight.gravityText() +
                                QStringLiteral("²"));
    static const std::array<QString, 3> speeds{QStringLiteral("desetina skutečné rychlosti"),
                                               QStringLiteral("skutečná rychlost"),
                                               QStringLiteral("desetkrát rychleji")};
    const auto speed = std::size_t(std::clamp(ui->trbRychlost->value(), 0, 2));
    ui->trbRychlost->setAccessibleName(QStringLiteral("Rychlost animace: ") + speeds[speed]);
}

void TfrmMain::announceRange()
{
    AccessibleAlert::announce(ui->lblDolet);
}
