// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

class QEvent;

class QAction;
class QMenu;
class QWidget;

// The teaching views and window commands, reachable three ways: a key, an
// item of the scene's context menu and a name for screen readers. Each view
// adds its own action; the menu lists them in one fixed order, so that it
// reads the same whichever views exist. The items' names follow the
// program's language.
class ViewActions : public QObject
{
    Q_OBJECT

public:
    enum class Id
    {
        WorkedSolution,
        FreeFall,
        TimeMarks,
        Velocity,
        Probe,
        AirResistance,
        AirBall,
        Prediction,
        PredictionByMouse,
        ShotTable,
        Print,
        SavePdf,
        Captions,
        FitScreen,
        NextScreen,
        ZoomIn,
        ZoomOut,
        ZoomReset,
        Language
    };

    // The actions act while the keyboard is anywhere in the window.
    explicit ViewActions(QWidget* window);

    // A new action, checkable where it toggles a view. The text is the
    // Czech source, QT_TRANSLATE_NOOP("ViewActions", "…"), shown in the
    // program's language.
    QAction* add(Id id, const char* text, const QKeySequence& key, bool checkable);
    QAction* action(Id id) const;

    // The context menu of every action added so far, in the fixed order, with
    // separators between the groups.
    QMenu* menu(QWidget* parent) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry
    {
        Id id;
        QAction* action;
        const char* text;
    };
    QWidget* m_window;
    QList<Entry> m_actions;
};
