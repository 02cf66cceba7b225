#pragma once

class Commands;
class CompletionController;
class DocumentState;
class EditControl;
class MainStatusBar;
class MainTagHints;
class QWidget;

// The main window's HTML assistance commands: the tag analysis, the default
// form of the tag around the caret, the tag hint on demand, and the lists
// and palettes at the caret.
class MainAssistCommands
{
public:
    static void wire(QWidget *window, EditControl *mainText, const DocumentState &document,
                     Commands &commands, MainStatusBar &statusBar, CompletionController &completion,
                     MainTagHints &tagHints);
};
