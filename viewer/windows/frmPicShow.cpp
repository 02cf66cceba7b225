/*
 * Runs the viewer's main window: a folder becomes a sorted file list, and the list's current file
 * becomes a picture with an item line. A folder change in the tree goes through SetDir() and
 * Preset() to ShowPicture(); the arrow buttons, the arrow keys and the jump list set a new index
 * and end there too. Form_Resize() places the panes by hand, since the client area has no layout.
 * Form_ini() applies the stored geometry, and Form_Unload() saves it for the next start.
 */
#include "frmPicShow.h"

#include "BusyPointer.h"
#include "ClassCommonDialogFolder.h"
#include "ClassSusie.h"
#include "CommonPaths.h"
#include "CommonSettings.h"
#include "frmBar.h"
#include "frmSearch.h"
#include "ItemLineLabel.h"
#include "ScrollPictureView.h"
#include "VbRuntime.h"
#include "ViewerDirectoryTree.h"
#include "ViewerLog.h"
#include "ViewerStart.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

namespace {

constexpr int TwipsPerPixel = 15;
const QString Title = QStringLiteral("Kestrow");

// Writes to the file ViewerStart reads from; a key changed here has to change there as well.
void store(const QString &section, const QString &key, const QString &value)
{
    CommonSettings().SetINI(ViewerStart::iniName(), section, key, value);
}

} // namespace

frmPicShow::frmPicShow(ClassSusie &susie, QWidget *parent) : QMainWindow(parent), m_susie(susie)
{
    setWindowTitle(Title);
    auto *client = new QWidget(this);
    setCentralWidget(client);
    FrameTool = new QWidget(client);
    Toolbar1 = new QToolBar(FrameTool);
    // Small pictures without captions leave the item line its room; the
    // keys are the buttons' tool tips.
    Toolbar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    const int iconSide = Toolbar1->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, Toolbar1);
    Toolbar1->setIconSize(QSize(iconSide, iconSide));
    // The theme's pictures, or the style's own where the theme has none, so
    // that no button falls back to its caption.
    struct Button
    {
        const char *key;
        const char *themeIcon;
        QStyle::StandardPixmap styleIcon;
    };
    const std::array<Button, 7> buttons{{{"Down", "go-previous", QStyle::SP_ArrowBack},
                                         {"Up", "go-next", QStyle::SP_ArrowForward},
                                         {"Quit", "application-exit", QStyle::SP_DialogCloseButton},
                                         {"Dir", "folder", QStyle::SP_DirIcon},
                                         {"Susie", "preferences-system", QStyle::SP_DriveHDIcon},
                                         {"Search", "edit-find", QStyle::SP_FileDialogContentsView},
                                         {"Ver", "help-about", QStyle::SP_MessageBoxInformation}}};
    for (const Button &b : buttons) {
        const QIcon icon =
            QIcon::fromTheme(QString::fromLatin1(b.themeIcon), style()->standardIcon(b.styleIcon));
        QAction *action = Toolbar1->addAction(icon, QString::fromLatin1(b.key));
        // button() finds the action by this name, so each key asked for elsewhere in the form must
        // be in the table.
        action->setObjectName(QString::fromLatin1(b.key));
    }
    button(QStringLiteral("Dir"))->setCheckable(true);
    connect(button(QStringLiteral("Up")), &QAction::triggered, this, [this] { MovePicture(true); });
    connect(button(QStringLiteral("Down")), &QAction::triggered, this, [this] { MovePicture(false); });
    connect(button(QStringLiteral("Quit")), &QAction::triggered, this, &QWidget::close);
    connect(button(QStringLiteral("Dir")), &QAction::triggered, this, &frmPicShow::DirButtonChange);
    connect(button(QStringLiteral("Susie")), &QAction::triggered, this, &frmPicShow::SelectPluginFolder);
    // showJumpList is read at the click, not here, so it is early enough to assign it further
    // down.
    connect(button(QStringLiteral("Search")), &QAction::triggered, this,
            [this] { showJumpList(m_list.folder(), m_list.files()); });
    connect(button(QStringLiteral("Ver")), &QAction::triggered, this, &frmPicShow::ShowVersion);
    Label1 = new QLabel(QStringLiteral("Item："), FrameTool);
    // A long path is shortened in the middle instead of pushing the
    // buttons into the tool bar's overflow menu.
    ItemLabel = new ItemLineLabel(FrameTool);
    ItemLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Toolbar1->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *frame = new QHBoxLayout(FrameTool);
    frame->setContentsMargins(2, 2, 2, 2);
    frame->addWidget(Toolbar1);
    frame->addWidget(Label1);
    frame->addWidget(ItemLabel, 1);
    // The fixed height matters to Form_Resize(), which takes it as the top edge of the tree and
    // the picture.
    FrameTool->setFixedHeight(FrameTool->sizeHint().height());

    DirectoryTree1 = new ViewerDirectoryTree(client);
    // The width of 200 lasts: Form_Resize() reads it back and replaces only the height.
    DirectoryTree1->resize(200, 100);
    ScrollPictureView1 = new ScrollPictureView(client);
    StatusBar1 = new QStatusBar(this);
    m_status = new QLabel(StatusBar1);
    StatusBar1->addWidget(m_status, 1);
    setStatusBar(StatusBar1);

    // While the form itself moves the tree, m_treeBusy is set and the report is dropped; otherwise
    // SetDir() would be entered a second time for the same folder.
    connect(DirectoryTree1, &DirectoryTree::ChangeDirectory, this, [this](const QString &path, bool exists) {
        if (!m_treeBusy)
            SetDir(path, exists);
    });
    showJumpList = [this](const QString &dir, const QStringList &files) {
        frmSearch search([this](int index) { SetPicIndex(index); }, this);
        search.PresetShow(dir, files);
    };
    // Every key of the window passes here first, so that one press acts once.
    qApp->installEventFilter(this);
    // Comes last because it writes to the item label and the picture view, which must exist by
    // now.
    ClearList();
}

