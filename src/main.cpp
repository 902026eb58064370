#include "Main.h"
#include "Application.h"
#include "Back.h"
#include "SingleInstance.h"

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
        // A window of the backdrop's own, so that every window manager keeps
        // it in front of the full-screen backdrop; created hidden.
        auto* frmMain = new TfrmMain(&frmBack);
        frmBack.setFrontWindow(frmMain);
        QObject::connect(&instance, &SingleInstance::activationRequested, &frmBack,
                         &TfrmBack::bringToFront);
        // Neither window shows a caption; what the desktop shows for them,
        // the task bar for one, is the program's title.
        for (QWidget* window : {static_cast<QWidget*>(&frmBack), static_cast<QWidget*>(frmMain)})
            window->setWindowTitle(Application::applicationDisplayName());
        frmBack.show();
        app.exec();
    } catch (...) {
        Application::showCurrentException();
    }
    return 0;
}
