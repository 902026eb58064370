// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>

class QWidget;

// A finger held still on a widget opens its context menu, as a right click
// does: an interactive panel has no right button. Only a touch counts; a
// mouse button held down keeps doing what it did.
class TouchHold : public QObject
{
public:
    explicit TouchHold(QWidget* target);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void open();

    QWidget* m_target;
    QTimer m_timer;
    QPoint m_pressed; // in the target
    QPoint m_pressedGlobal;
};
