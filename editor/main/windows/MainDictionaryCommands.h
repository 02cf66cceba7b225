#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class Commands;
class CompletionController;
class InstanceLog;
class MainStatusBar;
class QProcess;
class QWidget;
class TopMostWindows;

// Starts the dictionary editor SDovrel from the main window. The window is
// disabled while SDovrel runs and enabled again when the process ends, also
// when it crashes; the completion pop-up and the favourites palette are
// unloaded first, so that their next use reads the dictionary SDovrel chose.
class MainDictionaryCommands : public QObject
{
    Q_OBJECT
public:
    MainDictionaryCommands(QWidget *window, MainStatusBar &statusBar, InstanceLog &instanceLog,
                           CompletionController &completion, TopMostWindows &topMost,
                           QObject *parent = nullptr);
    ~MainDictionaryCommands() override;

    // Gives the main window's dictionary-editor command its handler; the
    // object lives as long as the window.
    static MainDictionaryCommands *install(QWidget *window, Commands &commands, MainStatusBar &statusBar,
                                           InstanceLog &instanceLog, CompletionController &completion,
                                           TopMostWindows &topMost);

    // The menu command: refused while other editors run (they share the
    // settings file); otherwise starts SDovrel. False when it was refused or
    // could not be started.
    bool callDictionaryEditor();

    // True while the started SDovrel runs.
    bool running() const;

    // The program started; SDovrel in the program folder unless a test
    // replaces it.
    QString program;

signals:
    // SDovrel ended; the main window is enabled again.
    void finished();

private:
    void restore();

    QWidget *m_window;
    MainStatusBar &m_statusBar;
    InstanceLog &m_instanceLog;
    CompletionController &m_completion;
    TopMostWindows &m_topMost;
    QPointer<QProcess> m_process;
};
