#pragma once

#include "ui_frmBack.h"

#include <QPointer>
#include <QWidget>

// The black full-screen backdrop that hides the desktop behind the
// simulation. It is the program's main window: closing it ends the program.
class TfrmBack : public QWidget, private Ui::TfrmBack
{
    Q_OBJECT

public:
    explicit TfrmBack(QWidget* parent = nullptr);

    // The window shown in front whenever the backdrop becomes active.
    void setFrontWindow(QWidget* window) { m_front = window; }
    // The program is on its way out: from now on the backdrop no longer
    // brings the front window back.
    void setClosing() { m_closing = true; }
    bool closing() const { return m_closing; }

public slots:
    void FormActivate();
    // Another start, or the desktop, asks for the program: the backdrop comes
    // up first, then the simulation window over it, as after a click on the
    // backdrop.
    void bringToFront();

protected:
    bool event(QEvent* event) override;

private:
    QPointer<QWidget> m_front;
    bool m_closing = false;
};
