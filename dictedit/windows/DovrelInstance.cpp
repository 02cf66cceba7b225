/*
 * Finds other processes by this program's file name and reaches the running one through a local
 * socket. The first process listens in serve(); a later one connects in activateOther(). The
 * connection alone raises the window, as the text sent is not read.
 */
#include "DovrelInstance.h"

#include "DictEditLog.h"
#include "ProcessList.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

#include <unistd.h>

namespace {
constexpr int kConnectMs = 1000;
}

DovrelInstance::DovrelInstance(QObject *parent) : QObject(parent) {}

DovrelInstance::~DovrelInstance() = default;

QString DovrelInstance::serverName(const QString &programName)
{
    // The user id keeps the sockets of two users of the same program apart.
    return QStringLiteral("quorvel-%1-%2").arg(programName).arg(::getuid());
}

QString DovrelInstance::programName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

bool DovrelInstance::anotherRuns() const
{
    // This process carries the name too, so a count of 1 means it is alone.
    return ProcessList::countByFileName(programName()) > 1;
}

bool DovrelInstance::activateOther() const
{
    QLocalSocket socket;
    socket.connectToServer(serverName(programName()));
    if (!socket.waitForConnected(kConnectMs))
        return false;
    socket.write("activate\n");
    return socket.waitForBytesWritten(kConnectMs);
}

void DovrelInstance::serve(QWidget *window)
{
    m_window = window;
    m_server = new QLocalServer(this);
    // Must be set before listen() to take effect; other users then cannot connect.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // A name left behind by a crashed run would block listening.
    QLocalServer::removeServer(serverName(programName()));
    if (!m_server->listen(serverName(programName()))) {
        qCWarning(lcDictEdit) << "second starts cannot reach this window:" << m_server->errorString();
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        // One signal can stand for several waiting connections, so the queue is emptied.
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            if (m_window) {
                m_window->showNormal();
                m_window->raise();
                m_window->activateWindow();
            }
        }
    });
}
