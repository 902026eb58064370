// SPDX-License-Identifier: GPL-3.0-or-later
#include "ViewActions.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QWidget>

#include <algorithm>

namespace {
// Views that explain, the class's data, what the class takes home,
// captions, then the screen.
int group(ViewActions::Id id)
{
    using Id = ViewActions::Id;
    // Groups follow the order of the enum's values, because the menu sorts by id and starts a new
    // section whenever the group changes: an id placed among another group's would split that
    // group in two.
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
    case Id::Language:
        return 5;
    }
    return 6;
}

// Object names, so that tests and tools find an action as they find a control.
QString actionName(ViewActions::Id id)
{
    // Indexed by the enum's value, so both lists must keep the same order and length: ShotTable is
    // 9 and gets "actTabulka".
    static const char* const names[] = {
        "actVypocet", "actVolnyPad",    "actZnacky",          "actRychlost",    "actMereni",
        "actOdpor",   "actOdporTeleso", "actOdhad",           "actOdhadMysi",   "actTabulka",
        "actTisk",    "actUlozitPdf",   "actTitulky",         "actPrizpusobit", "actDalsiObrazovka",
        "actZvetsit", "actZmensit",     "actPuvodniVelikost", "actJazyk"};
    return QLatin1String(names[int(id)]);
}
} // namespace

ViewActions::ViewActions(QWidget* window) : QObject(window), m_window(window)
{
    window->installEventFilter(this);
}

QAction* ViewActions::add(Id id, const char* text, const QKeySequence& key, bool checkable)
{
    auto* action = new QAction(QCoreApplication::translate("ViewActions", text), m_window);
    action->setObjectName(actionName(id));
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setCheckable(checkable);
    // The shortcut works only through a widget that holds the action, and the menu exists only
    // while it is open.
    m_window->addAction(action);
    // Only the pointer to the text is kept, for later translation, so the text must outlive this
    // object, as a literal does.
    m_actions.append({id, action, text});
    std::stable_sort(m_actions.begin(), m_actions.end(),
                     [](const Entry& a, const Entry& b) { return a.id < b.id; });
    return action;
}

QAction* ViewActions::action(Id id) const
{
    // Null for a view that has not added its action; the first added if an id came twice.
    for (const Entry& entry : m_actions)
        if (entry.id == id)
            return entry.action;
    return nullptr;
}

bool ViewActions::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::LanguageChange) {
        // Translated from the stored Czech source, since the text now shown may be in another
        // language.
        for (const Entry& entry : std::as_const(m_actions))
            entry.action->setText(QCoreApplication::translate("ViewActions", entry.text));
    }
    return QObject::eventFilter(watched, event);
}

QMenu* ViewActions::menu(QWidget* parent) const
{
    auto* menu = new QMenu(parent);
    // The menu deletes itself once closed; the actions belong to the window and outlive it.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // No group yet, so no separator comes first. Probe (0) then Print (2) get one separator
    // between them, though group 1 is empty.
    int lastGroup = -1;
    for (const Entry& entry : m_actions) {
        if (lastGroup >= 0 && group(entry.id) != lastGroup)
            menu->addSeparator();
        lastGroup = group(entry.id);
        menu->addAction(entry.action);
    }
    return menu;
}
