// SPDX-License-Identifier: GPL-3.0-or-later
#include "Main.h"
#include "Application.h"
#include "Back.h"
#include "SingleInstance.h"

#include <QCursor>

int main(int argc, char** argv)
{
    Application app(argc, argv);
    // A second start brings the running program to the front and ends before
    // it shows anything.
    SingleInstance instance;
    if (!instance.claimOrActivateRunning())
        return 0;
    try {
        TfrmBack frmBack;
        // A widget inside the backdrop, not a window of its own: no desktop
        // places, raises or activates it, so it is centred and in front on
        // X11 and Wayland alike, shown as soon as the backdrop is.
        auto* frmMain = new TfrmMain(&frmBack);
        frmBack.setFrontWindow(frmMain);
        QObject::connect(&instance, &SingleInstance::activationRequested, &frmBack,
                         &TfrmBack::bringToFront);
        // The window shows no caption; what the desktop shows for it, in the
        // task bar for one, is the program's title.
        frmBack.setWindowTitle(Application::applicationDisplayName());
        // Where desktops open a new window: on the screen under the pointer,
        // where the teacher started the program.
        frmBack.showOnScreenAt(QCursor::pos());
        app.exec();
    } catch (...) {
        Application::showCurrentException();
    }
    return 0;
}
