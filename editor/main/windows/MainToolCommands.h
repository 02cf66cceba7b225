#pragma once

#include <QObject>

#include <functional>

class Commands;
class CompletionController;
class Documents;
class EditControl;
class MainDocumentHost;
class MainLayout;
class MainTagHints;
class QWidget;

// The smaller commands of the Tools, Help and Edit menus that open
// something outside the editing box: the help files, the address under the
// selection, a template file's text, and the unloading of the tool windows.
class MainToolCommands : public QObject
{
    Q_OBJECT
public:
    MainToolCommands(QWidget *window, EditControl *mainText, MainLayout &layout, Documents &documents,
                     MainDocumentHost &documentHost, CompletionController &completion,
                     MainTagHints &tagHints);

    static MainToolCommands *install(QWidget *window, EditControl *mainText, Commands &commands,
                                     MainLayout &layout, Documents &documents, MainDocumentHost &documentHost,
                                     CompletionController &completion, MainTagHints &tagHints);

    // The help file of the Help menu's item 0 to 3, in the program folder.
    static QString helpFile(int index);
    // Opens it with the desktop; a missing file shows nothing of our own.
    void openHelp(int index);
    // Opens the selection's first line as an address or path.
    void goToUrl();
    // Asks for a template file and puts its text in place of the selection.
    void insertTemplate();
    // Closes every window of the program but the main window and the
    // floating tool bar; the completion pop-up goes too.
    void unloadTools();

    // The template file the user picks, "" when cancelled. Tests replace it.
    std::function<QString()> chooseTemplate;

private:
    QString askTemplate();

    QWidget *m_window;
    EditControl *m_mainText;
    MainLayout &m_layout;
    Documents &m_documents;
    MainDocumentHost &m_documentHost;
    CompletionController &m_completion;
    MainTagHints &m_tagHints;
};
