#pragma once

#include "CompletionHost.h"

class CompletionController;
class Documents;
class EditControl;
class MainDocumentHost;
class MainSettings;
class MainStatusBar;
class MainTagHints;
class QWidget;

// Completion's view of the main window: its editing box, settings file,
// running switches, the box's key-down mark, status bar and tag hint.
class MainCompletionHost : public CompletionHost
{
public:
    // None of the parts is owned; they outlive the host.
    MainCompletionHost(QWidget *window, EditControl *mainText, MainStatusBar &statusBar,
                       MainSettings &settings, Documents &documents, MainDocumentHost &documentHost,
                       MainTagHints &tagHints)
        : m_window(window), m_mainText(mainText), m_statusBar(statusBar), m_settings(settings),
          m_documents(documents), m_documentHost(documentHost), m_tagHints(tagHints)
    {}
    // The controller is built on this host, so it is named afterwards; the
    // pop-up's tag analysis goes to it.
    void setController(CompletionController *controller) { m_controller = controller; }

    EditControl *completionBox() const override;
    bool isDocumentReadOnly() const override;
    QString completionSetting(const SettingKeys::Key &key) const override;
    CompletionSwitches completionSwitches() const override;

    // The box's own mark, shared with its key-up handler.
    int keyDownMark() const override;
    void setKeyDownMark(int mark) override;

    QString tabToSpace(const QString &text) const override;
    void insertEditText(const QString &text) override;
    void messageToStatusBar(const QString &text) override;
    void reportFailure(const QString &text) override;
    void setStatusText(const QString &text) override;
    void seTagHide() override;
    bool seTagHintPriSet() override;
    void tipComments(const QString &text) override;
    void setHintLabelTag(const QString &tag) override;
    int hintLabelHeight() const override;
    QWidget *mainWindow() const override;
    void tagAnalyse() override;
    QString documentPath() const override;

private:
    QWidget *m_window;
    EditControl *m_mainText;
    MainStatusBar &m_statusBar;
    MainSettings &m_settings;
    Documents &m_documents;
    MainDocumentHost &m_documentHost;
    MainTagHints &m_tagHints;
    CompletionController *m_controller = nullptr;
};
