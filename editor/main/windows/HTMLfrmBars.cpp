// The main window's bars, panes, menu hints and the subclassing switch.

#include "AppVersion.h"
#include "ClickMenH.h"
#include "EditControl.h"
#include "FolderFilters.h"
#include "FolderPane.h"
#include "HTMLfrm.h"
#include "LineNumberGutter.h"
#include "MainLayout.h"
#include "MainSettingKeys.h"
#include "MainTextProc.h"
#include "MenuBitmaps.h"
#include "MenuHints.h"
#include "NoticeBox.h"
#include "QorvState.h"
#include "Toolbar1.h"
#include "Twips.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

namespace {

struct ButtonEntry
{
    const char *key;
    CommandId command;
    int picture;
    const char16_t *tip;
    bool dropDown;
};

// The twenty buttons of the tool bar with their pictures in the tool bar's
// image list; a null key is a separator.
const ButtonEntry Buttons[] = {
    {"Top", CommandId::TopMost, 11, u"常に手前に表示する", false},
    {nullptr, CommandId::Count, 0, nullptr, false},
    {"New", CommandId::ToolNewHtml, 1, u"新規作成", true},
    {nullptr, CommandId::Count, 0, nullptr, false},
    {"Open", CommandId::FileOpen, 2, u"開く", true},
    {"ReSave", CommandId::FileSave, 3, u"上書き保存", true},
    {nullptr, CommandId::Count, 0, nullptr, false},
    {"Cut", CommandId::Cut, 4, u"切り取り", false},
    {"Copy", CommandId::Copy, 5, u"ｺﾋﾟｰ", false},
    {"Past", CommandId::Paste, 6, u"貼り付け", false},
    {"Search", CommandId::FindDown, 10, u"次を検索 >> 下へ", true},
    {nullptr, CommandId::Count, 0, nullptr, false},
    {"Run", CommandId::ToolRun, 7, u"実行 [WYSIWYGｴﾃﾞｨﾀ起動/単一ｺﾝﾊﾟｲﾙ]", true},
    {"TestRun", CommandId::WysiwygEditorTest, 8, u"WYSIWYGｴﾃﾞｨﾀ起動 [ﾃｽﾄ]", false},
    {nullptr, CommandId::Count, 0, nullptr, false},
    {"Tool", CommandId::ToolTool, 9, u"Tool", true},
    {"Tokusyu", CommandId::PopupSpecialChars, 12, u"特殊文字", true},
    {"Color", CommandId::ColorReference, 13, u"HTMLｶﾗｰ", true},
    {"Font", CommandId::PopupFonts, 14, u"ﾌｫﾝﾄ", true},
    {nullptr, CommandId::Count, 0, nullptr, false},
};

} // namespace

void HTMLfrm::buildToolBar()
{
    m_toolBar = new QToolBar(QStringLiteral("ToolBar"), this);
    m_toolBar->setObjectName(QStringLiteral("ToolBar"));
    m_toolBar->setMovable(false);
    // The pictures are drawn at 16 x 16; larger buttons would push the line
    // box out of a window of the default width.
    m_toolBar->setIconSize(QSize(16, 16));
    for (const ButtonEntry &b : Buttons) {
        if (!b.key) {
            m_lastSeparator = m_toolBar->addSeparator();
            continue;
        }
        QAction *a =
            m_toolBar->addAction(QIcon(MenuBitmaps::toolPicture(b.picture)), QString::fromUtf16(b.tip));
        a->setObjectName(QString::fromLatin1(b.key));
        a->setCheckable(qstrcmp(b.key, "Top") == 0);
        // A button shows its command: enabled only while the command may run.
        m_commands->addView(b.command, a);
    }
    m_textFrame = new QLabel(m_toolBar);
    m_textFrame->setObjectName(QStringLiteral("TextFrame"));
    m_textFrame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_textFrame->setMinimumWidth(Twips::toPixels(1515));
    m_textFrameAction = m_toolBar->addWidget(m_textFrame);
    m_textFrameAction->setVisible(false);
    m_lastSeparator->setVisible(false);
    m_gutter->setLineBox(m_textFrame);
    addToolBar(Qt::TopToolBarArea, m_toolBar);
}

void HTMLfrm::connectMenuHints()
{
    const QList<QMenu *> all = menuBar()->findChildren<QMenu *>();
    for (QMenu *menu : all) {
        connect(menu, &QMenu::hovered, this, [this, menu](QAction *action) { showMenuHint(menu, action); });
        if (std::find(m_menus.begin(), m_menus.end(), menu) != m_menus.end())
            connect(menu, &QMenu::aboutToHide, this, [this] { showMenuHint(nullptr, nullptr); });
    }
}

void HTMLfrm::showMenuHint(QMenu *menu, QAction *action)
{
    // The hints belong to the main window's own handling.
    if (!sQorv.isSubclassed() || !statusBar()->isVisible() || sQorv.MenuHints == 0)
        return;
    QString hint;
    if (menu && action) {
        const auto top = std::find(m_menus.begin(), m_menus.end(), menu);
        if (top != m_menus.end())
            hint = MenuHints::hint(sQorv.MenuHint, int(top - m_menus.begin()),
                                   int(menu->actions().indexOf(action)));
        else
            hint = MenuHints::captionHint(action->text());
    }
    setPanelText(1, hint);
}

