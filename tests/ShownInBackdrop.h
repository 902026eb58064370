// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Back.h"
#include "FormControls.h"
#include "Main.h"
#include "lesson/Lesson.h"

#include <QPoint>
#include <QSize>

// The simulation in a backdrop of the given size, as on a screen of it.
struct ShownInBackdrop
{
    explicit ShownInBackdrop(QSize area)
    {
        back.setWindowState(Qt::WindowNoState);
        back.resize(area);
        main = new TfrmMain(&back);
        back.setFrontWindow(main);
        back.show();
    }
    const FormControls& controls() const { return controlsOf(*main); }
    // Where a point of a control is seen in the backdrop.
    QPoint seen(const QWidget* control, QPoint inside) const
    {
        return control->mapTo(&back, inside);
    }
    void flyUntilLanded()
    {
        while (controls().tmrMain->isActive())
            main->lesson().tick();
    }

    TfrmBack back;
    TfrmMain* main = nullptr;
};
