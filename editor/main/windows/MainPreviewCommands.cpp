#include "MainPreviewCommands.h"

#include "AppVersion.h"
#include "Commands.h"
#include "Documents.h"
#include "EditControl.h"
#include "HTMLDWFrm.h"
#include "HTMLfrm.h"
#include "MainDocumentHost.h"
#include "NoticeBox.h"
#include "ShellVerbs.h"
#include "TemporaryPage.h"

#include <QAction>

MainPreviewCommands::MainPreviewCommands(HTMLfrm &main)
    : QObject(&main), m_main(main), m_page(std::make_unique<TemporaryPage>())
{}

MainPreviewCommands::~MainPreviewCommands() = default;

MainPreviewCommands *MainPreviewCommands::install(HTMLfrm &main)
{
    auto *commands = new MainPreviewCommands(main);
    Commands &table = main.commands();
    table.bind(CommandId::ToolMiniBrowser, commands, [commands] { commands->toggleMiniBrowser(); });
    table.bind(CommandId::RunAssociatedTest, commands, [commands] { commands->runTest(); });
    table.action(CommandId::ToolMiniBrowser)->setCheckable(true);
    return commands;
}

HTMLDWFrm *MainPreviewCommands::openBrowser()
{
    if (m_browser)
        return m_browser;
    const QString suffix = m_main.documentHost().captionSuffix();
    const QString titleBase =
        QStringLiteral("MiniWebBrowser for %1 (%2)").arg(AppVersion::title(), suffix.right(3));
    auto *browser = new HTMLDWFrm(&m_main, titleBase);
    browser->documentPath = [this] { return m_main.documentHost().documentPath(); };
    browser->overwriteSave = [this] { return m_main.documents().OverwriteSave(); };
    QAction *item = m_main.commands().action(CommandId::ToolMiniBrowser);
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
    openBrowser()->show();
}

HTMLDWFrm *MainPreviewCommands::view(const QString &file)
{
    HTMLDWFrm *browser = openBrowser();
    browser->View(file);
    return browser;
}

QString MainPreviewCommands::writeTemporaryPage()
{
    if (m_page->write(m_main.MainText()->text()))
        return m_page->path();
    NoticeBox::show(&m_main, NoticeBox::Critical, AppVersion::title(),
                    QStringLiteral("指定された場所に一時ﾌｧｲﾙが作成できませんでした"));
    return QString();
}

void MainPreviewCommands::runTest()
{
    const QString page = writeTemporaryPage();
    if (!page.isEmpty())
        ShellVerbs::open(page);
}
