// SPDX-License-Identifier: GPL-3.0-or-later
// Holds Zorbalet's name on the session bus and never answers a call to it:
// a running Zorbalet that hangs, or a stranger that took the name. It prints
// "ready" once the name is its own and then waits until it is stopped.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QObject>

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    // An object at the program's path whose calls go to this thread, which
    // never runs its event loop: a call is accepted and then left unanswered,
    // as by a program stuck in a long computation.
    QObject silent;
    if (!bus.isConnected() ||
        !bus.registerObject(QStringLiteral("/cz/zorbalet/Zorbalet"), &silent,
                            QDBusConnection::ExportAllSlots) ||
        !bus.registerService(QStringLiteral("cz.zorbalet.Zorbalet"))) {
        std::fprintf(stderr, "name-holder: could not take the name on the session bus\n");
        return 1;
    }
    std::puts("ready");
    std::fflush(stdout);
    for (;;)
        pause();
}
