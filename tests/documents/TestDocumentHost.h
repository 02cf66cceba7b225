#pragma once

#include "Cp932Codec.h"
#include "DocumentSettings.h"
#include "EditControl.h"
#include "EditControlDocumentHost.h"
#include "Folders.h"
#include "TestFileRouter.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QTemporaryDir>

#include <array>
#include <deque>
#include <memory>

// A main window stand-in for the document module: a real editing box, the
// window's records kept in fields, every box and dialog answered from a
// script and remembered.
class TestDocumentHost : public EditControlDocumentHost
{
public:
    TestDocumentHost()
        : EditControlDocumentHost(new EditControl, nullptr, std::make_unique<TestFileRouter>()),
          router(static_cast<TestFileRouter &>(fileRouter())), m_boxOwner(editBox())
    {
        setMessageBoxFunction([this](const MessageRequest &request) {
            messages.append(request);
            if (answers.empty())
                return request.buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
            const MessageAnswer answer = answers.front();
            answers.pop_front();
            return answer;
        });
    }

    bool isSubclassed() const override { return subclassed; }
    int tabSpaceCount() const override { return tabCount; }
    int savedImeMode() const override { return savedIme; }
    void setSavedImeMode(int mode) override { savedIme = mode; }
    QString programTitle() const override { return QStringLiteral("Quorvo"); }
    QString captionSuffix() const override { return QStringLiteral(" - Quorvo #01"); }
    void setCaption(const QString &c) override { caption = c; }
    void setDocumentIcon(const QString &path, bool exists) override
    {
        iconPath = path;
        iconOfExistingFile = exists;
    }
    void setPanelText(int panel, const QString &text) override { panels[std::size_t(panel)] = text; }
    void messageToStatusBar(const QString &text) override { panels[1] = text; }
    void htmlNavigationRefresh() override {}
    void hideTagHint() override {}
    void writeInstanceLog(const QString &p) override { instanceLogPath = p; }
    void refreshFolderPane() override { ++folderPaneRefreshes; }
    void addToRecentDocuments(const QString &) override {}
    void setBusy(bool) override {}

    std::optional<QString> inputBox(const QString &, const QString &, const QString &) override
    {
        return inputAnswer;
    }
    std::optional<FileDialogAnswer> runFileDialog(const FileDialogRequest &request) override
    {
        dialogs.append(request);
        return dialogAnswer;
    }
    // A box that is full takes no text.
    bool replaceEditorText(const QString &text) override
    {
        return !boxFull && EditControlDocumentHost::replaceEditorText(text);
    }

    // Programs and files handed on, and the router's answers.
    TestFileRouter &router;

    // The last message box's text, "" when none was shown.
    QString lastMessage() const { return messages.isEmpty() ? QString() : messages.constLast().text; }

    bool subclassed = true;
    bool boxFull = false;
    int tabCount = 1;
    int savedIme = 0;
    QString caption;
    QString iconPath;
    bool iconOfExistingFile = false;
    std::array<QString, 6> panels = {};
    QString instanceLogPath;
    int folderPaneRefreshes = 0;
    QList<MessageRequest> messages;
    std::deque<MessageAnswer> answers;
    std::optional<QString> inputAnswer;
    QList<FileDialogRequest> dialogs;
    std::optional<FileDialogAnswer> dialogAnswer;

private:
    std::unique_ptr<EditControl> m_boxOwner;
};

// A private program folder (settings file, error log, templates) for one test.
class ProgramFolderFixture
{
public:
    ProgramFolderFixture() { Folders::setProgramFolderForTesting(m_dir.path()); }
    ~ProgramFolderFixture() { Folders::setProgramFolderForTesting(QString()); }

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Writes the bytes to a file of the folder and answers its path.
    QString write(const QString &name, const QByteArray &bytes) const
    {
        const QString file = path(name);
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile f(file);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
        return file;
    }

    static QByteArray read(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    // The error log's lines without their date and time.
    QStringList logMessages() const
    {
        QStringList lines;
        const QByteArray bytes = read(path(QStringLiteral("Quorvo.log")));
        if (bytes == "<missing>")
            return lines;
        for (const QByteArray &line : bytes.split('\n')) {
            if (line.isEmpty())
                continue;
            // "yyyy/MM/dd H:mm:ss " comes first.
            const QString text = Cp932Codec::decode(line).trimmed();
            lines << text.section(QLatin1Char(' '), 2);
        }
        return lines;
    }

private:
    QTemporaryDir m_dir;
};
