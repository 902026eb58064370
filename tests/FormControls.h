// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CircleShape.h"
#include "HoverImage.h"
#include "PictureControl.h"
#include "SceneView.h"
#include "lesson/TickTimer.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QWidget>

#include <array>
#include <optional>
#include <type_traits>

// The simulation window's controls, found by the names the layout gives
// them, as a test reaches them from outside the window.
struct FormControls
{
    explicit FormControls(const QWidget& window)
    {
        const auto find = [&](auto*& control, const char* name) {
            using Control = std::remove_pointer_t<std::remove_reference_t<decltype(control)>>;
            control = window.findChild<Control*>(QLatin1String(name));
            Q_ASSERT_X(control, "FormControls", name);
        };
        find(imgPaint, "imgPaint");
        find(scene, "scene");
        find(Image2, "Image2");
        find(Image3, "Image3");
        find(shpCenter, "shpCenter");
        find(lblDolet, "lblDolet");
        find(lblH0, "lblH0");
        find(lblV0, "lblV0");
        find(lblG, "lblG");
        find(lblGindex, "lblGindex");
        find(Label1, "Label1");
        find(imgVykladOff, "imgVykladOff");
        find(imgVykladOn, "imgVykladOn");
        find(trbH0, "trbH0");
        find(btnHodit, "btnHodit");
        find(trbV0, "trbV0");
        find(trbG, "trbG");
        find(btnPauza, "btnPauza");
        find(btnReset, "btnReset");
        find(imgVyklad, "imgVyklad");
        find(trbRychlost, "trbRychlost");
        find(tmrMain, "tmrMain");
        find(actVyklad, "actVyklad");
    }

    // Where the picture lies, for clicks and screen readers; the scene
    // beneath every control draws it.
    QWidget* imgPaint;
    SceneView* scene;
    PictureControl* Image2;
    PictureControl* Image3;
    CircleShape* shpCenter;
    QLabel* lblDolet;
    QLabel* lblH0;
    QLabel* lblV0;
    QLabel* lblG;
    QLabel* lblGindex;
    QLabel* Label1;
    PictureControl* imgVykladOff;
    PictureControl* imgVykladOn;
    QSlider* trbH0;
    QPushButton* btnHodit;
    QSlider* trbV0;
    QSlider* trbG;
    QPushButton* btnPauza;
    QPushButton* btnReset;
    THoverImage* imgVyklad;
    QSlider* trbRychlost;
    TickTimer* tmrMain;
    QAction* actVyklad;
};

// The controls of a window, found once and kept while that window lives.
inline const FormControls& controlsOf(const QWidget& window)
{
    static QPointer<const QWidget> owner;
    static std::optional<FormControls> controls;
    if (owner != &window || !controls) {
        controls.emplace(window);
        owner = &window;
    }
    return *controls;
}
