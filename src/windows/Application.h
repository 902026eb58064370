// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/EmbeddedFonts.h"

#include <QApplication>

// The application object. An exception that escapes an event handler is
// shown in a standard error message box and the program goes on.
class Application : public QApplication
{
    Q_OBJECT

public:
    // The default for fonts starts the search for the system's fonts before
    // the toolkit connects to the display, so that the two overlap.
    Application(int& argc, char** argv,
                EmbeddedFonts::Missing fonts = EmbeddedFonts::findMissing());

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows an error in the standard message box; an exception that is not
    // a standard one shows an empty text.
    static void showException(const QString& message);
    static void showCurrentException();
};
