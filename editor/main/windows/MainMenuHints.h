#pragma once

#include <QObject>
#include <QStringList>

#include <array>

class EditControl;
class MainStatusBar;
class QAction;
class QMainWindow;
class QMenu;

// The status-bar hint of the menu item under the pointer: the first five
// top-level menus' items have hint tables, any other item shows its caption.
// The hints belong to the program's own handling of the editing box and
// show only while it runs, the status bar is up and [Setting] MenuHints is on.
class MainMenuHints : public QObject
{
    Q_OBJECT
public:
    // Watches every menu of the window's menu bar; the parts outlive this
    // object, which the window owns.
    MainMenuHints(QMainWindow &window, const std::array<QMenu *, 5> &top, const EditControl *box,
                  MainStatusBar &statusBar);

    // Builds the hint tables for the menus as they stand, naming the
    // editor's instance mark where a hint speaks of this editor.
    void build(const QString &instanceMark);

private:
    void show(QMenu *menu, QAction *action);

    QMainWindow &m_window;
    const std::array<QMenu *, 5> m_top;
    const EditControl *m_box;
    MainStatusBar &m_statusBar;
    std::array<QStringList, 5> m_hints;
};
