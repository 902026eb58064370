// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"

#include "platform/AccessibleAlert.h"
#include "platform/AccessibleParts.h"
#include "platform/EmbeddedImage.h"
#include "platform/ProgramLanguage.h"
#include "platform/ThumbLengthStyle.h"

#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QStyleFactory>

#include <exception>
#include <utility>

Application::Application(int& argc, char** argv, EmbeddedFonts::Missing fonts)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Zorbalet"));
    setApplicationDisplayName(QStringLiteral("Zorbalet"));
    setDesktopFileName(QStringLiteral("cz.zorbalet.Zorbalet"));
    QIcon icon;
    // QPixmap needs the application object, which the base constructor has made by now.
    for (const auto* file : {":/icons/zorbalet-16.xpm", ":/icons/zorbalet-32.xpm"})
        icon.addPixmap(QPixmap::fromImage(EmbeddedImage::read(QString::fromLatin1(file))));
    setWindowIcon(icon);
    // One style and our own text face, so the window is the same everywhere.
    setStyle(new ThumbLengthStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    EmbeddedFonts::install(std::move(fonts));
    // The desktop's language, Czech unless it asks for Slovak or English;
    // Qt's own dialogs speak it too.
    ProgramLanguage::set(ProgramLanguage::ofDesktop());
    AccessibleAlert::install();
    AccessibleParts::install();
}

// Qt sends events through here, so one try block covers their handlers; Qt does not support
// exceptions that pass through its event loop.
bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        showCurrentException();
        return false;
    }
}

void Application::showException(const QString& message)
{
    // critical() returns only once the box is closed and runs an event loop meanwhile, so notify()
    // can be entered again before it ends.
    QMessageBox::critical(nullptr, applicationDisplayName(), message);
}

// Call it only while an exception is being handled, as notify() does: the bare throw raises that
// one again to sort it by type, and with none it would end the program.
void Application::showCurrentException()
{
    try {
        throw;
    } catch (const std::exception& error) {
        showException(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        showException(QString());
    }
}
