#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

class Commands;
class CompletionController;
class Documents;
class EditControl;
class MainBoxAids;
class MainDocumentHost;
class MainLayout;
class MainSettings;
class MainTagHints;
class PreviewWindows;
class QWidget;

// The main window's preview commands: the small browser of the Tools menu,
// the runs of the document in the desktop's browser and the WYSIWYG window.
// The windows come from the preview plug-in, loaded (with the web engine)
// only when one of them is first opened.
class MainPreviewCommands : public QObject
{
    Q_OBJECT
public:
    MainPreviewCommands(QWidget *window, EditControl *mainText, Commands &commands, MainLayout &layout,
                        MainSettings &settings, Documents &documents, MainDocumentHost &documentHost,
                        CompletionController &completion, MainTagHints &tagHints, MainBoxAids &boxAids);
    ~MainPreviewCommands() override;

    static MainPreviewCommands *install(QWidget *window, EditControl *mainText, Commands &commands,
                                        MainLayout &layout, MainSettings &settings, Documents &documents,
                                        MainDocumentHost &documentHost, CompletionController &completion,
                                        MainTagHints &tagHints, MainBoxAids &boxAids);

    // Shows the small browser, or closes it when it is open.
    void toggleMiniBrowser();
    // Shows a file or address in the small browser, opening it first;
    // nullptr when the plug-in cannot be loaded (the user was told).
    QWidget *view(const QString &file);

    // The temporary page file that the settings name ([Path] TempText).
    QString temporaryPagePath() const;
    // Writes the editing box's text into the temporary page file; its path,
    // or "" after telling the user that it could not be written.
    QString writeTemporaryPage();
    // Opens the temporary page in the desktop's browser.
    void runTest();
    // The document's file to run, after the save question; "" when the run
    // is not to go ahead.
    QString savedPage(const QString &caption = QString()) const;
    // Opens the saved document in the desktop's browser.
    void runSaved();
    // Opens the WYSIWYG window on the saved document.
    void wysiwygSaved();
    // Opens the WYSIWYG window on a temporary page of the editing box's text.
    void wysiwygTest();
    // Opens the WYSIWYG window on the page file; the main window hides
    // until the window closes. nullptr when the window could not be made
    // (the user was told).
    QWidget *openWysiwyg(const QString &page);

private:
    QWidget *openBrowser();
    PreviewWindows *windows(const QString &failure);

    QWidget *m_window;
    EditControl *m_mainText;
    Commands &m_commands;
    MainLayout &m_layout;
    MainSettings &m_settings;
    Documents &m_documents;
    MainDocumentHost &m_documentHost;
    CompletionController &m_completion;
    MainTagHints &m_tagHints;
    MainBoxAids &m_boxAids;
    QPointer<QWidget> m_browser;
};
