#pragma once

#include <QObject>

class HTMLfrm;

// The main window's single-file runner command: saves the document, then
// opens the runner on the saved file.
class MainBatchCommands : public QObject
{
    Q_OBJECT
public:
    explicit MainBatchCommands(HTMLfrm &main);

    static MainBatchCommands *install(HTMLfrm &main);

    void mnuCmpl_Click();

private:
    HTMLfrm &m_main;
};
