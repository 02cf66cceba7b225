/*
 * Shows the folders of the file system as a tree and keeps a current folder, m_path, in step with
 * the selection. Folders are listed lazily: a placeholder child gives an unlisted folder its
 * expander, and onExpanded() swaps it for the real entries. CreateTree() relies on this to open
 * the way to m_path, and creating or renaming a folder resets its parent with DeletePath() before
 * calling CreateTree() again. Choices are reported through selectFolderNode(), while m_quiet
 * silences selection changes made by the code itself. Events of the inner view are relayed as the
 * widget's own signals.
 */
#include "DirectoryTree.h"

#include "BusyPointer.h"
#include "DirectoryLabelDelegate.h"
#include "DirectoryTreeView.h"
#include "FolderNameRules.h"
#include "ShellFolderIcons.h"
#include "VirtualKeys.h"

#include <QApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStandardItem>

#include <cmath>
#include <limits>
#include <utility>

// No file name can contain a slash, so a real folder can't be mistaken for this text.
const QString DirectoryTree::Placeholder = QStringLiteral("[//ここは参照できません//]");
const QColor DirectoryTree::HiddenColor = QColor(150, 150, 150);
const QColor DirectoryTree::ReadOnlyColor = QColor(0, 150, 0);

namespace {

// Both property methods use these defaults: what WriteProperties() leaves out, ReadProperties()
// fills in. The indentation is in twips.
constexpr bool DefaultEnabled = true;
constexpr int DefaultFontSize = 9;
constexpr int DefaultIndentation = 150;
constexpr bool DefaultXPStyle = false;

// The one root of the file system stands where the drives stood.
const QString RootFolder = QStringLiteral("/");

// Shell folder numbers of the folders that must keep their names: the
// Windows folder, the System folder, the desktop, Favorites, Program Files
// and My Documents.
constexpr int ProtectedFolders[] = {36, 37, 0, 6, 38, 5};

// The shell's rename operation, files only and with a simple progress box.
constexpr int FoRename = 4;
constexpr int RenameFlags = 384;

// Packs the buttons into a bit mask: left 1, right 2, middle 4, so left and middle together give
// 5.
int mouseButton(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

} // namespace

DirectoryTree::DirectoryTree(QWidget *parent)
    : QWidget(parent), m_view(new DirectoryTreeView(this)), m_delegate(new DirectoryLabelDelegate(this)),
      m_nodes(this)
{
    // setModel() gives the view a new selection model, so it has to come before the currentChanged
    // connection below.
    m_view->setModel(m_nodes.model());
    m_view->setItemDelegate(m_delegate);
    m_view->setEditGate([this](const QModelIndex &index) { return canStartLabelEdit(index); });
    m_delegate->setCommit(
        [this](const QModelIndex &index, const QString &text) { endLabelEdit(index, text); });
    // Connected after the view's own handler, so the editor is released before
    // the renamed folder's node is rebuilt.
    connect(m_delegate, &QAbstractItemDelegate::closeEditor, this, &DirectoryTree::finishRename);
    connect(m_view, &QTreeView::expanded, this, &DirectoryTree::onExpanded);
    connect(m_view, &QTreeView::collapsed, this, &DirectoryTree::onCollapsed);
    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { onCurrentChanged(current); });
    m_view->installEventFilter(this);
    m_view->viewport()->installEventFilter(this);
    setFocusProxy(m_view);

    QFont font = m_view->font();
    font.setPointSize(DefaultFontSize);
    m_view->setFont(font);
    m_view->setIndentation(m_c1.ConvPixelX(DefaultIndentation));

    DeleteTree();
    addDriveNodes();
}

DirectoryTree::~DirectoryTree() = default;

// A path that does not exist is ignored and the old one stays. Setting the current path again
// still rebuilds the way to it.
void DirectoryTree::setPath(const QString &path)
{
    if (!m_c1.PathExists(path))
        return;
    m_path = keyOf(path);
    CreateTree();
}

