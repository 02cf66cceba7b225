/*
 * Shows the page being edited in the small browser, the desktop's browser or the WYSIWYG window.
 * The desktop and WYSIWYG runs first settle on a page file, either a temporary one written from
 * the box or the document's own after the save question, and an empty path ends the run. The small
 * browser and the WYSIWYG window come from the plug-in through windows(), which tells the user
 * when it cannot be had. Opening the WYSIWYG window hides the main window and stops its tag hint
 * timer, and the returned hook starts that timer again.
 */
#include "MainPreviewCommands.h"

#include "AppVersion.h"
#include "BusyPointer.h"
#include "Commands.h"
#include "CompletionController.h"
#include "Documents.h"
#include "EditControl.h"
#include "EditorSettings.h"
#include "HtmlAcrFrm.h"
#include "MainBoxAids.h"
#include "MainDocumentHost.h"
#include "MainLayout.h"
#include "MainPictureCommands.h"
#include "MainSettingKeys.h"
#include "MainSettings.h"
#include "MainTagHints.h"
#include "NoticeBox.h"
#include "PreviewLoader.h"
#include "PreviewWindows.h"
#include "ShellVerbs.h"
#include "TemporaryPage.h"
#include "Toolbar1.h"
#include "Twips.h"

#include <QAction>
#include <QFileInfo>
#include <QTimer>

// The window is the QObject parent and deletes this object. The references are only borrowed, so
// those parts must outlive it.
MainPreviewCommands::MainPreviewCommands(QWidget *window, EditControl *mainText, Commands &commands,
                                         MainLayout &layout, MainSettings &settings, Documents &documents,
                                         MainDocumentHost &documentHost, CompletionController &completion,
                                         MainTagHints &tagHints, MainBoxAids &boxAids)
    : QObject(window), m_window(window), m_mainText(mainText), m_commands(commands), m_layout(layout),
      m_settings(settings), m_documents(documents), m_documentHost(documentHost), m_completion(completion),
      m_tagHints(tagHints), m_boxAids(boxAids)
{}

MainPreviewCommands::~MainPreviewCommands() = default;

MainPreviewCommands *MainPreviewCommands::install(QWidget *window, EditControl *mainText, Commands &commands,
                                                  MainLayout &layout, MainSettings &settings,
                                                  Documents &documents, MainDocumentHost &documentHost,
                                                  CompletionController &completion, MainTagHints &tagHints,
                                                  MainBoxAids &boxAids)
{
    // No owner is kept here, because the constructor makes the window the parent.
    auto *made = new MainPreviewCommands(window, mainText, commands, layout, settings, documents,
                                         documentHost, completion, tagHints, boxAids);
    Commands &table = commands;
    table.bind(CommandId::ToolMiniBrowser, made, [made] { made->toggleMiniBrowser(); });
    table.bind(CommandId::RunAssociatedTest, made, [made] { made->runTest(); });
    table.bind(CommandId::RunAssociated, made, [made] { made->runSaved(); });
    table.bind(CommandId::WysiwygEditor, made, [made] { made->wysiwygSaved(); });
    table.bind(CommandId::WysiwygEditorTest, made, [made] { made->wysiwygTest(); });
    // Checkable, so that openBrowser can tick the item while a browser exists and the browser's
    // destruction can clear the tick.
    table.action(CommandId::ToolMiniBrowser)->setCheckable(true);
    return made;
}

// Gets the plug-in, or shows a message and returns nullptr. An empty failure text gives the
// loader's own message with its reason; any other text replaces that message entirely and the
// reason is not shown.
PreviewWindows *MainPreviewCommands::windows(const QString &failure)
{
    QString reason;
    PreviewWindows *windows = PreviewLoader::windows(&reason);
    if (!windows)
        NoticeBox::show(m_window, NoticeBox::Critical, AppVersion::title(),
                        failure.isEmpty() ? PreviewLoader::failureMessage(reason) : failure);
    return windows;
}

