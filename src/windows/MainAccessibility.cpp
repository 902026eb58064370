// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers hear of the window: each slider speaks its quantity
// and its value in units, the range and the pause button's new text are
// announced, the graph tells its axes and trails, and the parts that only
// decorate or repeat are left out.
#include "Main.h"

#include "SceneView.h"

#include "lesson/Lesson.h"
#include "model/GraphText.h"
#include "model/LaunchParameters.h"
#include "platform/AccessibleAlert.h"
#include "platform/AccessibleParts.h"
#include "ui_frmMain.h"

#include <QLabel>
#include <QSlider>

using AccessibleParts::Reading;

void TfrmMain::describeParts()
{
    // The quantity is the name; the value and its unit are read out as the
    // slider moves.
    const auto describe = [](QSlider* slider, const LaunchParameters::Parameter& parameter) {
        AccessibleParts::describeSlider(
            slider, parameter.name.toString(), [parameter](int position) {
                return Reading{parameter.value(position), parameter.spoken(position)};
            });
    };
    describe(ui->trbH0, LaunchParameters::height);
    describe(ui->trbV0, LaunchParameters::speed);
    describe(ui->trbG, LaunchParameters::gravity);
    describe(ui->trbRychlost, LaunchParameters::animationSpeed);

    // Labels with their whole text; the subscripts, the exponent and the
    // axes' numbers and units are said by these and by the graph.
    AccessibleParts::setName(ui->Label4, [] { return LaunchParameters::height.name.toString(); });
    AccessibleParts::setName(ui->Label5, [] { return LaunchParameters::speed.name.toString(); });
    AccessibleParts::setName(ui->lblG, [this] {
        return ui->lblG->text() + LaunchParameters::gravity.exponent.toString();
    });
    for (QWidget* repeated : std::initializer_list<QWidget*>{ui->Label7, ui->Label8, ui->lblGindex,
                                                             ui->Label2, ui->Label3, ui->shpCenter,
                                                             ui->imgVykladOff, ui->imgVykladOn})
        AccessibleParts::hide(repeated);
    // The picture's parts are told by the graph.
    AccessibleParts::hide(m_scene);

    AccessibleParts::setRole(ui->imgPaint, QAccessible::Chart);
    AccessibleParts::setDescription(ui->imgPaint, [this] {
        return GraphText::describe(SceneGeometry::kExtent.distanceMetres(),
                                   SceneGeometry::kExtent.heightMetres, m_lesson->log().shots());
    });
    AccessibleParts::setRole(ui->Image3, QAccessible::Heading);

    // The loudspeaker and the close glyph act on a press, as on a click,
    // and stay out of the tab chain (F1 plays the explanation).
    AccessibleParts::offerPress(ui->imgVyklad, [this] { emit ui->imgVyklad->click(); });
    AccessibleParts::offerPress(ui->Image2, [this] { emit ui->Image2->clicked(); });

    // The application's one window is the backdrop, called Zorbalet, and the
    // simulation a part inside it; alone, as tests make it, the simulation
    // is the window.
    if (QWidget* backdrop = parentWidget()) {
        AccessibleParts::setRole(backdrop, QAccessible::Window);
        // A plain part, as any widget is, which leaves out what decorates.
        AccessibleParts::setRole(this, QAccessible::Client);
    } else {
        AccessibleParts::setRole(this, QAccessible::Window);
    }

    // The pause button's new text, which screen readers do not read when a
    // name changes: a notification of no size says it.
    m_pauseNews = new QLabel(this);
    m_pauseNews->setObjectName(QStringLiteral("lblPauseNews"));
    m_pauseNews->setProperty(AccessibleAlert::kProperty, true);
    m_pauseNews->setGeometry(0, 0, 0, 0);
    m_pauseNews->hide();
}

void TfrmMain::announceRange()
{
    AccessibleAlert::announce(ui->lblDolet);
}

void TfrmMain::announcePause()
{
    m_pauseNews->setText(ui->btnPauza->text());
    if (m_pauseNews->isHidden())
        m_pauseNews->show(); // showing it announces it
    else
        AccessibleAlert::announce(m_pauseNews);
}
