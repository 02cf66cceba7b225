#pragma once

class Commands;
class Documents;
class EditControl;
class MainDocumentHost;
class QWidget;

// The main window's style-sheet command: composes a style rule in the
// style-sheet picker and inserts it at the caret.
class MainCssCommands
{
public:
    static void wire(QWidget *window, EditControl *mainText, Commands &commands, Documents &documents,
                     const MainDocumentHost &documentHost);
};
