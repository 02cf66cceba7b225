#pragma once

#include "DocumentFileRouter.h"

#include <functional>

class QWidget;

// Where the editor sends files that are not text: programs started with an
// argument list, the desktop's associated program, the picture viewer for
// whatever the image plug-ins or the platform read, the archive window and
// the sound player, each window modal over the main window.
class MainFileRouter : public DocumentFileRouter
{
public:
    // The window the archive and sound windows belong to; not owned.
    // extracted hears of every folder that the archive window extracts into.
    MainFileRouter(QWidget *owner, std::function<void(const QString &)> extracted);

    bool startProgram(const QString &program, const QStringList &arguments) override;
    // ShellVerbs refuses a file that could run as a program: a file that is
    // not text is opened, never executed.
    bool openWithAssociatedProgram(const QString &path) override;
    // Asks the image plug-ins of [Susie_Plugin] LoadDirectory and the
    // platform's reader, loaded afresh for the one question.
    bool isPictureExtension(const QString &extension) override;
    // Archives: the kind by the archive back-ends, backups packed into LZH
    // beside the copy.
    int archiveKind(const QString &path) override;
    void showArchiveWindow(const QString &path) override;
    bool isSoundFile(const QString &path) override;
    QString soundFileRefusal(const QString &path) override;
    void showSoundWindow(const QString &path) override;
    bool packBackupAsLzh(const QString &copyPath, QString *errorMessage) override;

private:
    QWidget *m_owner;
    std::function<void(const QString &)> m_extracted;
};
