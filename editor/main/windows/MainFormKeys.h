#pragma once

#include <QObject>
#include <QPoint>

#include <functional>

class ClickMenH;
class EditControl;
class MainMenuPreparation;
class MenuItems;
class QMenu;
class QWidget;

// The main window's own keys, those that no menu item carries. They work
// wherever the focus is in the window:
//   Alt+Enter        maximises the window, or restores a maximised one;
//   Shift+Alt+Enter  minimises it;
//   Alt+Up, Alt+Left, Alt+Right
//                    the Edit menu's text-slot submenu, "高度な操作1" and
//                    "高度な操作2" at the caret, the Edit menu's items
//                    prepared first as when it opens;
//   Alt+Down         the editing box's context menu at the caret.
// Keys that menu items do carry (Ctrl+Alt+E, the input-method modes) are in
// the command table.
class MainFormKeys : public QObject
{
public:
    MainFormKeys(QWidget *window, EditControl *mainText, ClickMenH *clickMenH, MenuItems &items,
                 MainMenuPreparation &menus);

    // Where a menu opened from the keyboard stands on the screen: the
    // caret's top left while the caret is in view, otherwise one third of
    // the screen's width and height.
    QPoint caretPoint() const;

private:
    void add(QKeyCombination key, const std::function<void()> &action);
    void toggleMaximised();
    // Prepares the Edit menu's items, then shows the menu at the caret.
    void popUpAtCaret(QMenu *menu);

    QWidget *m_window;
    EditControl *m_mainText;
    ClickMenH *m_clickMenH;
    MenuItems &m_items;
    MainMenuPreparation &m_menus;
};