frmPicShow::~frmPicShow()
{
    // Taken off first, so that no event reaches the filter while the form is being torn down.
    qApp->removeEventFilter(this);
}

// The search works because the tool bar is the parent of the actions its addAction() creates. An
// unknown key gives null, and the callers do not check for that.
QAction *frmPicShow::button(const QString &key) const
{
    return Toolbar1->findChild<QAction *>(key);
}

QString frmPicShow::itemLine() const
{
    return ItemLabel->line();
}

QString frmPicShow::statusText() const
{
    return m_status->text();
}

void frmPicShow::setStatus(const QString &text)
{
    m_status->setText(text);
}

void frmPicShow::ClearList()
{
    m_list.clear();
    ItemLabel->setLine(QStringLiteral("---"));
    // A null image stands for "no picture" throughout the form.
    ScrollPictureView1->setPicture(QImage());
}

// Replaces the list with that of sDir and shows its current file. The progress window comes up
// only after load() has read the names and accepted their number, because it is handed over as the
// sorter.
bool frmPicShow::Preset(const QString &sDir, QString &ErrMsg)
{
    ItemLabel->setLine(QString());
    ClearList();
    const bool loaded =
        m_list.load(sDir, ErrMsg, [this](QStringList &files) { return frmBar::Sort(files, this); });
    if (!loaded) {
        ClearList();
        return false;
    }
    ShowPicture();
    return true;
}

// The one place where the index turns into a picture. MovePicture() and SetPicIndex() may leave
// the index outside the list and rely on the wrap done here: with 12 files, one step on from index
// 11 gives 12, which becomes 0.
bool frmPicShow::ShowPicture()
{
    if (m_list.isEmpty()) {
        ScrollPictureView1->setPicture(QImage());
        ItemLabel->setLine(QStringLiteral("---"));
        setStatus(QStringLiteral("読み込むﾌｧｲﾙがありません"));
        return false;
    }
    const BusyPointer busy;
    m_list.wrapIndex();
    const QString path = m_list.current();
    QString plugin;
    const QImage picture = m_susie.LoadPicture(path, plugin);
    // Set before the result is checked, so a failed read empties the view instead of leaving the
    // previous picture under a new name. The item line below also takes its size from the view.
    ScrollPictureView1->setPicture(picture);
    // A null picture has two meanings. With an extension some reader supports it is an error; with
    // any other the code goes on, and the item line carries the notice for an unsupported format.
    if (picture.isNull() && m_susie.IsSupportedExt(CommonPaths().CFile(path, 2))) {
        // A reader takes files of this kind, so this one is damaged rather
        // than of a format nobody reads: the user is told.
        qCWarning(lcViewer) << "picture not read:" << path;
        ItemLabel->setLine(QStringLiteral("< ERROR >"));
        setStatus(QStringLiteral("ﾌｧｲﾙ読み込み中にｴﾗｰが発生しました"));
        return false;
    }
    // The path goes along separately because it is the part the label may shorten; position and
    // size stay readable.
    ItemLabel->setLine(m_list.itemLine(ScrollPictureView1->PictureWidth(),
                                       ScrollPictureView1->PictureHeight(), !picture.isNull()),
                       path);
    setStatus(QString());
    return true;
}

void frmPicShow::MovePicture(bool bNext)
{
    m_list.setIndex(m_list.index() + (bNext ? 1 : -1));
    ShowPicture();
}

