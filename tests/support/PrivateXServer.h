#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// A private X server (Xvfb) for end-to-end runs of the programs, with the
// environment that sends a program to it; stopped with the object.
class PrivateXServer
{
public:
    ~PrivateXServer()
    {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            m_server.waitForFinished(5000);
        }
    }

    static bool available() { return !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty(); }

    // Starts Xvfb on a free display with one screen of the given size and
    // depth; false when it did not come up.
    bool start(const QString &screen = QStringLiteral("800x600x24"))
    {
        // Xvfb picks the display and writes its number once it is ready.
        m_server.start(QStringLiteral("Xvfb"),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"), screen});
        if (!m_server.waitForStarted(5000))
            return false;
        QByteArray out;
        for (int i = 0; i < 200 && !out.contains('\n'); ++i) {
            m_server.waitForReadyRead(100);
            out += m_server.readAllStandardOutput();
        }
        if (!out.contains('\n'))
            return false;
        m_display = QLatin1Char(':') + QString::fromLatin1(out.trimmed());
        return true;
    }

    // The system environment aimed at this server; runtimeDir becomes the
    // private XDG_RUNTIME_DIR.
    QProcessEnvironment environment(const QString &runtimeDir) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
        // Without a session bus, D-Bus would start one through the X server
        // for every program, which can stall it and outlives the test.
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                   QStringLiteral("unix:path=") + runtimeDir + QStringLiteral("/no-session-bus"));
        env.remove(QStringLiteral("NAUTILUS_SCRIPT_SELECTED_FILE_PATHS"));
        return env;
    }

    // Runs an X client tool to its end and answers its standard output; ""
    // when it did not end within five seconds.
    QString run(const QString &tool, const QStringList &arguments) const
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        p.setProcessEnvironment(env);
        p.start(tool, arguments);
        if (!p.waitForFinished(5000)) {
            p.kill();
            p.waitForFinished(1000);
            return QString();
        }
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // The titles of the server's top-level windows.
    QStringList windowTitles() const
    {
        QStringList titles;
        const QStringList lines =
            run(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-children")})
                .split(QLatin1Char('\n'));
        for (const QString &line : lines) {
            const QString id = line.trimmed().section(QLatin1Char(' '), 0, 0);
            if (!id.startsWith(QStringLiteral("0x")))
                continue;
            const QString name =
                run(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_WM_NAME")});
            const qsizetype quote = name.indexOf(QLatin1Char('"'));
            if (quote >= 0)
                titles.append(name.mid(quote + 1).trimmed().chopped(1));
        }
        return titles;
    }

    const QString &display() const { return m_display; }

private:
    QProcess m_server;
    QString m_display;
};
