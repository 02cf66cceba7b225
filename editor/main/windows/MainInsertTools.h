#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

class AAFrm;
class EditSubFrm;
struct MainParts;
class MainCompletionHost;
class MainTagHints;
class TopMostWindows;

// The main window's insertion tools: the special-character, colour and font
// menus (popped up from the context menu and the tool bar, or floating as
// their own menu bar), the ASCII-art palette and the free-indent tool.
class MainInsertTools : public QObject
{
    Q_OBJECT
public:
    MainInsertTools(const MainParts &parts, const TopMostWindows &topMost, MainTagHints &tagHints);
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

    const MainParts &m_parts;
    std::unique_ptr<MainCompletionHost> m_host;
    QPointer<EditSubFrm> m_editSub;
    QPointer<AAFrm> m_palette;
};