void frmPicShow::SetPicIndex(int Index)
{
    // The cast to 16 bits loses nothing for a valid index, as PicList takes no more than 32767
    // files.
    m_list.setIndex(qint16(Index));
    ShowPicture();
}

void frmPicShow::SetDir(const QString &DirectoryPath, bool DirectoryTrue)
{
    // A folder that is not available changes only the title; the old list and picture stay.
    if (!DirectoryTrue) {
        setWindowTitle(Title + QStringLiteral(" - ") + DirectoryPath +
                       QStringLiteral(" ( 準備されていません )"));
        return;
    }
    setWindowTitle(Title + QStringLiteral(" - ") + DirectoryPath);
    // A hidden tree is not moved along. SetDirPageShow() brings it to the current folder when it
    // is shown again.
    if (DirectoryTree1->Path() != DirectoryPath && m_treeShow) {
        m_treeBusy = true;
        DirectoryTree1->setPath(DirectoryPath);
        m_treeBusy = false;
    }
    QString message;
    setStatus(Preset(DirectoryPath, message) ? QString() : message);
}

// The tool bar and the status bar appear and vanish together. The tree is also disabled while
// hidden, and the panes are placed anew at the end because no layout does it for them.
void frmPicShow::SetBarShow(bool ToolVisible, bool DirTreeVisible)
{
    FrameTool->setVisible(ToolVisible);
    StatusBar1->setVisible(ToolVisible);
    DirectoryTree1->setVisible(DirTreeVisible);
    DirectoryTree1->setEnabled(DirTreeVisible);
    Form_Resize();
}

// Shows the tree for 1 and hides it for any other value. m_treeShow, the check mark of the button
// and the visible state are brought into step here.
void frmPicShow::SetDirPageShow(int Value)
{
    m_treeShow = Value == 1;
    button(QStringLiteral("Dir"))->setChecked(m_treeShow);
    if (m_treeShow && DirectoryTree1->Path() != m_list.folder()) {
        m_treeBusy = true;
        DirectoryTree1->setPath(m_list.folder());
        m_treeBusy = false;
    }
    // isHidden() tells whether the bar itself was hidden; isVisible() would also be false while
    // the whole window is not yet on screen.
    SetBarShow(!FrameTool->isHidden(), m_treeShow);
}

void frmPicShow::DirButtonChange()
{
    // The action has flipped its check mark before it reports the click, so this is already the
    // wanted state. Setting the mark from code does not emit triggered, so SetDirPageShow() cannot
    // call back into this slot.
    SetDirPageShow(button(QStringLiteral("Dir"))->isChecked() ? 1 : 0);
}

void frmPicShow::SelectPluginFolder()
{
    ClassCommonDialogFolder dialog;
    dialog.setHWnd(this);
    dialog.setDialogTitle(QStringLiteral("Susie Plug-in の読込先を指定してください"));
    // The dialog starts from the folder in use, and a cancelled dialog leaves that folder as it
    // is.
    dialog.setPath(m_susie.LoadDirectory());
    if (dialog.ShowBrowse())
        m_susie.setLoadDirectory(dialog.Path());
}

// For 1, 2 and 3 the first line reads "Kestrow Ver.01.02.003".
QString frmPicShow::versionText(int major, int minor, int revision)
{
    return Title + QStringLiteral(" Ver.") + VbRuntime::Format(major, u"00") + QLatin1Char('.') +
           VbRuntime::Format(minor, u"00") + QLatin1Char('.') + VbRuntime::Format(revision, u"000") +
           QStringLiteral("\r\n\r\n") + QStringLiteral("(C) The Quorvel project");
}

void frmPicShow::ShowVersion()
{
    QApplication::beep();
    QMessageBox box(QMessageBox::NoIcon, Title,
                    versionText(QV_VERSION_MAJOR, QV_VERSION_MINOR, QV_VERSION_PATCH), QMessageBox::Ok, this);
    box.exec();
}

// Returns false before anything is changed when the stored geometry is unusable.
bool frmPicShow::Form_ini(bool ToolVisible, bool DirTreeVisible)
{
    const auto stored = ViewerStart::geometry();
    if (!stored)
        return false;
    // The stored values are twips, and the conversion drops fractions: the defaults 1000, 1000,
    // 9500 and 7200 give a window at 66, 66 of 633 by 480 pixels.
    setGeometry(int(stored->left / TwipsPerPixel), int(stored->top / TwipsPerPixel),
                int(stored->width / TwipsPerPixel), int(stored->height / TwipsPerPixel));
    // Only 2 has an effect. A window closed while minimized was stored as 1 and comes back in its
    // normal size.
    if (stored->state == 2)
        setWindowState(Qt::WindowMaximized);
    ScrollPictureView1->setBackColor(Qt::black);
    m_treeShow = DirTreeVisible;
    SetBarShow(ToolVisible, DirTreeVisible);
    return true;
}

