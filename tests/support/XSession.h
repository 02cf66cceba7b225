#pragma once

#include "PrivateXServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>

#include <functional>

// A desktop of its own for tests that run the real programs on X11: a
// private X server, the openbox window manager with a fixed configuration
// (Alt+F4 closes the active window as its close box does, Alt+F10 maximises
// or restores it) and xdotool to find windows and type. Every wait retries
// until its state shows, within a bound, so that a failing test never hangs.
class XSession
{
public:
    ~XSession()
    {
        if (m_manager.state() == QProcess::NotRunning)
            return;
        m_manager.terminate();
        if (!m_manager.waitForFinished(5000)) {
            m_manager.kill();
            m_manager.waitForFinished(1000);
        }
    }

    // The tools that the session needs and that are not installed.
    static QStringList missingTools()
    {
        QStringList missing;
        for (const char *tool : {"Xvfb", "openbox", "xdotool", "xprop", "xwininfo"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                missing << QString::fromLatin1(tool);
        }
        return missing;
    }

    // Retries check until it holds or timeout milliseconds have passed.
    static bool waitFor(const std::function<bool()> &check, int timeout)
    {
        const QDeadlineTimer deadline(timeout);
        while (!check()) {
            if (deadline.hasExpired())
                return false;
            QTest::qWait(50);
        }
        return true;
    }

    // Starts the server and the window manager; the session's home,
    // run-time and configuration folders live in folder. False when either
    // does not come up.
    bool start(const QString &folder)
    {
        m_folder = folder;
        const QString config = folder + QStringLiteral("/config/openbox");
        if (!QDir().mkpath(folder + QStringLiteral("/home")) || !QDir().mkpath(runtimeFolder()) ||
            !QDir().mkpath(config) ||
            !QFile::setPermissions(runtimeFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return false;
        QFile rc(config + QStringLiteral("/rc.xml"));
        if (!rc.open(QIODevice::WriteOnly) || rc.write(managerConfiguration()) < 0)
            return false;
        rc.close();
        if (!m_server.start(QStringLiteral("1280x1024x24")))
            return false;
        m_manager.setProcessEnvironment(environment());
        m_manager.setStandardOutputFile(QProcess::nullDevice());
        m_manager.setStandardErrorFile(QProcess::nullDevice());
        m_manager.start(QStringLiteral("openbox"),
                        {QStringLiteral("--sm-disable"), QStringLiteral("--config-file"), rc.fileName()});
        if (!m_manager.waitForStarted(5000))
            return false;
        // The manager is up once the root window names its check window.
        return waitFor(
            [this] {
                return m_server
                    .run(QStringLiteral("xprop"),
                         {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                    .contains(QStringLiteral("window id"));
            },
            10000);
    }

    // The environment that puts a program on this desktop, with the
    // session's own home and run-time folders.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = m_server.environment(runtimeFolder());
        env.insert(QStringLiteral("HOME"), m_folder + QStringLiteral("/home"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_folder + QStringLiteral("/config"));
        env.remove(QStringLiteral("QUORVEL_NOTICE_TO_STDERR"));
        return env;
    }

    QString xdotool(const QStringList &arguments) const
    {
        return m_server.run(QStringLiteral("xdotool"), arguments);
    }

    // Whether the process shows a menu: its visible windows that sit on the
    // screen itself rather than in a frame of the window manager are its
    // pop-ups, and a menu is one of the menu types.
    bool showsMenu(qint64 pid) const
    {
        const QStringList popups = xdotool({QStringLiteral("search"), QStringLiteral("--maxdepth"),
                                            QStringLiteral("1"), QStringLiteral("--onlyvisible"),
                                            QStringLiteral("--pid"), QString::number(pid), QString()})
                                       .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &popup : popups) {
            if (m_server
                    .run(QStringLiteral("xprop"),
                         {QStringLiteral("-id"), popup, QStringLiteral("_NET_WM_WINDOW_TYPE")})
                    .contains(QStringLiteral("_MENU")))
                return true;
        }
        return false;
    }

    // The process's visible windows, and those of them that sit on the
    // screen itself rather than in a frame of the window manager: its
    // pop-ups, such as an open menu.
    QStringList windows(qint64 pid) const { return search(pid, {}); }
    QStringList popUps(qint64 pid) const
    {
        return search(pid, {QStringLiteral("--maxdepth"), QStringLiteral("1")});
    }

    // The visible window whose title matches the pattern, of the process
    // pid when it is given; "" when none shows. A program may build its
    // window anew (a change of its window flags does), so a window is found
    // again wherever it is used.
    QString window(const QString &title, qint64 pid = 0) const
    {
        QStringList arguments{QStringLiteral("search"), QStringLiteral("--onlyvisible")};
        // xdotool matches any one of its conditions unless told to match all:
        // the process's other windows would pass for the one with the title.
        if (pid)
            arguments << QStringLiteral("--all") << QStringLiteral("--pid") << QString::number(pid);
        arguments << QStringLiteral("--name") << title;
        return xdotool(arguments).section(QLatin1Char('\n'), 0, 0).trimmed();
    }

    // The window once it shows; "" when it does not within timeout.
    QString waitForWindow(const QString &title, qint64 pid = 0, int timeout = 20000) const
    {
        QString found;
        waitFor(
            [&] {
                found = window(title, pid);
                return !found.isEmpty();
            },
            timeout);
        return found;
    }

    // Makes the window the active one, as a click on it would; asked again
    // while a program that is still starting takes the activation away.
    bool activate(const QString &title, qint64 pid = 0) const
    {
        return retry(
            [&] {
                xdotool({QStringLiteral("windowactivate"), window(title, pid)});
            },
            [&] {
                const QString active = xdotool({QStringLiteral("getactivewindow")}).trimmed();
                return !active.isEmpty() && active == window(title, pid);
            },
            1000, 10000);
    }

    // Does action until check holds, waiting up to each milliseconds after
    // each time and giving up after timeout: for input that a program still
    // busy starting up may drop.
    static bool retry(const std::function<void()> &action, const std::function<bool()> &check, int each,
                      int timeout)
    {
        const QDeadlineTimer deadline(timeout);
        do {
            action();
            if (waitFor(check, each))
                return true;
        } while (!deadline.hasExpired());
        return false;
    }

    // Types one key chord ("ctrl+q", "alt+f") where the keyboard focus is.
    void key(const QString &chord) const { xdotool({QStringLiteral("key"), chord}); }
    // Types the chord into the window, made the active one first, again
    // until check holds: a program still starting up may drop it.
    bool typeUntil(const QString &title, qint64 pid, const QString &chord, const std::function<bool()> &check,
                   int timeout = 20000) const
    {
        return retry(
            [&] {
                if (activate(title, pid))
                    key(chord);
            },
            check, 3000, timeout);
    }

    // Clicks the close box at the right end of the title bar that the window
    // manager draws around the window, again until check holds.
    bool clickCloseBoxUntil(const QString &title, qint64 pid, const std::function<bool()> &check,
                            int timeout = 20000) const
    {
        return retry(
            [&] {
                const QString found = window(title, pid);
                if (found.isEmpty() || !activate(title, pid))
                    return;
                // left, right, top, bottom: the frame's widths around the window.
                const QStringList extents =
                    m_server
                        .run(QStringLiteral("xprop"),
                             {QStringLiteral("-id"), found, QStringLiteral("_NET_FRAME_EXTENTS")})
                        .section(QLatin1Char('='), 1)
                        .split(QLatin1Char(','));
                if (extents.size() != 4)
                    return;
                const int right = extents.at(1).trimmed().toInt();
                const int top = extents.at(2).trimmed().toInt();
                const QRect client = geometry(found);
                const QPoint box(client.right() + right - top / 2, client.top() - top / 2);
                xdotool({QStringLiteral("mousemove"), QString::number(box.x()), QString::number(box.y()),
                         QStringLiteral("click"), QStringLiteral("1")});
            },
            check, 3000, timeout);
    }

    // The chords of the window manager for the active window: its close,
    // which sends the window WM_DELETE_WINDOW as its close box does, and its
    // maximising or restoring.
    static QString closeChord() { return QStringLiteral("alt+F4"); }
    static QString maximiseChord() { return QStringLiteral("alt+F10"); }

    // The window's own area on the screen, without the manager's frame.
    QRect geometry(const QString &window) const
    {
        const QString info = m_server.run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
        const auto value = [&info](const char *label) {
            const QRegularExpression line(QStringLiteral("%1:\\s*(-?\\d+)").arg(QLatin1String(label)));
            return line.match(info).captured(1).toInt();
        };
        return QRect(value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"),
                     value("Height"));
    }

    // Whether the window manager shows the window maximised.
    bool isMaximised(const QString &window) const
    {
        const QString state = windowState(window);
        return state.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_VERT")) &&
               state.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_HORZ"));
    }

    // Whether the window stays above the others.
    bool isAbove(const QString &window) const
    {
        return windowState(window).contains(QStringLiteral("_NET_WM_STATE_ABOVE"));
    }

private:
    QStringList search(qint64 pid, const QStringList &depth) const
    {
        return xdotool(QStringList{QStringLiteral("search")} + depth +
                       QStringList{QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                   QString::number(pid)})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QString windowState(const QString &window) const
    {
        return m_server.run(QStringLiteral("xprop"),
                            {QStringLiteral("-id"), window, QStringLiteral("_NET_WM_STATE")});
    }

    QString runtimeFolder() const { return m_folder + QStringLiteral("/runtime"); }

    static QByteArray managerConfiguration()
    {
        return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<openbox_config xmlns=\"http://openbox.org/3.4/rc\">\n"
                                 "  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>\n"
                                 "  <keyboard>\n"
                                 "    <keybind key=\"A-F4\"><action name=\"Close\"/></keybind>\n"
                                 "    <keybind key=\"A-F10\"><action name=\"ToggleMaximize\"/></keybind>\n"
                                 "  </keyboard>\n"
                                 "</openbox_config>\n");
    }

    PrivateXServer m_server;
    QProcess m_manager;
    QString m_folder;
};
