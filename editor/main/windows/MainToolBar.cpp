#include "MainToolBar.h"

#include "Commands.h"
#include "MenuBitmaps.h"
#include "Twips.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QToolBar>

namespace {

struct ButtonEntry
{
    const char *key;
    CommandId command;
    int picture;
    const char16_t *tip;
};

// The twenty buttons of the tool bar with their pictures in the tool bar's
// image list; a null key is a separator.
const ButtonEntry Buttons[] = {
    {"Top", CommandId::TopMost, 11, u"常に手前に表示する"},
    {nullptr, CommandId::Count, 0, nullptr},
    {"New", CommandId::ToolNewHtml, 1, u"新規作成"},
    {nullptr, CommandId::Count, 0, nullptr},
    {"Open", CommandId::FileOpen, 2, u"開く"},
    {"ReSave", CommandId::FileSave, 3, u"上書き保存"},
    {nullptr, CommandId::Count, 0, nullptr},
    {"Cut", CommandId::Cut, 4, u"切り取り"},
    {"Copy", CommandId::Copy, 5, u"ｺﾋﾟｰ"},
    {"Past", CommandId::Paste, 6, u"貼り付け"},
    {"Search", CommandId::FindDown, 10, u"次を検索 >> 下へ"},
    {nullptr, CommandId::Count, 0, nullptr},
    {"Run", CommandId::ToolRun, 7, u"実行 [WYSIWYGｴﾃﾞｨﾀ起動/単一ｺﾝﾊﾟｲﾙ]"},
    {"TestRun", CommandId::WysiwygEditorTest, 8, u"WYSIWYGｴﾃﾞｨﾀ起動 [ﾃｽﾄ]"},
    {nullptr, CommandId::Count, 0, nullptr},
    {"Tool", CommandId::ToolTool, 9, u"Tool"},
    {"Tokusyu", CommandId::PopupSpecialChars, 12, u"特殊文字"},
    {"Color", CommandId::ColorReference, 13, u"HTMLｶﾗｰ"},
    {"Font", CommandId::PopupFonts, 14, u"ﾌｫﾝﾄ"},
    {nullptr, CommandId::Count, 0, nullptr},
};

} // namespace

MainToolBar::MainToolBar(QMainWindow *window, Commands &commands)
{
    m_bar = new QToolBar(QStringLiteral("ToolBar"), window);
    m_bar->setObjectName(QStringLiteral("ToolBar"));
    m_bar->setMovable(false);
    // The pictures are drawn at 16 x 16; larger buttons would push the line
    // box out of a window of the default width.
    m_bar->setIconSize(QSize(16, 16));
    for (const ButtonEntry &b : Buttons) {
        if (!b.key) {
            m_lastSeparator = m_bar->addSeparator();
            continue;
        }
        QAction *a = m_bar->addAction(QIcon(MenuBitmaps::toolPicture(b.picture)), QString::fromUtf16(b.tip));
        a->setObjectName(QString::fromLatin1(b.key));
        if (b.command == CommandId::TopMost) {
            a->setCheckable(true);
            m_topButton = a;
        }
        // A button shows its command: enabled only while the command may run.
        commands.addView(b.command, a);
    }
    m_lineBox = new QLabel(m_bar);
    m_lineBox->setObjectName(QStringLiteral("TextFrame"));
    m_lineBox->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_lineBox->setMinimumWidth(Twips::toPixels(1515));
    m_lineBoxAction = m_bar->addWidget(m_lineBox);
    showLineBox(false);
    window->addToolBar(Qt::TopToolBarArea, m_bar);
}

void MainToolBar::showLineBox(bool shown)
{
    m_lastSeparator->setVisible(shown);
    m_lineBoxAction->setVisible(shown);
}
