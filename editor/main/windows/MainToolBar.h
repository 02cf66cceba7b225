#pragma once

#include <QToolBar>

#include <memory>

class Commands;
class QAction;
class QLabel;
class QMainWindow;

// The main window's tool bar ToolBar(0): the buttons of the menu layout,
// each a view of its command, and at the end the line box (TextFrame) that only the program's
// own handling of the editing box fills.
class MainToolBar
{
public:
    // Builds the bar and docks it at the top of the window. The bar belongs
    // to this object, not to the window that shows it: the floating tool
    // window goes when it closes, the main window may still reach the bar
    // afterwards, and neither takes it along.
    MainToolBar(QMainWindow *window, Commands &commands);

    // The bar, wherever it sits (docked or in the floating tool window).
    QToolBar *bar() const { return m_bar.get(); }
    // The line box and the bar's item holding it.
    QLabel *lineBox() const { return m_lineBox; }
    QAction *lineBoxAction() const { return m_lineBoxAction; }
    // Shows or hides the line box with the separator in front of it.
    void showLineBox(bool shown);
    // The "always on top" button, whose press follows the window's state.
    QAction *topButton() const { return m_topButton; }

private:
    std::unique_ptr<QToolBar> m_bar;
    QAction *m_lastSeparator = nullptr;
    QAction *m_lineBoxAction = nullptr;
    QLabel *m_lineBox = nullptr;
    QAction *m_topButton = nullptr;
};
