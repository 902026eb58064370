#include "SingleInstance.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>
#include <QtGlobal>

namespace {

// org.freedesktop.Application, as desktops call it for a D-Bus activatable
// menu entry. The program opens no files and offers no actions, so every
// request simply brings it to the front.
class ApplicationAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    explicit ApplicationAdaptor(SingleInstance* instance)
        : QDBusAbstractAdaptor(instance), m_instance(instance)
    {}

public slots:
    void Activate(const QVariantMap& /*platformData*/) { emit m_instance->activationRequested(); }
    void Open(const QStringList& /*uris*/, const QVariantMap& /*platformData*/)
    {
        emit m_instance->activationRequested();
    }
    void ActivateAction(const QString& /*name*/, const QVariantList& /*parameter*/,
                        const QVariantMap& /*platformData*/)
    {
        emit m_instance->activationRequested();
    }

private:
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
    if (!claim.isValid() || claim.value() == QDBusConnectionInterface::ServiceRegistered)
        return true;
    bus.unregisterObject(path);

    QDBusMessage call = QDBusMessage::createMethodCall(
        service, path, QStringLiteral("org.freedesktop.Application"), QStringLiteral("Activate"));
    call << platformData();
    const QDBusMessage answer = bus.call(call, QDBus::Block, int(timeout.count()));
    if (answer.type() == QDBusMessage::ReplyMessage)
        return false;
    // A program that hangs, or a stranger that holds the name, must not keep
    // the user from working: this start runs on its own.
    qInfo("%s is taken but did not answer (%s); starting anyway", serviceName,
          qPrintable(answer.errorName()));
    return true;
}

#include "SingleInstance.moc"