// Returns the browser that is already open, or creates one without showing it; toggleMiniBrowser
// shows the new window itself.
QWidget *MainPreviewCommands::openBrowser()
{
    if (m_browser)
        return m_browser;
    PreviewWindows *plugin = windows(QString());
    if (!plugin)
        return nullptr;
    // Only the last three characters of the suffix go into the title: a suffix "abcde" would give
    // "(cde)", and one shorter than three is used whole.
    const QString suffix = m_documentHost.captionSuffix();
    const QString titleBase =
        QStringLiteral("MiniWebBrowser for %1 (%2)").arg(AppVersion::title(), suffix.right(3));
    PreviewWindows::BrowserHooks hooks;
    // Asked at the time of the call, so the browser follows the document when its path changes
    // later.
    hooks.documentPath = [this] { return m_documentHost.documentPath(); };
    hooks.overwriteSave = [this] { return m_documents.OverwriteSave(); };
    QWidget *browser = plugin->createBrowser(m_window, titleBase, hooks);
    QAction *item = m_commands.action(CommandId::ToolMiniBrowser);
    item->setChecked(true);
    // The menu item is the connection's context, so nothing is called on it once it is gone.
    // m_browser is a QPointer and clears itself at the same destruction, which lets the next call
    // create a new browser.
    connect(browser, &QObject::destroyed, item, [item] { item->setChecked(false); });
    m_browser = browser;
    return browser;
}

void MainPreviewCommands::toggleMiniBrowser()
{
    // This only asks the browser to close. The tick and m_browser change when the widget is
    // destroyed, not here.
    if (m_browser) {
        m_browser->close();
        return;
    }
    if (QWidget *browser = openBrowser())
        browser->show();
}

QWidget *MainPreviewCommands::view(const QString &file)
{
    // A browser can exist only after the loader has delivered the plug-in, so the loader's result
    // is not tested again below.
    QWidget *browser = openBrowser();
    if (browser)
        PreviewLoader::windows()->view(browser, file);
    return browser;
}

QString MainPreviewCommands::temporaryPagePath() const
{
    // Looked up at each call instead of being cached, so a changed setting counts from the next
    // run.
    return MainSettingKeys(m_settings).text(SettingId::Path_TempText);
}

QString MainPreviewCommands::writeTemporaryPage()
{
    // The page is taken from the box, so it includes unsaved edits and the document's own file is
    // left alone.
    const QString path = temporaryPagePath();
    if (TemporaryPage::writeFile(path, m_mainText->text()))
        return path;
    NoticeBox::show(m_window, NoticeBox::Critical, AppVersion::title(),
                    QStringLiteral("指定された場所に一時ﾌｧｲﾙが作成できませんでした"));
    return QString();
}

void MainPreviewCommands::runTest()
{
    const QString page = writeTemporaryPage();
    if (!page.isEmpty())
        ShellVerbs::open(page);
}

// Turns the answer to the save question into a path. OK saves first, NO takes the file on disk as
// it stands, without the box's unsaved edits, and other answers give an empty string, which the
// callers take as a cancelled run.
QString MainPreviewCommands::savedPage(const QString &caption) const
{
    const QString path = m_documentHost.documentPath();
    const int answer =
        caption.isEmpty() ? HtmlAcrFrm::ask(m_window, path) : HtmlAcrFrm::ask(m_window, path, caption);
    // The path is asked for again after saving, so if the save changed it, the new one is
    // returned. A save that fails or is cancelled gives an empty string.
    if (answer == HtmlAcrFrm::HTMLACT_OK)
        return m_documents.OverwriteSave() ? m_documentHost.documentPath() : QString();
    if (answer == HtmlAcrFrm::HTMLACT_NO) {
        // Without saving there must already be a file to run; a new document that has never been
        // written gets the message instead.
        if (QFileInfo::exists(path))
            return path;
        NoticeBox::show(m_window, NoticeBox::Critical, AppVersion::title(),
                        QStringLiteral("\"%1\"\r\n\r\n新規ﾌｧｲﾙです\r\n保存しないと実行できません")
                            .arg(QFileInfo(path).fileName()));
    }
    return QString();
}

void MainPreviewCommands::runSaved()
{
    const QString page = savedPage();
    if (!page.isEmpty())
        ShellVerbs::open(page);
}

