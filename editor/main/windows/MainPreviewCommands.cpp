#include "MainPreviewCommands.h"

#include "AppVersion.h"
#include "BusyPointer.h"
#include "Commands.h"
#include "CompletionController.h"
#include "Documents.h"
#include "EditControl.h"
#include "EditorSettings.h"
#include "HtmlAcrFrm.h"
#include "HTMLfrm.h"
#include "MainBoxAids.h"
#include "MainDocumentHost.h"
#include "MainLayout.h"
#include "MainParts.h"
#include "MainPictureCommands.h"
#include "MainSettingKeys.h"
#include "MainSettings.h"
#include "MainTagHints.h"
#include "NoticeBox.h"
#include "PreviewLoader.h"
#include "PreviewWindows.h"
#include "ShellVerbs.h"
#include "TemporaryPage.h"
#include "Twips.h"

#include <QAction>
#include <QFileInfo>
#include <QTimer>

MainPreviewCommands::MainPreviewCommands(const MainParts &parts, MainTagHints &tagHints, MainBoxAids &boxAids)
    : QObject(parts.window), m_parts(parts), m_tagHints(tagHints), m_boxAids(boxAids)
{}

MainPreviewCommands::~MainPreviewCommands() = default;

MainPreviewCommands *MainPreviewCommands::install(const MainParts &parts, MainTagHints &tagHints,
                                                  MainBoxAids &boxAids)
{
    auto *commands = new MainPreviewCommands(parts, tagHints, boxAids);
    Commands &table = *parts.commands;
    table.bind(CommandId::ToolMiniBrowser, commands, [commands] { commands->toggleMiniBrowser(); });
    table.bind(CommandId::RunAssociatedTest, commands, [commands] { commands->runTest(); });
    table.bind(CommandId::RunAssociated, commands, [commands] { commands->runSaved(); });
    table.bind(CommandId::WysiwygEditor, commands, [commands] { commands->wysiwygSaved(); });
    table.bind(CommandId::WysiwygEditorTest, commands, [commands] { commands->wysiwygTest(); });
    table.action(CommandId::ToolMiniBrowser)->setCheckable(true);
    return commands;
}

PreviewWindows *MainPreviewCommands::windows(const QString &failure)
{
    QString reason;
    PreviewWindows *windows = PreviewLoader::windows(&reason);
    if (!windows)
        NoticeBox::show(m_parts.window, NoticeBox::Critical, AppVersion::title(),
                        failure.isEmpty() ? PreviewLoader::failureMessage(reason) : failure);
    return windows;
}

QWidget *MainPreviewCommands::openBrowser()
{
    if (m_browser)
        return m_browser;
    PreviewWindows *plugin = windows(QString());
    if (!plugin)
        return nullptr;
    const QString suffix = m_parts.documentHost->captionSuffix();
    const QString titleBase =
        QStringLiteral("MiniWebBrowser for %1 (%2)").arg(AppVersion::title(), suffix.right(3));
    PreviewWindows::BrowserHooks hooks;
    hooks.documentPath = [this] { return m_parts.documentHost->documentPath(); };
    hooks.overwriteSave = [this] { return m_parts.documents->OverwriteSave(); };
    QWidget *browser = plugin->createBrowser(m_parts.window, titleBase, hooks);
    QAction *item = m_parts.commands->action(CommandId::ToolMiniBrowser);
    item->setChecked(true);
    connect(browser, &QObject::destroyed, item, [item] { item->setChecked(false); });
    m_browser = browser;
    return browser;
}

void MainPreviewCommands::toggleMiniBrowser()
{
    if (m_browser) {
        m_browser->close();
        return;
    }
    if (QWidget *browser = openBrowser())
        browser->show();
}

QWidget *MainPreviewCommands::view(const QString &file)
{
    QWidget *browser = openBrowser();
    if (browser)
        PreviewLoader::windows()->view(browser, file);
    return browser;
}

QString MainPreviewCommands::temporaryPagePath(const MainParts &parts)
{
    return MainSettingKeys(*parts.settings).text(SettingId::Path_TempText);
}

QString MainPreviewCommands::writeTemporaryPage()
{
    const QString path = temporaryPagePath(m_parts);
    if (TemporaryPage::writeFile(path, m_parts.mainText->text()))
        return path;
    NoticeBox::show(m_parts.window, NoticeBox::Critical, AppVersion::title(),
                    QStringLiteral("指定された場所に一時ﾌｧｲﾙが作成できませんでした"));
    return QString();
}

