#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QLocalServer;
class QLocalSocket;

// How running editors reach one another for the window switcher. Each
// editor listens on a local socket in the private per-user folder, named
// after its instance number; another editor asks it for its caption or
// asks it to come to the front. A socket left behind by an editor that
// crashed answers nothing and counts as no editor. Every question waits a
// bounded time, so a hung editor never hangs the one asking.
class EditorLink : public QObject
{
    Q_OBJECT
public:
    explicit EditorLink(QObject *parent = nullptr);
    ~EditorLink() override;

    // The socket of instance number in folder.
    static QString socketPath(const QString &folder, int number);

    // What this editor answers once it listens.
    std::function<QString()> caption;
    std::function<qint64()> handle;
    // Restores and raises the window; answers whether it did.
    std::function<bool()> activate;

    // Starts answering as instance number. The caller holds that number,
    // so a socket file of the same name is a leftover and is replaced.
    bool listen(const QString &folder, int number);

    struct Peer
    {
        qint64 handle = 0;
        QString caption;
    };
    static constexpr int DefaultWaitMs = 1000;
    // Asks instance number for its handle and caption; nothing when no
    // editor answers there.
    static std::optional<Peer> ask(const QString &folder, int number, int waitMs = DefaultWaitMs);
    // Asks instance number to come to the front; false when it could not be
    // reached or refused.
    static bool bringToFront(const QString &folder, int number, int waitMs = DefaultWaitMs);

private:
    void answer(QLocalSocket *socket);
    static std::optional<QByteArray> request(const QString &folder, int number, const QByteArray &line,
                                             int waitMs);

    QLocalServer *m_server = nullptr;
};
