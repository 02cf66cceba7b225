#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QStringList>
#include <QThread>

// A stand-in ibus daemon on a private bus of its own: one input context,
// focused or not, whose engine has a given name and which records the
// properties that were activated. It answers on a thread of its own, so that
// the caller's blocking calls get their replies. address() is what
// IBUS_ADDRESS would hold.
class FakeIBus
{
public:
    static constexpr const char *ContextPath = "/org/freedesktop/IBus/InputContext_7";

    FakeIBus()
    {
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (!m_daemon.waitForStarted() || !m_daemon.waitForReadyRead(10000))
            return;
        m_thread.start();
        m_service.moveToThread(&m_thread);
        const QString address = QString::fromUtf8(m_daemon.readLine().trimmed());
        QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("fake-ibus"));
        if (bus.registerService(QStringLiteral("org.freedesktop.IBus")) &&
            bus.registerVirtualObject(QStringLiteral("/org/freedesktop"), &m_service, QDBusConnection::SubPath))
            m_address = address;
    }
    ~FakeIBus()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-ibus"));
        m_thread.quit();
        m_thread.wait();
        m_daemon.kill();
        m_daemon.waitForFinished();
    }

    QString address() const { return m_address; }
    void setEngine(const QString &engine)
    {
        const QMutexLocker lock(&m_service.mutex);
        m_service.engine = engine;
    }
    void setFocused(bool focused)
    {
        const QMutexLocker lock(&m_service.mutex);
        m_service.focused = focused;
    }
    QStringList activated()
    {
        const QMutexLocker lock(&m_service.mutex);
        return m_service.activated;
    }

private:
    class Service : public QDBusVirtualObject
    {
    public:
        QMutex mutex;
        QString engine;
        bool focused = true;
        QStringList activated;

        QString introspect(const QString &) const override { return QString(); }
        bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
        {
            const QMutexLocker lock(&mutex);
            QDBusMessage reply;
            const QString member = message.member();
            if (message.path() == u"/org/freedesktop/IBus" && member == u"CurrentInputContext") {
                reply = focused ? message.createReply(QVariant::fromValue(QDBusObjectPath(ContextPath)))
                                : message.createErrorReply(QDBusError::Failed, QStringLiteral("No focused context"));
            } else if (message.path() == QLatin1String(ContextPath) && member == u"GetEngine") {
                QDBusArgument description;
                description.beginStructure();
                description << QStringLiteral("IBusEngineDesc") << QVariantMap() << engine
                            << QStringLiteral("long name");
                description.endStructure();
                reply = message.createReply(QVariant::fromValue(QDBusVariant(QVariant::fromValue(description))));
            } else if (message.path() == QLatin1String(ContextPath) && member == u"PropertyActivate") {
                activated << message.arguments().value(0).toString() + QLatin1Char('=') +
                                 QString::number(message.arguments().value(1).toUInt());
                reply = message.createReply();
            } else {
                return false;
            }
            connection.send(reply);
            return true;
        }
    };

    QProcess m_daemon;
    QThread m_thread;
    Service m_service;
    QString m_address;
};
