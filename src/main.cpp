#include "Main.h"
#include "Application.h"
#include "Back.h"

int main(int argc, char** argv)
{
    Application app(argc, argv);
    try {
        TfrmBack frmBack;
        // A window of the backdrop's own, so that every window manager keeps
        // it in front of the full-screen backdrop; created hidden.
        auto* frmMain = new TfrmMain(&frmBack);
        frmBack.setFrontWindow(frmMain);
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