void HTMLfrm::BarSet(int tool, int status, bool toolDkg, int dirTree)
{
    if (dirTree != 0)
        prepareFolderPane();
    m_layout->showBars(tool, status, toolDkg, dirTree);
    // The view menu's ticks follow the bars; a floating bar cannot be hidden there.
    m_toolBarFloating = tool != 0 && toolDkg;
    m_commands->action(CommandId::ViewToolBar)->setChecked(tool != 0);
    m_commands->action(CommandId::ViewStatusBar)->setChecked(status != 0);
    m_commands->action(CommandId::ViewFolderPane)->setChecked(dirTree != 0);
    m_commands->prepare();
}

void HTMLfrm::prepareFolderPane()
{
    MainSettingKeys keys(m_settings);
    const QStringList filters =
        FolderFilters::entries(keys.text("Setting", "UserExt"), keys.number("Setting", "FileArcOpen") != 0);
    const int start = FolderFilters::startIndex(keys.number("Setting", "ExtIndex") != 0,
                                                keys.int16("Setting", "ExtIndexNo"), int(filters.size()));
    m_dirFrame->prepare(filters, start, sQorv.NawPath);
    // Without a stored width the pane keeps the width it has.
    m_layout->setDirWidth(
        Twips::toPixels(keys.int32("Bar", "DirectoryTreeWidth", Twips::fromPixels(m_layout->dirWidth()))));
}

void HTMLfrm::wireOwnItems()
{
    const CommandId views[] = {CommandId::ViewToolBar, CommandId::ViewStatusBar, CommandId::ViewFolderPane};
    for (int i = 0; i < 3; ++i) {
        QAction *item = m_commands->action(views[i]);
        item->setCheckable(true);
        // The handler inverts the tick itself, as the menu command does.
        const auto floating = [this, i] { return i != 0 || !m_toolBarFloating; };
        m_commands->bind(
            views[i], this,
            [this, item, i] {
                item->setChecked(!item->isChecked());
                MenV_Click(i);
            },
            floating);
    }
    m_commands->bind(CommandId::Redraw, this, [this] { MenV3_Click(1); });
    m_commands->bind(CommandId::FileExit, this, [this] { close(); });
}

void HTMLfrm::dockToolBar()
{
    sQorv.DkgToolBar = false;
    MainSettingKeys keys(m_settings);
    BarSet(keys.int16("Bar", "ToolBarShow0"), keys.int16("Bar", "StatusBar0"), false,
           keys.int16("Bar", "DirTree"));
    Form_Resize();
}

void HTMLfrm::SubClassSwitch(int on)
{
    if (on == 1) {
        if (sQorv.isSubclassed())
            return;
        m_lastSeparator->setVisible(true);
        m_textFrameAction->setVisible(true);
        sQorv.MainTextOldProc = 1;
        sQorv.FormOldProc = 1;
        EofMarkReset();
        m_mainText->setHandler(m_proc.get());
        m_mainText->setSubclassed(true);
        Form_Resize();
        m_mainText->refreshGutter();
        return;
    }
    m_gutter->hide();
    m_gutter->ruler()->hide();
    m_lastSeparator->setVisible(false);
    m_textFrameAction->setVisible(false);
    m_mainText->setSubclassed(false);
    sQorv.MainTextOldProc = -1;
    sQorv.FormOldProc = -1;
    Form_Resize();
}

void HTMLfrm::EofMarkReset()
{
    m_gutter->EofMarkReset(sQorv.EofMark, m_window.EofMarkType);
    m_gutter->show();
    m_gutter->ruler()->show();
}

void HTMLfrm::FocusMainText()
{
    m_mainText->setFocus();
    m_mainText->refreshGutter();
}

void HTMLfrm::MenV_Click(int index)
{
    if (countRunningInstances() > 1) {
        NoticeBox::show(this, NoticeBox::Critical, AppVersion::title(),
                        AppVersion::title() +
                            QStringLiteral("が複数起動されている場合は設定が変更できません"));
        return;
    }
    QAction *item = m_items.get(QStringLiteral("MenV"), index);
    if (!item)
        return;
    item->setChecked(!item->isChecked());
    MainSettingKeys keys(m_settings);
    keys.writeInt("Bar", "DirectoryTreeWidth", Twips::fromPixels(m_layout->dirWidth()));
    const auto tick = [this](int i) { return m_items.get(QStringLiteral("MenV"), i)->isChecked() ? 1 : 0; };
    BarSet(tick(0), tick(1), sQorv.DkgToolBar, tick(2));
    keys.writeInt("Bar", "ToolBarShow0", tick(0));
    keys.writeInt("Bar", "StatusBar0", tick(1));
    keys.writeInt("Bar", "DirTree", tick(2));
    Form_Resize();
}

void HTMLfrm::MenV3_Click(int index)
{
    if (index != 1)
        return;
    Form_Resize();
    update();
    m_mainText->refreshGutter();
}
