#pragma once

#include "ShellBackend.h"

#include <QList>
#include <QUrl>

// Stands in for the desktop: remembers what the editor asked it to open
// instead of starting a file manager.
class RecordingShellBackend : public ShellBackend
{
public:
    QList<QUrl> opened;
    bool openUrl(const QUrl &url) override
    {
        opened.append(url);
        return true;
    }
    bool showItemProperties(const QUrl &) override { return false; }
};
