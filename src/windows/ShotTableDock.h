// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/WindowPlacement.h"

#include <QList>
#include <QString>

#include <QObject>
#include <functional>

class Lesson;
class QAction;
class QWidget;
class ShotTableWindow;
class ViewActions;

// The shot table (T, or the scene's context menu): a window of its own,
// made when first opened, that lists the lesson's shots and keeps beside the
// simulation, where it covers nothing that a shot needs: the controls and
// the range stay clear, at any zoom and on any screen.
class ShotTableDock : public QObject
{
    Q_OBJECT

public:
    // keepFree: what is pressed, dragged or read during a shot.
    ShotTableDock(QWidget* window, ViewActions& views, Lesson& lesson, const QWidget* scene,
                  QList<const QWidget*> keepFree);

    // Read from as far away as the window.
    void setZoom(double factor);
    // To its room again, after a zoom or a move of the backdrop.
    void place();
    // What the table's rows copy as the probe's pinned readings, and
    // whether there are any.
    void setPinnedReadings(std::function<QString()> source);
    void setPinnedReadingsAvailable(bool available);
    ShotTableWindow* table() const { return m_table; }

private:
    void showTable(bool on);
    // Where the table may go, in the desktop's coordinates at the present
    // zoom.
    WindowPlacement::Room room() const;

    QWidget* m_window;
    QAction* m_action;
    Lesson& m_lesson;
    const QWidget* m_scene;
    QList<const QWidget*> m_keepFree;
    ShotTableWindow* m_table = nullptr;
    double m_zoom = 1.0;
    std::function<QString()> m_pinnedReadings;
    bool m_readingsAvailable = false;
};
