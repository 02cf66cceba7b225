/*
 * Lets editors question one another with single lines over local sockets. On the answering side,
 * listen() accepts connections and answer() turns each request into a call of the matching
 * callbacks, driven by the event loop. On the asking side, ask() and bringToFront() go through
 * request(), which opens a connection for one question and blocks until the reply or the deadline.
 */
#include "EditorLink.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>

namespace {

const QByteArray CaptionRequest = QByteArrayLiteral("CAPTION");
const QByteArray FrontRequest = QByteArrayLiteral("FRONT");

// One line per answer: a caption with a line break would end it early.
QByteArray oneLine(const QString &text)
{
    QString line = text;
    line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line.toUtf8();
}

} // namespace

EditorLink::EditorLink(QObject *parent) : QObject(parent) {}

EditorLink::~EditorLink() = default;

QString EditorLink::socketPath(const QString &folder, int number)
{
    // The number is padded to three digits: 7 gives "Quorvo_007.sock". Listening and asking both
    // build the name here, so they agree.
    return folder + QStringLiteral("/Quorvo_%1.sock").arg(number, 3, 10, QLatin1Char('0'));
}

bool EditorLink::listen(const QString &folder, int number)
{
    delete m_server;
    m_server = new QLocalServer(this);
    // Access options take effect only when set before listen().
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString path = socketPath(folder, number);
    // A leftover socket file would make listen() fail. Removing it is right only while the caller
    // holds the number, since a running editor's socket would go too.
    QLocalServer::removeServer(path);
    if (!m_server->listen(path))
        return false;
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so the queue is emptied.
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { answer(socket); });
            // A request that arrived before readyRead was connected would raise no further signal,
            // so it is answered at once.
            if (socket->canReadLine())
                answer(socket);
        }
    });
    return true;
}

void EditorLink::answer(QLocalSocket *socket)
{
    // An incomplete line stays buffered until more data arrives.
    while (socket->canReadLine()) {
        const QByteArray line = socket->readLine().trimmed();
        QByteArray reply;
        if (line == CaptionRequest) {
            // Handle 42 with caption "a.txt" gives "42", a tab and "a.txt". An unset callback
            // gives 0 or an empty caption.
            reply =
                QByteArray::number(handle ? handle() : 0) + '\t' + oneLine(caption ? caption() : QString());
        } else if (line == FrontRequest) {
            reply = (activate && activate()) ? "1" : "0";
        } else {
            reply = "?";
        }
        socket->write(reply + '\n');
        socket->flush();
    }
}

std::optional<QByteArray> EditorLink::request(const QString &folder, int number, const QByteArray &line,
                                              int waitMs)
{
    // One deadline covers all the steps: if connecting takes 300 of 1000 ms, 700 remain for
    // writing and reading.
    QDeadlineTimer deadline(waitMs);
    QLocalSocket socket;
    socket.connectToServer(socketPath(folder, number));
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return std::nullopt;
    socket.write(line + '\n');
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return std::nullopt;
    while (!socket.canReadLine()) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(deadline.remainingTime())))
            return std::nullopt;
    }
    QByteArray reply = socket.readLine();
    reply.chop(1);
    return reply;
}

std::optional<EditorLink::Peer> EditorLink::ask(const QString &folder, int number, int waitMs)
{
    const auto reply = request(folder, number, CaptionRequest, waitMs);
    if (!reply)
        return std::nullopt;
    // A "?" reply has no tab and counts as no answer. Splitting at the first tab keeps any tabs
    // within the caption.
    const qsizetype tab = reply->indexOf('\t');
    if (tab < 0)
        return std::nullopt;
    Peer peer;
    peer.handle = reply->left(tab).toLongLong();
    peer.caption = QString::fromUtf8(reply->mid(tab + 1));
    return peer;
}

bool EditorLink::bringToFront(const QString &folder, int number, int waitMs)
{
    const auto reply = request(folder, number, FrontRequest, waitMs);
    return reply && *reply == "1";
}
