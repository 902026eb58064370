// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShotTableDock.h"

#include "ShotTableWindow.h"
#include "ViewActions.h"
#include "lesson/Lesson.h"

#include <QAction>
#include <QScreen>
#include <QWidget>

namespace {
// A widget's own position is relative to its parent, so the corner goes through mapToGlobal: the
// window, the scene and the controls then share the desktop's coordinates with the screen's
// available area.
QRect onScreen(const QWidget* widget)
{
    return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}
} // namespace

ShotTableDock::ShotTableDock(QWidget* window, ViewActions& views, Lesson& lesson,
                             const QWidget* scene, QList<const QWidget*> keepFree)
    : QObject(window), m_window(window),
      m_action(views.add(ViewActions::Id::ShotTable,
                         QT_TRANSLATE_NOOP("ViewActions", "Tabulka výstřelů"),
                         QKeySequence(Qt::Key_T), true)),
      m_lesson(lesson), m_scene(scene), m_keepFree(std::move(keepFree))
{
    connect(m_action, &QAction::toggled, this, &ShotTableDock::showTable);
    // Without a table there is nothing to update: showTable() reads the whole log when it makes
    // one.
    connect(&m_lesson, &Lesson::logChanged, this, [this] {
        if (m_table)
            m_table->setShots(m_lesson.log().shots());
    });
}

void ShotTableDock::showTable(bool on)
{
    if (!on) {
        if (m_table)
            m_table->hide();
        return;
    }
    // Made on first use, so that a start without it costs nothing.
    if (!m_table) {
        m_table = new ShotTableWindow(m_window);
        m_table->setShots(m_lesson.log().shots());
        m_table->setZoom(m_zoom);
        // Closing the table unchecks the action, which runs showTable(false). Were it left
        // checked, the next T would only uncheck it and open nothing.
        connect(m_table, &ShotTableWindow::closed, m_action,
                [this] { m_action->setChecked(false); });
        connect(m_table, &ShotTableWindow::clearConfirmed, &m_lesson, &Lesson::clearLog);
        // Readings, like the zoom above, may have been set before the table existed; the members
        // kept them until now.
        m_table->setPinnedReadings(m_pinnedReadings);
        m_table->setPinnedReadingsAvailable(m_readingsAvailable);
    }
    // Placed before it shows, and at every opening, since the simulation may have moved while the
    // table was hidden.
    place();
    m_table->show();
    m_table->raise();
    m_table->activateWindow();
}

void ShotTableDock::setPinnedReadings(std::function<QString()> source)
{
    m_pinnedReadings = std::move(source);
    if (m_table)
        m_table->setPinnedReadings(m_pinnedReadings);
}

void ShotTableDock::setPinnedReadingsAvailable(bool available)
{
    m_readingsAvailable = available;
    if (m_table)
        m_table->setPinnedReadingsAvailable(available);
}

void ShotTableDock::setZoom(double factor)
{
    m_zoom = factor;
    if (m_table) {
        m_table->setZoom(factor);
        place();
    }
}

void ShotTableDock::place()
{
    if (m_table)
        m_table->placeBeside(room());
}

// Measured anew at each call, so callers must call place() again after a change. The screen is the
// simulation's, even if the table was dragged to another.
WindowPlacement::Room ShotTableDock::room() const
{
    WindowPlacement::Room room;
    room.available = m_window->screen()->availableGeometry();
    room.simulation = onScreen(m_window);
    room.scene = onScreen(m_scene);
    for (const QWidget* control : m_keepFree)
        room.keepFree.append(onScreen(control));
    return room;
}