void MainPreviewCommands::wysiwygSaved()
{
    const QString page = savedPage();
    if (!page.isEmpty())
        openWysiwyg(page);
}

void MainPreviewCommands::wysiwygTest()
{
    const QString path = writeTemporaryPage();
    if (!path.isEmpty())
        openWysiwyg(path);
}

// Opens the WYSIWYG window in a fixed order: get the plug-in, close the helper windows, build the
// hooks, create the window, load the page, show it, and only then hide the main window. A missing
// plug-in returns before anything has been closed or hidden.
QWidget *MainPreviewCommands::openWysiwyg(const QString &page)
{
    BusyPointer busy;
    // The engine stands in for the editing control of the original; its
    // absence is told as that control's was.
    PreviewWindows *plugin = windows(QStringLiteral("\"DHTMLEdit.DHTMLEdit\"ｵﾌﾞｼﾞｪｸﾄ の生成に失敗しました"));
    if (!plugin)
        return nullptr;
    // The whole tools command is preferred when something has bound it; otherwise just the
    // completion windows are unloaded.
    if (m_commands.isBound(CommandId::UnloadTools))
        m_commands.run(CommandId::UnloadTools);
    else
        m_completion.unloadAssistantWindows();
    if (m_browser)
        m_browser->close();

    PreviewWindows::WysiwygHooks hooks;
    // The hooks are kept by the plug-in's window and may run after this object is gone, so they
    // test a QPointer instead of capturing this.
    QPointer<MainPreviewCommands> self(this);
    // The floating tool bar belongs to the main window and hides with it.
    QPointer<QWidget> toolbar1 =
        EditorSettings::program().isOn(SettingId::Bar_Dkg) ? m_layout.toolbar1() : nullptr;
    // With the tool bar switched off in the settings the pointer is null, so the returned hook
    // does not bring up a bar the user does not want.
    if (toolbar1)
        toolbar1->hide();
    hooks.returned = [self, toolbar1](bool) {
        if (toolbar1)
            toolbar1->show();
        // Undoes the timer stop made below and lays the main window out again.
        if (self) {
            self->m_tagHints.timer()->start();
            self->m_boxAids.Form_Resize();
        }
    };
    hooks.showVersion = [](QWidget *owner) { MainPictureCommands::showVersion(owner); };
    // The hooks must be complete before createWysiwyg is called, yet loadFailed needs the window
    // which that call returns. The shared holder is copied into the hook empty and filled
    // afterwards; its QPointer turns null if the window is destroyed first, and the close is then
    // skipped.
    auto made = std::make_shared<QPointer<QWidget>>();
    hooks.loadFailed = [self, made, page] {
        if (*made)
            (*made)->close();
        if (self)
            NoticeBox::show(
                self->m_window, NoticeBox::Critical, page,
                QStringLiteral("読み込み時にｴﾗｰが発生しました\r\n\r\nﾍﾟｰｼﾞは表示できませんでした"));
    };
    QWidget *window =
        plugin->createWysiwyg(m_window, m_mainText, m_window->windowTitle(), m_documentHost.documentPath(),
                              m_documentHost.document().isReadOnly(), hooks);
    *made = window;
    // The hints belong to the main window's box, which is about to be hidden; the timer stays
    // stopped until the returned hook runs.
    m_tagHints.timer()->stop();
    // The page goes in before the window shows: the engine's view settles
    // its drawing surface then, where doing so later would remake the
    // window's native window and lose the state it was shown with.
    const bool maximised = m_window->isMaximized();
    // The geometry of a maximised window would fill the screen, so a fixed size is set as the one
    // to restore to. At 96 dpi, with 15 twips to the pixel, it is about 573 by 433 pixels.
    if (maximised)
        window->resize(Twips::toPixels(8600), Twips::toPixels(6500));
    else
        window->setGeometry(m_window->geometry());
    plugin->loadDocument(window, page);
    if (maximised)
        window->showMaximized();
    else
        window->show();
    // Hidden last, once the new window has been shown, so the user is not left without a window
    // while the page loads.
    m_window->hide();
    return window;
}
