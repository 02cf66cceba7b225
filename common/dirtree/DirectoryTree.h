#pragma once

#include "ClassCommon.h"
#include "DirectoryIconList.h"
#include "DirectoryNodes.h"

#include <QPixmap>
#include <QString>
#include <QVariantMap>
#include <QWidget>

class DirectoryLabelDelegate;
class DirectoryTreeView;
class QStandardItem;

// The folder tree control: the file system from its root down, filled
// lazily (a folder is read the first time its node opens), reporting the
// folder that the user picks through ChangeDirectory. It also creates and
// renames folders and hands out the icons it shows.
//
// Nodes are keyed by the folder's path in normal form ("/" for the root). A
// node whose folders were not read yet carries one placeholder child so
// that it shows an expand button.
//
// Programs with older forms of the control override the protected hooks
// instead of copying it.
class DirectoryTree : public QWidget
{
    Q_OBJECT
public:
    // Text of the placeholder child.
    static const QString Placeholder;
    // Text colours of hidden and of read-only folders.
    static const QColor HiddenColor;
    static const QColor ReadOnlyColor;

    explicit DirectoryTree(QWidget *parent = nullptr);
    ~DirectoryTree() override;

    // The current folder in normal form; "" until one is reported. Setting an
    // existing folder builds the tree down to it, selects it and reports it;
    // a folder that does not exist is ignored.
    QString Path() const { return m_path; }
    void setPath(const QString &path);

    // Enabled state of the inner tree (stored as "Enabled", default true).
    bool Enabled() const;
    void setEnabledState(bool enabled);
    // Point size of the tree's font, read back as a whole number; 0 or less
    // sets 1 (stored as "FontSize", default 9).
    int FontSize() const;
    void setFontSize(int points);
    // Indentation of child levels in twips; 0 or less sets 1 (stored as
    // "Indentation", default 150).
    int Indentation() const;
    void setIndentation(int twips);
    // True: expand buttons, pictures and text without tree lines; false: with
    // lines (stored as "XPStyle", default false).
    bool XPStyle() const;
    void setXPStyle(bool on);
    // The control's own window.
    QWidget *hWnd() { return this; }

    // The stored properties from a property bag; missing keys take defaults.
    void ReadProperties(const QVariantMap &bag);
    // The property bag holding every stored property that is not at its default.
    QVariantMap WriteProperties() const;

    // Repaints the tree; reads nothing from the disk.
    void Refresh();
    // Scrolls and opens the tree so that the selected node shows; false when
    // no node is selected.
    bool EnsureVisible();
    // Folder of the selected node in normal form; "" when none is selected.
    QString SelectPath() const;
    // Builds the tree down to Path and reports the folder reached.
    void CreateTree();
    // Removes every node and every cached icon.
    void DeleteTree();
    // Forgets what is listed under the folder's node, so that its next
    // opening reads the folder again; nothing when it has no node.
    void DeletePath(const QString &dirPath);
    // Adds the folders made in dirPath since its node was listed, leaving
    // the nodes there, what is open below them and the current folder as
    // they are. A node not listed yet reads the folder when it opens, and a
    // folder without a node is read when its parent opens: both are left.
    void addNewFolders(const QString &dirPath);
    // Creates a folder in Path named dirName ("新しいフォルダ" when empty),
    // adding "(2)", "(3)" ... while the name is taken; selects and reports
    // it. False when Path is empty or the folder cannot be made.
    bool CreateNewDirectory(const QString &dirName = QString());
    // Starts label editing of the selected node; the folder is renamed when
    // the edit ends with an acceptable name.
    void RenameDirectory();
    // With flg true the picture of the folder's normal icon; a null picture
    // when there is no such node (and always with flg false).
    QPixmap GetIcon(const QString &dirPath, bool flg) const;

    // Key of the node of a folder path.
    QString keyOf(const QString &path) const;
    // The node of a key, or nullptr; for containers that inspect the tree.
    QStandardItem *node(const QString &key) const { return m_nodes.find(key); }
    // The inner tree view.
    DirectoryTreeView *view() const { return m_view; }
    // The image list.
    const DirectoryIconList &iconList() const { return m_icons; }

signals:
    // A mouse click (on release) and a double click anywhere in the tree.
    void Click();
    void DblClick();
    // A folder became the current folder: its path in normal form and
    // whether it exists.
    void ChangeDirectory(QString DirectoryPath, bool DirectoryTrue);
    // Key events of the tree; a handler that sets keyCode (keyAscii) to 0
    // keeps the key from the tree.
    void KeyDown(int &KeyCode, int &Shift);
    void KeyPress(int &KeyAscii);
    void KeyUp(int &KeyCode, int &Shift);
    // Mouse events of the tree: button 1 left, 2 right, 4 middle; shift as for
    // keys; x and y in twips inside the tree.
    void MouseDown(int &Button, int &Shift, float &x, float &y);
    void MouseMove(int &Button, int &Shift, float &x, float &y);
    void MouseUp(int &Button, int &Shift, float &x, float &y);
    // A stored property changed (for the container's property bag).
    void PropertyChanged(const QString &name);

protected:
    // Key of the placeholder child under a node.
    virtual QString placeholderKey(const QStandardItem *node) const;
    // Whether CreateTree opens a node on the way down to Path.
    virtual bool opensOnTheWay(const QStandardItem *node) const;
    // The end of CreateTree: reports the node reached.
    virtual void finishCreateTree(QStandardItem *node);

    // Reports the node as the current folder (unless onlyIfChanged and it is
    // the current folder already) and selects it.
    void selectFolderNode(QStandardItem *node, bool onlyIfChanged);
    // Lists the roots; a root listed already is left alone.
    void addDriveNodes();
    // Adds one folder node under parentKey; nullptr on failure.
    QStandardItem *addFolderNode(const QString &parentKey, const QString &fullPath, const QString &name);
    // True when the folder holds at least one folder.
    static bool hasSubFolder(const QString &dirPath);
    // Lists the folders of one folder under its node.
    void fillFolderNode(const QString &dirPath);
    // Gives the node its placeholder child.
    void addPlaceholder(QStandardItem *node);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void onExpanded(const QModelIndex &index);
    void onCollapsed(const QModelIndex &index);
    void onCurrentChanged(const QModelIndex &current);
    bool canStartLabelEdit(const QModelIndex &index) const;
    void endLabelEdit(const QModelIndex &index, const QString &text);
    void finishRename();
    void selectQuietly(QStandardItem *node);
    void bringIntoView(QStandardItem *node);
    bool relayKey(QEvent *event);
    void relayMouse(QEvent *event);
    static QString joinKey(const QString &parentKey, const QString &name);
    QStandardItem *nodeAt(const QModelIndex &index) const;

    ClassCommon m_c1;
    DirectoryTreeView *m_view;
    DirectoryLabelDelegate *m_delegate;
    DirectoryNodes m_nodes;
    DirectoryIconList m_icons;
    QString m_path;
    QString m_renamedTo;
    bool m_quiet = false;
};