bool DirectoryTree::Enabled() const
{
    return m_view->isEnabled();
}

void DirectoryTree::setEnabledState(bool enabled)
{
    m_view->setEnabled(enabled);
    emit PropertyChanged(QStringLiteral("Enabled"));
}

int DirectoryTree::FontSize() const
{
    return int(std::lround(m_view->font().pointSizeF()));
}

void DirectoryTree::setFontSize(int points)
{
    QFont font = m_view->font();
    font.setPointSize(points <= 0 ? 1 : points);
    m_view->setFont(font);
    emit PropertyChanged(QStringLiteral("FontSize"));
}

int DirectoryTree::Indentation() const
{
    return m_c1.ConvTwipX(m_view->indentation());
}

void DirectoryTree::setIndentation(int twips)
{
    m_view->setIndentation(m_c1.ConvPixelX(twips <= 0 ? 1 : twips));
    emit PropertyChanged(QStringLiteral("Indentation"));
}

bool DirectoryTree::XPStyle() const
{
    return !m_view->treeLines();
}

void DirectoryTree::setXPStyle(bool on)
{
    m_view->setTreeLines(!on);
    emit PropertyChanged(QStringLiteral("XPStyle"));
}

void DirectoryTree::ReadProperties(const QVariantMap &bag)
{
    setEnabledState(bag.value(QStringLiteral("Enabled"), DefaultEnabled).toBool());
    setFontSize(bag.value(QStringLiteral("FontSize"), DefaultFontSize).toInt());
    setIndentation(bag.value(QStringLiteral("Indentation"), DefaultIndentation).toInt());
    setXPStyle(bag.value(QStringLiteral("XPStyle"), DefaultXPStyle).toBool());
}

QVariantMap DirectoryTree::WriteProperties() const
{
    QVariantMap bag;
    if (Enabled() != DefaultEnabled)
        bag.insert(QStringLiteral("Enabled"), Enabled());
    if (FontSize() != DefaultFontSize)
        bag.insert(QStringLiteral("FontSize"), FontSize());
    if (Indentation() != DefaultIndentation)
        bag.insert(QStringLiteral("Indentation"), Indentation());
    if (XPStyle() != DefaultXPStyle)
        bag.insert(QStringLiteral("XPStyle"), XPStyle());
    return bag;
}

void DirectoryTree::Refresh()
{
    m_view->viewport()->update();
    update();
}

bool DirectoryTree::EnsureVisible()
{
    QStandardItem *selected = nodeAt(m_view->currentIndex());
    if (!selected)
        return false;
    bringIntoView(selected);
    return true;
}

QString DirectoryTree::SelectPath() const
{
    QStandardItem *selected = nodeAt(m_view->currentIndex());
    return selected ? m_c1.AppPath2(DirectoryNodes::keyOf(selected)) : QString();
}

// Opens the tree down to m_path, selects the deepest folder found on the way and reports it. If
// m_path itself has no node, for instance because the folder is gone, an ancestor becomes the
// current folder.
void DirectoryTree::CreateTree()
{
    const BusyPointer busy;
    m_view->setUpdatesEnabled(false);
    // A copy, because selection changes while the tree opens may alter m_path; it is put back
    // below.
    const QString target = m_path;
    addDriveNodes();

    QStandardItem *reached = nullptr;
    // Every folder above the target, from the root down.
    for (qsizetype i = target.indexOf(QLatin1Char('/')); i >= 0;
         i = target.indexOf(QLatin1Char('/'), i + 1)) {
        // For "/home/user" the loop looks up "/" and "/home/"; the last part has no slash after it
        // and is looked up afterwards.
        QStandardItem *step = m_nodes.find(keyOf(target.left(i + 1)));
        if (!step)
            continue;
        reached = step;
        // Expanding runs onExpanded() at once, which adds the child nodes that the next step looks
        // up.
        if (opensOnTheWay(step))
            m_view->expand(step->index());
    }
    if (QStandardItem *exact = m_nodes.find(keyOf(target)))
        reached = exact;
    if (reached) {
        m_view->expand(reached->index());
        QStandardItem *parent = reached->parent() ? reached->parent() : m_nodes.model()->invisibleRootItem();
        // Scrolling first to the last child, or to the last sibling, brings the surroundings into
        // view; bringIntoView() then makes sure that the node itself is visible.
        if (reached->row() == parent->rowCount() - 1) {
            if (reached->hasChildren())
                m_view->scrollTo(reached->child(reached->rowCount() - 1)->index());
        } else {
            m_view->scrollTo(parent->child(parent->rowCount() - 1)->index());
        }
        bringIntoView(reached);
        selectQuietly(reached);
    }
    QScrollBar *bar = m_view->horizontalScrollBar();
    bar->setValue(bar->value() - bar->pageStep());
    m_view->setUpdatesEnabled(true);
    m_path = target;
    if (reached)
        finishCreateTree(reached);
}

