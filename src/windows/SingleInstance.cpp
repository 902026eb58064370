// SPDX-License-Identifier: GPL-3.0-or-later
#include "SingleInstance.h"

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusError>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>
#include <QtGlobal>

namespace {

// org.freedesktop.Application, as desktops call it for a D-Bus activatable
// menu entry. The program opens no files and offers no actions, so every
// request simply brings it to the front.
class ApplicationAdaptor : public QDBusAbstractAdaptor, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    explicit ApplicationAdaptor(SingleInstance* instance)
        : QDBusAbstractAdaptor(instance), m_instance(instance)
    {}

public slots:
    void Activate(const QVariantMap& /*platformData*/) { activate(); }
    void Open(const QStringList& /*uris*/, const QVariantMap& /*platformData*/) { activate(); }
    void ActivateAction(const QString& /*name*/, const QVariantList& /*parameter*/,
                        const QVariantMap& /*platformData*/)
    {
        activate();
    }

private:
    void activate()
    {
        // A start that asked while this program was quitting would
        // otherwise end too, and leave the user with nothing.
        if (m_instance->isServing())
            emit m_instance->activationRequested();
        else
            sendErrorReply(QDBusError::Failed, QStringLiteral("Zorbalet is quitting"));
    }

    SingleInstance* m_instance;
};

// What a launcher gave this start to prove a user asked for it; the running
// program may need it to be allowed to take the focus.
QVariantMap platformData()
{
    QVariantMap data;
    if (const QString id = qEnvironmentVariable("DESKTOP_STARTUP_ID"); !id.isEmpty())
        data.insert(QStringLiteral("desktop-startup-id"), id);
    if (const QString token = qEnvironmentVariable("XDG_ACTIVATION_TOKEN"); !token.isEmpty())
        data.insert(QStringLiteral("activation-token"), token);
    return data;
}

} // namespace

SingleInstance::SingleInstance(QObject* parent) : QObject(parent)
{
    new ApplicationAdaptor(this);
    // Once the program is on its way out, a new start runs on its own.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
            &SingleInstance::release);
}

SingleInstance::~SingleInstance()
{
    release();
}

void SingleInstance::release()
{
    if (!m_serving)
        return;
    m_serving = false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterService(QString::fromLatin1(serviceName));
    bus.unregisterObject(QString::fromLatin1(objectPath));
}

bool SingleInstance::claimOrActivateRunning(std::chrono::milliseconds timeout)
{
    const QString service = QString::fromLatin1(serviceName);
    const QString path = QString::fromLatin1(objectPath);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return true;
    // The object is there before the name, so a call that arrives as soon as
    // the name is ours finds it.
    if (!bus.registerObject(path, this))
        return true;
    const auto claim =
        bus.interface()->registerService(service, QDBusConnectionInterface::DontQueueService,
                                         QDBusConnectionInterface::DontAllowReplacement);
    if (claim.isValid() && claim.value() == QDBusConnectionInterface::ServiceRegistered) {
        m_serving = true;
        return true;
    }
    bus.unregisterObject(path);
    if (!claim.isValid())
        return true;

    QDBusMessage call = QDBusMessage::createMethodCall(
        service, path, QStringLiteral("org.freedesktop.Application"), QStringLiteral("Activate"));
    call << platformData();
    const QDBusMessage answer = bus.call(call, QDBus::Block, int(timeout.count()));
    if (answer.type() == QDBusMessage::ReplyMessage)
        return false;
    // A program that hangs, or a stranger that holds the name, must not keep
    // the user from working: this start runs on its own.
    qInfo("%s is taken, but its owner did not come to the front (%s); starting anyway", serviceName,
          qPrintable(answer.errorName()));
    return true;
}

#include "SingleInstance.moc"
