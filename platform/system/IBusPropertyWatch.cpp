#include "IBusPropertyWatch.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QGuiApplication>

namespace {

const QString EngineInterface = QStringLiteral("org.freedesktop.IBus.Engine");
// A property's kinds that have a state, and the state that marks one.
constexpr uint Toggle = 1;
constexpr uint Radio = 2;
constexpr uint Checked = 1;

// The structure that a message's variant argument carries.
QDBusArgument structureOf(const QVariant &argument)
{
    return argument.value<QDBusVariant>().variant().value<QDBusArgument>();
}

} // namespace

IBusPropertyWatch::IBusPropertyWatch(const QString &connectionName, QObject *parent)
    : QObject(parent), m_connection(connectionName)
{
    follow();
    // Qt makes its connection anew when ibus restarts; the engine tells its
    // modes again whenever one of our windows takes the focus.
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(application, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) {
                    if (state == Qt::ApplicationActive)
                        follow();
                });
    }
}

void IBusPropertyWatch::follow()
{
    QDBusConnection bus(m_connection);
    if (!bus.isConnected() || bus.baseService() == m_followed)
        return;
    // Engines send their properties to whoever listens, as signals from
    // their own objects.
    const bool registered =
        bus.connect(QString(), QString(), EngineInterface, QStringLiteral("RegisterProperties"), this,
                    SLOT(propertiesRegistered(QDBusMessage)));
    const bool updated = bus.connect(QString(), QString(), EngineInterface, QStringLiteral("UpdateProperty"),
                                     this, SLOT(propertyUpdated(QDBusMessage)));
    if (registered && updated)
        m_followed = bus.baseService();
}

QStringList IBusPropertyWatch::checkedProperties() const
{
    QStringList checked;
    for (auto it = m_checked.cbegin(); it != m_checked.cend(); ++it) {
        if (it.value())
            checked << it.key();
    }
    checked.sort();
    return checked;
}

void IBusPropertyWatch::propertiesRegistered(const QDBusMessage &message)
{
    if (message.arguments().isEmpty())
        return;
    // All of an engine's properties: those of the engine before are gone.
    m_checked.clear();
    takeList(structureOf(message.arguments().constFirst()));
}

void IBusPropertyWatch::propertyUpdated(const QDBusMessage &message)
{
    if (!message.arguments().isEmpty())
        takeProperty(structureOf(message.arguments().constFirst()));
}

void IBusPropertyWatch::takeList(const QDBusArgument &list)
{
    // The type name, attachments, then the properties, each in a variant.
    if (list.currentSignature() != QLatin1String("(sa{sv}av)"))
        return;
    QString typeName;
    QVariantMap attachments;
    list.beginStructure();
    list >> typeName >> attachments;
    if (typeName != QLatin1String("IBusPropList")) {
        list.endStructure();
        return;
    }
    list.beginArray();
    while (!list.atEnd()) {
        QDBusVariant item;
        list >> item;
        takeProperty(item.variant().value<QDBusArgument>());
    }
    list.endArray();
    list.endStructure();
}

void IBusPropertyWatch::takeProperty(const QDBusArgument &property)
{
    // The type name, attachments, key, kind, label, icon, tool tip,
    // sensitive, visible, state, the sub-properties, then more that is not
    // needed here.
    if (!property.currentSignature().startsWith(QLatin1String("(sa{sv}suvsvbbuv")))
        return;
    QString typeName;
    QVariantMap attachments;
    QString key;
    uint kind = 0;
    QDBusVariant label;
    QString icon;
    QDBusVariant toolTip;
    bool sensitive = false;
    bool visible = false;
    uint state = 0;
    QDBusVariant subProperties;
    property.beginStructure();
    property >> typeName >> attachments >> key >> kind >> label >> icon >> toolTip >> sensitive >> visible >>
        state >> subProperties;
    property.endStructure();
    if (typeName != QLatin1String("IBusProperty"))
        return;
    if (kind == Toggle || kind == Radio)
        m_checked.insert(key, state == Checked);
    takeList(subProperties.variant().value<QDBusArgument>());
}
