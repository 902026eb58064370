// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui_frmBack.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

class QScreen;

// The black full-screen backdrop that hides the desktop behind the
// simulation. It is the program's one window: the simulation is a widget
// centred inside it, so it is in front, shown and active whenever the
// backdrop is, on every desktop, and closing the backdrop ends the program.
class TfrmBack : public QWidget, private Ui::TfrmBack
{
    Q_OBJECT

public:
    explicit TfrmBack(QWidget* parent = nullptr);

    // The simulation, a child widget kept centred on the backdrop.
    void setFrontWindow(QWidget* window);
    QWidget* frontWindow() const { return m_front; }
    // The program is on its way out: from now on a later start no longer
    // brings the backdrop back.
    void setClosing() { m_closing = true; }
    bool closing() const { return m_closing; }

    // Shows the backdrop covering the screen that holds the point: at start,
    // the screen under the pointer, where the teacher opened the program.
    void showOnScreenAt(QPoint globalPos);
    // The screen the backdrop covers.
    QScreen* coveredScreen() const;

public slots:
    // Another start, or the desktop, asks for the program: the backdrop, and
    // the simulation with it, comes to the front.
    void bringToFront();
    // The next screen of the desktop, keeping everything shown on it as it
    // is; with one screen, nothing happens.
    void moveToNextScreen();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeFront();
    // The screens (BackScreens.cpp).
    void watchScreens();
    void moveToScreen(QScreen* screen);
    void coverScreen();
    void screenRemoved(QScreen* screen);

    QPointer<QWidget> m_front;
    QPointer<QScreen> m_screen;
    // Where the covered screen was, for when it goes away.
    QRect m_screenGeometry;
    QMetaObject::Connection m_screenResized;
    bool m_closing = false;
};
