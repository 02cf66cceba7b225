#pragma once

#include <QObject>

class Commands;
class MainPreviewCommands;
class MainSettings;
class QWidget;

// The main window's single-file runner command: saves the document, then
// opens the runner on the saved file.
class MainBatchCommands : public QObject
{
    Q_OBJECT
public:
    MainBatchCommands(QWidget *window, MainSettings &settings, MainPreviewCommands &preview);

    static MainBatchCommands *install(QWidget *window, Commands &commands, MainSettings &settings,
                                      MainPreviewCommands &preview);

    void mnuCmpl_Click();

private:
    QWidget *m_window;
    MainSettings &m_settings;
    MainPreviewCommands &m_preview;
};
