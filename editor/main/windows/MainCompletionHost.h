#pragma once

#include "CompletionHost.h"

struct MainParts;
class MainTagHints;

// Completion's view of the main window: its editing box, settings file,
// running switches, the box's key-down mark, status bar and tag hint.
class MainCompletionHost : public CompletionHost
{
public:
    // The window is not owned and outlives the host.
    MainCompletionHost(const MainParts &parts, MainTagHints &tagHints) : m_parts(parts), m_tagHints(tagHints)
    {}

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
    const MainParts &m_parts;
    MainTagHints &m_tagHints;
};
