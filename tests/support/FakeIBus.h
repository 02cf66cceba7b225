/*
 * Starts a private dbus-daemon as a child process and answers on it, under the ibus service name,
 * the calls that find the focused context, read its engine and activate a property. Calls arrive
 * in Service::handleMessage on m_thread, while the test sets the engine and focus and reads the
 * activations from its own thread, so both sides take the mutex in Service. Properties travel the
 * other way, as signals that announce builds from nested variants. Both directions use one
 * connection with a fixed name, so keep a single object alive at a time in a process.
 */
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
        // With --nofork the daemon stays this object's child, so the destructor's kill reaches it;
        // it prints its address to standard output, where readLine picks it up.
        m_daemon.start(
            QStringLiteral("dbus-daemon"),
            {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        // Giving up here leaves the thread unstarted and address() empty, which is how a test can
        // tell that the bus did not come up.
        if (!m_daemon.waitForStarted() || !m_daemon.waitForReadyRead(10000))
            return;
        m_thread.start();
        // QtDBus delivers calls in the thread that the object lives in, so the move comes before
        // the registration lets any call in.
        m_service.moveToThread(&m_thread);
        const QString address = QString::fromUtf8(m_daemon.readLine().trimmed());
        QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("fake-ibus"));
        if (bus.registerService(QStringLiteral("org.freedesktop.IBus")) &&
            bus.registerVirtualObject(QStringLiteral("/org/freedesktop"), &m_service,
                                      QDBusConnection::SubPath))
            m_address = address;
    }
    ~FakeIBus()
    {
        // The connection goes first so that no new call comes in, then the thread ends before
        // m_service is destroyed. Quitting and waiting return at once when the thread was never
        // started.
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

    // A property as an engine describes it: radio items (kind 2) checked
    // or not (state 1 or 0) below a menu (kind 3).
    struct Property
    {
        QString key;
        uint kind = 0;
        uint state = 0;
        QList<Property> subProperties;
    };
    // Sends a signal of the engine's object, as the engine does:
    // "RegisterProperties" with all the properties, "UpdateProperty" with
    // the first.
    void announce(const QString &member, const QList<Property> &properties)
    {
        QDBusMessage signal =
            QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/IBus/Engine/3"),
                                       QStringLiteral("org.freedesktop.IBus.Engine"), member);
        // Any member but "UpdateProperty" carries the whole list; with an empty list
        // "UpdateProperty" sends a default property, with an empty key and state 0.
        signal << QVariant::fromValue(member == u"UpdateProperty" ? property(properties.value(0))
                                                                  : propertyList(properties));
        QDBusConnection(QStringLiteral("fake-ibus")).send(signal);
    }

private:
    static QDBusVariant text(const QString &shown)
    {
        QDBusArgument attributes;
        attributes.beginStructure();
        attributes << QStringLiteral("IBusAttrList") << QVariantMap();
        // The element type is named because the array stays empty: the signature must still read
        // (sa{sv}av).
        attributes.beginArray(qMetaTypeId<QDBusVariant>());
        attributes.endArray();
        attributes.endStructure();
        QDBusArgument text;
        text.beginStructure();
        text << QStringLiteral("IBusText") << QVariantMap() << shown
             << QDBusVariant(QVariant::fromValue(attributes));
        text.endStructure();
        return QDBusVariant(QVariant::fromValue(text));
    }
    static QDBusVariant property(const Property &item)
    {
        QDBusArgument property;
        property.beginStructure();
        // The order and types of the fields are the wire format, (sa{sv}suvsvbbuvv). The key
        // doubles as the shown text, and the recursion through propertyList ends at an item
        // without subProperties.
        property << QStringLiteral("IBusProperty") << QVariantMap() << item.key << item.kind << text(item.key)
                 << QString() << text(QString()) << true << true << item.state
                 << propertyList(item.subProperties) << text(QString());
        property.endStructure();
        return QDBusVariant(QVariant::fromValue(property));
    }
    static QDBusVariant propertyList(const QList<Property> &items)
    {
        QDBusArgument list;
        list.beginStructure();
        list << QStringLiteral("IBusPropList") << QVariantMap();
        list.beginArray(qMetaTypeId<QDBusVariant>());
        for (const Property &item : items)
            list << property(item);
        list.endArray();
        list.endStructure();
        return QDBusVariant(QVariant::fromValue(list));
    }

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
            // Only path and member are compared, not the interface. Losing the focus turns just
            // this call into an error; the context's own calls are still answered.
            if (message.path() == u"/org/freedesktop/IBus" && member == u"CurrentInputContext") {
                reply = focused ? message.createReply(QVariant::fromValue(QDBusObjectPath(ContextPath)))
                                : message.createErrorReply(QDBusError::Failed,
                                                           QStringLiteral("No focused context"));
            } else if (message.path() == QLatin1String(ContextPath) && member == u"GetEngine") {
                QDBusArgument description;
                description.beginStructure();
                description << QStringLiteral("IBusEngineDesc") << QVariantMap() << engine
                            << QStringLiteral("long name");
                description.endStructure();
                reply =
                    message.createReply(QVariant::fromValue(QDBusVariant(QVariant::fromValue(description))));
            } else if (message.path() == QLatin1String(ContextPath) && member == u"PropertyActivate") {
                // Key "mode" with state 1 is recorded as "mode=1", and missing arguments give
                // "=0". Recording precedes the reply, so a caller that has its answer finds the
                // entry in activated().
                activated << message.arguments().value(0).toString() + QLatin1Char('=') +
                                 QString::number(message.arguments().value(1).toUInt());
                reply = message.createReply();
            } else {
                // Tells QtDBus that the call was not handled here.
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