void MainPreviewCommands::runTest()
{
    const QString page = writeTemporaryPage();
    if (!page.isEmpty())
        ShellVerbs::open(page);
}

QString MainPreviewCommands::savedPage(const MainParts &parts, const QString &caption)
{
    const QString path = parts.documentHost->documentPath();
    const int answer = caption.isEmpty() ? HtmlAcrFrm::ask(parts.window, path)
                                         : HtmlAcrFrm::ask(parts.window, path, caption);
    if (answer == HtmlAcrFrm::HTMLACT_OK)
        return parts.documents->OverwriteSave() ? parts.documentHost->documentPath() : QString();
    if (answer == HtmlAcrFrm::HTMLACT_NO) {
        if (QFileInfo::exists(path))
            return path;
        NoticeBox::show(parts.window, NoticeBox::Critical, AppVersion::title(),
                        QStringLiteral("\"%1\"\r\n\r\n新規ﾌｧｲﾙです\r\n保存しないと実行できません")
                            .arg(QFileInfo(path).fileName()));
    }
    return QString();
}

void MainPreviewCommands::runSaved()
{
    const QString page = savedPage(m_parts);
    if (!page.isEmpty())
        ShellVerbs::open(page);
}

void MainPreviewCommands::wysiwygSaved()
{
    const QString page = savedPage(m_parts);
    if (!page.isEmpty())
        openWysiwyg(page);
}

void MainPreviewCommands::wysiwygTest()
{
    const QString path = writeTemporaryPage();
    if (!path.isEmpty())
        openWysiwyg(path);
}

QWidget *MainPreviewCommands::openWysiwyg(const QString &page)
{
    BusyPointer busy;
    // The engine stands in for the editing control of the original; its
    // absence is told as that control's was.
    PreviewWindows *plugin = windows(QStringLiteral("\"DHTMLEdit.DHTMLEdit\"ｵﾌﾞｼﾞｪｸﾄ の生成に失敗しました"));
    if (!plugin)
        return nullptr;
    if (m_parts.commands->isBound(CommandId::UnloadTools))
        m_parts.commands->run(CommandId::UnloadTools);
    else
        m_parts.completion->unloadAssistantWindows();
    if (m_browser)
        m_browser->close();

    PreviewWindows::WysiwygHooks hooks;
    QPointer<MainPreviewCommands> self(this);
    // The floating tool bar belongs to the main window and hides with it.
    QPointer<QWidget> toolbar1 =
        EditorSettings::program().isOn(SettingId::Bar_Dkg) ? m_parts.layout->toolbar1() : nullptr;
    if (toolbar1)
        toolbar1->hide();
    hooks.returned = [self, toolbar1](bool) {
        if (toolbar1)
            toolbar1->show();
        if (self) {
            self->m_tagHints.timer()->start();
            self->m_boxAids.Form_Resize();
        }
    };
    hooks.showVersion = [](QWidget *owner) { MainPictureCommands::showVersion(owner); };
    auto made = std::make_shared<QPointer<QWidget>>();
    hooks.loadFailed = [self, made, page] {
        if (*made)
            (*made)->close();
        if (self)
            NoticeBox::show(
                self->m_parts.window, NoticeBox::Critical, page,
                QStringLiteral("読み込み時にｴﾗｰが発生しました\r\n\r\nﾍﾟｰｼﾞは表示できませんでした"));
    };
    QWidget *window = plugin->createWysiwyg(m_parts.window, m_parts.mainText, m_parts.window->windowTitle(),
                                            m_parts.documentHost->documentPath(), hooks);
    *made = window;
    m_tagHints.timer()->stop();
    // The page goes in before the window shows: the engine's view settles
    // its drawing surface then, where doing so later would remake the
    // window's native window and lose the state it was shown with.
    const bool maximised = m_parts.window->isMaximized();
    if (maximised)
        window->resize(Twips::toPixels(8600), Twips::toPixels(6500));
    else
        window->setGeometry(m_parts.window->geometry());
    plugin->loadDocument(window, page);
    if (maximised)
        window->showMaximized();
    else
        window->show();
    m_parts.window->hide();
    return window;
}
