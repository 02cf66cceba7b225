#pragma once

#include <QString>
#include <QStringList>

// Where files that are not text go: other programs, the picture viewer, the
// archive window and the sound player.
class DocumentFileRouter
{
public:
    virtual ~DocumentFileRouter() = default;

    // Starts a program with an argument list (never through a shell).
    virtual bool startProgram(const QString &program, const QStringList &arguments) = 0;
    // Opens a document with the desktop's associated program.
    virtual bool openWithAssociatedProgram(const QString &path) = 0;
    // True when a picture loader (the platform's or a plug-in) takes files of
    // the extension (any letter case, no dot).
    virtual bool isPictureExtension(const QString &extension) = 0;
    // The archive kind of the file (1 LZH, 2 ZIP, 3 CAB, 4 RAR), 0 for none.
    virtual int archiveKind(const QString &path) = 0;
    // Lists the archive in the archive window, shown modally.
    virtual void showArchiveWindow(const QString &path) = 0;
    // True when the file is an MP3 or WAVE file that the player can open.
    virtual bool isSoundFile(const QString &path) = 0;
    // Why the player refuses a file named as MP3 or WAVE, in the user's
    // words; "" for other files and for files it plays.
    virtual QString soundFileRefusal(const QString &path) = 0;
    // Shows the file in the file information and player window.
    virtual void showSoundWindow(const QString &path) = 0;
    // Packs the backup copy into an LZH archive beside it, named after it;
    // false with the archiver's error text when it cannot.
    virtual bool packBackupAsLzh(const QString &copyPath, QString *errorMessage) = 0;
};
