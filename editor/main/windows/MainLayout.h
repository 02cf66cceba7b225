#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <utility>

class EditControl;
class FolderPane;
class InstanceLog;
class LineNumberGutter;
class MainSettings;
class MainStatusBar;
class QAction;
class QMainWindow;
class QString;
class QToolBar;
class QWidget;
class Toolbar1;

// Where the main window's parts sit: the folder pane on the left with the
// splitter on its right edge, the gutter and ruler, the editing box, and the
// tool bar docked in the window or floating in its own tool window.
class MainLayout : public QObject
{
    Q_OBJECT
public:
    // The splitter's width, also the part of the pane's right edge it covers.
    static constexpr int SplitterTwips = 60;

    // The parts of the client area; none is owned. The splitter is made here.
    // The floating tool window's caption names the editor's instance number.
    MainLayout(QMainWindow *window, QWidget *client, FolderPane *dirFrame, EditControl *mainText,
               LineNumberGutter *gutter, MainSettings &settings, const InstanceLog &instanceLog);

    // The bars, once they are built.
    void setBars(QToolBar *toolBar, QAction *textFrameAction, QWidget *textFrame, MainStatusBar *statusBar);
    // The hint label, which a splitter drag hides.
    void setHintLabel(QWidget *label) { m_hintLabel = label; }

    // Fills the folder pane's filter list from the settings, choosing the
    // starting filter, shows the folder in it and takes the pane's stored
    // width; without a stored width the pane keeps the width it has.
    void prepareFolderPane(const QString &folder);
    // Fills the shown folder pane's filter list anew from the settings file,
    // choosing the starting filter; the pane's folder stays.
    void refreshFolderFilters();

    // Lays out the client area for the bars and switches shown now.
    void resize();
    // Shows, hides, docks or floats the tool bar; shows or hides the status
    // bar and the folder pane with its splitter.
    void showBars(int tool, int status, bool toolDkg, int dirTree);

    // The folder pane's width in pixels; a splitter drag sets it.
    int dirWidth() const { return m_dirWidth; }
    // Takes the pane's width from [Bar] DirectoryTreeWidth (its default when
    // missing); writes the width there.
    void restoreDirWidth();
    void storeDirWidth();
    // The splitter (FrameReSise) on the folder pane's right edge.
    QWidget *splitter() const { return m_frameReSise; }
    // The floating tool window while it exists.
    Toolbar1 *toolbar1() const { return m_toolbar1; }

signals:
    // The floating tool window asks to be docked again.
    void dockRequested();
    // The floating tool window was activated.
    void floatingBarActivated();

private:
    void splitterReleased(int right);
    void splitterCancelled();
    // The filter entries the settings file asks for and the index to start at.
    std::pair<QStringList, int> storedFilters();

    QMainWindow *m_window;
    QWidget *m_client;
    FolderPane *m_dirFrame;
    EditControl *m_mainText;
    LineNumberGutter *m_gutter;
    const InstanceLog &m_instanceLog;
    MainSettings &m_settings;
    QWidget *m_frameReSise = nullptr;
    QToolBar *m_toolBar = nullptr;
    QAction *m_textFrameAction = nullptr;
    QWidget *m_textFrame = nullptr;
    MainStatusBar *m_statusBar = nullptr;
    QWidget *m_hintLabel = nullptr;
    QPointer<Toolbar1> m_toolbar1;
    int m_dirWidth = 200;
};
