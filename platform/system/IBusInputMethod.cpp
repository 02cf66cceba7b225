#include "IBusInputMethod.h"

#include "PlatformLog.h"

#include <QAtomicInteger>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QFile>

namespace {

const QString Service = QStringLiteral("org.freedesktop.IBus");
const QString BusPath = QStringLiteral("/org/freedesktop/IBus");
const QString ContextInterface = QStringLiteral("org.freedesktop.IBus.InputContext");
// A property's state that asks the engine to take it.
constexpr uint Checked = 1;
constexpr int CallTimeoutMs = 1000;

QString machineIdOfThisSystem()
{
    for (const char *path : {"/var/lib/dbus/machine-id", "/etc/machine-id"}) {
        QFile file(QString::fromLatin1(path));
        if (file.open(QIODevice::ReadOnly))
            return QString::fromLatin1(file.readAll().trimmed());
    }
    return {};
}

} // namespace

QString IBusInputMethod::address(const QProcessEnvironment &environment, const QString &machineId)
{
    const QString given = environment.value(QStringLiteral("IBUS_ADDRESS"));
    if (!given.isEmpty())
        return given;
    // The daemon names its file after the display: "host:number.screen".
    const QString display = environment.value(QStringLiteral("DISPLAY"));
    const qsizetype colon = display.indexOf(QLatin1Char(':'));
    if (machineId.isEmpty() || colon < 0)
        return {};
    QString host = display.left(colon);
    if (host.isEmpty())
        host = QStringLiteral("unix");
    const QString number = display.mid(colon + 1).section(QLatin1Char('.'), 0, 0);
    QString config = environment.value(QStringLiteral("XDG_CONFIG_HOME"));
    if (config.isEmpty())
        config = environment.value(QStringLiteral("HOME")) + QStringLiteral("/.config");
    QFile file(QStringLiteral("%1/ibus/bus/%2-%3-%4").arg(config, machineId, host, number));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith("IBUS_ADDRESS="))
            return QString::fromUtf8(line.mid(int(qstrlen("IBUS_ADDRESS="))).trimmed());
    }
    return {};
}

QString IBusInputMethod::address()
{
    return address(QProcessEnvironment::systemEnvironment(), machineIdOfThisSystem());
}

IBusInputMethod::IBusInputMethod(const QString &address)
{
    static QAtomicInteger<int> serial;
    if (address.isEmpty())
        return;
    m_connection = QStringLiteral("quorvel-ibus-%1").arg(serial.fetchAndAddRelaxed(1));
    const QDBusConnection bus = QDBusConnection::connectToBus(address, m_connection);
    if (!bus.isConnected())
        qCInfo(lcPlatform) << "ibus does not answer at" << address << bus.lastError().message();
}

IBusInputMethod::~IBusInputMethod()
{
    if (!m_connection.isEmpty())
        QDBusConnection::disconnectFromBus(m_connection);
}

bool IBusInputMethod::isConnected() const
{
    return !m_connection.isEmpty() && QDBusConnection(m_connection).isConnected();
}

QString IBusInputMethod::focusedContext() const
{
    if (!isConnected())
        return {};
    QDBusMessage call =
        QDBusMessage::createMethodCall(Service, BusPath, Service, QStringLiteral("CurrentInputContext"));
    const QDBusMessage reply = QDBusConnection(m_connection).call(call, QDBus::Block, CallTimeoutMs);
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
    call << property << Checked;
    const QDBusMessage reply = QDBusConnection(m_connection).call(call, QDBus::Block, CallTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return true;
    qCWarning(lcPlatform) << "ibus did not take the property" << property << reply.errorMessage();
    return false;
}
