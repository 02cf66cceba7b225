#pragma once

class HTMLfrm;

// The main window's HTML assistance commands: the tag analysis of the tag
// around the caret.
class MainAssistCommands
{
public:
    static void wire(HTMLfrm &window);
};
