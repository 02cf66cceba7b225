/*
 * Makes the two preview windows for the host and hands them out as plain QWidget pointers. Each
 * create method passes the owner and captions to the constructor and then copies the hooks into
 * the new window, so the hooks are not there while the constructor runs. view and loadDocument
 * cast the pointer back and do nothing when it is another kind of widget.
 */
#include "PreviewPlugin.h"

#include "HTMLDfrm.h"
#include "HTMLDWFrm.h"

QWidget *PreviewPlugin::createBrowser(QWidget *owner, const QString &titleBase, const BrowserHooks &hooks)
{
    auto *browser = new HTMLDWFrm(owner, titleBase);
    browser->documentPath = hooks.documentPath;
    browser->overwriteSave = hooks.overwriteSave;
    return browser;
}

void PreviewPlugin::view(QWidget *browser, const QString &file)
{
    if (auto *window = qobject_cast<HTMLDWFrm *>(browser))
        window->View(file);
}

QWidget *PreviewPlugin::createWysiwyg(QWidget *main, EditControl *box, const QString &caption,
                                      const QString &documentPath, bool readOnly, const WysiwygHooks &hooks)
{
    auto *window = new HTMLDfrm(main, box, caption, readOnly);
    window->documentPath = documentPath;
    if (hooks.returned)
        connect(window, &HTMLDfrm::returned, window, hooks.returned);
    // The window's own hook takes no argument, so the window is bound in here.
    if (hooks.showVersion)
        window->showVersion = [window, show = hooks.showVersion] { show(window); };
    if (hooks.loadFailed)
        connect(window, &HTMLDfrm::loadFailed, window, hooks.loadFailed);
    return window;
}

void PreviewPlugin::loadDocument(QWidget *wysiwyg, const QString &page)
{
    if (auto *window = qobject_cast<HTMLDfrm *>(wysiwyg))
        window->LoadDocument(page);
}
