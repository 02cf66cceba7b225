#pragma once

#include "HTMLDWFrm.h"

#include <QObject>
#include <QPointer>

#include <memory>

class HTMLfrm;
class TemporaryPage;

// The main window's preview commands: the small browser of the Tools menu
// and the test run of the unsaved text through a temporary page file. The
// web engine starts only when one of these windows is first opened.
class MainPreviewCommands : public QObject
{
    Q_OBJECT
public:
    explicit MainPreviewCommands(HTMLfrm &main);
    ~MainPreviewCommands() override;

    static MainPreviewCommands *install(HTMLfrm &main);

    // Shows the small browser, or closes it when it is open.
    void toggleMiniBrowser();
    // Shows a file or address in the small browser, opening it first.
    HTMLDWFrm *view(const QString &file);
    HTMLDWFrm *miniBrowser() const { return m_browser; }

    // Writes the editing box's text into the temporary page file; its path,
    // or "" after telling the user that it could not be written.
    QString writeTemporaryPage();
    // Opens the temporary page in the desktop's browser.
    void runTest();

private:
    HTMLDWFrm *openBrowser();

    HTMLfrm &m_main;
    QPointer<HTMLDWFrm> m_browser;
    std::unique_ptr<TemporaryPage> m_page;
};
