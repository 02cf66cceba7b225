#pragma once

#include "PicList.h"

#include <QMainWindow>

#include <functional>

class ClassSusie;
class ItemLineLabel;
class QLabel;
class QStatusBar;
class QToolBar;
class QAction;
class ScrollPictureView;
class ViewerDirectoryTree;

// The viewer's window: one folder's files, one picture at a time, with a
// folder tree, a tool bar, the item line and a status text.
class frmPicShow : public QMainWindow
{
    Q_OBJECT
public:
    // The loader is not owned and outlives the window.
    explicit frmPicShow(ClassSusie &susie, QWidget *parent = nullptr);
    ~frmPicShow() override;

    // Loads the folder (or the folder of the file, that file current),
    // sorts it and shows the current picture; false with the message.
    bool Preset(const QString &sDir, QString &ErrMsg);
    // Shows entry Index, wrapping at both ends.
    void SetPicIndex(int Index);
    // 1 shows the folder tree and presses the Dir button; else hides it.
    void SetDirPageShow(int Value);
    // Changes the folder; DirectoryTrue false only marks the caption.
    void SetDir(const QString &DirectoryPath, bool DirectoryTrue);
    // Places the window from the settings and sets the bars; false when a
    // stored value is not a number.
    bool Form_ini(bool ToolVisible, bool DirTreeVisible);

    // The text of the version box: "Kestrow Ver.01.02.004", two line
    // breaks and the legal notice.
    static QString versionText(int major, int minor, int revision);

    const PicList &list() const { return m_list; }
    QString itemLine() const;
    QString statusText() const;

    // Tool bar buttons by their keys: Down, Up, Quit, Dir, Susie, Search, Ver.
    QAction *button(const QString &key) const;

    QWidget *FrameTool;
    QToolBar *Toolbar1;
    QLabel *Label1;
    ItemLineLabel *ItemLabel;
    ViewerDirectoryTree *DirectoryTree1;
    ScrollPictureView *ScrollPictureView1;
    QStatusBar *StatusBar1;

    // The jump list is modal; tests replace how it is run.
    std::function<void(const QString &dir, const QStringList &files)> showJumpList;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void ClearList();
    bool ShowPicture();
    void MovePicture(bool bNext);
    void SetBarShow(bool ToolVisible, bool DirTreeVisible);
    void DirButtonChange();
    void SelectPluginFolder();
    void ShowVersion();
    void Form_Resize();
    void Form_Unload();
    bool handleKey(int key, Qt::KeyboardModifiers modifiers);
    void setStatus(const QString &text);

    ClassSusie &m_susie;
    PicList m_list;
    QLabel *m_status;
    bool m_treeShow = false;
    bool m_treeBusy = false;
    bool m_unloaded = false;
};
