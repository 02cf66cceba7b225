#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

class AAFrm;
class Commands;
class CompletionHost;
class EditControl;
class EditSubFrm;
class MainDocumentHost;
class MainSettings;
class MainToolBar;
class QWidget;
class TopMostWindows;

// The main window's insertion tools: the special-character, colour and font
// menus (popped up from the context menu and the tool bar, or floating as
// their own menu bar), the ASCII-art palette and the free-indent tool.
class MainInsertTools : public QObject
{
    Q_OBJECT
public:
    // The tools work through the completion host the window's completion
    // uses; every part outlives this object, which the window owns.
    MainInsertTools(QWidget *window, EditControl *mainText, Commands &commands, MainToolBar &toolBar,
                    MainSettings &settings, const MainDocumentHost &documentHost, CompletionHost &host,
                    const TopMostWindows &topMost);
    ~MainInsertTools() override;

    // The menus' window: created with the tools, hidden until the menu bar
    // is asked for, and only hidden again when it closes.
    EditSubFrm *editSub() const;
    // The palette, once it was first shown.
    AAFrm *palette() const;

private:
    void bindCommands();
    void attachToolButtons();
    void popUpMenu(int position);
    void toggleMenuBar();
    void togglePalette();
    void freeIndent();

    QWidget *m_window;
    EditControl *m_mainText;
    Commands &m_commands;
    MainToolBar &m_toolBar;
    const MainDocumentHost &m_documentHost;
    CompletionHost &m_host;
    QPointer<EditSubFrm> m_editSub;
    QPointer<AAFrm> m_palette;
};
