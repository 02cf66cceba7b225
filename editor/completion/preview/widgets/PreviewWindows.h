#pragma once

#include <QString>
#include <QtPlugin>

#include <functional>

class EditControl;
class QWidget;

// What the preview plug-in offers the editor: the small browser and the
// WYSIWYG window. The plug-in brings the web engine with it, so the editor
// itself links none of it and pays for it only when such a window opens.
class PreviewWindows
{
public:
    virtual ~PreviewWindows() = default;

    struct BrowserHooks
    {
        // The document's file and its overwrite save (false stops the
        // browser's save-and-show).
        std::function<QString()> documentPath;
        std::function<bool()> overwriteSave;
    };
    // A small browser owned by owner, not shown yet; it deletes itself when
    // closed.
    virtual QWidget *createBrowser(QWidget *owner, const QString &titleBase, const BrowserHooks &hooks) = 0;
    // Shows the file or address in a browser made above.
    virtual void view(QWidget *browser, const QString &file) = 0;

    struct WysiwygHooks
    {
        // The markup went back (true) or not, and the window is going.
        std::function<void(bool replaced)> returned;
        // The page file could not be loaded.
        std::function<void()> loadFailed;
        // The editor's version window, modal over the WYSIWYG window.
        std::function<void(QWidget *owner)> showVersion;
    };
    // The WYSIWYG window over the main window's editing box, not shown yet;
    // documentPath names the document images are taken relative to, and
    // readOnly tells whether the document may be changed.
    virtual QWidget *createWysiwyg(QWidget *main, EditControl *box, const QString &caption,
                                   const QString &documentPath, bool readOnly, const WysiwygHooks &hooks) = 0;
    // Loads the page file into a window made above.
    virtual void loadDocument(QWidget *wysiwyg, const QString &page) = 0;
};

#define PreviewWindows_iid "io.quorvel.Quorvo.PreviewWindows/2"
Q_DECLARE_INTERFACE(PreviewWindows, PreviewWindows_iid)
