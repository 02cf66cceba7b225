#pragma once

#include <QPointer>

class QAction;
class QWidget;

// The session's top-most choice: whether the editor's windows stay above
// every other window. The user picks it (tool button, Settings menu,
// settings dialog); the dictionary editor and the window switcher take it
// back. It is never stored, so every editor starts without it.
class TopMostWindows
{
public:
    // mainWindow gets the choice with the rest; topButton, when given,
    // shows pressed while the choice is on.
    explicit TopMostWindows(QWidget &mainWindow, QAction *topButton = nullptr);

    bool isOn() const { return m_on; }
    // Makes the choice and applies it to the open windows.
    void set(bool on);
    // Applies the choice again, to windows opened since.
    void apply() const;

private:
    QWidget &m_mainWindow;
    QPointer<QAction> m_topButton;
    bool m_on = false;
};
