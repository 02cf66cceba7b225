#pragma once

#include "DocumentFileRouter.h"

#include <QList>

// A file router that starts nothing and shows no window: it remembers every
// program and file handed on and answers from fields.
class TestFileRouter : public DocumentFileRouter
{
public:
    bool startProgram(const QString &program, const QStringList &arguments) override
    {
        started.append(QStringList{program} + arguments);
        return true;
    }
    bool openWithAssociatedProgram(const QString &path) override
    {
        associated.append(path);
        return associatedOpens;
    }
    bool isPictureExtension(const QString &extension) override
    {
        return pictureExtensions.contains(extension, Qt::CaseInsensitive);
    }
    int archiveKind(const QString &) override { return 0; }
    void showArchiveWindow(const QString &) override {}
    bool isSoundFile(const QString &) override { return false; }
    QString soundFileRefusal(const QString &) override { return soundRefusal; }
    void showSoundWindow(const QString &) override {}
    bool packBackupAsLzh(const QString &, QString *errorMessage) override
    {
        if (errorMessage)
            *errorMessage = lzhError;
        return false;
    }

    QList<QStringList> started;
    QStringList associated;
    // What the desktop answers when a file is handed to its program.
    bool associatedOpens = true;
    QStringList pictureExtensions{QStringLiteral("BMP"), QStringLiteral("GIF"), QStringLiteral("JPG"),
                                  QStringLiteral("PNG")};
    // Why the player refuses every file.
    QString soundRefusal;
    // Every LZH backup fails with this text.
    QString lzhError = QStringLiteral("LZH形式の書庫を作成できません");
};
