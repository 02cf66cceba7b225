/*
 * Passes requests on to the desktop: URLs through Qt's handler, item properties through a blocking
 * session bus call.
 */
#include "ShellBackend.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QStringList>

bool DesktopShellBackend::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

bool DesktopShellBackend::showItemProperties(const QUrl &item)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItemProperties"));
    // The arguments are a list of URIs and a startup id, left empty here.
    call << QStringList{item.toString(QUrl::FullyEncoded)} << QString();
    const QDBusMessage reply = bus.call(call, QDBus::Block, PropertiesTimeoutMs);
    // An error or a timeout arrives as an error message, hence false.
    return reply.type() == QDBusMessage::ReplyMessage;
}
