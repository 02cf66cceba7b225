/*
 * Asks ibus over D-Bus which engine serves the focused input context, and switches that engine's
 * properties. Both requests first look up the focused context's object path and then call that
 * object, so the focus may move between the two steps. Nothing is cached: only the connection's
 * name is kept, and each request starts afresh.
 */
#include "IBusInputMethod.h"

#include "PlatformLog.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace {

const QString Service = QStringLiteral("org.freedesktop.IBus");
const QString BusPath = QStringLiteral("/org/freedesktop/IBus");
const QString ContextInterface = QStringLiteral("org.freedesktop.IBus.InputContext");
// A property's state that asks the engine to take it.
constexpr uint Checked = 1;
// Calls block the calling thread for up to this long. engine() and activate() make two calls each,
// so an unresponsive daemon can hold them for about 2 seconds.
constexpr int CallTimeoutMs = 1000;

} // namespace

QString IBusInputMethod::qtConnectionName()
{
    return QStringLiteral("QIBusProxy");
}

IBusInputMethod::IBusInputMethod(const QString &connectionName) : m_connection(connectionName) {}

bool IBusInputMethod::isConnected() const
{
    // Looking up a name under which no connection exists gives an unconnected object, so this is
    // false rather than an error.
    return QDBusConnection(m_connection).isConnected();
}

QString IBusInputMethod::focusedContext() const
{
    if (!isConnected())
        return {};
    QDBusMessage call =
        QDBusMessage::createMethodCall(Service, BusPath, Service, QStringLiteral("CurrentInputContext"));
    const QDBusMessage reply = QDBusConnection(m_connection).call(call, QDBus::Block, CallTimeoutMs);
    // Errors and timeouts also arrive as a reply, of type ErrorMessage.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    const QString path = reply.arguments().constFirst().value<QDBusObjectPath>().path();
    // The daemon answers its own path when no context has the focus.
    return path == BusPath ? QString() : path;
}

QString IBusInputMethod::engine() const
{
    const QString context = focusedContext();
    if (context.isEmpty())
        return {};
    const QDBusMessage call =
        QDBusMessage::createMethodCall(Service, context, ContextInterface, QStringLiteral("GetEngine"));
    const QDBusMessage reply = QDBusConnection(m_connection).call(call, QDBus::Block, CallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    // An engine description: its type name, attachments, then its name.
    const QDBusArgument description =
        reply.arguments().constFirst().value<QDBusVariant>().variant().value<QDBusArgument>();
    // A reply of another shape yields an argument that is no structure, which must not be entered.
    if (description.currentType() != QDBusArgument::StructureType)
        return {};
    QString typeName;
    QVariantMap attachments;
    QString name;
    description.beginStructure();
    description >> typeName >> attachments >> name;
    return typeName == QLatin1String("IBusEngineDesc") ? name : QString();
}

bool IBusInputMethod::activate(const QString &property) const
{
    const QString context = focusedContext();
    if (context.isEmpty())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(Service, context, ContextInterface,
                                                       QStringLiteral("PropertyActivate"));
    // Checked has to stay a uint: Qt marshals by C++ type, and an int would change the call's
    // signature.
    call << property << Checked;
    const QDBusMessage reply = QDBusConnection(m_connection).call(call, QDBus::Block, CallTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return true;
    qCWarning(lcPlatform) << "ibus did not take the property" << property << reply.errorMessage();
    return false;
}
