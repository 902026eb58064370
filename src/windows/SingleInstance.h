// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <chrono>

// One program at a time on a desktop session. The first start owns the
// application's name on the session bus and answers the desktops' own
// org.freedesktop.Application interface there; a later start asks it to come
// to the front instead of opening a second backdrop. Without a session bus
// every start runs on its own, as on a bare machine.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    static constexpr auto serviceName = "cz.zorbalet.Zorbalet";
    // The freedesktop convention: the name with its dots as slashes.
    static constexpr auto objectPath = "/cz/zorbalet/Zorbalet";

    explicit SingleInstance(QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this start is the one to run: it owns the name, there is no
    // session bus, or the owner did not answer within the timeout. False when
    // a running program answered and came to the front; this one should end.
    bool claimOrActivateRunning(std::chrono::milliseconds timeout = std::chrono::seconds(1));

    // Whether this program owns the name and answers for it.
    bool isServing() const { return m_serving; }

    // Gives the name up; done when the program starts to quit.
    void release();

signals:
    // A later start, or the desktop, asks for the running program.
    void activationRequested();

private:
    bool m_serving = false;
};