void frmPicShow::Form_Resize()
{
    QWidget *client = centralWidget();
    const int width = client->width();
    const int height = client->height();
    if (FrameTool->isHidden()) {
        // The picture takes the whole client area even if the tree is still shown: the view was
        // created after the tree and so lies above it.
        ScrollPictureView1->setGeometry(0, 0, width, height);
        return;
    }
    const int top = FrameTool->height();
    FrameTool->setGeometry(0, 0, width, top);
    int left = 2;
    if (m_treeShow) {
        DirectoryTree1->setGeometry(0, top, DirectoryTree1->width(), std::max(0, height - top));
        left = DirectoryTree1->width() + 2;
    }
    // In a client area of 800 by 600 with a bar 30 high and a tree 200 wide, the picture starts at
    // 202, 30 and measures 598 by 570. The lower bound of 0 keeps a very small window from giving
    // negative sizes.
    ScrollPictureView1->setGeometry(left, top, std::max(0, width - left), std::max(0, height - top));
}

void frmPicShow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

bool frmPicShow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::InputMethod)
        return QMainWindow::eventFilter(watched, event);
    auto *widget = qobject_cast<QWidget *>(watched);
    // The filter sits on the application and sees the keys of other windows too; those of dialogs
    // and message boxes must pass untouched.
    if (!widget || widget->window() != this)
        return false;
    if (event->type() == QEvent::InputMethod) {
        // While an input method is on, a typed Space reaches the focused
        // control (the folder tree) as a committed blank, not as a key.
        const auto *input = static_cast<QInputMethodEvent *>(event);
        const QString committed = input->commitString();
        const bool blank = committed == QStringLiteral("\u3000") || committed == QStringLiteral(" ");
        // Only a lone blank with no composition left counts as the Space key. Other committed text
        // goes on to the focused control.
        return blank && input->preeditString().isEmpty() && handleKey(Qt::Key_Space, Qt::NoModifier);
    }
    const auto *key = static_cast<QKeyEvent *>(event);
    return handleKey(key->key(), key->modifiers());
}

// True means the key is used up and goes no further; false lets the focused control have it.
bool frmPicShow::handleKey(int key, Qt::KeyboardModifiers modifiers)
{
    switch (key) {
    case Qt::Key_Escape:
        close();
        return true;
    case Qt::Key_Space:
        // The bar's present hidden state is passed as its new visibility, which toggles it, while
        // the tree keeps its own state.
        SetBarShow(FrameTool->isHidden(), !DirectoryTree1->isHidden());
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        // The tree never sees these: it would collapse or open a node.
        MovePicture(key == Qt::Key_Right);
        return true;
    case Qt::Key_F3:
        showJumpList(m_list.folder(), m_list.files());
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (modifiers != Qt::AltModifier)
            return false;
        setWindowState(windowState() & Qt::WindowMaximized ? Qt::WindowNoState : Qt::WindowMaximized);
        return true;
    default:
        return false;
    }
}

void frmPicShow::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    QMainWindow::closeEvent(event);
}

void frmPicShow::Form_Unload()
{
    // The settings are written once, even if a second close event arrives.
    if (m_unloaded)
        return;
    m_unloaded = true;
    const QString setting = QStringLiteral("Setting");
    const int state = isMinimized() ? 1 : (isMaximized() ? 2 : 0);
    store(setting, QStringLiteral("frmWindowState"), QString::number(state));
    // For a maximized or minimized window the restored rectangle is stored, so the next start does
    // not take the full screen size for the normal one.
    const QRect normal = (isMinimized() || isMaximized()) ? normalGeometry() : geometry();
    // Whole pixels survive the trip through twips: 66 is stored as 990 and read back as 66.
    store(setting, QStringLiteral("frmLeft"), QString::number(normal.x() * TwipsPerPixel));
    store(setting, QStringLiteral("frmTop"), QString::number(normal.y() * TwipsPerPixel));
    store(setting, QStringLiteral("frmWidth"), QString::number(normal.width() * TwipsPerPixel));
    store(setting, QStringLiteral("frmHeight"), QString::number(normal.height() * TwipsPerPixel));
    // The button's mark is what ViewerStart::treeWanted() reads back at the next start.
    store(QStringLiteral("Susie_Plugin"), QStringLiteral("DirTree"),
          button(QStringLiteral("Dir"))->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    // ViewerStart::lastPath() reads this folder for a start without arguments.
    store(setting, QStringLiteral("Path"), m_list.folder());
    store(QStringLiteral("Susie_Plugin"), QStringLiteral("LoadDirectory"), m_susie.LoadDirectory());
}
