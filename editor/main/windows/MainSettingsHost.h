#pragma once

#include "SettingsHost.h"

#include <QPointer>

class CompletionController;
class EditControl;
class MainBoxAids;
class MainLayout;
class MainStatusBar;
class MainTagHints;
class QDialog;
class QWidget;
class TopMostWindows;

// The main window as the settings dialog sees it: the running settings, the
// editing box's look, and the steps that put stored settings into effect
// without a restart.
class MainSettingsHost : public SettingsHost
{
public:
    MainSettingsHost(QWidget *window, EditControl *mainText, MainLayout &layout, MainStatusBar &statusBar,
                     CompletionController &completion, TopMostWindows &topMost, MainTagHints &tagHints,
                     MainBoxAids &boxAids);

    // The dialog itself stays open while the other windows are closed.
    void setDialog(QDialog *dialog) { m_dialog = dialog; }

    EditorSettings &settings() override;
    QFont editorFont() const override;
    QColor editorTextColor() const override;
    QColor editorBackColor() const override;
    QRectF windowRectTwips() const override;
    bool windowMaximised() const override;
    void setEditorFont(const QFont &font) override;
    QString applyColorScheme(const QString &label) override;
    bool topMost() const override;
    void setTopMost(bool on) override;
    void refreshTopMost() override;
    void notice(Notice icon, const QString &text) override;
    void applySettings() override;

private:
    void closeSecondaryWindows();

    QWidget *m_window;
    EditControl *m_mainText;
    MainLayout &m_layout;
    MainStatusBar &m_statusBar;
    CompletionController &m_completion;
    TopMostWindows &m_topMost;
    MainTagHints &m_tagHints;
    MainBoxAids &m_boxAids;
    QPointer<QDialog> m_dialog;
};