void DirectoryTree::DeleteTree()
{
    m_nodes.clear();
    m_icons.clear();
}

// Returns a folder to its unlisted state, so that the next expansion reads it from disk again.
void DirectoryTree::DeletePath(const QString &dirPath)
{
    QStandardItem *folder = m_nodes.find(keyOf(dirPath));
    if (!folder)
        return;
    // Forgetting a listing is no choice of folder: the selection that moves
    // out of the removed nodes is not reported.
    const bool wasQuiet = std::exchange(m_quiet, true);
    // An expanded folder would not emit expanded() again, so it has to be closed for a later
    // expand() to list it.
    m_view->collapse(folder->index());
    m_nodes.removeChildren(folder);
    addPlaceholder(folder);
    m_quiet = wasQuiet;
}

// An unlisted folder is left alone, since opening it will read the new folders anyway. Nodes of
// folders that have vanished stay.
void DirectoryTree::addNewFolders(const QString &dirPath)
{
    QStandardItem *folder = m_nodes.find(keyOf(dirPath));
    if (!folder || (folder->rowCount() == 1 && folder->child(0)->text() == Placeholder))
        return;
    // Listing adds only the folders that have no node yet.
    fillFolderNode(DirectoryNodes::keyOf(folder));
    DirectoryNodes::sortChildren(folder);
}

bool DirectoryTree::CreateNewDirectory(const QString &dirName)
{
    // Without a current folder there is nowhere to create one.
    if (m_path.isEmpty())
        return false;
    const QString parent = keyOf(m_path);
    const QString name = dirName.isEmpty() ? QStringLiteral("新しいフォルダ") : dirName;
    QString candidate = joinKey(parent, name);
    // Tries the plain name, then "name(2)", "name(3)" and so on up to 32766, and gives up at 32767
    // before the 16-bit counter can overflow.
    for (qint16 counter = 2; m_c1.PathExists(candidate); ++counter) {
        if (counter == std::numeric_limits<qint16>::max())
            return false;
        candidate = joinKey(parent, name + QLatin1Char('(') + QString::number(counter) + QLatin1Char(')'));
    }
    if (m_c1.MakeDirectory(candidate + QStringLiteral("/Dummy.file")) == 0 || !QFileInfo(candidate).isDir())
        return false;
    // The parent has to be listed afresh to gain the new node. CreateTree() reports the parent,
    // then selectFolderNode() the new folder, so listeners get two signals.
    DeletePath(parent);
    CreateTree();
    if (QStandardItem *created = m_nodes.find(candidate)) {
        bringIntoView(created);
        selectFolderNode(created, false);
    }
    return true;
}

void DirectoryTree::RenameDirectory()
{
    const QModelIndex current = m_view->currentIndex();
    if (canStartLabelEdit(current))
        m_view->edit(current);
}

