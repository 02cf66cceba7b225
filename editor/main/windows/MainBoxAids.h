#pragma once

#include <QObject>

class EditControl;
class EditorSettings;
class LineNumberGutter;
class MainLayout;
class MainTextProc;
class MainToolBar;

// The editing box's aids: the program's own handling of keys and mouse in
// front of the box, the gutter with its ruler and end-of-file mark, and the
// line box of the tool bar; also lays the client area out when they change.
class MainBoxAids : public QObject
{
    Q_OBJECT
public:
    // None of the parts is owned; the window owns them and this object.
    MainBoxAids(EditControl *box, LineNumberGutter *gutter, MainTextProc &proc, MainToolBar &toolBar,
                MainLayout &layout, QObject *parent);

    // 1 puts the program's own handling in front of the editing box and
    // shows the gutter aids; any other value takes them away. Switching to
    // the state already set is harmless.
    void SubClassSwitch(int on);
    // Rebuilds the gutter from the box's font and the settings.
    void EofMarkReset();
    // Gives the editing box the focus and repaints the gutter.
    void FocusMainText();
    // Lays out the client area for the current bars.
    void Form_Resize();
    // Gives the editing box and its caret line the colours of a scheme;
    // answers the label applied (the default one for an unknown label).
    QString ApplyColorScheme(const QString &label);
    // From now on the aids follow the subclassing switch and the
    // end-of-file mark in settings, and the gutter the box's font.
    void follow(const EditorSettings &settings);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Builds the gutter anew while the aids are shown.
    void rebuildGutter();

    EditControl *m_box;
    LineNumberGutter *m_gutter;
    MainTextProc &m_proc;
    MainToolBar &m_toolBar;
    MainLayout &m_layout;
};
