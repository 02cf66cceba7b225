#include "MainToolBar.h"

#include "Commands.h"
#include "MenuPictures.h"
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
    MenuPicture picture;
    const char16_t *tip;
};

// The twenty buttons of the tool bar with their pictures; a null key is a
// separator.
const ButtonEntry Buttons[] = {
    {"Top", CommandId::TopMost, MenuPicture::Pin, u"常に手前に表示する"},
    {nullptr, CommandId::Count, MenuPicture::Count, nullptr},
    {"New", CommandId::ToolNewHtml, MenuPicture::New, u"新規作成"},
    {nullptr, CommandId::Count, MenuPicture::Count, nullptr},
    {"Open", CommandId::FileOpen, MenuPicture::Open, u"開く"},
    {"ReSave", CommandId::FileSave, MenuPicture::Save, u"上書き保存"},
    {nullptr, CommandId::Count, MenuPicture::Count, nullptr},
    {"Cut", CommandId::Cut, MenuPicture::Cut, u"切り取り"},
    {"Copy", CommandId::Copy, MenuPicture::Copy, u"ｺﾋﾟｰ"},
    {"Past", CommandId::Paste, MenuPicture::Paste, u"貼り付け"},
    {"Search", CommandId::FindDown, MenuPicture::FindDown, u"次を検索 >> 下へ"},
    {nullptr, CommandId::Count, MenuPicture::Count, nullptr},
    {"Run", CommandId::ToolRun, MenuPicture::Run, u"実行 [WYSIWYGｴﾃﾞｨﾀ起動/単一ｺﾝﾊﾟｲﾙ]"},
    {"TestRun", CommandId::WysiwygEditorTest, MenuPicture::GreenGlobe, u"WYSIWYGｴﾃﾞｨﾀ起動 [ﾃｽﾄ]"},
    {nullptr, CommandId::Count, MenuPicture::Count, nullptr},
    {"Tool", CommandId::ToolTool, MenuPicture::Tool, u"Tool"},
    {"Tokusyu", CommandId::PopupSpecialChars, MenuPicture::SpecialChars, u"特殊文字"},
    {"Color", CommandId::ColorReference, MenuPicture::Palette, u"HTMLｶﾗｰ"},
    {"Font", CommandId::PopupFonts, MenuPicture::FontSize, u"ﾌｫﾝﾄ"},
    {nullptr, CommandId::Count, MenuPicture::Count, nullptr},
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
        QAction *a = m_bar->addAction(MenuPictures::icon(b.picture), QString::fromUtf16(b.tip));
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