QPixmap DirectoryTree::GetIcon(const QString &dirPath, bool flg) const
{
    const QStandardItem *folder = m_nodes.find(keyOf(dirPath));
    if (!flg || !folder)
        return QPixmap();
    return m_icons.picture(folder->data(DirectoryNodes::ImageKeyRole).toString());
}

QString DirectoryTree::keyOf(const QString &path) const
{
    return m_c1.AppPath2(path);
}

// The folder's own key in front keeps placeholder keys unique, so every unlisted folder can have
// one.
QString DirectoryTree::placeholderKey(const QStandardItem *node) const
{
    return joinKey(DirectoryNodes::keyOf(node), Placeholder);
}

bool DirectoryTree::opensOnTheWay(const QStandardItem *node) const
{
    return node->hasChildren() && !m_view->isExpanded(node->index());
}

// Passes false because setPath() has already stored the new path; a comparison with m_path would
// suppress the signal.
void DirectoryTree::finishCreateTree(QStandardItem *node)
{
    selectFolderNode(node, false);
}

// Sets m_path before emitting ChangeDirectory, so a listener that reads it gets the new folder.
// With onlyIfChanged, picking the current folder again stays silent.
void DirectoryTree::selectFolderNode(QStandardItem *node, bool onlyIfChanged)
{
    const QString folder = m_c1.AppPath2(DirectoryNodes::keyOf(node));
    if (onlyIfChanged && folder == m_path)
        return;
    m_path = folder;
    selectQuietly(node);
    emit ChangeDirectory(m_path, m_c1.PathExists(m_path));
}

void DirectoryTree::addDriveNodes()
{
    if (m_nodes.find(RootFolder))
        return;
    QString imageKey;
    m_icons.add(ShellFolderIcons::rootIcon().icon, QStringLiteral("ROOT[") + RootFolder + QLatin1Char(']'),
                &imageKey);
    QIcon icon(m_icons.picture(imageKey));
    QStandardItem *root = m_nodes.add(QString(), RootFolder, RootFolder, imageKey, imageKey, icon);
    if (!root) {
        QApplication::beep();
        return;
    }
    if (!root->hasChildren())
        addPlaceholder(root);
}

QStandardItem *DirectoryTree::addFolderNode(const QString &parentKey, const QString &fullPath,
                                            const QString &name)
{
    const ShellFolderIcons::Entry normal = ShellFolderIcons::folderIcon(fullPath);
    const ShellFolderIcons::Entry open = ShellFolderIcons::openFolderIcon(fullPath);
    QString imageKey;
    QString selectedKey;
    // The key holds the icon's index, so folders with the same icon share one picture: index 3
    // gives "icon::OPEM::3".
    m_icons.add(normal.icon, QStringLiteral("OPEM::") + QString::number(normal.index), &imageKey);
    m_icons.add(open.icon, QStringLiteral("CLOSE::") + QString::number(open.index), &selectedKey);
    QIcon icon(m_icons.picture(imageKey));
    icon.addPixmap(m_icons.picture(selectedKey), QIcon::Selected);
    QStandardItem *folder = m_nodes.add(parentKey, fullPath, name, imageKey, selectedKey, icon);
    // add() made the item read-only. Only real folders are opened for editing here, so the root
    // and the placeholders stay fixed.
    if (folder)
        folder->setEditable(true);
    return folder;
}

