// SPDX-License-Identifier: GPL-3.0-or-later
#include "ViewActions.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include <algorithm>

namespace {
// Views that explain, the class's data, what the class takes home,
// captions, then the screen.
int group(ViewActions::Id id)
{
    using Id = ViewActions::Id;
    switch (id) {
    case Id::WorkedSolution:
    case Id::FreeFall:
    case Id::TimeMarks:
    case Id::Velocity:
    case Id::Probe:
    case Id::AirResistance:
    case Id::AirBall:
        return 0;
    case Id::Prediction:
    case Id::PredictionByMouse:
    case Id::ShotTable:
        return 1;
    case Id::Print:
    case Id::SavePdf:
        return 2;
    case Id::Captions:
        return 3;
    case Id::FitScreen:
    case Id::NextScreen:
    case Id::ZoomIn:
    case Id::ZoomOut:
    case Id::ZoomReset:
        return 4;
    }
    return 5;
}

// Object names, so that tests and tools find an action as they find a control.
QString actionName(ViewActions::Id id)
{
    static const char* const names[] = {
        "actVypocet", "actVolnyPad",    "actZnacky",         "actRychlost",    "actMereni",
        "actOdpor",   "actOdporTeleso", "actOdhad",          "actOdhadMysi",   "actTabulka",
        "actTisk",    "actUlozitPdf",   "actTitulky",        "actPrizpusobit", "actDalsiObrazovka",
        "actZvetsit", "actZmensit",     "actPuvodniVelikost"};
    return QLatin1String(names[int(id)]);
}
} // namespace

ViewActions::ViewActions(QWidget* window) : QObject(window), m_window(window) {}

QAction* ViewActions::add(Id id, const QString& text, const QKeySequence& key, bool checkable)
{
    auto* action = new QAction(text, m_window);
    action->setObjectName(actionName(id));
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setCheckable(checkable);
    m_window->addAction(action);
    m_actions.append({id, action});
    std::stable_sort(m_actions.begin(), m_actions.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return action;
}

QAction* ViewActions::action(Id id) const
{
    for (const auto& [known, action] : m_actions)
        if (known == id)
            return action;
    return nullptr;
}

QMenu* ViewActions::menu(QWidget* parent) const
{
    auto* menu = new QMenu(parent);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    int lastGroup = -1;
    for (const auto& [id, action] : m_actions) {
        if (lastGroup >= 0 && group(id) != lastGroup)
            menu->addSeparator();
        lastGroup = group(id);
        menu->addAction(action);
    }
    return menu;
}
