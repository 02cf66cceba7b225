#pragma once

#include <QObject>

struct MainParts;

// The main window's single-file runner command: saves the document, then
// opens the runner on the saved file.
class MainBatchCommands : public QObject
{
    Q_OBJECT
public:
    explicit MainBatchCommands(const MainParts &parts);

    static MainBatchCommands *install(const MainParts &parts);

    void mnuCmpl_Click();

private:
    const MainParts &m_parts;
};