// Stops at the first entry, and uses the same filter as fillFolderNode() so that the expander
// matches what opening will show.
bool DirectoryTree::hasSubFolder(const QString &dirPath)
{
    QDirIterator it(dirPath, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    return it.hasNext();
}

// Adds a node for each folder in dirPath, which must have a node itself. Entries come in no sorted
// order, so the callers sort afterwards.
void DirectoryTree::fillFolderNode(const QString &dirPath)
{
    if (!m_c1.PathExists(m_c1.AppPath2(dirPath)))
        return;
    // The current folder stays as it is: opening a folder is browsing, not
    // choosing it, and containers extract and save into Path.
    const QString parent = keyOf(dirPath);
    QDirIterator it(parent, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString full = joinKey(parent, info.fileName());
        QStandardItem *folder = addFolderNode(parent, full, info.fileName());
        // Null here means that the key is already there; that node keeps its colour and children.
        if (!folder)
            continue;
        if (info.isHidden())
            folder->setForeground(HiddenColor);
        else if (!info.isWritable())
            folder->setForeground(ReadOnlyColor);
        if (hasSubFolder(full) && !folder->hasChildren())
            addPlaceholder(folder);
    }
}

void DirectoryTree::addPlaceholder(QStandardItem *node)
{
    m_nodes.add(DirectoryNodes::keyOf(node), placeholderKey(node), Placeholder);
}

void DirectoryTree::onExpanded(const QModelIndex &index)
{
    QStandardItem *folder = nodeAt(index);
    // An unlisted folder has the placeholder as its single child; a folder listed before opens
    // without reading the disk.
    if (!folder || folder->rowCount() != 1 || folder->child(0)->text() != Placeholder)
        return;
    const BusyPointer busy;
    m_nodes.remove(DirectoryNodes::keyOf(folder->child(0)));
    fillFolderNode(DirectoryNodes::keyOf(folder));
    DirectoryNodes::sortChildren(folder);
}

void DirectoryTree::onCollapsed(const QModelIndex &index)
{
    if (m_quiet)
        return;
    // The tree moves the selection out of a folder that closes over it.
    QModelIndex current = m_view->currentIndex();
    // Climbs from the current node: with "/home/user/docs" current and "/home" closing, the loop
    // meets "/home" and moves the selection there.
    for (QModelIndex up = current.parent(); up.isValid(); up = up.parent()) {
        if (up == index) {
            selectQuietly(nodeAt(index));
            current = index;
            break;
        }
    }
    // Also true when the closing folder was already current; it is then reported again.
    if (current == index)
        selectFolderNode(nodeAt(index), false);
}

void DirectoryTree::onCurrentChanged(const QModelIndex &current)
{
    if (m_quiet)
        return;
    if (QStandardItem *picked = nodeAt(current))
        selectFolderNode(picked, true);
}

bool DirectoryTree::canStartLabelEdit(const QModelIndex &index) const
{
    const QStandardItem *folder = nodeAt(index);
    if (!folder)
        return false;
    QStringList special;
    for (int number : ProtectedFolders) {
        const QString path = m_c1.GetSystemDirectory(number);
        if (!path.isEmpty())
            special.append(path);
    }
    return FolderNameRules::canRename(m_c1.AppPath2(DirectoryNodes::keyOf(folder)), !folder->parent(),
                                      special);
}

// Renames on disk but not in the tree, because the editor is still open on the node. m_renamedTo
// hands the new path to finishRename(), which runs when the editor closes.
void DirectoryTree::endLabelEdit(const QModelIndex &index, const QString &text)
{
    const QStandardItem *folder = nodeAt(index);
    if (!folder || text == folder->text() || !FolderNameRules::isAcceptableName(text))
        return;
    const QString oldPath = m_c1.AppPath2(DirectoryNodes::keyOf(folder));
    const QString newPath = oldPath.left(oldPath.lastIndexOf(QLatin1Char('/')) + 1) + text;
    if (!m_c1.FileEdit(0, FoRename, oldPath, newPath, RenameFlags))
        return;
    m_renamedTo = newPath;
}

void DirectoryTree::finishRename()
{
    if (m_renamedTo.isEmpty())
        return;
    // A cancelled or failed edit leaves m_renamedTo empty. Taking the value out here keeps the
    // next closing editor from rebuilding again.
    const QString renamed = std::exchange(m_renamedTo, QString());
    // For "/home/a/new" the parent is "/home/a"; for "/new" the slash is at 0, and the minimum of
    // 1 keeps "/".
    const QString parent = keyOf(renamed.left(qMax<qsizetype>(renamed.lastIndexOf(QLatin1Char('/')), 1)));
    DeletePath(parent);
    CreateTree();
    if (QStandardItem *folder = m_nodes.find(renamed)) {
        bringIntoView(folder);
        selectFolderNode(folder, false);
    }
}

// setCurrentIndex() emits currentChanged at once, so m_quiet has to be set around it. Restoring
// the former value, not false, lets quiet calls nest.
void DirectoryTree::selectQuietly(QStandardItem *node)
{
    const bool wasQuiet = std::exchange(m_quiet, true);
    m_view->setCurrentIndex(node->index());
    m_quiet = wasQuiet;
}

void DirectoryTree::bringIntoView(QStandardItem *node)
{
    m_view->scrollTo(node->index());
    selectQuietly(node);
}

// Mouse events are reported and then passed on; a key can be stopped by its handler. A double
// click arrives as press, release, double click, release, so it gives Click, DblClick, Click and a
// single MouseDown.
bool DirectoryTree::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view) {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
            return relayKey(event);
    } else if (watched == m_view->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
            relayMouse(event);
            break;
        case QEvent::MouseButtonRelease:
            relayMouse(event);
            emit Click();
            break;
        case QEvent::MouseButtonDblClick:
            emit DblClick();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool DirectoryTree::relayKey(QEvent *event)
{
    auto *key = static_cast<QKeyEvent *>(event);
    int code = VirtualKeys::keyCode(key);
    int shift = VirtualKeys::shiftState(key->modifiers());
    if (event->type() == QEvent::KeyRelease) {
        emit KeyUp(code, shift);
        // A handler can swallow the key by setting code to 0. A key whose code was 0 from the
        // start is not affected.
        return code == 0 && VirtualKeys::keyCode(key) != 0;
    }
    emit KeyDown(code, shift);
    if (code == 0 && VirtualKeys::keyCode(key) != 0)
        return true;
    const QString text = key->text();
    // KeyPress is limited to single ASCII characters: "a" is sent as 97, while "あ" or an arrow
    // key, whose text is empty, sends nothing.
    if (text.size() == 1 && text.at(0).unicode() < 0x80) {
        int ascii = text.at(0).unicode();
        emit KeyPress(ascii);
        if (ascii == 0)
            return true;
    }
    return false;
}

void DirectoryTree::relayMouse(QEvent *event)
{
    auto *mouse = static_cast<QMouseEvent *>(event);
    // On release buttons() no longer holds the released button, so press and release use button();
    // a move reports whatever is held.
    const Qt::MouseButtons buttons =
        event->type() == QEvent::MouseMove ? mouse->buttons() : Qt::MouseButtons(mouse->button());
    int button = mouseButton(buttons);
    int shift = VirtualKeys::shiftState(mouse->modifiers());
    const QPoint at = mouse->position().toPoint();
    float x = float(m_c1.ConvTwipX(at.x()));
    float y = float(m_c1.ConvTwipY(at.y()));
    if (event->type() == QEvent::MouseButtonPress)
        emit MouseDown(button, shift, x, y);
    else if (event->type() == QEvent::MouseMove)
        emit MouseMove(button, shift, x, y);
    else
        emit MouseUp(button, shift, x, y);
}

void DirectoryTree::resizeEvent(QResizeEvent *event)
{
    // No layout is used; the view is stretched over the whole widget here.
    m_view->setGeometry(rect());
    QWidget::resizeEvent(event);
}

// Avoids a double slash under the root: "/" and "home" give "/home", "/home" and "user" give
// "/home/user".
QString DirectoryTree::joinKey(const QString &parentKey, const QString &name)
{
    return parentKey.endsWith(QLatin1Char('/')) ? parentKey + name : parentKey + QLatin1Char('/') + name;
}

QStandardItem *DirectoryTree::nodeAt(const QModelIndex &index) const
{
    return m_nodes.model()->itemFromIndex(index);
}
