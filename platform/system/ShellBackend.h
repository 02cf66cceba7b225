#pragma once

#include <QUrl>

// What the shell verbs need of the desktop. The desktop one is used unless a
// test installs its own (ShellVerbs::setBackend), so that the verbs can be
// checked without a desktop session.
class ShellBackend
{
public:
    virtual ~ShellBackend() = default;

    // Hands an already checked URL to the desktop's preferred application;
    // true when the desktop took it.
    virtual bool openUrl(const QUrl &url) = 0;

    // Asks the file manager to show the properties of the item; true when a
    // file manager answered. Must fail quickly when none is there.
    virtual bool showItemProperties(const QUrl &item) = 0;
};

// The backend of a desktop session: QDesktopServices and the file manager's
// D-Bus interface (org.freedesktop.FileManager1).
class DesktopShellBackend : public ShellBackend
{
public:
    // Longest wait for the file manager's answer; starting a file manager on
    // demand fits in it, a missing one fails at once.
    static constexpr int PropertiesTimeoutMs = 3000;

    bool openUrl(const QUrl &url) override;
    bool showItemProperties(const QUrl &item) override;
};
