#pragma once

#include <QPointer>
#include <QToolBar>
#include <QWidget>

class MainSettings;

// The small tool window that holds the main tool bar while it floats. It
// remembers its place in [Bar] Dkg_Top and Dkg_Left, and docks the bar again
// when the user closes it.
class Toolbar1 : public QWidget
{
    Q_OBJECT
public:
    Toolbar1(MainSettings &settings, const QString &instanceMark, QWidget *owner);
    // Gives back the bar it still holds, which is not its own.
    ~Toolbar1() override;

    // Puts the tool bar into the window.
    void hold(QToolBar *bar);
    // True while the window is closing because its owner closes.
    void setOwnerClosing(bool closing) { m_ownerClosing = closing; }

signals:
    // The user closed the window: the tool bar is to dock again.
    void dockRequested();
    // The window became the active one.
    void activated();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    MainSettings &m_settings;
    QPointer<QToolBar> m_bar;
    bool m_ownerClosing = false;
    bool m_closed = false;
};
