#pragma once

class HTMLfrm;

// The main window's HTML assistance commands: the tag analysis, the default
// form of the tag around the caret and the tag hint on demand.
class MainAssistCommands
{
public:
    static void wire(HTMLfrm &window);
};
